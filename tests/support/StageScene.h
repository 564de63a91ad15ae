#pragma once
// A scripted battle-like scene for the determinism checks, the stage demo and the physics
// benchmark: bodies (kinematic and moving, solid and trigger) driven from two battle
// generators inside the fixed step, queries every step, and one StateHash per step.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/sim/StateHash.h"

namespace testing_support {

struct StageSceneOptions {
  int bodies = 200;
  std::uint32_t seed = 1;
  // Steps hashed; the scene keeps running but records no more.
  std::int64_t steps = 500;
};

struct StageSceneReport {
  plat::sim::StepLog log;
  std::uint64_t enters = 0;
  std::uint64_t stays = 0;
  std::uint64_t exits = 0;
  std::uint64_t collisions = 0;
  // Per hashed step: the sample ray's hit ("name@distance" or "-"), and the events heard
  // before it (enters, stays, exits, collisions).
  std::vector<std::string> samples;
  std::vector<std::array<std::uint64_t, 4>> eventsSoFar;
};

class StageDriver;

class StageScene {
 public:
  // Builds the scene in the engine's active scene and starts the battle (registration reset,
  // battle clock from zero, the off-step draw check armed).
  StageScene(plat::Engine& engine, const StageSceneOptions& options);
  ~StageScene();
  StageScene(const StageScene&) = delete;
  StageScene& operator=(const StageScene&) = delete;

  bool done() const;
  const StageSceneReport& report() const;

 private:
  plat::Ref<StageDriver> driver_;
  std::shared_ptr<StageSceneReport> report_;
};

// Runs a fresh scene on a harness with frames of frameSeconds, after upSeconds of idle
// uptime and, when warm, after another scene rented and returned pooled colliders.
StageSceneReport RunStageScene(const StageSceneOptions& options, float frameSeconds, float upSeconds = 0.0f,
                               bool warm = false);

}  // namespace testing_support
