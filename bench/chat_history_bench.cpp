// The friends' chat history, each measure beside a plain baseline in the same run:
// - the history file of 100 friends x 20 lines of 200 characters: saving (the record
//   serialized and hashed, nothing written to disk) and loading (the file read and
//   checked) against a plain length-prefixed join of the same strings and its split;
//   aim: at most 4x each. For reference, the hash alone (the file format requires it)
//   and the join into a string reserved at its size.
// - selecting a friend with 100, 1,000 and 5,000 lines (FriendMessageView's
//   LoadChatHistory: bubbles rented, laid out and stacked, scrolled to the bottom)
//   against as many plain bubble records (side, text, time text, height from a fixed
//   measure); aim: at most 3x, and linear in the lines.
// Figures: bench/README.md.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "social/friends/ChatRecordStorage.h"
#include "social/friends/FriendMessageView.h"
#include "tests/support/FriendMessageStage.h"

namespace {

constexpr int kFriends = 100;
constexpr int kLinesEach = 20;
constexpr std::size_t kTextLength = 200;

std::string lineText(int i) {
  std::string text = "line " + std::to_string(i) + " ";
  while (text.size() < kTextLength) text += "abcdefghij";
  text.resize(kTextLength);
  return text;
}

ChatRecordStorageData fullHistory() {
  ChatRecordStorageData data;
  for (int f = 0; f < kFriends; ++f) {
    ChatRecordStorage entry;
    entry.userId = "friend_" + std::to_string(f);
    entry.unreadCount = f % 7;
    for (int l = 0; l < kLinesEach; ++l) {
      entry.chatRecordList.push_back(
          ChatRecord{l % 2 ? std::string("me") : entry.userId, lineText(f * kLinesEach + l), 1700000000 + l * 60});
    }
    data.storage.push_back(std::move(entry));
  }
  return data;
}

// The baseline file: every string behind its 4-byte length, the numbers as they are.
void putLength(std::string& out, std::size_t n) {
  const auto v = static_cast<std::uint32_t>(n);
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// The exact size of the join.
std::size_t plainSize(const ChatRecordStorageData& data) {
  std::size_t n = 4;
  for (const ChatRecordStorage& entry : data.storage) {
    n += 12 + entry.userId.size();
    for (const ChatRecord& r : entry.chatRecordList) n += 16 + r.userId.size() + r.text.size();
  }
  return n;
}
// The baseline grows its string as it goes; `reserved` counts the size first, as the
// history's writer does (growing costs page faults that depend on the allocator's state).
std::string plainJoin(const ChatRecordStorageData& data, bool reserved = false) {
  std::string out;
  if (reserved) out.reserve(plainSize(data));
  putLength(out, data.storage.size());
  for (const ChatRecordStorage& entry : data.storage) {
    putLength(out, entry.userId.size());
    out += entry.userId;
    putLength(out, static_cast<std::size_t>(entry.unreadCount));
    putLength(out, entry.chatRecordList.size());
    for (const ChatRecord& r : entry.chatRecordList) {
      putLength(out, r.userId.size());
      out += r.userId;
      putLength(out, r.text.size());
      out += r.text;
      out.append(reinterpret_cast<const char*>(&r.timeStamp), sizeof r.timeStamp);
    }
  }
  return out;
}

// Its split back into records (lengths bounded by the bytes left).
struct PlainReader {
  const std::string& in;
  std::size_t at = 0;
  bool ok = true;
  std::uint32_t length() {
    std::uint32_t v = 0;
    if (at + sizeof v > in.size()) {
      ok = false;
      return 0;
    }
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return v;
  }
  std::string text() {
    const std::uint32_t n = length();
    if (!ok || n > in.size() - at) {
      ok = false;
      return {};
    }
    std::string s = in.substr(at, n);
    at += n;
    return s;
  }
};
std::vector<ChatRecordStorage> plainSplit(const std::string& in) {
  PlainReader r{in};
  std::vector<ChatRecordStorage> out;
  const std::uint32_t friends = r.length();
  for (std::uint32_t f = 0; r.ok && f < friends; ++f) {
    ChatRecordStorage entry;
    entry.userId = r.text();
    entry.unreadCount = static_cast<std::int32_t>(r.length());
    const std::uint32_t lines = r.length();
    for (std::uint32_t l = 0; r.ok && l < lines; ++l) {
      ChatRecord record;
      record.userId = r.text();
      record.text = r.text();
      if (r.at + sizeof record.timeStamp > in.size()) break;
      std::memcpy(&record.timeStamp, in.data() + r.at, sizeof record.timeStamp);
      r.at += sizeof record.timeStamp;
      entry.chatRecordList.push_back(std::move(record));
    }
    out.push_back(std::move(entry));
  }
  return out;
}

void BM_HistorySave(benchmark::State& state) {
  ChatRecordStorageData data = fullHistory();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = data.Serialize();
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HistorySave)->Unit(benchmark::kMillisecond);

void BM_PlainJoin(benchmark::State& state) {
  const ChatRecordStorageData data = fullHistory();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = plainJoin(data);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlainJoin)->Unit(benchmark::kMillisecond);

// For reference: the join into a string of its size, a copy at memory speed.
void BM_PlainJoinReserved(benchmark::State& state) {
  const ChatRecordStorageData data = fullHistory();
  for (auto _ : state) {
    const std::string file = plainJoin(data, true);
    benchmark::DoNotOptimize(file.data());
  }
}
BENCHMARK(BM_PlainJoinReserved)->Unit(benchmark::kMillisecond);

void BM_HistoryLoad(benchmark::State& state) {
  ChatRecordStorageData data = fullHistory();
  const std::string file = data.Serialize();
  for (auto _ : state) {
    auto read = ChatRecordStorageData::Read(file);
    if (!read || read->storage.size() != kFriends) {
      state.SkipWithError("the history did not read back");
      return;
    }
    benchmark::DoNotOptimize(read->storage.data());
  }
}
BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);

// The hash the file format requires over the stored bytes: the part of a save and of a
// load that no layout of the records can make cheaper.
void BM_HistoryHashAlone(benchmark::State& state) {
  const std::string file = fullHistory().Serialize();
  for (auto _ : state) {
    const std::string hash = ChatRecordStorageData::GetSHA256HashString(file);
    benchmark::DoNotOptimize(hash.data());
  }
}
BENCHMARK(BM_HistoryHashAlone)->Unit(benchmark::kMillisecond);

void BM_PlainSplit(benchmark::State& state) {
  const std::string file = plainJoin(fullHistory());
  for (auto _ : state) {
    auto read = plainSplit(file);
    if (read.size() != kFriends) {
      state.SkipWithError("the join did not split back");
      return;
    }
    benchmark::DoNotOptimize(read.data());
  }
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

// A friend's lines, every third the player's, of a few lengths (some wrap).
std::vector<ChatRecord> friendLines(int count) {
  std::vector<ChatRecord> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string text = "message " + std::to_string(i);
    if (i % 4 == 0) text += std::string(60, 'x');
    lines.push_back(ChatRecord{i % 3 == 0 ? "me" : "f1", text, 1700000000 + i * 30});
  }
  return lines;
}

// Selecting the friend: the other friend's few lines first, so each round lays out the
// whole history again from the pools; a frame after each load (untimed), as the
// screen has between two selections.
void BM_SelectFriend(benchmark::State& state) {
  const auto lines = friendLines(static_cast<int>(state.range(0)));
  const std::vector<ChatRecord> other{{"f2", "hi", 1700000000}};
  testing_support::FriendMessageStage stage;
  stage.view->LoadChatHistory("f1", lines);  // the pools grown once
  for (auto _ : state) {
    state.PauseTiming();
    stage.h.frames(1);
    stage.view->LoadChatHistory("f2", other);
    stage.h.frames(1);
    state.ResumeTiming();
    stage.view->LoadChatHistory("f1", lines);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SelectFriend)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

struct PlainBubble {
  bool mine = false;
  std::string text;
  std::string time;
  int height = 0;
};

void BM_PlainBubbles(benchmark::State& state) {
  const auto lines = friendLines(static_cast<int>(state.range(0)));
  std::vector<PlainBubble> bubbles;
  for (auto _ : state) {
    bubbles.clear();
    float sum = 0.0f;
    for (const ChatRecord& line : lines) {
      // 40 glyphs of 10 to a 400-wide line, lines 20 high.
      const int rows = static_cast<int>((line.text.size() + 39) / 40);
      PlainBubble b{line.userId != "f1", line.text, FriendMessageView::TimeText(line.timeStamp), rows * 20 + 55};
      sum += static_cast<float>(b.height);
      bubbles.push_back(std::move(b));
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bubbles.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainBubbles)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
