// The 3v3 loadout's ships push and the 3v3 history screen, each beside a plain
// baseline in the same run:
// - the ships push 4530 with 100 ships (two pieces and a blueprint each) read into the
//   loadout (row copies, pieces, blueprint, the sort and the table swap), against a
//   bare walk of the same bytes that builds nothing; aim: at most 3x. The push repeats,
//   as it does after each upgrade, so the read reuses the ships it replaced. Fresh row
//   copies alone (ships, pieces, blueprints cloned from the tables) are timed too: what
//   a read without that reuse would pay before a byte is read.
// - the history screen over 500 games refreshed in place over the rows already listed
//   (two held histories in turn, so that every line changes), against rebuilding the
//   rows as the list shows them (the list emptied, a new row per game with its
//   widgets); aim: at most 0.5x. Both run a frame after each refill, outside the
//   timing, as the screen would between two shows.
// Recorded in bench/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "social/matching/Mat3v3HistoryItem.h"
#include "social/matching/Matching3V3History_View.h"
#include "tests/social/matching/HistoryRig.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/UnitTables.h"

namespace {

constexpr int kShips = 100;
constexpr int kGames = 500;

// The unit test tables with ship rows 3001.. of types 1.., and the push listing each
// once with pieces 951 and 952 and blueprint 701.
std::vector<std::uint8_t> hundredShipsPush() {
  auto tables = testing_support::unitTables();
  std::vector<testing_support::ShipEntry3v3> entries;
  for (int i = 0; i < kShips; ++i) {
    const auto sid = static_cast<std::int16_t>(3001 + i);
    auto row = testing_support::unitShip(sid, Ship::KIND_NORMAL, static_cast<std::int8_t>(1 + i));
    row->weapon = "30001";
    tables->shipSample.Add(row);
    testing_support::BlueprintRecord blueprint{.sid = 701, .uid = 100 + i, .researchLevel = i % 10};
    blueprint.property = {{1, 0.5f}, {2, 1.5f}};
    entries.push_back({.sid = sid, .count = 3, .modelLevel = 2, .pieces = {951, 952}, .blueprint = blueprint});
  }
  return testing_support::shipsPush3v3(true, 10, entries).data();
}

void BM_ShipsPushRead(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = hundredShipsPush();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer reply{std::vector<std::uint8_t>(bytes)};
    Slg3v3Manager::RefreshShipsIn3v3(reply);
  }
  state.counters["ships"] = static_cast<double>(Slg3v3Manager::Ships().size());
  Slg3v3Manager::ResetForTests();
  SampleFactoryComponent::setTables(nullptr);
}
BENCHMARK(BM_ShipsPushRead)->Unit(benchmark::kMicrosecond);

// Every field of the same push read and summed: the message skipped by its size, then
// each entry's row id, count, level, pieces and blueprint record.
void BM_ShipsPushBareWalk(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = hundredShipsPush();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer reply{std::vector<std::uint8_t>(bytes)};
    reply.setPosition(2);
    const std::int32_t size = reply.readInt();
    reply.readSpan(static_cast<std::size_t>(size));
    std::int64_t sum = 0;
    const int n = reply.readByte();
    for (int i = 0; i < n; ++i) {
      sum += reply.readShort() + reply.readShort() + reply.readByte_();
      const int pieces = reply.readByte_();
      for (int p = 0; p < pieces; ++p) sum += reply.readShort();
      if (!reply.readBool()) continue;
      sum += reply.readShort() + reply.readInt() + reply.readInt() + reply.readBool() + reply.readShort();
      const int properties = reply.readByte_();
      for (int p = 0; p < properties; ++p) sum += reply.readByte_() + static_cast<std::int64_t>(reply.readFloat());
    }
    benchmark::DoNotOptimize(sum);
  }
  SampleFactoryComponent::setTables(nullptr);
}
BENCHMARK(BM_ShipsPushBareWalk)->Unit(benchmark::kMicrosecond);

// Fresh row copies and nothing else: per ship its row, its two pieces and its blueprint
// cloned from the tables, the previous round's copies freed; no bytes are walked.
void BM_ShipsRowCopiesAlone(benchmark::State& state) {
  (void)hundredShipsPush();
  auto tables = SampleFactoryComponent::Tables();
  std::vector<std::shared_ptr<Ship>> ships;
  for (auto _ : state) {
    ships.clear();
    for (int i = 0; i < kShips; ++i) {
      auto ship = tables->shipSample.getInstance(static_cast<std::int16_t>(3001 + i));
      for (std::int16_t piece : {951, 952}) ship->Equips().push_back(tables->equipmentSample.getInstance(piece));
      ship->EquipedBPData = tables->blueMapsSample.getInstance(701);
      ships.push_back(std::move(ship));
    }
    benchmark::DoNotOptimize(ships.data());
  }
  SampleFactoryComponent::setTables(nullptr);
}
BENCHMARK(BM_ShipsRowCopiesAlone)->Unit(benchmark::kMicrosecond);

// A held history of 500 games of three against three; `round` varies the uids, score
// changes, results and heads so that a refresh from the other history changes every line.
std::shared_ptr<MatchingManager::History> historyOf(int round) {
  auto h = std::make_shared<MatchingManager::History>();
  h->set_rank(3);
  h->set_sid(history_testing::kGoldSegment);
  h->set_score(1234);
  for (int i = 0; i < kGames; ++i) {
    h->add_history_list()->CopyFrom(history_testing::game(std::to_string(round) + "-" + std::to_string(i),
                                                          (i % 50 - 25) * (round + 1), 1 + (i + round) % 3, 3, 3,
                                                          1 + (i + round) % 8));
  }
  return h;
}

// The screen open over the first history, and both histories to refresh from.
struct OpenHistory {
  OpenHistory() {
    MatchingManager::warEndSettleInfo = histories[0];
    model = &rig.open();
  }
  history_testing::HistoryRig rig;
  std::shared_ptr<MatchingManager::History> histories[2] = {historyOf(0), historyOf(1)};
  Matching3V3History_Model* model = nullptr;
};

void BM_HistoryRefreshInPlace(benchmark::State& state) {
  OpenHistory open;
  int round = 0;
  for (auto _ : state) {
    round ^= 1;
    open.model->info = open.histories[round];
    open.model->RefreshHIstoryList();
    state.PauseTiming();
    open.rig.frame();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(open.model->HistoryList.size());
}
BENCHMARK(BM_HistoryRefreshInPlace)->Unit(benchmark::kMicrosecond);

// The rows built afresh as the shown list shows them; the emptied rows' widgets go in
// a frame outside the timing.
void BM_HistoryRowsAfresh(benchmark::State& state) {
  OpenHistory open;
  auto& rows = open.model->HistoryList;
  int round = 0;
  for (auto _ : state) {
    round ^= 1;
    const std::shared_ptr<const MatchingManager::History> history = open.histories[round];
    rows.clear();
    for (const auto& game : history->history_list()) {
      rows.add(std::make_shared<Mat3v3HistoryItem>(Mat3v3HistoryItem::Game(history, &game)));
    }
    state.PauseTiming();
    open.rig.frame();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_HistoryRowsAfresh)->Unit(benchmark::kMicrosecond);

}  // namespace
