#pragma once
// The store rig with the pass, shipyard, login-gift and activities managers registered
// beside the store's, as the client registers them, over the props (with one
// gear row) and login-gift fixtures; readers of the activity requests, and the
// chest stage on demand (tests/commerce/activity/ChestStageOnRig.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/InstallActivityScreens.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/Store_View.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Units.h"
#include "net/ProtoBody.h"
#include "strategy/campaign/StarMapManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/commerce/activity/ChestStageOnRig.h"
#include "tests/commerce/store/StoreRig.h"

namespace activity_tests {

// The gear row among the props.
constexpr std::int16_t kGearSid = 909;

class ActivityRig : public store_tests::StoreRig {
 public:
  ActivityRig() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->propsSample = testing_support::readFixtureRows<Props>("sample.props.xml");
    auto gear = std::make_shared<Gear>();
    gear->sid = kGearSid;
    gear->name = "gear_a";
    gear->path = "IC_gear_a";
    gear->type = 2;
    tables->propsSample.Add(gear);
    tables->dailyAward = testing_support::readFixtureRows<DailyAward>("sample.dailyaward.xml");
    SampleFactoryComponent::setTables(tables);
    // The store rig made its managers already: made again with the others among them.
    GeneralManager::ResetForTests();
    BattlePassManager::ResetForTests();
    FestivalActivityManager::ResetForTests();
    StoreViewManager::Install();
    BattlePassManager::Install();
    InstallShipFactoryManager();
    WeekRewardViewManager::Install();
    FestivalActivityManager::Install();
    InstallStarMapManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    store().Initialize();
    InstallStoreScreen();
    InstallActivityScreens();
  }
  ~ActivityRig() {
    ChestStageOnRig::release();
    stop();
    BattlePassManager::ResetForTests();
    FestivalActivityManager::ResetForTests();
  }

  // The chest stage with the named chests, on a 0.02 s physics step.
  ChestStageBehavior& addChestStage(const std::vector<std::string>& chests) {
    stage = &chestStage_.add(chests);
    return *stage;
  }
  // Steps until the falling chest has landed (a cap of 400 steps).
  void land() { chestStage_.land(); }
  // Lands the chest, waits for its landing step and the opening, ends the opening.
  void landAndOpen() { chestStage_.landAndOpen(); }
  void endOpening() { chestStage_.endOpening(); }

  // A ship of the type and kind held by the yard, with a name of its own.
  static void holdShip(std::int8_t type, std::int32_t kind) {
    auto ship = std::make_shared<Ship>();
    ship->type = type;
    ship->kind = kind;
    ship->name = "ship_" + std::to_string(type);
    auto ships = std::make_shared<ShipFactoryManager::ShipMap>(*ShipFactoryManager::Find()->Ships());
    (*ships)[type] = ship;
    ShipFactoryManager::Find()->ReplaceShips(ships);
  }

  // The message of the last request with these ids; a default one when none was sent.
  template <class Message>
  Message lastMessage(std::int16_t mainId, std::uint8_t subId) const {
    const testing_support::RecordedRequest* sent = requests.last(mainId, subId);
    if (!sent) return Message{};
    Corvane::Net::ByteBuffer body{std::vector<std::uint8_t>(sent->body)};
    return Corvane::Net::ProtoBody::read<Message>(body);
  }

  ChestStageBehavior* stage = nullptr;

 private:
  ChestStageOnRig chestStage_{*this};
};

}  // namespace activity_tests
