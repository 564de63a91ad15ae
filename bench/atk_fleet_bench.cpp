// Reading the two sides of a battle through the attack-fleet readers: each side six
// formations of 27 ships on the six tracks, with a ship per track carrying its
// blueprint record (the attacker as attackBytesRead, the defender as a fleet with uid
// followed by its ships by track). Against a plain walk of the same bytes with
// ByteBuffer reads and no records. "bytes_per_second" is the read rate; "allocs"
// counts heap allocations per read of both sides.
#include <array>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"
#include "tests/support/FormationWire.h"
#include "tests/support/UnitTables.h"

namespace {

using bench_support::allocations;
using Corvane::Net::ByteBuffer;
using namespace testing_support;

constexpr std::array<std::int8_t, 6> kTracks{52, 53, 54, 55, 56, 58};

std::vector<std::pair<std::int32_t, FleetShipEntry>> trackShips() {
  std::vector<std::pair<std::int32_t, FleetShipEntry>> ships;
  for (std::int8_t track : kTracks) {
    FleetShipEntry e{.sid = 1001, .modelLevel = 2, .equipLevel = 20};
    e.stats.weapons = {WeaponStats{}};
    e.blueprint = BlueprintRecord{.sid = 701, .weaponSid = 30031, .property = {{1, 0.5f}, {2, 0.25f}}};
    ships.emplace_back(track, e);
  }
  return ships;
}

std::vector<FormationRecord> sixFormations() {
  std::vector<FormationRecord> list;
  for (std::int8_t track : kTracks) list.push_back(FormationRecord::filled(track, 1, 27));
  return list;
}

struct Sides {
  Sides() {
    tables = unitTables();
    writeAttackPlayer(attacker, AttackPlayerLayout{.ships = trackShips(), .formations = sixFormations()});
    writeFleetWithUid(defender, 9, sixFormations(), 1);
    writeFleetShipsByTrack(defender, trackShips());
    attackerBytes = attacker.byteArry();
    defenderBytes = defender.byteArry();
  }
  std::shared_ptr<SampleFactory> tables;
  ByteBuffer attacker, defender;
  std::vector<std::uint8_t> attackerBytes, defenderBytes;
};

// The plain walk of one formation list.
void walkFormations(ByteBuffer& b) {
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    b.readByte();
    b.readByte();
    benchmark::DoNotOptimize(b.readUTF());
    b.readShort();
    const int cells = b.readByte() * b.readByte() * b.readByte();
    for (int c = 0; c < cells; ++c) {
      benchmark::DoNotOptimize(b.readByte());
      benchmark::DoNotOptimize(b.readFloat());
    }
  }
}

void walkShipsByTrack(ByteBuffer& b) {
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    b.readInt();
    b.readShort();
    b.readByte_();
    b.readByte_();
    b.readShort();
    for (int f = 0; f < 4; ++f) benchmark::DoNotOptimize(b.readFloat());
    b.readByte();
    for (int f = 0; f < 8; ++f) benchmark::DoNotOptimize(b.readFloat());
    const int weapons = b.readByte();
    for (int w = 0; w < weapons; ++w) b.readSpan(46);
    if (b.readBool()) b.readSpan(9);  // repair timer
    if (b.readBool()) {
      b.readSpan(2 + 4 + 4 + 1 + 2);
      const int properties = b.readByte_();
      b.readSpan(static_cast<std::size_t>(properties) * 5);
    }
  }
}

// Runs read(attacker bytes, defender bytes) per iteration over fresh buffers, counting
// the bytes and the allocations of the reads alone.
template <class Read>
void measure(benchmark::State& state, Read&& read) {
  Sides sides;
  long allocs = 0;
  for (auto _ : state) {
    ByteBuffer a(std::vector<std::uint8_t>(sides.attackerBytes));
    ByteBuffer d(std::vector<std::uint8_t>(sides.defenderBytes));
    const long before = allocations.load();
    read(a, d);
    allocs += allocations.load() - before;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sides.attackerBytes.size() + sides.defenderBytes.size()));
  state.counters["allocs"] = benchmark::Counter(double(allocs), benchmark::Counter::kAvgIterations);
}

void Readers(benchmark::State& state) {
  measure(state, [](ByteBuffer& a, ByteBuffer& d) {
    AtkFleet attacker;
    attacker.attackBytesRead(a);
    AtkFleet defender;
    defender.newAttackFleetBytesRead(d);
    defender.BytesReadShips(d);
    benchmark::DoNotOptimize(attacker.formationsDic.size() + defender.ships.size());
  });
}

void PlainWalk(benchmark::State& state) {
  measure(state, [](ByteBuffer& a, ByteBuffer& d) {
    benchmark::DoNotOptimize(a.readUTF());
    benchmark::DoNotOptimize(a.readUTF());
    a.readShort();
    walkShipsByTrack(a);
    a.readShort();  // no flagship
    walkFormations(a);
    d.readInt();
    walkFormations(d);
    d.readByte();
    walkShipsByTrack(d);
    benchmark::DoNotOptimize(a.remaining() + d.remaining());
  });
}

BENCHMARK(Readers);
BENCHMARK(PlainWalk);

}  // namespace
