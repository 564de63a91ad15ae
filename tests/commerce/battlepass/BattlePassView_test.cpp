// The pass screen's panel: each showing asks for a fresh state and marks the
// panel open; a hide keeps the side tab and sub-tab for the next showing,
// back forgets them. Its task cells from the package: their button's colour and
// the finish effect at the button.
#include "commerce/battlepass/BattlePass_View.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "commerce/activity/LevelListItem.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "core/GeneralManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "ui/services/widgets/BMTip.h"
#include "tests/commerce/battlepass/PassRig.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/PassWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ShownLooks.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/UiEffects.h"
#include "ui/shell/UIManager.h"

namespace {

// A pop-up that keeps the arguments of its last showing.
class PassArgsProbe : public testing_support::Probe_View {
 public:
  // The copy constructor below suppresses the implicit default one, so it is asked for here. A
  // copy takes over only the base's part; the kept arguments are static and shared.
  PassArgsProbe() = default;
  PassArgsProbe(const PassArgsProbe& other) : testing_support::Probe_View(other) {}
  void show(const Corvane::UI::UIArgs& args) override {
    shown = args;
    Probe_View::show(args);
  }
  // Static, so a test reads it without finding the pop-up. POP_ChooseShip and POP_Exchange both
  // use this template, so it holds the arguments of whichever was shown last.
  static inline Corvane::UI::UIArgs shown;
};

class PassScreenRig : public pass_tests::PassRig {
 public:
  PassScreenRig() {
    InstallBattlePassScreens();
    // The template registry is shared by the whole process, while each test here builds its own
    // rig; the checks keep a second rig from registering the same name again.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    if (!plat::ui::TemplateRegistry::Has("PassArgsProbe")) {
      plat::ui::TemplateRegistry::Register<PassArgsProbe>("PassArgsProbe");
    }
    addProbePanel("MainScreen", "Probe_View");
    addProbePanel("POP_ChooseShip", "PassArgsProbe");
    addProbePanel("POP_Exchange", "PassArgsProbe");
    // Arguments left by an earlier test are dropped here. The manager starts last, once the
    // templates and panels it works with are in place.
    PassArgsProbe::shown.clear();
    startManager();
  }

  BattlePass_View& view() {
    auto* found = manager->GetView<BattlePass_View>(Corvane::UI::UiTag::BattlePass_View);
    if (!found) throw std::runtime_error("no pass panel");
    return *found;
  }
  void open() {
    manager->Enter(Corvane::UI::UiTag::BattlePass_View, {});
    frame();
  }
};

TEST(BattlePassView, AHideKeepsTheTabsAndBackForgetsThem) {
  PassScreenRig rig;
  rig.reply(3213, testing_support::sized(testing_support::passState()));
  rig.open();
  BattlePass_View& view = rig.view();
  EXPECT_EQ(rig.requests.count(3060, 20), 1u);
  EXPECT_TRUE(view.model->UIState()) << "the panel is marked open while shown";
  EXPECT_EQ(view.model->TabIndex(), BattlePass_Model::TabIndex_BattlePass);

  view.model->LeftTabList.SelectItem(BattlePass_Model::TabIndex_Exchange);
  view.model->TopTabList.SelectItem(1);
  EXPECT_EQ(testing_support::UnresolvedBindings(view.gameObject()), std::vector<std::string>{});
  view.hide();
  EXPECT_FALSE(view.model->UIState());
  // A hidden panel holds no listeners, so broadcasts that come meanwhile do not reach its model.
  // Showing it again asks for a fresh state, the second request, and selects the remembered tabs.
  EXPECT_EQ(view.model->listeners(), 0u);
  view.show({});
  EXPECT_EQ(rig.requests.count(3060, 20), 2u);
  EXPECT_EQ(view.model->TabIndex(), BattlePass_Model::TabIndex_Exchange);
  EXPECT_EQ(view.model->TopTabList.selectedIndex(), 1);
  EXPECT_EQ(view.model->LeftTabList.size(), 4u) << "side tabs are made once";

  view.back();
  // -1 means that nothing is remembered; 0 is a real position, that of the first tab.
  EXPECT_EQ(view.lastLeftTabIndex, -1);
  EXPECT_EQ(view.lastTopIndex, -1);
}

TEST(BattlePassView, TaskCellsOpenTheirPopUpsWithTheirArguments) {
  PassScreenRig rig;
  rig.reply(3213, testing_support::sized(testing_support::passState()));

  // A claimable task of type 6 claims only once a ship is confirmed.
  auto ship = testing_support::passTask(13, 0, 1);
  ship.set_task_type(6);
  // The cell is a temporary that this statement lets go of, while its confirm callback is called
  // later. The callback must therefore own what it needs, either by holding the cell or by
  // carrying the sid and the page.
  std::make_shared<QuestItem>(ship, "week_1")->Receive();
  const auto& chosen = PassArgsProbe::shown;
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(chosen, 0), 13);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(chosen, 1), "battlePass");
  // Points into PassArgsProbe::shown, so it has to be used before the next pop-up replaces the
  // arguments; chosen and args below are the same object.
  const auto* confirm = Corvane::UI::ArgAt<std::function<void()>>(chosen, 2);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(rig.requests.count(3060, 21), 0u);
  (*confirm)();
  ASSERT_EQ(rig.requests.count(3060, 21), 1u);
  // Task 13 and its page 1 as 32-bit values, lowest byte first: the same body SendGetAwards(13, 1)
  // makes.
  EXPECT_EQ(rig.requests.last(3060, 21)->body, (std::vector<std::uint8_t>{13, 0, 0, 0, 1, 0, 0, 0}));

  // An exchange opens its pop-up with seven arguments, the pass coins last.
  auto swap = testing_support::exchangeTask(52, 0, 5);
  swap.add_need_propicon()->set_path("IC_BattlePassCoin");
  swap.add_award_propicon()->set_path("IC_a");
  swap.add_award_propicon()->set_path("IC_b");
  swap.set_exchange_times("2/3");
  std::make_shared<QuestItem>(swap, "shop")->Receive();
  const auto& args = PassArgsProbe::shown;
  // In order: the icons of what is given, the icons of what is received, the times text, the page
  // name, the sid, the screen it was opened from and the coins held. The 120 comes from the held
  // state and not from the cell's task, which is why a state is fed in first.
  ASSERT_EQ(args.size(), 7u);
  using Icons = std::vector<Proto::BattlePassPropsIcon>;
  EXPECT_EQ(Corvane::UI::ArgAt<Icons>(args, 0)->size(), 1u);
  EXPECT_EQ(Corvane::UI::ArgAt<Icons>(args, 1)->size(), 2u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(args, 2), "2/3");
  EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(args, 3), "shop");
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(args, 4), 52);
  EXPECT_EQ(*Corvane::UI::ArgAt<Corvane::UI::UiTag>(args, 5), Corvane::UI::UiTag::BattlePass_View);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(args, 6), 120);
  EXPECT_EQ(rig.requests.count(3060, 21), 1u) << "the exchange pop-up sends, not the cell";
}

TEST(BattlePassView, AClaimPlaysTheFinishEffectAtTheCellsButton) {
  PassScreenRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  rig.reply(3213, testing_support::sized(testing_support::passState()));
  rig.open();
  BattlePass_View& view = rig.view();
  view.model->LeftTabList.SelectItem(BattlePass_Model::TabIndex_ChanllengQuest);
  rig.frame();

  // The first week holds task 12 claimable and task 11 in progress.
  const auto cellOf = [&](std::int32_t sid) -> QuestItem* {
    for (const auto& cell : view.model->TaskList.items()) {
      // The first week's list ends in a lock cell, so the null check comes first and a cell
      // without a task is passed over.
      if (cell->battlePassTask && cell->battlePassTask->sid() == sid) return cell.get();
    }
    return nullptr;
  };
  const auto buttonOf = [](const QuestItem& cell) -> plat::GameObject* {
    // The frame after the tab's selection lets the list make its widgets; a cell that has none
    // yields null here, which the assertions below report.
    plat::GameObject* widget = cell.itemObject.get();
    return widget ? widget->FindChild(QuestItem::kFinishEffectPath) : nullptr;
  };
  QuestItem* claimable = cellOf(12);
  QuestItem* going = cellOf(11);
  ASSERT_TRUE(claimable && going);
  plat::GameObject* button = buttonOf(*claimable);
  ASSERT_NE(button, nullptr) << "the cell's button sits where the effect is played";
  ASSERT_NE(buttonOf(*going), nullptr);
  for (const auto& [cell, colour] : {std::pair{claimable, "3A8340"}, std::pair{going, "EAAB21"}}) {
    const auto* sprite = buttonOf(*cell)->GetComponent<plat::ui::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->color, *plat::ui::ParseHexColor(colour)) << colour;
  }

  // Empty before the claim, so the single effect found afterwards is the one this claim started.
  EXPECT_TRUE(effects.temporaryEffects.empty());
  claimable->Receive();
  // Task 12 sends its claim at once, with no pop-up in between, unlike the type 6 task above.
  EXPECT_EQ(rig.requests.count(3060, 21), 1u);
  ASSERT_EQ(effects.temporaryEffects.size(), 1u);
  EXPECT_EQ(effects.temporaryEffects[0]->name, "UI_Eff_coin_finish");
  ASSERT_NE(effects.temporaryEffects[0]->mRoot(), nullptr);
  EXPECT_EQ(effects.temporaryEffects[0]->mRoot()->transform().position(), button->transform().position())
      << "where the cell's button shows";
}

}  // namespace

namespace {

// A level row of the package's pass screen: its free reward's icon, or else its paid
// reward's, holds the reward's tooltip text for the UI camera's press-and-hold.
TEST(BlueprintTooltip, APassRowsRewardIconHoldsItsTooltipText) {
  PassScreenRig rig;
  Proto::ClienGetBattlePass state = testing_support::passState();
  // Adds one level with a single reward, paid when senior is true and free otherwise. The reward's
  // task gets sid 70 + n, so 71 and 72, in state 1.
  const auto level = [&](std::int32_t n, bool senior, const char* tip) {
    auto* entry = state.mutable_battlepassmsg()->add_taskindex();
    entry->set_level(n);
    auto* reward = entry->add_tasksmessage();
    reward->set_issenior(senior);
    reward->set_isunlock(true);
    *reward->mutable_task() = testing_support::passTask(70 + n, 1, 0);
    auto* icon = reward->mutable_task()->add_award_propicon();
    icon->set_path("IC_bluemap_random2");
    icon->set_count("x1");
    icon->set_tip(tip);
  };
  level(1, false, R"({"name":"Free"})");
  level(2, true, R"({"name":"Paid"})");
  rig.reply(3213, testing_support::sized(state));
  rig.open();
  rig.frame();
  const plat::GameObject* grid = rig.view().gameObject().FindChild("BattlePass/LevelList/Grid");
  ASSERT_NE(grid, nullptr);
  const auto* list = grid->GetComponent<plat::ui::ItemsSourceBinding>();
  ASSERT_NE(list, nullptr);
  const std::vector<plat::GameObject*> rows = list->rows();
  ASSERT_EQ(rows.size(), 2u);
  const auto tipOn = [](const plat::GameObject* row, const char* path) {
    const plat::GameObject* icon = row ? row->FindChild(path) : nullptr;
    const BMTip* holder = icon ? icon->GetComponent<BMTip>() : nullptr;
    // A missing row, icon or holder gives "<no holder>", so a failure tells these apart from a
    // holder that is there but has no text.
    return holder ? holder->tip : std::string("<no holder>");
  };
  // Each level has one reward only, so level 1 must fill the free icon and level 2 the paid one.
  EXPECT_EQ(tipOn(rows[0], LevelListItem::kNormalIconPath), R"({"name":"Free"})");
  EXPECT_EQ(tipOn(rows[1], LevelListItem::kPassIconPath), R"({"name":"Paid"})");
}

// A reward row shows the look of its claim state: claimable (0), nothing while not
// finished (1), received (2).
TEST(BattlePassView, ARewardShowsTheLookOfItsClaimState) {
  PassScreenRig rig;
  Proto::ClienGetBattlePass state = testing_support::passState();
  // Each claim state gets its own level, claim + 1, and its own task, 80 + claim, so row i shows
  // state i. The issenior field is left unset and reads as false in protobuf, which puts the
  // rewards on the NormalAward side.
  for (std::int32_t claim : {0, 1, 2}) {
    auto* entry = state.mutable_battlepassmsg()->add_taskindex();
    entry->set_level(claim + 1);
    auto* reward = entry->add_tasksmessage();
    reward->set_isunlock(true);
    *reward->mutable_task() = testing_support::passTask(80 + claim, claim, 0);
    reward->mutable_task()->add_award_propicon()->set_path("IC_mineral");
  }
  rig.reply(3213, testing_support::sized(state));
  rig.open();
  rig.frame();
  const plat::GameObject* grid = rig.view().gameObject().FindChild("BattlePass/LevelList/Grid");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> looks;
  for (const plat::GameObject* row : grid->GetComponent<plat::ui::ItemsSourceBinding>()->rows())
    looks.push_back(testing_support::ShownLooks(*row, {"NormalAward/State/Claimable", "NormalAward/State/Received"}));
  // The empty text in the middle is the row in state 1, where neither of the two looks is shown.
  EXPECT_EQ(looks, (std::vector<std::string>{"NormalAward/State/Claimable", "", "NormalAward/State/Received"}));
}

}  // namespace
