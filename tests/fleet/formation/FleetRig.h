#pragma once
// The fleet tests' process state: unit tables with a population ship row, a player
// with transport tracks and a hangar, the shipyard and formation managers made, the
// requests recorded, and every process-wide value of the fleet features reset.
#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/formation/FormatManager.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/FormationWire.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UnitTables.h"
#include "tests/support/PlayerViewStub.h"

namespace fleet_tests {

using namespace testing_support;
using Corvane::Net::ByteBuffer;

// Ship type 3 (row 3001) needs 8 population.
constexpr std::int8_t kPopShipType = 3;

class FleetRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  FleetRig() {
    reset();
    tables = unitTables();
    auto pop = unitShip(3001, Ship::KIND_NORMAL, kPopShipType);
    pop->needPop = 8;
    tables->shipSample.Add(pop);
    auto station = row<ColonizeStation>(501);
    station->life = 3000.0f;
    tables->colonizeStation.Add(station);
    Player::player = std::make_shared<Player>();
    InstallShipFactoryManager();
    InstallFormatManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    yard = ShipFactoryManager::Find();
    manager = FormatManager::Find();
    manager->Initialize();
    playerScreens.popWarning = [this](const std::string& text) { warnings.push_back(text); };
    FormatManager::hooks.popDialog = [this](const std::string& text, bool, std::function<void()> confirm) {
      dialogs.push_back(text);
      lastConfirm = std::move(confirm);
    };
  }
  ~FleetRig() { reset(); }

  static void reset() {
    player_tests::PlayerRig::reset();
    Slg::ResetForTests();
    BattleManager::ResetForTests();
    FormationEditTarget::ResetForTests();
    FormatManager::hooks = {};
    AtkFleet::readStationFight = {};
    AtkFleet::reportSerializeError = {};
    ShipFactoryManager::formationsPopulation = {};
  }

  // A track of that type with the population number, and a hangar of storePop.
  void buildings(std::int32_t popNum, std::int32_t hangarPop, std::int8_t track = 52) {
    auto map = std::make_shared<Player::BuildingMap>();
    auto portal = std::make_shared<PortalBuilding>();
    portal->type = track;
    portal->popNum = popNum;
    (*map)[track] = portal;
    auto hangar = std::make_shared<HangarBuilding>();
    hangar->type = Building::BLD_HANGAR;
    hangar->storePop = hangarPop;
    (*map)[Building::BLD_HANGAR] = hangar;
    Player::player->Buildings(map);
  }
  // An owned ship record of the row with the count.
  void own(std::int16_t sid, std::int16_t count) {
    auto ship = tables->shipSample.getInstance(sid);
    ship->Count(count);
    (*yard->Ships())[ship->type] = ship;
  }
  // Runs the reply handler over the body.
  static void reply(std::int16_t id, const ByteBuffer& body) {
    ByteBuffer in = readable(body);
    GeneralManager::FindHandler(id)(id, in);
  }

  SentRequests sent;
  LogCapture log;
  std::shared_ptr<SampleFactory> tables;
  ShipFactoryManager* yard = nullptr;
  FormatManager* manager = nullptr;
  std::vector<std::string> warnings;
  std::vector<std::string> dialogs;
  std::function<void()> lastConfirm;
};

}  // namespace fleet_tests
