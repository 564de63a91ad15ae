// The battle pass road against the stand-in game server on loopback, the player "me":
// the pass screen opened (3060/20 -> 3213) with its side tabs, levels and challenge
// tasks; a finished challenge task claimed (3060/21 -> 3216) and the task changes
// pushed (3214), the tasks in their order after the merge; the exchange shop's entry
// in its pop-up, three of it exchanged (3060/21 -> 3216); the pass purchase pop-up
// (3060/22 -> 3215, the lower row id on the left), the pass paid through the payment
// pop-up on WeChat (3007/6 -> 2053, the host's "wechatPay"); the level purchase
// pop-up and two levels bought (3060/23 -> 3217, a success without a notice); the
// pushed ship task (type 6) through the choose-ship pop-up (3060/24, then its claim
// 0.1 s later: 3060/21 -> 3216). The login gift (3015/10 -> 1187: day 3, 120 s to
// wait) on the chest stage, a claim refused during the wait, the claim after it
// (3015/7 -> 1189) and day 4 2 s later; the month card's reward pushed (2054, read by
// the main view's replies), its panel as the main screen's card button opens it, the
// claim (3015/8 -> 2055) and each cell's effect; an activity's award pop-up, its cells
// once its chest opened; a blueprint activity's record (kind 6) selected (3060/2,
// unanswered: the activity screens are not built). The pass screen, its pop-ups and
// the activity panels are templates of the rig (the package holds none of them).
// Every request is printed as "MAIN/SUB" with its bytes, every reply by its id with
// its body, every panel as it becomes current, then the screens' and pop-ups' bound
// values. Each step waits on its applied answers, never on time: two runs print the
// same. Exits 0 when the road finished.
#include <any>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/ActivityCells.h"
#include "commerce/activity/ActivityInfoItem.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/POP_GetAwardSuccess.h"
#include "commerce/activity/WeekReward_View.h"
#include "commerce/battlepass/PassPurchasePopups.h"
#include "commerce/store/MonthCardReward_View.h"
#include "hub/main/MainViewManager.h"
#include "tests/commerce/battlepass/BattlePassRoadRig.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using commerce_tests::BattlePassRoadRig;
using PassScript = testing_support::BattlePassScript;
using Corvane::UI::UiTag;

class BattlePassDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    return step("the pass screen", 1, 1, [this] { rig_.manager->Enter(UiTag::BattlePass_View, {}); }) &&
           printScreen() && step("the challenge tab", 0, 0, [this] { selectTab(BattlePass_Model::TabIndex_ChanllengQuest); }) &&
           printTasks() && step("a finished task claimed", 1, 1, [this] { receive(PassScript::kClaimedTask); }) &&
           step("the task changes pushed", 0, 1, [this] { rig_.push(PassScript::tasksChanged()); }) && printTasks() &&
           step("the exchange tab", 0, 0, [this] { selectTab(BattlePass_Model::TabIndex_Exchange); }) &&
           printExchanges() && step("the exchange pop-up", 0, 0, [this] { receive(PassScript::kExchange); }) &&
           printExchangePopup() && step("three exchanged", 1, 1, [this] { exchangeThree(); }) &&
           printExchangePopup() && step("the pass purchase pop-up", 1, 1, [this] { screen([](auto& s) { s.BuyPass(); }); }) &&
           printPassPopup() && step("the plain pass's payment pop-up", 0, 0, [this] { payForPass(); }) &&
           demo_support::PrintPayPopup(rig_, "battlepass_demo") && step("WeChat: pay", 1, 1, [this] { pay(); }) &&
           step("the level purchase pop-up", 0, 0, [this] { screen([](auto& s) { s.BuyLevel(); }); }) &&
           printLevelPopup() && step("two levels bought", 1, 1, [this] { buyTwoLevels(); }) && printLevelPopup() &&
           shipTask() && loginGift() && monthCard() && activities();
  }

 private:
  // The task pushed claimable: its reward waits for a ship; the claim follows the choice.
  bool shipTask() {
    return step("the challenge tab again", 0, 0, [this] { selectTab(BattlePass_Model::TabIndex_ChanllengQuest); }) &&
           printTasks() && step("the ship task", 0, 0, [this] { receive(PassScript::kShipTask); }) && printShips() &&
           step("ship type 3 confirmed", 2, 1, [this] { chooseSecondShip(); }) && printShips();
  }

  // The login gift on the chest stage: day 3 waits 120 s, is claimed, day 4 follows 2 s later.
  bool loginGift() {
    return step("the login gift", 1, 1, [this] { rig_.manager->Enter(UiTag::WeekReward, {}); }) &&
           step("its chest landed", 0, 0, [this] { rig_.chests.landAndOpen(); }) && printGift() &&
           step("the claim during the wait", 0, 0, [this] { gift([](auto& m) { m.GetLoginGift(); }); }) &&
           step("120 s later", 0, 0, [this] { rig_.advance(121.0f); }) && printGift() &&
           step("the gift claimed", 1, 1, [this] { gift([](auto& m) { m.GetLoginGift(); }); }) && printGift() &&
           step("2 s later", 0, 0, [this] { rig_.advance(2.1f); }) && printGift();
  }

  // The month card's reward pushed, its panel as the main screen's card button opens it, the claim.
  bool monthCard() {
    return step("the month card's reward pushed", 0, 1, [this] { rig_.push(PassScript::monthCardReward()); }) &&
           step("the month card panel", 0, 0, [this] { rig_.manager->Enter(UiTag::MonthCardReward, {}); }) &&
           step("its chest landed", 0, 0, [this] {
             rig_.chests.land();
             rig_.advance(0.8f);
           }) &&
           printMonthCard() && step("the month card claimed", 1, 1, [this] { claimMonthCard(); }) && printMonthCard() &&
           printPlayer();
  }

  // The award pop-up of an activity, then a blueprint activity's record selected.
  bool activities() {
    return step("the award pop-up", 0, 0, [] { awardPopup(); }) && printAward() &&
           step("its chest landed", 0, 0, [this] { rig_.chests.landAndOpen(); }) && printAward() &&
           step("a blueprint activity selected", 1, 0, [] { selectBlueprintActivity(); });
  }

  static bool fail(const char* step) {
    std::fprintf(stderr, "battlepass_demo: %s did not finish\n", step);
    return false;
  }

  // The step, then the host calls it made.
  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStepWithHost(rig_, shown_, "battlepass_demo", title, requests, replies, action);
  }

  void screen(const std::function<void(BattlePass_Model&)>& action) {
    if (BattlePass_Model* s = rig_.passScreen()) action(*s);
  }
  void selectTab(std::int32_t tab) {
    screen([tab](BattlePass_Model& s) { s.LeftTabList.SelectItem(tab); });
  }
  // The cell of the task or exchange entry on the current tab.
  void receive(std::int32_t sid) {
    screen([sid](BattlePass_Model& s) {
      for (auto* list : {&s.TaskList, &s.ExchangeList}) {
        for (const auto& cell : list->items()) {
          const std::int32_t cellSid = cell->battlePassTask           ? cell->battlePassTask->sid()
                                       : cell->battlePassExchangeTask ? cell->battlePassExchangeTask->sid()
                                                                      : 0;
          if (cellSid == sid) {
            cell->Receive();
            return;
          }
        }
      }
    });
  }
  void exchangeThree() {
    POP_Exchange_Model* popup = rig_.popupModel<POP_Exchange_View>();
    if (!popup) return;
    popup->AddCount();
    popup->AddCount();
    popup->SureExchange();
  }
  void payForPass() {
    if (Pop_BuyBattlePass_Model* popup = rig_.popupModel<Pop_BuyBattlePass_View>()) popup->PopPay(0);
  }
  void pay() {
    if (POP_Pay_Model* popup = rig_.payPopup()) popup->Pay();
  }
  void buyTwoLevels() {
    Pop_BuyLevel_Model* popup = rig_.popupModel<Pop_BuyLevel_View>();
    if (!popup) return;
    popup->SetCount(2);
    popup->Buy();
  }

  void chooseSecondShip() {
    POP_ChooseShip_Model* popup = rig_.popupModel<POP_ChooseShip_View>();
    if (!popup) return;
    popup->ReplaceShipList.SelectItem(1);
    popup->Sure();
    rig_.advance(0.2f);
  }
  WeekReward_Model* giftModel() {
    auto* view = rig_.manager->GetView<WeekReward_View>(UiTag::WeekReward);
    return view ? view->model.get() : nullptr;
  }
  void gift(const std::function<void(WeekReward_Model&)>& action) {
    if (WeekReward_Model* m = giftModel()) action(*m);
  }
  MonthCardReward_Model* monthCardModel() {
    auto* view = rig_.manager->GetView<MonthCardReward_View>(UiTag::MonthCardReward);
    return view ? view->model.get() : nullptr;
  }
  void claimMonthCard() {
    if (MonthCardReward_Model* m = monthCardModel()) m->GetMonthCardAward();
  }
  POP_GetAwardSuccess* awardView() {
    const auto made = rig_.manager->gameObject().GetComponentsInChildren<POP_GetAwardSuccess>(true);
    return made.empty() ? nullptr : made.back();
  }
  static void awardPopup() {
    std::vector<Proto::Icon> awards(2);
    awards[0].set_path("IC_mineral");
    awards[1].set_path("IC_BattlePassCoin");
    FestivalActivityManager::CreateAwardPage({std::string("Festival prize"), awards});
  }
  // A record of the blueprint activities' kind (6), selected as its list cell.
  static void selectBlueprintActivity() {
    Proto::Activity activity;
    activity.set_act_name("FestivalAct_blue_1");
    Proto::ActivityTaskList* tasks = activity.mutable_activity_task();
    tasks->set_task_name("blueprint week");
    tasks->add_act_task()->set_state(1);
    auto record = std::make_shared<ActivityInfoItem>();
    record->ByteRead(1, &activity, true);
    std::printf("   record \"%s\" of kind %d\n", record->actName.c_str(), record->m_type);
    std::make_shared<ActivityItem>(record)->OnSelect();
  }

  bool printScreen() {
    BattlePass_Model* s = rig_.passScreen();
    if (!s) return fail("the pass screen");
    std::printf("   season \"%s\", level \"%s\", exp \"%s\" (%.2f), pass %s\n", s->SeasonProperty.get().c_str(),
                s->LevelProperty.get().c_str(), s->ExpProperty.get().c_str(), s->ExpPerProperty.get(),
                s->ShowBuyBassProperty.get() ? "to buy" : "bought");
    std::printf("   tabs:");
    for (const auto& tab : s->LeftTabList.items()) {
      std::printf(" [%d \"%s\"%s%s]", tab->tabIndex, tab->NameProperty.get().c_str(),
                  tab->BeSelectedProperty.get() ? " selected" : "", tab->BattlepassPageAlertProperty.get() ? " dot" : "");
    }
    std::printf("\n   levels:");
    for (const auto& level : s->LevelList.items()) std::printf(" %d", level->level);
    std::printf("\n");
    return true;
  }

  // The sub-tabs of the current side tab, then its cells.
  static void printPages(const BattlePass_Model& s) {
    std::printf("   pages:");
    for (const auto& page : s.TopTabList.items()) {
      std::printf(" [%d \"%s\"%s%s]", page->data.index(), page->TitleProperty.get().c_str(),
                  page->ToggleProperty.get() ? " selected" : "", page->BookmarkAlertProperty.get() ? " dot" : "");
    }
    std::printf("\n");
  }
  static void printCell(const QuestItem& cell, std::int32_t sid, std::int32_t state) {
    std::printf(" [%d state %d \"%s\" \"%s\"%s%s]", sid, state, cell.TitleProperty.get().c_str(),
                cell.ButtonStateProperty.get().c_str(), cell.CanReceiveProperty.get() ? " claimable" : "",
                cell.IsLockProperty.get() ? " locked" : "");
  }

  bool printTasks() {
    BattlePass_Model* s = rig_.passScreen();
    if (!s) return fail("the pass screen");
    printPages(*s);
    std::printf("   tasks:");
    for (const auto& cell : s->TaskList.items()) {
      if (cell->battlePassTask) {
        printCell(*cell, cell->battlePassTask->sid(), cell->battlePassTask->state());
      } else {
        printCell(*cell, 0, -1);
      }
    }
    std::printf("\n");
    return true;
  }

  bool printExchanges() {
    BattlePass_Model* s = rig_.passScreen();
    if (!s) return fail("the pass screen");
    printPages(*s);
    std::printf("   pass coins %d, exchanges:", s->TotalBattlePassCoinProperty.get());
    for (const auto& cell : s->ExchangeList.items()) {
      if (cell->battlePassExchangeTask) {
        printCell(*cell, cell->battlePassExchangeTask->sid(), cell->battlePassExchangeTask->state());
      }
    }
    std::printf("\n");
    return true;
  }

  bool printExchangePopup() {
    POP_Exchange_Model* popup = rig_.popupModel<POP_Exchange_View>();
    if (!popup) return fail("the exchange pop-up");
    std::printf("   exchange %d of entry %d%s, \"%s\", needs:", popup->ExchangeCountProperty.get(), popup->sid,
                popup->ShowExchangeProperty.get() ? " (shown)" : " (closed)", popup->RemingCountProperty.get().c_str());
    for (const auto& cell : popup->ExchangeList.items()) std::printf(" [%s]", cell->CountProperty.get().c_str());
    std::printf(", gives:");
    for (const auto& cell : popup->AwardList.items()) std::printf(" [%s]", cell->CountProperty.get().c_str());
    std::printf("\n");
    return true;
  }

  bool printPassPopup() {
    Pop_BuyBattlePass_Model* popup = rig_.popupModel<Pop_BuyBattlePass_View>();
    if (!popup) return fail("the pass purchase pop-up");
    std::printf("   left \"%s\" \"%s\" %s, right \"%s\" \"%s\" %s\n", popup->LeftNameProperty.get().c_str(),
                popup->LeftDesProperty.get().c_str(), popup->LeftPriceProperty.get().c_str(),
                popup->RightNameProperty.get().c_str(), popup->RightDesProperty.get().c_str(),
                popup->RightPriceProperty.get().c_str());
    return true;
  }

  bool printLevelPopup() {
    Pop_BuyLevel_Model* popup = rig_.popupModel<Pop_BuyLevel_View>();
    if (!popup) return fail("the level purchase pop-up");
    std::printf("   level %d, count %d, coin %d\n", popup->CurrentLevelProperty.get(), popup->CountProperty.get(),
                popup->NeedCoinProperty.get());
    return true;
  }

  bool printShips() {
    POP_ChooseShip_Model* popup = rig_.popupModel<POP_ChooseShip_View>();
    if (!popup) return fail("the choose-ship pop-up");
    std::printf("   ships:");
    for (const auto& cell : popup->ReplaceShipList.items()) {
      std::printf(" [%d%s]", cell->m_ship ? cell->m_ship->type : 0, cell->ToggleProperty.get() ? " selected" : "");
    }
    std::printf(", task %d\n", popup->missionSid);
    return true;
  }

  bool printGift() {
    WeekReward_Model* m = giftModel();
    if (!m) return fail("the login gift");
    std::printf("   day %d \"%s\", wait %d s \"%s\"%s%s, cells:", m->curDay, m->DayProperty.get().c_str(),
                m->WeekAwardsTime(), m->WeekAwardTimeProperty.get().c_str(), m->IsAvaliableProperty.get() ? " claimable" : "",
                m->isOpening ? " opening" : "");
    for (const auto& cell : m->ChestList.items()) {
      std::printf(" [%d:%d%s%s]", cell->m_day, cell->TypeProperty.get(), cell->ToggleProperty.get() ? "*" : "",
                  cell->ReceivedProperty.get() ? "r" : "");
    }
    std::printf("\n");
    return true;
  }

  bool printMonthCard() {
    MonthCardReward_Model* m = monthCardModel();
    if (!m) return fail("the month card panel");
    std::printf("   month card%s, cells:", m->ReceivedProperty.get() ? " received" : "");
    for (const auto& cell : m->ChestList.items()) {
      std::printf(" [kind %d %s effect %d]", cell->TypeProperty.get(), cell->ValueProperty.get().c_str(), cell->effectType);
    }
    std::printf("\n");
    return true;
  }

  static bool printPlayer() {
    std::printf("   coin %d, metal %d, crystal %d\n", Player::player->Coin(), Player::player->Metal(),
                Player::player->Crystal());
    return true;
  }

  bool printAward() {
    POP_GetAwardSuccess* view = awardView();
    if (!view || !view->m_model) return fail("the award pop-up");
    std::printf("   award \"%s\", cells:", view->m_model->TitleProperty.get().c_str());
    for (const auto& cell : view->m_model->AwardList.items()) std::printf(" [%s]", cell->IconProperty.get().c_str());
    std::printf("\n");
    return true;
  }

  BattlePassRoadRig rig_{[] { InstallMainViewManager(); }};
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: battlepass_demo\n"
    "The battle pass: its screen, a claim, a push, an exchange, the pass and level purchases, a\n"
    "ship task, the login gift, the month card.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"battlepass_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  BattlePassDemo demo;
  if (!demo.run()) return 1;
  std::printf("battlepass_demo: done\n");
  return 0;
}
