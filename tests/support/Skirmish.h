#pragma once
// A whole battle from a seed, for the determinism test, the skirmish demo and the battle
// benchmark: two mixed sides built from ship rows (cannon, laser and missile ships of a
// few sizes and speeds), the attackers jumped in around a defending colonize-ship stand-in
// at the origin, fought step by step to the end with the state hash of every step.
// Several battles (and formation previews) can run one after another on one rig.
//
//   testing_support::BattleRig rig;
//   testing_support::Skirmish skirmish(rig);
//   skirmish.Build({.seed = 7, .perSide = 20});
//   SkirmishResult result = skirmish.Run(3000);
//   skirmish.Clear();
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleRecord.h"
#include "platform/sim/BattleRandom.h"
#include "tests/support/BattleRig.h"

class Blueprint;
class ShipBehaviour;

namespace testing_support {

struct SkirmishSetup {
  std::uint32_t seed = 1;
  int perSide = 20;
  // The record of a battle to replay through the driver's replay (the units die only by
  // its actions, each at its frame). None: a live battle, written to a new record.
  std::shared_ptr<BattleRecord> replay{};
  // A blueprint the first ship of each side carries (a copy each), or none.
  std::shared_ptr<const ::Blueprint> blueprint{};
  // Multiplies the radii of both sides' rings; the benchmark grows it with the ships so
  // that the ships stand as far apart at every size.
  float ringScale = 1.0f;
};

struct SkirmishSurvivor {
  std::string name;
  float life = 0.0f;
};

struct SkirmishResult {
  // "attackers win", "defenders win", "both sides lost" or "time out".
  std::string outcome;
  int steps = 0;
  std::vector<SkirmishSurvivor> survivors;
  // After each step: the state hash and the battle generator's draws so far.
  std::vector<std::uint64_t> stepHashes;
  std::vector<std::uint64_t> stepDraws;
  // Of every step hash and the survivors.
  std::uint64_t digest = 0;
};

// The first step (from 1) whose hash differs between two runs, or 0 when they hashed
// alike step for step.
int FirstDifferingStep(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

class Skirmish {
 public:
  static constexpr const char* kShipPath = "skirmish_ship";

  explicit Skirmish(BattleRig& rig);
  ~Skirmish();
  Skirmish(const Skirmish&) = delete;
  Skirmish& operator=(const Skirmish&) = delete;

  // Seeds the battle, builds both sides (each ship in a formation cell of its own, the
  // defenders with a formation uid) and jumps the attackers in; the battle runs.
  void Build(const SkirmishSetup& setup);
  // Steps until one side has no fighting unit left, or the cap ("time out"); onStep
  // sees each step's number and hash.
  SkirmishResult Run(int stepCap, const std::function<void(int step, std::uint64_t hash)>& onStep = {});
  // One battle step.
  void Step();
  // The record of the live battle being fought (deaths and orders), or the replayed one.
  std::shared_ptr<BattleRecord> record() const { return record_; }
  // Whether the side still has a fighting unit.
  static bool SideFights(bool attackers);
  // Ends the battle: every unit destroyed, effects and pools cleared, the scene forgotten.
  void Clear();
  // A formation preview of that many ships, rented from the pools and given back.
  void Preview(int ships);

  const std::vector<plat::Ref<ShipBehaviour>>& ships() const { return ships_; }

 private:
  ShipBehaviour* spawn(const std::shared_ptr<::Ship>& record, bool attacks, const plat::Vector3& at);

  BattleRig& rig_;
  plat::Ref<plat::GameObject> colonize_;
  std::vector<plat::Ref<ShipBehaviour>> ships_;
  std::unique_ptr<plat::sim::BattleRandom> engineRandom_;
  std::shared_ptr<BattleRecord> record_;
};

}  // namespace testing_support
