#pragma once
// A running battle with the piloted flagship made from the "flagship_04" template: two
// cannons, a laser and two missile launchers on its ship record, a stand-in cockpit that
// records what the flagship asks of the panel, a main camera behind the battle centre.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/DriveShipCockpit.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "tests/support/BattleRig.h"

namespace testing_support {

class FakeCockpit : public DriveShipCockpit {
 public:
  std::vector<bool> uiStates;
  std::map<std::int32_t, std::int32_t> missileAmounts;
  bool turnRoundVisible = false;
  int turnRoundShown = 0;
  float boost = 0.0f;
  plat::Ref<plat::GameObject> sight;
  DriveShipStickEvents stick;
  bool stickArea = false;
  DriveShipLock locks;

  void SetUIState(bool shown) override { uiStates.push_back(shown); }
  void SetMissileAmount(std::int32_t index, std::int32_t count) override { missileAmounts[index] = count; }
  void SetBtnTurnRoundVisible(bool visible) override {
    turnRoundVisible = visible;
    if (visible) ++turnRoundShown;
  }
  float BoostSpeed() const override { return boost; }
  plat::GameObject* Sight() override { return sight.get(); }
  DriveShipStickEvents* Stick() override { return &stick; }
  void SetStickAreaEnabled(bool enabled) override { stickArea = enabled; }
  DriveShipLock& Locks() override { return locks; }
};

struct FlagshipSetup {
  float life = 1000.0f;
  float energy = 100.0f;
  float startEnergy = 0.0f;
  float mpReload = 2.0f;
  float mpCost = 10.0f;
  float speed = 8.0f;
  float lockSpeed = 1.0f;
  std::string missiles = "2,1";
};

class FlagshipRig {
 public:
  FlagshipRig();
  ~FlagshipRig();

  BattleRig rig;
  std::shared_ptr<FakeCockpit> cockpit = std::make_shared<FakeCockpit>();
  plat::Ref<plat::GameObject> centre;
  plat::Ref<plat::GameObject> camera;
  // Every shot launched, by attack type of its weapon.
  std::map<std::int32_t, int> shots;

  // The flagship at the pose with the cockpit, set up for battle (not yet switched).
  DriveShip& Spawn(const plat::Vector3& position = {0, 0, -30}, const plat::Vector3& euler = {},
                   const FlagshipSetup& setup = {});
  static constexpr int kLockLayer = 17;
  // An enemy ship with a unit box on the lock layer.
  FightBehavior& Enemy(const std::string& name, const plat::Vector3& position);
  // A plain scene object as the cockpit's sight mark (seen by the main camera).
  plat::GameObject& Sight(const plat::Vector3& position);
  // The main camera's screen point of a world position, depth 0.
  plat::Vector3 ScreenPoint(const plat::Vector3& world) const;
  plat::Engine& engine() { return rig.harness().engine(); }
};

}  // namespace testing_support
