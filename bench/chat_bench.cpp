// The chat panel, each measure beside a plain baseline in the same run:
// - 100 and 10,000 world pushes (1252) through the chat manager into the open panel
//   on the world tab, which keeps its last 50 rows, against reading the same entries
//   from their bytes alone; aim: at most 3x per push, and a push at 10,000 within 10 %
//   of one at 100 (no growth of rows or listeners; the counters say so).
// - ChatMsg::Refresh over 10,000 lines, a third of them with a link or a replay code
//   and a map cell, against plat::ui::StripMarkup of the same lines; aim: at most 2x.
// Figures: bench/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Messenger.h"
#include "platform/ui/Markup.h"
#include "social/chat/ChatEntry.h"
#include "social/chat/ChatMsg.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/ChatWire.h"

namespace {

using chat_testing::ChatRig;
using testing_support::Bytes;

constexpr int kLines = 10000;

// Pushed bodies of other players' lines, each different.
std::vector<std::vector<std::uint8_t>> worldPushes(int count) {
  std::vector<std::vector<std::uint8_t>> bodies;
  bodies.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const testing_support::ChatLine line{"u" + std::to_string(i % 97), "Pilot " + std::to_string(i % 97), 2, 1,
                                         i % 600, "line " + std::to_string(i) + " over the world channel", 0};
    bodies.push_back(testing_support::chatPush(line).data());
  }
  return bodies;
}

// The chat's lines as players type them: two of three plain, one with a link, a
// replay code or a map cell in turn.
std::vector<std::string> chatTexts() {
  std::vector<std::string> texts;
  texts.reserve(kLines);
  for (int i = 0; i < kLines; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 9) {
      case 0: texts.push_back(testing_support::fleetLink()); break;
      case 3: texts.push_back(testing_support::replayLine(100000 + i, " what a fight " + n)); break;
      case 6: texts.push_back("meet at [" + std::to_string(i % 500) + "," + std::to_string(i % 300) + "] now " + n); break;
      default: texts.push_back("plain line number " + n + " with a few words in it"); break;
    }
  }
  return texts;
}

void BM_WorldPushesIntoPanel(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ChatRig rig;
  Chat_Model& chat = rig.show();
  chat.ChatIndex.set(Chat_Model::Type_Global);
  rig.frame();
  const auto bodies = worldPushes(count);
  auto handler = GeneralManager::FindHandler(chat_testing::kWorldPush);
  if (!handler) {
    state.SkipWithError("no handler for the world push");
    return;
  }
  for (auto _ : state) {
    for (const auto& body : bodies) {
      std::vector<std::uint8_t> copy = body;
      Corvane::Net::ByteBuffer buffer(std::move(copy));
      handler(chat_testing::kWorldPush, buffer);
    }
    rig.frame();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["rows"] = static_cast<double>(chat.GlobalChatList.size());
  state.counters["listeners"] = static_cast<double>(Messenger::ListenerCount(EGameEvent::E_GLOBAL_CHAT_PUSH));
}
BENCHMARK(BM_WorldPushesIntoPanel)->Arg(100)->Arg(kLines)->Unit(benchmark::kMicrosecond);

void BM_ReadEntriesAlone(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto bodies = worldPushes(count);
  for (auto _ : state) {
    for (const auto& body : bodies) {
      std::vector<std::uint8_t> copy = body;
      Corvane::Net::ByteBuffer buffer(std::move(copy));
      ChatEntry entry = ChatEntry::Read(buffer, false);
      benchmark::DoNotOptimize(entry.msg.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadEntriesAlone)->Arg(100)->Arg(kLines)->Unit(benchmark::kMicrosecond);

void BM_RefreshLines(benchmark::State& state) {
  ChatRig rig;
  const auto texts = chatTexts();
  ChatMsg row(1, 2, 1, "u1", "Ann", 30, "", 0);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      row.Refresh(1, 2, 1, "u1", "Ann", 30, text, 0);
      benchmark::DoNotOptimize(row.Msg.get().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RefreshLines)->Unit(benchmark::kMillisecond);

void BM_StripMarkupAlone(benchmark::State& state) {
  const auto texts = chatTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::string shown = plat::ui::StripMarkup(text);
      benchmark::DoNotOptimize(shown.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_StripMarkupAlone)->Unit(benchmark::kMillisecond);

}  // namespace
