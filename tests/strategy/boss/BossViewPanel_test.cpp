// The boss raid screen as a panel from the package template: its show asks for the list
// and listens to the list and the state pushes until its hide, which also leaves the
// raid's battle mode; the buttons besides the main one and the back action lead where
// they should, with their requests' bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "proto/CorpsServer.pb.h"
#include "strategy/boss/BossView_Model.h"
#include "strategy/boss/BossView_View.h"
#include "tests/strategy/boss/BossPopupRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProbeView.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/POP_CommonDialog.h"
#include "ui/shell/UITopManager.h"

namespace {

using boss_raid_tests::BossPopupRig;
using Corvane::UI::UiTag;

// Root of the scene paths handed to the click helper; the button paths in the tests are relative
// to it.
constexpr const char* kPanel = "UIRoot/UIManager/BossView";

// Runs the real raid screen inside the rig's panel manager, while the screens it leads to are
// probes that record the arguments they were shown with.
class BossViewPanelTest : public ::testing::Test {
 protected:
  // The probe for the store has to be registered before its button is clicked. The raid screen
  // swaps its probe for the package's template and stays inactive until open() enters it; a
  // template that failed to load is reported there, not here.
  BossViewPanelTest() {
    rig.addProbePanel("POP_MatchStore_View", "Probe_View");
    rig.usePackagePanel<BossView_View>("BossView");
  }

  // The panel entered from the main screen; its model.
  BossView_Model& open() {
    rig.manager->Enter(UiTag::BossView);
    rig.frame();
    auto* view = rig.manager->GetView<BossView_View>(UiTag::BossView);
    // Throws because gtest's fatal ASSERT macros work only in functions returning void, and this
    // one returns a reference.
    if (!view) throw std::runtime_error("the raid screen's template did not load");
    return *view->m_Model;
  }

  // 7072 with bosses 1..count, boss 2 engaged.
  void deliverList(std::int32_t count) {
    LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST list;
    list.mutable_result()->set_is_success(true);
    list.set_max_level(9);
    for (std::int32_t sid = 1; sid <= count; ++sid) {
      Proto::CorpsBoss* boss = list.add_boss_list();
      boss->set_boss_sid(sid);
      // A count below 2 leaves no boss engaged, and a count of 0 is still a successful reply, with
      // an empty list.
      boss->set_state(sid == 2 ? CorpsBoss::State_Atk : CorpsBoss::State_None);
    }
    rig.deliver(CorpsBossManager::CORPS_BOSS_GET_BOSSLIST_RSP, list);
  }

  // Hex of the latest packet, or an empty string when none was sent since the last clear. Clearing
  // rig.sent before an action is what ties the result to that action.
  std::string lastSent() const {
    return rig.sent.empty() ? std::string()
                            : testing_support::hexOf(std::string(rig.sent.back().begin(), rig.sent.back().end()));
  }

  BossPopupRig rig;
};

TEST_F(BossViewPanelTest, ShowAsksTheListAndListensUntilTheHideLeavesTheRaidsMode) {
  // Set before the panel opens, so the test can tell that showing leaves the mode alone and that
  // the hide is what resets it to NONE.
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  BossView_Model& model = open();
  EXPECT_EQ(lastSent(), "F7 0B 01 00 00 00 00");
  deliverList(2);
  ASSERT_EQ(model.BossList.size(), 2u);
  ASSERT_NE(model.LastBoss(), nullptr);
  EXPECT_EQ(model.LastBoss()->m_Data->sid, 2) << "the engaged boss";
  EXPECT_EQ(rig.bindingWarnings(), 0);
  EXPECT_EQ(BattleManager::battleMode, BattleType::BOSS_BATTLE);

  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  // The manager still takes the reply and holds three bosses, while the hidden panel's model stays
  // at two. Both sizes are checked, so the reply is known to have arrived.
  deliverList(3);
  EXPECT_EQ(model.BossList.size(), 2u) << "a hidden panel no longer listens";
  EXPECT_EQ(CorpsBossManager::Find()->m_CorpsBossDic.size(), 3u);

  // Without the clear, the request from the first show could pass for the second one.
  rig.sent.clear();
  open();
  EXPECT_EQ(lastSent(), "F7 0B 01 00 00 00 00") << "each show asks again";
  deliverList(3);
  // The reference from the first open() is still used: entering again shows the same panel with
  // the same model.
  EXPECT_EQ(model.BossList.size(), 3u) << "shown again, it listens again";
}

TEST_F(BossViewPanelTest, TheOtherCommandsLeadToTheirPanelsAndRequests) {
  open();
  // Boss 2 is engaged and therefore selected, which the two requests further down depend on.
  deliverList(2);
  rig.sent.clear();

  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Layout/CorpsRankAndBossStore/CorpsRank"));
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::Rank);
  const auto* rank = rig.panelComponent<testing_support::Probe_View>(UiTag::Rank);
  ASSERT_NE(rank, nullptr);
  // The tab travels as the first show argument, and the pointer is null if no such argument was
  // passed, hence the assert before it is read.
  const int* tab = Corvane::UI::ArgAt<int>(rank->lastArgs, 0);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(*tab, BossView_Model::kCorpsBossRankTab);
  rig.manager->Back();
  rig.frame();
  ASSERT_EQ(rig.manager->currentTag, UiTag::BossView);

  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Layout/CorpsRankAndBossStore/BossStore"));
  // The store is a pop-up, not a tagged panel, so it is found in the scene by its instance name,
  // the template's name plus "(Clone)".
  plat::GameObject* store = rig.h.engine().Find("UIRoot/POP_MatchStore_View(Clone)");
  ASSERT_NE(store, nullptr);
  const auto* probe = store->GetComponent<testing_support::Probe_View>();
  ASSERT_NE(probe, nullptr);
  const int* kind = Corvane::UI::ArgAt<int>(probe->lastArgs, 0);
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(*kind, BossView_Model::kBossStore);

  // The selected boss 2's monster list (the line shown) and its ranking.
  const struct {
    const char* button;
    const char* bytes;
  } requests[] = {{"Layout/Info", "F7 0B 09 02 00 00 00 08 02"},
                  {"Layout/ContributionRank", "F7 0B 03 02 00 00 00 08 02"}};
  for (const auto& c : requests) {
    // Cleared per button, so a click that sends nothing gives an empty string instead of the
    // previous button's bytes.
    rig.sent.clear();
    ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/" + c.button));
    EXPECT_EQ(lastSent(), c.bytes) << c.button;
  }
  EXPECT_EQ(CorpsBossManager::Find()->lineVis, 1);

  ASSERT_TRUE(rig.ui.click(std::string(kPanel) + "/Layout/CorpsDetails"));
  ASSERT_NE(Corvane::UI::UITopManager::commonDialog(), nullptr);
  EXPECT_TRUE(Corvane::UI::UITopManager::commonDialog()->model->UIState());
  // Closes the dialog first, so that the back action below is the raid screen's own.
  Corvane::UI::UITopManager::commonDialog()->back();
  rig.frame();

  // The panel's back action goes back through the panel manager.
  rig.manager->GetView<BossView_View>(UiTag::BossView)->back();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

TEST_F(BossViewPanelTest, CommandsWithoutASelectedBossSendNothing) {
  BossView_Model& model = open();
  deliverList(0);
  rig.sent.clear();
  // Runs the commands straight from the model, so what is tested is their own check for a
  // selection and not the state of the buttons. The names must match the model's commands, as the
  // lookup result is dereferenced at once.
  for (const char* command : {"EnterBoss", "Details", "ContributionRank"}) (*model.FindCommand(command))();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_FALSE(model.ShowInfoProperty.get());
}

}  // namespace
