// The leaderboard, each measure beside a plain baseline in the same run:
// - a player list reply (1092) of 100, 10,000 and 30,000 rows read into the manager's
//   row list, against a bare walk of the same bytes with the buffer's readers (every
//   field read, the texts decoded, nothing kept); aim: at most 2x, growing linearly.
// - the screen's 100-row list refreshed in place from a changed row list (the bound
//   widgets following), against emptying the list and making its 100 rows again;
//   aim: at most 0.5x.
// Figures: bench/README.md.
#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "net/ByteBuffer.h"
#include "player/rankings/RankViewManager.h"
#include "tests/social/rankings/RankScreenRig.h"
#include "tests/support/RankWire.h"

namespace {

testing_support::Bytes playerListReply(int rows) {
  std::vector<testing_support::RankPlayerWire> wire;
  wire.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    testing_support::RankPlayerWire row;
    row.index = static_cast<std::int16_t>(1 + i % 30000);
    row.userId = "user" + std::to_string(i);
    row.name = "role" + std::to_string(i);
    row.rankScore = 100000 - i;
    wire.push_back(row);
  }
  return testing_support::rankPlayersReply(1092, 1, wire, 0);
}

void BM_PlayerListReply(benchmark::State& state) {
  const std::vector<std::uint8_t> reply = playerListReply(static_cast<int>(state.range(0))).data();
  for (auto _ : state) {
    std::vector<std::uint8_t> copy = reply;
    Corvane::Net::ByteBuffer buffer(std::move(copy));
    RankViewManager::RANK_GLOBAL_RSP(buffer);
    benchmark::DoNotOptimize(RankViewManager::RankList.data());
  }
  state.counters["rows"] = static_cast<double>(RankViewManager::RankList.size());
  RankViewManager::RankList.clear();
}
BENCHMARK(BM_PlayerListReply)->Arg(100)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The same bytes read field by field, nothing kept.
void BM_PlayerListBareWalk(benchmark::State& state) {
  const std::vector<std::uint8_t> reply = playerListReply(static_cast<int>(state.range(0))).data();
  for (auto _ : state) {
    std::vector<std::uint8_t> copy = reply;
    Corvane::Net::ByteBuffer buffer(std::move(copy));
    buffer.setPosition(2);
    std::int64_t sum = buffer.readBool() + buffer.readByte_();
    const std::int32_t count = buffer.readShort();
    for (std::int32_t i = 0; i < count; ++i) {
      sum += buffer.readShort() + buffer.readShort() + buffer.readShort();
      sum += static_cast<std::int64_t>(buffer.readUTF().size() + buffer.readUTF().size());
      sum += buffer.readInt() + buffer.readInt() + buffer.readByte_() + buffer.readInt() + buffer.readInt();
    }
    sum += buffer.readInt();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlayerListBareWalk)->Arg(100)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The screen open on the global player list with 100 rows shown.
class ScreenStage {
 public:
  ScreenStage() {
    rig.open({std::any(std::int32_t{Rank_Model::TAB_P_GLOBAL})});
    rig.deliver(playerListReply(100));
  }
  Rank_Model& model() { return rig.model(); }
  // The next turn's rows: the list moved on by one, so every row shows other values.
  static void nextRows() {
    auto& rows = RankViewManager::RankList;
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
  }

  rank_screen_testing::RankScreenRig rig;
};

void BM_ScreenRowsInPlace(benchmark::State& state) {
  ScreenStage stage;
  for (auto _ : state) {
    ScreenStage::nextRows();
    stage.model().RefreshRankList(false);
  }
  state.counters["rows"] = static_cast<double>(stage.model().RankList.size());
}
BENCHMARK(BM_ScreenRowsInPlace)->Unit(benchmark::kMicrosecond);

void BM_ScreenRowsRebuilt(benchmark::State& state) {
  ScreenStage stage;
  for (auto _ : state) {
    ScreenStage::nextRows();
    stage.model().RankList.clear();
    stage.model().RefreshRankList(false);
  }
  state.counters["rows"] = static_cast<double>(stage.model().RankList.size());
}
BENCHMARK(BM_ScreenRowsRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
