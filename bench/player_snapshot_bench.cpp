// Reading a large login snapshot from bytes into a filled player record.
#include <benchmark/benchmark.h>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"

namespace {

// Times Player::ReadSnapshot on one large snapshot. It fills the sample tables and lists the same
// row ids in the snapshot values, so each id in those lists has a row. The tables are installed
// before the first read, and the bytes are written once and parsed anew in each pass.
void BM_ReadLoginSnapshot(benchmark::State& state) {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  testing_support::SnapshotValues values;
  for (std::int16_t i = 0; i < 120; ++i) {
    auto b = testing_support::row<Building>(static_cast<std::int16_t>(1000 + i));
    // The type is a signed byte; 120 rows keep it within 0 to 119, below the limit of 127.
    b->type = static_cast<std::int8_t>(i);
    tables->buildingSample.Add(b);
    values.buildings.push_back({b->sid, i % 3 == 0});
    auto s = testing_support::row<Ship>(static_cast<std::int16_t>(2000 + i));
    s->type = static_cast<std::int8_t>(i);
    tables->shipSample.Add(s);
    values.flagShips.push_back({s->sid});
  }
  for (std::int16_t i = 0; i < 400; ++i) {
    // Each kind has its own id range, here 3000 to 3399, so ids never collide between kinds.
    tables->missionSample.Add(testing_support::row<Mission>(static_cast<std::int16_t>(3000 + i)));
    values.missions.push_back(static_cast<std::int16_t>(3000 + i));
    tables->propsSample.Add(testing_support::row<Props>(static_cast<std::int16_t>(4000 + i)));
    values.props.push_back({static_cast<std::int16_t>(4000 + i), i + 1});
    tables->achievmentSample.Add(testing_support::row<Achievement>(static_cast<std::int16_t>(5000 + i)));
    values.achievements.push_back(static_cast<std::int16_t>(5000 + i));
  }
  for (int i = 0; i < 100; ++i) values.mails.push_back({i, 1});
  SampleFactoryComponent::setTables(tables);
  const auto bytes = testing_support::writeSnapshot(values);
  for (auto _ : state) {
    // Reading consumes the buffer, so each pass needs a new one; copying the bytes is therefore
    // part of the time.
    Corvane::Net::ByteBuffer buffer{std::vector<std::uint8_t>(bytes)};
    benchmark::DoNotOptimize(Player::ReadSnapshot(buffer, SnapshotSource::Login));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  // The player, timers and tables are global, so they are cleared for whatever runs next in the
  // same process.
  Player::player.reset();
  TimeEventManager::Instance().Release();
  SampleFactoryComponent::setTables(nullptr);
}
BENCHMARK(BM_ReadLoginSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

