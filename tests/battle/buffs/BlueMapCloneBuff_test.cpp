#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/LogCapture.h"

namespace {

using unit_models::UnitStage;

// A defending fleet ship of the stage on build track 3 with the clone skill: attack 0.5,
// lifetime 1 s, life 0.4.
struct CloneStage {
  explicit CloneStage(double uptime = 0.0) : stage(uptime) {
    auto cell = std::make_shared<CombatUnit>(7, std::int8_t{1}, plat::Vector3{});
    holder = ShipBehaviorFactory::CreateAttackShip(UnitStage::Row(), nullptr, BattleCamp::Defender, 0, cell, {}, 3, true);
    BattleSceneBehaviour::Defenders.emplace_back(*holder);
    held = holder;
    auto row = stage.rig.Row(46);
    row->parm1 = "0.5";
    row->parm2 = "1";
    row->parm3 = "0.4";
    auto buff = BattleBuff::create(holder->mBuffMgr.get(), row, holder, holder);
    holder->mSelfAttrib.push_back(buff);
    skill = static_cast<BlueMapCloneBuff*>(buff.get());
    stage.rig.Start();
  }
  ShipBehaviour* clone() const { return dynamic_cast<ShipBehaviour*>(skill->cloneShip.get()); }
  void Release() {
    stage.rig.InStep([this] { ASSERT_TRUE(skill->ReleaseBlueMap(3, nullptr)); });
    stage.rig.Steps(1);
  }
  void HitInStep(FightBehavior& unit, float damage) {
    stage.rig.InStep([this, &unit, damage] { stage.rig.Hit(unit, damage, nullptr); });
    stage.rig.Steps(1);
  }

  UnitStage stage;
  ShipBehaviour* holder = nullptr;
  // The holder as a weak handle: a dead holder may be gone already.
  plat::Ref<ShipBehaviour> held;
  BlueMapCloneBuff* skill = nullptr;
};

// The unit is listed on a side; it is only compared, so it may be gone already.
bool inSide(const FightBehavior* unit) {
  auto listed = [unit](const std::vector<plat::Ref<FightBehavior>>& side) {
    return std::any_of(side.begin(), side.end(), [unit](const auto& held) { return held.get() == unit; });
  };
  return listed(BattleSceneBehaviour::Attackers) || listed(BattleSceneBehaviour::Defenders);
}

TEST(BlueMapCloneBuff, TheReleaseLeavesAWeakerCopyOffTheFleetsTrackThatExpiresOnTheBattleClock) {
  CloneStage s;
  const float attack = s.holder->ship()->weapons.front()->originAttack;
  s.Release();
  ShipBehaviour* clone = s.clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(s.skill->IsActive());
  EXPECT_NE(clone->gameObject().name().find("(CloneShip)"), std::string::npos);
  EXPECT_TRUE(clone->isFlivver);
  EXPECT_FLOAT_EQ(clone->record->life, 400.0f);
  EXPECT_FLOAT_EQ(clone->record->CurrentLife(), 400.0f);
  EXPECT_EQ(clone->record->destroyEffect, "replisome_damage_01");
  EXPECT_EQ(clone->ship()->bindBldType, -3);
  EXPECT_FLOAT_EQ(clone->ship()->weapons.front()->originAttack, attack * 0.5f);
  EXPECT_FLOAT_EQ(s.holder->ship()->weapons.front()->originAttack, attack);
  EXPECT_EQ(clone->Render()->sharedMaterial()->name, BlueMapCloneBuff::kCloneMaterial);
  EXPECT_TRUE(dynamic_cast<FlyState*>(clone->mAIState.get()));
  EXPECT_TRUE(inSide(clone));
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*clone));

  // Fleet releases never reach the clone's own skills, and the skill waits for no more.
  const int lived = s.stage.rig.StepsUntil([&] { return !s.skill->cloneShip; });
  EXPECT_EQ(lived, 49);  // released during the step before: 50 steps of 0.02 s in all
  EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), 1u);
  EXPECT_TRUE(s.skill->IsActive());
  EXPECT_TRUE(s.holder->GetAttrib<BlueMapCloneBuff>());
  // A lethal hit now kills the holder: no clone takes it.
  s.HitInStep(*s.holder, 5000);
  EXPECT_TRUE(!s.held || s.held->IsDead());
}

// The clone's lifetime waits on the battle clock: the same step however long the process ran.
TEST(BlueMapCloneBuff, TheCloneExpiresAtTheSameStepAcrossUptimes) {
  for (double uptime : {0.0, 7919.37}) {
    CloneStage s(uptime);
    s.Release();
    ASSERT_NE(s.clone(), nullptr) << uptime;
    EXPECT_EQ(s.stage.rig.StepsUntil([&] { return !s.skill->cloneShip; }), 49) << uptime;
  }
}

TEST(BlueMapCloneBuff, TheCloneTakesOverTheHoldersDeathAndTheHolderFollowsItsLife) {
  CloneStage s;
  s.Release();
  ShipBehaviour* clone = s.clone();
  ASSERT_NE(clone, nullptr);
  s.HitInStep(*s.holder, 5000);
  EXPECT_TRUE(s.skill->isDead);
  EXPECT_FALSE(s.holder->IsDead());
  EXPECT_FLOAT_EQ(s.holder->record->CurrentLife(), 400.0f);
  EXPECT_FLOAT_EQ(s.holder->transform().position().y, -10000.0f);
  EXPECT_TRUE(dynamic_cast<IdleState*>(s.holder->mAIState.get()));
  s.HitInStep(*clone, 150);
  EXPECT_FLOAT_EQ(s.holder->record->CurrentLife(), 250.0f);
  // The clone's death is the holder's.
  s.HitInStep(*clone, 1000);
  EXPECT_TRUE(!s.held || (s.held->IsDead() && !s.held->GetAttrib<BlueMapCloneBuff>()));
  EXPECT_FALSE(inSide(clone));
}

}  // namespace
