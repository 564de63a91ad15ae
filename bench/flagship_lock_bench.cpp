// The flagship's lock update of one step (the sweep through the sight, the new set, the
// marker diff, the nearest locked unit on screen) with K = 0, 50 and 500 lockable enemy
// units in the sweep, against the bare sphere cast of the same sweep on the same scene.
// The difference is the cost of the set, the marker diff and the projections.
#include <benchmark/benchmark.h>

#include "battle/flagship/pilot/DriveShipLock.h"
#include "platform/math/Random.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "tests/support/FlagshipRig.h"

namespace {

// The camera at z = -40 looks along +z; the flagship flies ahead of it; the units fill the
// sweep's cylinder (radius 1, from z = -36 to z = -26), all within the nose's cone.
struct LockScene {
  explicit LockScene(int count) : ship(f.Spawn({0, 0, -38})) {
    plat::Random random(7);
    for (int i = 0; i < count; ++i) {
      plat::Vector3 at{random.Range(-0.8f, 0.8f), random.Range(-0.8f, 0.8f), random.Range(-36.0f, -26.0f)};
      f.Enemy("enemy" + std::to_string(i), at);
    }
    f.Sight({0, 0, -30});
    screen = f.ScreenPoint({0, 0, -30});
    camera = f.camera->GetComponent<plat::Camera>();
  }
  testing_support::FlagshipRig f;
  DriveShip& ship;
  plat::Vector3 screen;
  plat::Camera* camera = nullptr;
};

void LockUpdate(benchmark::State& state) {
  LockScene scene(int(state.range(0)));
  DriveShipLock& locks = scene.f.cockpit->locks;
  locks.UpdateLockTarget(scene.ship, scene.screen);  // markers rented once
  for (auto _ : state) {
    locks.UpdateLockTarget(scene.ship, scene.screen);
    benchmark::DoNotOptimize(locks.GetClosestTargetToSight(scene.ship));
  }
  state.counters["locked"] = double(locks.GetLockTargetList().size());
}

void BareSphereCast(benchmark::State& state) {
  LockScene scene(int(state.range(0)));
  std::size_t hits = 0;
  for (auto _ : state) {
    plat::Ray ray = scene.camera->ScreenPointToRay(scene.screen);
    auto all = plat::phys::Physics::SphereCastAll(ray.origin, scene.ship.LockRadius, ray.direction,
                                                  scene.ship.LockDistance, DriveShip::kLockLayerMask);
    hits = all.size();
    benchmark::DoNotOptimize(all);
  }
  state.counters["hits"] = double(hits);
}

BENCHMARK(LockUpdate)->Arg(0)->Arg(50)->Arg(500);
BENCHMARK(BareSphereCast)->Arg(0)->Arg(50)->Arg(500);

}  // namespace
