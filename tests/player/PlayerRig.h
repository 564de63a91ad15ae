#pragma once
// A player model on small tables, a fake timer clock and clean process state.
#include <memory>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "tests/support/TableRows.h"

namespace player_tests {

using testing_support::row;

class PlayerRig {
 public:
  PlayerRig() {
    reset();
    setTimerClock([this] { return now; });
    auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto center = row<CenterBuilding>(101);
    center->type = Player::BLD_COMMAND_CENTER;
    center->metalCap = 1000;
    center->crystalCap = 500;
    center->energyCap = 60;
    t->buildingSample.Add(center);
    auto metalStore = row<StoreBuilding>(107);
    metalStore->type = Player::BLD_METAL_STORE;
    metalStore->metalCap = 4000;
    t->buildingSample.Add(metalStore);
    auto hangar = row<HangarBuilding>(157);
    hangar->type = Player::BLD_HANGAR;
    hangar->storePop = 25;
    t->buildingSample.Add(hangar);
    for (std::int16_t lv = 1; lv <= 3; ++lv) {
      auto l = row<PlayerLevel>(lv);
      l->level = lv;
      l->needExp = lv * 100;
      t->playerLevelSample.Add(l);
    }
    t->techSample.Add(row<ShipTech>(301));
    t->techSample.Add(row<FlagShipTech>(302));
    auto flag = row<Ship>(401);
    flag->type = 9;
    t->shipSample.Add(flag);
    t->fieldStarSample.Add(row<FieldStar>(501));
    t->colonizeStation.Add(row<ColonizeStation>(601));
    t->achievmentSample.Add(row<Achievement>(701));
    t->missionSample.Add(row<Mission>(801));
    t->propsSample.Add(row<Props>(901));
    t->propsSample.Add(row<Props>(902));
    t->equipmentSample.Add(row<Equipment>(951));
    tables = t;
    SampleFactoryComponent::setTables(t);
  }
  ~PlayerRig() { reset(); }

  static void reset() {
    Player::player.reset();
    Player::RefineShipUpEvents().clear();
    TimeEventManager::Instance().Release();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    snapshotSections() = defaultSnapshotSections();
    SampleFactoryComponent::setTables(nullptr);
    setTimerClock({});
  }

  Player& makePlayer() {
    Player::player = std::make_shared<Player>();
    return *Player::player;
  }

  float now = 10.0f;
  std::shared_ptr<SampleFactory> tables;
};

}  // namespace player_tests
