// Reading a map server batch of area records through the protocol's bounded parse and
// its negative-zero pass, against protobuf's bare parse of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "proto/Parse.h"
#include "proto/SlgAoi.pb.h"
#include "proto/Write.h"

namespace {

// N blocks of 10 players with 5 cooldowns each and 4 lighthouses of 50 cells and 20 marches.
std::string batchBytes(int blocks) {
  // The content depends on the block count alone, so both benchmarks parse identical bytes for the
  // same argument. One block carries 50 cooldowns, 200 grid cells and 80 marches, so cells and
  // marches outnumber the 10 players.
  Proto::SLG_S_PLAYER_SLG_INFO batch;
  for (int b = 0; b < blocks; ++b) {
    auto* block = batch.add_logicinfo();
    block->set_area("area-" + std::to_string(b));
    block->set_index(b);
    for (int p = 0; p < 10; ++p) {
      auto* player = block->add_playerinfo();
      player->set_user_name("player-" + std::to_string(p));
      player->set_battle_contribution(100 + p);
      // Speeds run from 1.25 to 10.25. No number set in this batch is a negative zero, so the
      // normalising pass is timed on data that gives it nothing to change.
      player->set_speed(1.25 + p);
      for (int c = 0; c < 5; ++c) {
        auto* cd = player->add_cdinfo();
        cd->set_type(c);
        cd->set_time(600 * c);
        cd->set_war_id("war-7");
      }
    }
    for (int l = 0; l < 4; ++l) {
      auto* lighthouse = block->add_lighthouse();
      // These are plain names, matching the block's first four players, "player-0" to "player-3".
      lighthouse->add_playerinfo("player-" + std::to_string(l));
      for (int g = 0; g < 50; ++g) {
        auto* grid = lighthouse->add_gridinfo();
        grid->set_x(g);
        grid->set_y(l);
        grid->set_sid(1000 + g);
        grid->set_corps_id("corps-3");
      }
      for (int m = 0; m < 20; ++m) {
        auto* march = lighthouse->add_march_info();
        march->set_start_x(m);
        march->set_end_x(m + 5);
        march->set_speed(2.5);
        march->set_march_id("march-" + std::to_string(m));
      }
    }
  }
  return Proto::serialize(batch);
}

void BM_BoundedParseAndNormalise(benchmark::State& state) {
  const std::string bytes = batchBytes(static_cast<int>(state.range(0)));
  // This pointer views the string's own storage, so bytes must stay alive and unmodified
  // throughout the loop.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  Proto::SLG_S_PLAYER_SLG_INFO batch;
  for (auto _ : state) {
    if (!Proto::parseBounded(batch, data, bytes.size())) state.SkipWithError("parse failed");
    Proto::normaliseNegativeZero(batch);
    benchmark::DoNotOptimize(batch.logicinfo_size());
  }
  // Widening both factors to 64 bits before multiplying keeps long runs from overflowing a
  // narrower type.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BoundedParseAndNormalise)->Arg(1)->Arg(10)->Arg(100);

void BM_BareParse(benchmark::State& state) {
  const std::string bytes = batchBytes(static_cast<int>(state.range(0)));
  // Declared outside the loop because protobuf clears a message before parsing into it but can
  // reuse its storage, so later rounds allocate less than the first.
  Proto::SLG_S_PLAYER_SLG_INFO batch;
  for (auto _ : state) {
    if (!batch.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(batch.logicinfo_size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
// The arguments match the bounded benchmark's, so rows pair up: 100 blocks means 1,000 players in
// both.
BENCHMARK(BM_BareParse)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
