// Ship separation (soft touch: one box query and the pushes per ship) for 100, 400 and
// 800 ships crowded in a battle's middle ground, against the bare sphere queries the box
// query starts from, in the same run. Time per ship is the counter "ns_per_ship".
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/boot/CommonSetting.h"
#include "platform/math/Random.h"
#include "platform/phys/Physics.h"
#include "tests/support/ShipStage.h"

namespace {

using plat::Vector3;

constexpr std::uint32_t kUnitLayers = (1u << 2) | (1u << 16) | (1u << 17);

struct Crowd {
  explicit Crowd(int count) : random(7) {
    for (int i = 0; i < count; ++i) {
      Vector3 at{random.Range(-8.0f, 8.0f), random.Range(-1.0f, 1.0f), random.Range(-8.0f, 8.0f)};
      ships.push_back(&stage.Ship("s" + std::to_string(i), i % 2 ? BattleCamp::Attacker : BattleCamp::Defender, at,
                                  {0, random.Range(0.0f, 360.0f), 0}));
    }
    stage.rig.Start();
    stage.rig.harness().frames(1);
  }
  testing_support::ShipStage stage;
  plat::Random random;
  std::vector<ShipBehaviour*> ships;
};

// Seconds per ship, counted in nanoseconds: a rate of (ships handled / 1e9) inverted.
void countPerShip(benchmark::State& state, std::size_t ships) {
  state.counters["ns_per_ship"] = benchmark::Counter(double(state.iterations()) * double(ships) / 1e9,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SoftTouch(benchmark::State& state) {
  Crowd crowd(int(state.range(0)));
  for (auto _ : state) {
    for (ShipBehaviour* ship : crowd.ships) ship->SoftTouch();
  }
  countPerShip(state, crowd.ships.size());
}

void BM_BareSphereQuery(benchmark::State& state) {
  Crowd crowd(int(state.range(0)));
  std::vector<plat::phys::Collider*> buffer(32);
  // The radius the soft touch asks for: the capped box term plus the margin.
  const float margin = CommonSetting::Tuning().飞机分散边距;
  const float radius = (Vector3(0.1f, 0.05f, 0.15f).normalized() * ShipBehaviour::maxbound +
                        Vector3(margin, margin, margin))
                           .magnitude();
  for (auto _ : state) {
    for (ShipBehaviour* ship : crowd.ships) {
      benchmark::DoNotOptimize(
          plat::phys::Physics::OverlapSphereNonAlloc(ship->transform().position(), radius, buffer, kUnitLayers));
    }
  }
  countPerShip(state, crowd.ships.size());
}

BENCHMARK(BM_SoftTouch)->Arg(100)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSphereQuery)->Arg(100)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
