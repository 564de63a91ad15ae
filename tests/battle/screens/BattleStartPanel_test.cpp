// The ready panel: layout flags by mode, the countdown (resumed after the formation
// screen, re-armed otherwise, none while mission 2016 is held or in a campaign), the
// start checks, the formation type reply, and leaving.
#include "battle/screens/ready/BattleStartPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/session/BattleTimers.h"
#include "core/EGameEvent.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "ui/shell/Dialog_View.h"

namespace battle_start_panel_test {

using battle_screens_testing::BattleScreensRig;
using Corvane::UI::UiTag;

TEST(BattleStartPanel, LayoutFlagsFollowTheColonizeStateAndTheMode) {
  BattleScreensRig rig;
  using C = ColonizeAttackState;
  using M = BattleType;
  const struct {
    C state;
    M mode;
    bool onMap;
    bool atk, ammos, atkDrill;
  } cases[] = {
      {C::None, M::PVP, false, false, true, false},
      {C::None, M::EVP, false, false, false, false},
      {C::None, M::SLG_ATTACK_FORMATION, false, true, false, false},
      {C::None, M::AtkFleet_Drill, false, true, false, true},
      {C::ColonizeDefend, M::PVP, false, true, false, false},
      {C::ColonizeDefend, M::AtkFleet_Drill, false, true, false, true},
      {C::ColonizeAttack, M::Drill, true, false, false, false},
      {C::DoubleColonizeAttack, M::Drill, false, true, false, true},
      {C::ColonizeAttack, M::PVP, false, false, false, false},
  };
  BattleScreen_View& view = rig.open();
  BattleStartPanel_Model& model = *view.m_startPanel->m_model;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BattleTypeName(c.mode)) + " state " + std::to_string(int(c.state)) + (c.onMap ? " on the map" : ""));
    BattleManager::colonizeState = c.state;
    BattleManager::battleMode = c.mode;
    BattleManager::isSlg = c.onMap;
    model.SetLayoutFlags();
    EXPECT_EQ(model.IsAtkProperty.get(), c.atk);
    EXPECT_EQ(model.ShowAmmosProperty.get(), c.ammos);
    EXPECT_EQ(model.IsAtkFleetDrillProperty.get(), c.atkDrill);
  }
}

// Opens the battle screen over the formation screen, the countdown at what it had left.
void reopenFromFormation(BattleScreensRig& rig, float secondsInFormation) {
  rig.manager->Enter(UiTag::Formation);
  rig.frame();
  rig.advance(secondsInFormation);
  rig.open();
}

TEST(BattleStartPanel, TheCountdownResumesFromTheFormationScreenElseStartsAfresh) {
  const struct {
    const char* name;
    BattleType mode;
    float away;     // seconds in the formation screen
    float restart;  // the countdown's new length
  } cases[] = {
      {"12.4 s left", BattleType::PVP, 47.6f, 12.0f},
      {"none left", BattleType::PVP, 61.0f, 60.0f},
      {"none left on the map", BattleType::SLG, 31.0f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleScreensRig rig;
    BattleManager::battleMode = c.mode;
    BattleManager::slgBattlePrepareTime = 30;
    BattleManager::sceneState = BattleState::BATTLE_READY;
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    BattleStartPanel_Model& model = rig.open().m_startPanel->m_model.operator*();
    const std::shared_ptr<TimeEvent> timer = BattleCountdown::Get();
    EXPECT_FLOAT_EQ(timer->allTime, c.mode == BattleType::SLG ? 30.0f : 60.0f);
    EXPECT_TRUE(model.ShowLastedTimeProperty.get());
    reopenFromFormation(rig, c.away);
    EXPECT_FLOAT_EQ(timer->allTime, c.restart);
    EXPECT_NEAR(timer->RemainTime(), c.restart, 0.05f);
    if (c.restart == 12.0f) {
      EXPECT_EQ(model.LastedTimeProperty.get(), "start in " + Player::getRemainTime(12));
    }
  }
}

TEST(BattleStartPanel, NoCountdownWhileMission2016IsHeldNorInACampaignBattle) {
  BattleScreensRig rig;
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[2016] = nullptr;
  Player::player->Missions(missions);
  BattleManager::battleMode = BattleType::PVP;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  EXPECT_TRUE(model.ShowLastedTimeProperty.get());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*BattleCountdown::Get()));
  EXPECT_TRUE(model.LastedTimeProperty.get().empty());

  Player::player->Missions(std::make_shared<Player::MissionMap>());
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  BattleManager::battleMode = BattleType::PVE;
  rig.open();
  EXPECT_FALSE(model.ShowLastedTimeProperty.get());
  EXPECT_FALSE(TimeEventManager::Instance().contains(*BattleCountdown::Get()));
}

TEST(BattleStartPanel, TheMapDebuffAsksFirstOnlyOnTheMapAndTheBossRaidStartsByItsOwnRequest) {
  BattleScreensRig rig;
  auto debuff = std::make_shared<BuffActiveEvent>();
  debuff->buffSid = BattleStartPanel_Model::kMapDebuff;
  Player::player->BuffActiveEvents()[debuff->buffSid] = debuff;
  BattleManager::battleMode = BattleType::SLG;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;

  model.StartBattle();
  EXPECT_TRUE(rig.requests.sent.empty()) << "the dialog asks first";
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->model->action);
  dialog->model->action();
  EXPECT_EQ(rig.requests.count(3006, 2), 1u);

  rig.requests.sent.clear();
  BattleManager::battleMode = BattleType::PVP;
  model.StartBattle();
  EXPECT_EQ(rig.requests.count(3006, 2), 1u) << "off the map the debuff does not ask";

  rig.requests.sent.clear();
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  model.StartBattle();
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(rig.requests.sent[0].subId, 43);
  EXPECT_EQ(rig.requests.sent[0].body, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  model.StartBattleCountdown(2);
  rig.advance(2.5f);
  EXPECT_EQ(rig.requests.count(3006, 2), 1u) << "the countdown's end starts through the battle manager";

  rig.hasShip = false;
  BattleManager::colonizeState = ColonizeAttackState::None;
  rig.requests.sent.clear();
  model.StartBattle();
  EXPECT_EQ(testing_support::takeBannerWarning(), "BattleMode_noFleet");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST(BattleStartPanel, AFormationTypeReplyAppliesOnlyToTheAttackersUidWhateverItsFlag) {
  BattleScreensRig rig;
  auto attacker = rig.side(31, "me");
  BattleManager::attacker(attacker);
  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  BattleStartPanel_Model& model = *rig.open().m_startPanel->m_model;
  ASSERT_EQ(model.LastSelectedFormation(), model.FormationList.at(0));

  Messenger::Broadcast(EGameEvent::E_ChangeFormation_Rsp, true, std::int32_t{32}, std::int32_t{2});
  EXPECT_EQ(*BattleScreensRig::headOf(attacker).head.formationType, 0);
  EXPECT_EQ(model.LastSelectedFormation(), model.FormationList.at(0));

  Messenger::Broadcast(EGameEvent::E_ChangeFormation_Rsp, false, std::int32_t{31}, std::int32_t{2});
  EXPECT_EQ(*BattleScreensRig::headOf(attacker).head.formationType, 2);
  EXPECT_EQ(model.LastSelectedFormation(), model.FormationList.at(2));
  EXPECT_TRUE(model.FormationList.at(2)->BeSelectedProperty.get());
  EXPECT_FALSE(model.FormationList.at(0)->BeSelectedProperty.get());
}

TEST(BattleStartPanel, LeavingACampaignBattleTellsTheServerNothing) {
  for (BattleType mode : {BattleType::PVE, BattleType::PVP}) {
    SCOPED_TRACE(BattleTypeName(mode));
    BattleScreensRig rig;
    rig.manager->Enter(UiTag::Expedition_View);
    rig.frame();
    BattleManager::battleMode = mode;
    BattleManager::sceneState = BattleState::BATTLE_READY;
    BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
    rig.open().m_startPanel->m_model->endBattle();
    rig.frame();
    EXPECT_EQ(rig.requests.count(3006, 28), mode == BattleType::PVE ? 0u : 1u);
    EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
    EXPECT_EQ(rig.current(), UiTag::Expedition_View);
  }
}

}  // namespace battle_start_panel_test
