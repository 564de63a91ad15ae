// One home-scene frame (orbit camera, spinning planet, station and 50 drifting hulks
// with bodies) against the same frame with the 50 bodies alone, no drift scripts.
#include <memory>

#include <benchmark/benchmark.h>

#include "scene/camera/TBOrbit.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "platform/math/Random.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kHulks = 50;

// Holds one scene per benchmark run; the flag decides whether the camera, planet, station and
// drift scripts join the 50 bodies that both variants share.
struct HomeFrame {
  explicit HomeFrame(bool scripts) : random(7) {
    if (scripts) {
      // Borrowed pointer to this struct's own generator, set before any drift script is added and
      // cleared in the destructor.
      DebrisBehaviour::random = &random;
      h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
      auto& planet = h.engine().CreateObject("homeworld").AddComponent<PlanetBehaviour>();
      planet.planetRotation = {0, 2, 0};
      h.engine().CreateObject("spacestation").AddComponent<SpaceStationBehaviour>();
    }
    for (int i = 0; i < kHulks; ++i) {
      plat::GameObject& hulk = h.engine().CreateObject("debris");
      hulk.transform().setPosition({random.Range(-50.0f, 50.0f), random.Range(-5.0f, 5.0f), random.Range(-50.0f, 50.0f)});
      auto& body = hulk.AddComponent<plat::phys::Rigidbody>();
      // With gravity left on, the bodies would gather downward speed for as long as the run lasts.
      body.setUseGravity(false);
      hulk.AddComponent<plat::phys::SphereCollider>();
      if (scripts) hulk.AddComponent<DebrisBehaviour>().rotationSpeed = 1.0f;
    }
    // Two frames run here, outside the timed loops, so first-frame work is not measured.
    h.frames(2);
  }
  // Clears the statics while the members still exist; random is destroyed before h, so the pointer
  // would otherwise dangle during engine teardown.
  ~HomeFrame() {
    DebrisBehaviour::random = nullptr;
    SpaceStationBehaviour::playerStation.reset();
    PlanetBehaviour::selectedPlanet.reset();
    TBOrbit::mainOrbit.reset();
  }

  testing_support::Harness h{1.0f / 30.0f};
  plat::Random random;
};

void BM_HomeSceneFrame(benchmark::State& state) {
  HomeFrame frame(true);
  for (auto _ : state) frame.h.frames(1);
}

void BM_HulkBodiesAlone(benchmark::State& state) {
  HomeFrame frame(false);
  for (auto _ : state) frame.h.frames(1);
}

}  // namespace

BENCHMARK(BM_HomeSceneFrame);
BENCHMARK(BM_HulkBodiesAlone);
