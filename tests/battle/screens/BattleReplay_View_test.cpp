#include "battle/screens/BattleReplay_View.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/support/BattleRig.h"

namespace battle_replay_view_test {

class BattleReplayViewTest : public ::testing::Test {
 protected:
  BattleReplayViewTest() {
    auto record = std::make_shared<BattleRecord>();
    auto end = std::make_shared<ReplayEnd>();
    end->frame = 30;
    record->actions.push_back(end);
    BattleSceneBehaviour::current->initReplayBattle(record);
    view = &rig.harness().engine().CreateObject("BattleReplay").AddComponent<BattleReplay_View>();
  }
  ~BattleReplayViewTest() override {
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleManager::slgType = SlgBattleType::shipDouble;
  }
  testing_support::BattleRig rig;
  BattleReplay_View* view = nullptr;
};

TEST_F(BattleReplayViewTest, TheReplayStartsFromFrameZeroAfterTheOneSecondFade) {
  BattleManager::slgType = SlgBattleType::colDouble;
  view->show({});
  rig.harness().advance(0.5f);
  EXPECT_FALSE(view->StartReplay());
  EXPECT_TRUE(BattleSceneBehaviour::ReplayGated());
  // Closing during the fade is ignored.
  Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);

  int frames = 0;
  while (!view->StartReplay() && frames < 200) {
    rig.harness().frames(1);
    ++frames;
  }
  EXPECT_GE(float(frames) * rig.harness().frameSeconds(), 0.5f - 1e-4f);
  EXPECT_TRUE(view->StartReplay());
  EXPECT_FALSE(BattleSceneBehaviour::ReplayGated());
  EXPECT_EQ(BattleManager::battleRemainTime, BattleManager::BATTLE_TIME);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0);
  // The record plays from frame 0: its end marker at 30 leaves the replay.
  int steps = 0;
  while (BattleManager::sceneState != BattleState::BATTLE_END && steps < 100) {
    rig.harness().fixedSteps(1);
    ++steps;
  }
  EXPECT_EQ(steps, 30);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
}

TEST_F(BattleReplayViewTest, ClosingARunningReplayLeavesIt) {
  view->show({});
  rig.harness().advance(1.2f);
  ASSERT_TRUE(view->StartReplay());
  Messenger::Broadcast(EGameEvent::E_Close_BattleReplay);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
}

TEST_F(BattleReplayViewTest, AFadeOfAHiddenShowingStartsNothing) {
  view->show({});
  view->hide();
  rig.harness().advance(1.5f);
  EXPECT_FALSE(view->StartReplay());
  EXPECT_TRUE(BattleSceneBehaviour::ReplayGated());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Close_BattleReplay), 0u);
}

}  // namespace battle_replay_view_test
