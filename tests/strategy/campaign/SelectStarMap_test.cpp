/*
 * Checks what the campaign selection panel does to shared state when it is shown, left or backed
 * out of. The fixture tests add the view to a bare object and call it directly, while the last
 * test enters it by tag through the UI manager. The effects are seen in statics: a hook, the guide
 * mission map and the battle state.
 */
#include "strategy/campaign/SelectStarMap_View.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/session/BattleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/missions/MissionManager.h"
#include "tests/strategy/campaign/StarMapRig.h"
#include "tests/support/Harness.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

class SelectStarMapTest : public ::testing::Test {
 protected:
  // These statics outlive the test, and the hook holds a reference to a local counter of the test
  // body, so it must be dropped here.
  ~SelectStarMapTest() override {
    MissionManager::localGuideMissionDic.clear();
    SelectStarMap_View::hideStarMapStars = {};
    BattleManager::sceneState = BattleState::BATTLE_END;
  }
  SelectStarMap_View& panel() { return h.engine().CreateObject("SelectStarMap").AddComponent<SelectStarMap_View>(); }

  testing_support::Harness h;
};

TEST_F(SelectStarMapTest, ShowingHidesTheStarMapsRegionsAndLeavingEndsOnlyTheRegionGuideMission) {
  int hidden = 0;
  SelectStarMap_View::hideStarMapStars = [&] { ++hidden; };
  MissionManager::localGuideMissionDic[SelectStarMap_View::kRegionGuideMission] = nullptr;
  // A second mission that must survive, showing that hiding removes one key and does not clear the
  // map.
  MissionManager::localGuideMissionDic[2025] = nullptr;
  SelectStarMap_View& view = panel();
  ASSERT_TRUE(view.m_model);
  view.show({});
  EXPECT_EQ(hidden, 1);
  view.hide();
  EXPECT_FALSE(MissionManager::localGuideMissionDic.contains(SelectStarMap_View::kRegionGuideMission));
  EXPECT_TRUE(MissionManager::localGuideMissionDic.contains(2025));
}

TEST_F(SelectStarMapTest, BackEndsTheBattleState) {
  // Starts from a state other than BATTLE_END, so that the change made by back is visible.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  panel().back();
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
}

// The panel the hub and the quick-buy button enter, from the package's template.
TEST(SelectStarMapPanel, EnteredFromThePackageTemplateItHidesTheStarMapsRegions) {
  campaign_tests::StarMapRig rig;
  rig.startManager();
  int hidden = 0;
  SelectStarMap_View::hideStarMapStars = [&] { ++hidden; };
  rig.manager->Enter(Corvane::UI::UiTag::SelectStarMap);
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::SelectStarMap);
  const auto* view = rig.panelComponent<SelectStarMap_View>(Corvane::UI::UiTag::SelectStarMap);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_model);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(rig.bindingWarnings(), 0);
}

}  // namespace
