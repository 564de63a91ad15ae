#pragma once
// The battle pass road's stage: the store road's stage (payment pop-up, recording
// host, the store script for the player "me" on loopback) with the pass, shipyard,
// login-gift and mission managers registered beside the store's and the pass script
// on the same stand-in game server; the pass screen, the login gift and the month
// card, the pass's two purchase pop-ups and the exchange, choose-ship and award
// pop-ups all from the test package, over a chest stage, the login-gift rows and a
// yard of three ships (type 2 of the restricted kind 8). A caller above commerce may
// register more managers (the main view's replies, which read the month card's
// reward). Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/InstallActivityScreens.h"
#include "commerce/activity/POP_ChooseShip.h"
#include "commerce/activity/POP_Exchange.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/battlepass/BattlePass_View.h"
#include "player/missions/MissionManager.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/commerce/activity/ChestStageOnRig.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/BattlePassScript.h"
#include "tests/support/ScriptPayloads.h"
#include "ui/shell/UIManager.h"

namespace commerce_tests {

class BattlePassRoadRig : public StoreRoadRig {
 public:
  using PassScript = testing_support::BattlePassScript;

  // `above` is kept before the base registers the managers, which calls it last.
  explicit BattlePassRoadRig(InstallMore above = nullptr)
      : StoreRoadRig((above_ = above, &installPassManagers), [](StoreRoadRig&, SampleFactory& tables) { prepare(tables); }) {
    BattlePassManager::ResetForTests();
    chests.add({"Box_5", "Box_MC"});
    PassScript::install(server);
  }
  ~BattlePassRoadRig() {
    road.close();
    activity_tests::ChestStageOnRig::release();
    stop();
    BattlePassManager::ResetForTests();
    FestivalActivityManager::ResetForTests();
    MissionManager().UnInitialize();
  }

  // Logs in (the store road's login), then the yard's ships and the login gift's day.
  bool login() {
    if (!StoreRoadRig::login()) return false;
    activity_tests::ActivityRig::holdShip(1, 1);
    activity_tests::ActivityRig::holdShip(2, 8);
    activity_tests::ActivityRig::holdShip(3, 2);
    Player::player->giftDay(PassScript::kGiftDay);
    return true;
  }

  // A reply the server sends unasked.
  void push(const std::vector<std::uint8_t>& payload) { server.push({testing_support::framedPayload(payload)}); }

  // The pass screen while it is current, its model; null otherwise.
  BattlePass_Model* passScreen() {
    auto* view = manager->GetView<BattlePass_View>(Corvane::UI::UiTag::BattlePass_View);
    return view && manager->currentTag == Corvane::UI::UiTag::BattlePass_View ? view->model.get() : nullptr;
  }
  // The model of the last live pop-up of this view type, or null.
  template <class View>
  auto* popupModel() {
    decltype(std::declval<View&>().model.get()) found = nullptr;
    for (View* view : h.engine().FindObjectsOfType<View>()) {
      if (view->model) found = view->model.get();
    }
    return found;
  }

  activity_tests::ChestStageOnRig chests{*this};

 private:
  // The gift grant's managers and those of the pass road, as the client registers them.
  static void installPassManagers() {
    installGiftManagers();
    BattlePassManager::Install();
    InstallShipFactoryManager();
    WeekRewardViewManager::Install();
    InstallMissionManager();
    if (above_) above_();
  }
  // The login gift's rows and the screens, before the panel manager starts.
  static void prepare(SampleFactory& tables) {
    tables.dailyAward = testing_support::readFixtureRows<DailyAward>("sample.dailyaward.xml");
    InstallBattlePassScreens();
    InstallActivityScreens();
  }

  static inline InstallMore above_ = nullptr;
};

}  // namespace commerce_tests
