#pragma once
// A stage for dredger and refinery-object tests: the battle rig's engine and units, the
// package's dredger template "s_ship_01" and refinery model "bld_refinery" served to the
// pools, a home point, asteroids, hulks and the dredger hooks, all put back when the stage
// goes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/refinery/DredgerBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/core/Ref.h"
#include "tests/support/BattleRig.h"

class DebrisBehaviour;
class ColonizeShipBehaviour;

namespace testing_support {

class DredgerStage {
 public:
  // The refinery model the package's refinery rows name.
  static constexpr std::string_view kRefineryTemplate = "bld_refinery";

  explicit DredgerStage(double uptime = 0.0);
  ~DredgerStage();

  BattleRig& rig() { return *rig_; }
  Harness& harness() { return rig_->harness(); }
  plat::GameObject& home() { return *home_; }

  // Rented through loadDredger at home, named, with a drag that lets it settle.
  DredgerBehaviour& Dredger(const std::string& name = "Dredger_1");
  Asteroid& AsteroidAt(const plat::Vector3& position, std::int32_t hp);
  // A hulk of the shown colonize ship (made on first use), not drifting.
  DebrisBehaviour& HulkAt(const plat::Vector3& position, std::int32_t hp);
  // A hulk of the shown colonize ship from the package's hulk model ("debris_s", ...),
  // drifting as the model says.
  DebrisBehaviour& PackageHulkAt(std::string_view name, const plat::Vector3& position, std::int32_t hp);
  // A defending ship of the battle's colonize ship, with a small box.
  TestShip& FightShip(const std::string& name, const plat::Vector3& position, float lifeShare);

  Corvane::UI::UiTag panel = Corvane::UI::UiTag::ColonizeShip;
  bool collecting = true;
  std::vector<plat::Ref<DebrisBehaviour>> collected;
  std::vector<plat::Ref<ShipBehaviour>> fightShips;
  bool hasDefender = true;
  std::vector<plat::Ref<Asteroid>> asteroids;

  // Fixed steps outside battle; battle steps in battle.
  void Steps(int count);

 private:
  ColonizeShipBehaviour& shownShip();
  DebrisBehaviour& placeHulk(DebrisBehaviour& hulk, std::int32_t hp);

  std::unique_ptr<BattleRig> rig_;
  plat::Ref<plat::GameObject> home_;
  plat::Ref<ColonizeShipBehaviour> colonizeShip_;
};

}  // namespace testing_support
