#pragma once
// A battle stage for buff tests and the buff demo: a harness whose fixed steps run the
// battle step, the two side lists, units of every kind, effect templates (the package's,
// then box-scaled effects with one or two children and the taunt line), the effect table
// of tests/data/tables, the off-step draw check on, and a minimal hit path.
//
//   testing_support::BattleRig rig;
//   auto& a = rig.Ship("a", BattleCamp::Attacker);
//   rig.Start();
//   a.AddBattleBuff(rig.Row(4));   // the fixture's freeze row
//   rig.Steps(10);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/HitEvent.h"
#include "core/tables/rows/BattleEffect.h"
#include "platform/sim/BattleRandom.h"
#include "tests/support/BattleUnits.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"

class SampleFactory;

namespace testing_support {

struct UnitSetup {
  float life = 1000.0f;
  plat::Vector3 position;
  plat::Vector3 euler;
  // No box collider when any size is 0.
  plat::Vector3 box{2.0f, 4.0f, 6.0f};
  int weapons = 1;
  std::int32_t produceType = 1;
  // A ship record (ships, turrets and guards have one), else a plain unit record.
  bool shipRecord = true;
};

// The default set-up placed at (x, 0, z).
inline UnitSetup PlacedAt(float x, float z = 0.0f) {
  UnitSetup setup;
  setup.position = {x, 0.0f, z};
  return setup;
}

class BattleRig {
 public:
  // uptime: seconds the process has run before the battle (the fake clock starts there).
  explicit BattleRig(double uptime = 0.0);
  ~BattleRig();
  BattleRig(const BattleRig&) = delete;
  BattleRig& operator=(const BattleRig&) = delete;

  Harness& harness() { return *harness_; }

  TestShip& Ship(const std::string& name, BattleCamp camp, const UnitSetup& setup = {});
  TestGuard& Guard(const std::string& name, BattleCamp camp, const UnitSetup& setup = {});
  // kind: turret, colonizeShip, refine or none (the flagship).
  TestArmed& Unit(const std::string& name, FightBehaviorType kind, BattleCamp camp, const UnitSetup& setup = {});

  // More templates, asked after the rig's own effect templates, in the order added.
  void AddTemplates(ResourcesLoader::TemplateSource source);

  // A copy of the fixture row, or a throw when the fixture has none.
  std::shared_ptr<BattleEffect> Row(std::int16_t sid) const;
  const SampleFactory& tables() const { return *tables_; }
  // The same for adding rows before the units that read them are made.
  SampleFactory& editTables() { return *tables_; }
  // Puts a copy of the row into the rig's effect table (for rows that others name by id).
  void AddRow(const BattleEffect& row);

  // BATTLE_READY (the clock stays at step 0) and BATTLE_IN_BATTLE.
  void Ready();
  void Start();
  // Runs that many battle steps (throws when the battle clock stands still: no battle runs).
  void Steps(int count);
  // Runs the action inside the next battle step, before the units are updated.
  void InStep(std::function<void()> action);
  // Steps until the predicate holds (at most limit steps); the steps taken.
  int StepsUntil(const std::function<bool()>& done, int limit = 100000);

  float clock() const;
  std::int64_t step() const;

  // The hit path: a shot of the weapon (or none) from the releaser, delivered to the
  // unit's shield when it has one and throughShield is set, else to the unit.
  void Hit(FightBehavior& unit, float damage, FightBehavior* releaser, std::shared_ptr<Weapon> weapon = nullptr,
           const plat::Vector3& direction = {0, 0, -1}, bool throughShield = true);

 private:
  template <class T>
  T& spawn(const std::string& name, FightBehaviorType kind, BattleCamp camp, const UnitSetup& setup);

  std::unique_ptr<Harness> harness_;
  std::shared_ptr<SampleFactory> tables_;
  plat::Ref<plat::GameObject> scene_;
  std::vector<std::function<void()>> pending_;
  std::vector<ResourcesLoader::TemplateSource> templates_;
  bool drawCheckWas_ = false;
  // The rig's battle generator, running from Start (unless the battle was seeded) while the
  // rig lives: the step hashes read it.
  plat::sim::BattleRandom battleRandom_{12345};
};

}  // namespace testing_support
