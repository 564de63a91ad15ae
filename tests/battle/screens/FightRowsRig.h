#pragma once
// The in-battle display's fleet and weapon rows on the battle screens' rig: a display
// object of its own (its model made on waking), an attack fleet of fake formations that
// the battle manager reaches through the side services, ship rows by type, and a
// battle record.
#include <map>
#include <memory>
#include <string>

#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/tables/rows/Units.h"
#include "platform/ui/binding/DataContext.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "tests/battle/session/FleetRecords.h"
#include "tests/support/TableRows.h"

namespace battle_screens_testing {

using session_fakes::FakeFleet;
using session_fakes::FakeFormation;

class FightRowsRig : public BattleScreensRig {
 public:
  FightRowsRig() {
    plat::GameObject& object = h.engine().CreateObject("Fight");
    object.AddComponent<plat::ui::DataContext>();
    panel = plat::Ref<BattlePanel>(object.AddComponent<BattlePanel>());
    BattleScreenHooks& hooks = battleScreenHooks();
    hooks.realShip = [this](std::int8_t type) { return shipOf(type); };
    hooks.ownShip = [this](std::int8_t type) { return shipOf(type); };
    hooks.lockOrbit = [this](bool locked) { orbitLocked = locked; };
    fleet->uid = 7;
    fleet->roleName = "me";
    BattleManager::attacker(fleet);
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    BattleSceneBehaviour::inReplayMode = false;
  }
  ~FightRowsRig() {
    BattleSceneBehaviour::record.reset();
    // A shot queued but never ticked would otherwise run in the next test's first step.
    BattleSceneBehaviour::ClearScene();
  }

  BattlePanel& view() { return *panel; }
  BattlePanel_Model& model() { return *panel->m_model; }

  // A ship row of the type for the player's ships.
  std::shared_ptr<Ship> addShip(std::int8_t type, const std::string& name) {
    auto ship = testing_support::row<Ship>(std::int16_t(1000 + type));
    ship->name = name;
    ship->buildIconPath(name + "_icon");
    ships[type] = ship;
    return ship;
  }
  std::shared_ptr<Ship> shipOf(std::int8_t type) const {
    auto it = ships.find(type);
    return it == ships.end() ? nullptr : it->second;
  }
  // A formation in the next slot of the fleet, of that track and ship type, with ships
  // in its first cells.
  std::shared_ptr<FakeFormation> addFormation(std::int8_t track, std::int8_t shipType, int shipCount) {
    auto formation = std::make_shared<FakeFormation>();
    formation->bindBldType = track;
    formation->useShipType = shipType;
    formation->index = std::int32_t(fleet->array().size());
    for (int i = 0; i < shipCount; ++i) formation->units[std::size_t(i)]->ShipType(shipType);
    formation->remainShipCount = shipCount;
    fleet->array().push_back(formation);
    return formation;
  }

  plat::Ref<BattlePanel> panel;
  std::shared_ptr<FakeFleet> fleet = std::make_shared<FakeFleet>();
  std::map<std::int8_t, std::shared_ptr<Ship>> ships;
  bool orbitLocked = false;
};

}  // namespace battle_screens_testing
