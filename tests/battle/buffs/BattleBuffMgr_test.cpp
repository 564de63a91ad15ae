#include "battle/buffs/BattleBuffMgr.h"

#include <gtest/gtest.h>

#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/GuardHidingBuff.h"
#include "battle/buffs/StationSkillBuffs.h"
#include "battle/session/BattleManager.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::UnitSetup;

std::shared_ptr<BattleEffect> stacked(const BattleRig& rig, std::int16_t sid, int sameHanle, int level = 0) {
  auto row = rig.Row(sid);
  row->sameHanle = sameHanle;
  row->level = level;
  return row;
}

float clockAt(std::int64_t step) { return float(plat::sim::BattleClock::kEpoch + double(step) * double(0.02f)); }

// The first step whose clock lies strictly more than seconds after the creation time.
std::int64_t firstStepAfter(std::int64_t createdAt, float seconds) {
  float created = clockAt(createdAt);
  std::int64_t step = createdAt;
  while (!(seconds < clockAt(step) - created)) ++step;
  return step;
}

TEST(BuffManager, ModeZeroReplacesModeOneKeepsTheHighestLevelModeTwoStepsAll) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker);
  rig.Start();

  // Two freezes of mode 0: the first ends (and resets the AI) when the second arrives.
  BattleBuff* first = ship.AddBattleBuff(rig.Row(4));
  BattleBuff* second = ship.AddBattleBuff(rig.Row(4));
  EXPECT_EQ(ship.getBuffList<FreezingBuff>().size(), 1u);
  EXPECT_EQ(ship.getBuff<FreezingBuff>(), second);
  EXPECT_NE(first, second);
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);

  // Mode 1, levels 1, 2, 1: the first ends, the second is stepped twice, the third waits.
  auto* a = static_cast<TauntBuff*>(ship.AddBattleBuff(stacked(rig, 11, 1, 1), &taunter));
  auto* b = static_cast<TauntBuff*>(ship.AddBattleBuff(stacked(rig, 11, 1, 2), &taunter));
  auto* c = static_cast<TauntBuff*>(ship.AddBattleBuff(stacked(rig, 11, 1, 1), &taunter));
  ASSERT_TRUE(a && b && c);
  rig.Steps(1);
  const BuffList* taunts = ship.mBuffMgr->ListOf(ship.mBuffMgr->mBuffs, TauntBuff::kClassId);
  ASSERT_EQ(taunts->size(), 2u);
  EXPECT_EQ((*taunts)[0].get(), b);
  EXPECT_FLOAT_EQ(b->maccTime, 0.04f);
  EXPECT_FLOAT_EQ(c->maccTime, 0.0f);

  // Mode 2 with three: each stepped once.
  auto& other = rig.Ship("other", BattleCamp::Defender);
  std::vector<TauntBuff*> all;
  for (int i = 0; i < 3; ++i) all.push_back(static_cast<TauntBuff*>(other.AddBattleBuff(stacked(rig, 11, 2), &taunter)));
  rig.Steps(1);
  for (TauntBuff* t : all) EXPECT_FLOAT_EQ(t->maccTime, 0.02f);

  // A list whose first row has mode 0 steps neither of its two buffs.
  auto& third = rig.Ship("third", BattleCamp::Defender);
  auto* m0 = static_cast<TauntBuff*>(third.AddBattleBuff(stacked(rig, 11, 0), &taunter));
  auto* m2 = static_cast<TauntBuff*>(third.AddBattleBuff(stacked(rig, 11, 2), &taunter));
  rig.Steps(1);
  EXPECT_FLOAT_EQ(m0->maccTime, 0.0f);
  EXPECT_FLOAT_EQ(m2->maccTime, 0.0f);
}

TEST(BuffManager, ExpiryIsStrictAndTheStepsDependOnNeitherUptimeNorTheReadyPhase) {
  // The step in which a freeze made in the ready phase ends, and whether it was still
  // held in the step before.
  auto endStep = [](double uptime, int readySeconds, float seconds) {
    BattleRig rig(uptime);
    auto& ship = rig.Ship("ship", BattleCamp::Defender);
    rig.Ready();
    auto row = rig.Row(4);
    row->parm1 = std::to_string(seconds);
    ship.AddBattleBuff(row);
    rig.harness().advance(float(readySeconds));
    rig.Start();
    int steps = rig.StepsUntil([&] { return !ship.HasBuff<FreezingBuff>(); });
    return std::int64_t(steps);
  };
  std::int64_t expected = firstStepAfter(0, 2.3f);
  for (double uptime : {0.0, 7777.77}) {
    for (int ready : {0, 60}) EXPECT_EQ(endStep(uptime, ready, 2.3f), expected) << uptime << " " << ready;
  }

  // ExistTime 3 from clock 10 s into the battle: still held at 13 s, gone in the first
  // step after.
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  rig.Start();
  rig.Steps(500);
  auto row = rig.Row(4);
  row->parm1 = "3";
  ship.AddBattleBuff(row);
  std::int64_t end = firstStepAfter(rig.step(), 3.0f);
  rig.Steps(int(end - rig.step() - 1));
  EXPECT_TRUE(ship.HasBuff<FreezingBuff>());
  EXPECT_LE(rig.clock() - clockAt(500), 3.0f);
  rig.Steps(1);
  EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
}

TEST(BuffManager, AtMostOneDelayedStartPerListAndStep) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  // The fleet bonus starts only in a battle of two stations.
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  auto* one = static_cast<AddShipDamageBuff*>(ship.AddBattleBuff(stacked(rig, 52, 2)));
  auto* two = static_cast<AddShipDamageBuff*>(ship.AddBattleBuff(stacked(rig, 52, 2)));
  std::int64_t due = firstStepAfter(rig.step(), one->StartTime());
  rig.Steps(int(due - rig.step() - 1));
  EXPECT_FALSE(one->isInit);
  rig.Steps(1);
  EXPECT_TRUE(one->isInit);
  EXPECT_FALSE(two->isInit);
  rig.Steps(1);
  EXPECT_TRUE(two->isInit);
  BattleManager::colonizeState = ColonizeAttackState::None;
}

TEST(BuffManager, AdmissionOfControlAndGuardHidingRows) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  ship.AddBattleBuff(rig.Row(21));
  for (std::int16_t refused : {4, 10, 11, 27}) EXPECT_EQ(ship.AddBattleBuff(rig.Row(refused), &enemy), nullptr) << refused;
  EXPECT_NE(ship.AddBattleBuff(rig.Row(49)), nullptr);

  // An active blueprint speed-up refuses too, and releases its extra effects first.
  auto& fast = rig.Ship("fast", BattleCamp::Defender);
  auto speedUp = rig.Row(19);
  speedUp->canReleaseExtraBuff = true;
  speedUp->blueMapReleaseBuff = "1,3";
  fast.mSelfAttrib.push_back(BattleBuff::create(nullptr, speedUp, &fast, &fast));
  fast.mSelfAttrib.front()->IsActive(true);
  EXPECT_EQ(fast.AddBattleBuff(rig.Row(4)), nullptr);
  EXPECT_TRUE(fast.HasBuff<PriorityAttackBuff>());
  EXPECT_TRUE(fast.HasBuff<DamegeAdditionBuff>());
  fast.mSelfAttrib.front()->IsActive(false);
  EXPECT_NE(fast.AddBattleBuff(rig.Row(4)), nullptr);

  // Guard hiding: only on a unit that may hide and taunts nobody.
  auto& hider = rig.Ship("hider", BattleCamp::Defender);
  EXPECT_NE(hider.AddGuardBuff(rig.Row(13), &enemy), nullptr);
  hider.hideable = false;
  EXPECT_EQ(hider.AddGuardBuff(rig.Row(13), &enemy), nullptr);
  hider.hideable = true;
  hider.AddTauntTarget(enemy);
  EXPECT_EQ(hider.AddGuardBuff(rig.Row(13), &enemy), nullptr);
}

TEST(BuffManager, InactiveBuffsAreHiddenFromQueriesButNotFromTheAttributeTest) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  BattleBuff* freeze = ship.AddBattleBuff(rig.Row(4));
  freeze->IsActive(false);
  EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
  EXPECT_TRUE(ship.getBuffList<FreezingBuff>().empty());
  EXPECT_TRUE(ship.getBuffList<FreezingBuff>().hasList());
  EXPECT_FALSE(ship.mBuffMgr->HasControlBuff());
  EXPECT_TRUE(ship.mBuffMgr->HaveAttributeBuff(BuffAttribute::DeBuff));
  EXPECT_FALSE(ship.mBuffMgr->HaveAttributeBuff(BuffAttribute::Buff));

  // The guard set answers for its own classes, shields as domes and hiding as guard hiding.
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  BattleBuff* dome = ship.AddGuardBuff(rig.Row(8), &guard);
  EXPECT_EQ(ship.getBuff<ShieldBuff>(), dome);
  EXPECT_EQ(ship.getBuffList<ShieldBuff>().size(), 1u);
  ship.mBuffMgr->RemoveBuff<ShieldBuff>();
  EXPECT_FALSE(ship.HasBuff<ShieldBuff>());
}

TEST(BuffManager, OnlyAStrictlyHigherPriorityTakesTheTopEffect) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  BattleBuff* low = ship.AddBattleBuff(rig.Row(9));        // priority 0
  BattleBuff* equal = ship.AddBattleBuff(stacked(rig, 9, 2));  // priority 0
  EXPECT_EQ(ship.mBuffMgr->maxPriorityFirstBuff.lock().get(), low);
  EXPECT_TRUE(low->_effctObj->activeSelf());
  EXPECT_TRUE(equal->_effctObj->activeSelf());
  BattleBuff* high = ship.AddBattleBuff(rig.Row(202));  // priority 5
  EXPECT_EQ(ship.mBuffMgr->maxPriorityFirstBuff.lock().get(), high);
  EXPECT_FALSE(low->_effctObj->activeSelf());
  EXPECT_TRUE(high->_effctObj->activeSelf());
  // Never cleared: the record outlives the buff's end, and reads none once the arena goes.
  ship.RemoveBattleBuff(high);
  EXPECT_EQ(ship.mBuffMgr->maxPriorityFirstBuff.lock().get(), high);
  BattleSceneBehaviour::arena().Clear();
  ship.mBuffMgr->Destroy();
  EXPECT_TRUE(ship.mBuffMgr->maxPriorityFirstBuff.expired());
}

TEST(BuffManager, ChangesDuringTheWalkKeepTheOrderOfTheRest) {
  BattleRig rig;
  UnitSetup weak;
  weak.life = 1000;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, weak);
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker);
  ship.record->setCurrentLife(100);  // 10 %: a core excitation would raise the attack to 1.6
  rig.Start();
  auto freeze = rig.Row(4);
  freeze->parm1 = "0.01";
  ship.AddBattleBuff(freeze);
  BattleBuff* hiding = ship.AddBattleBuff(rig.Row(2));
  auto* taunt = static_cast<TauntBuff*>(ship.AddBattleBuff(rig.Row(11), &taunter));
  // The freeze's end adds a list of a new class while the walk runs.
  ship.onResetAI = [&] {
    ship.onResetAI = nullptr;
    ship.AddBattleBuff(rig.Row(7));
  };
  Weapon& weapon = *ship.weapons.front()->m_weapon;
  rig.StepsUntil([&] { return !ship.HasBuff<FreezingBuff>(); });
  EXPECT_FALSE(ship.HasBuff<HidingBuff>());  // ended by its own step, the taunt present
  EXPECT_FALSE(hiding->IsActive() && ship.getBuff<HidingBuff>());
  EXPECT_FLOAT_EQ(weapon.realAttack(), 10.0f);  // the new list waits for the next step
  float tauntAge = taunt->maccTime;
  rig.Steps(1);
  EXPECT_FLOAT_EQ(weapon.realAttack(), 16.0f);
  EXPECT_FLOAT_EQ(taunt->maccTime, tauntAge + 0.02f);
  // The order of first insertion.
  std::vector<std::int32_t> classes;
  for (const auto& entry : ship.mBuffMgr->mBuffs) classes.push_back(entry.classId);
  EXPECT_EQ(classes, (std::vector<std::int32_t>{4, 2, 11, 7}));
}

TEST(BuffManager, ClearingEndsEveryBuffOnceAndKeepsTheKeysOnDestroy) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  ship.AddBattleBuff(rig.Row(4));
  ship.AddGuardBuff(rig.Row(8), &guard);
  ship.mSelfAttrib.push_back(BattleBuff::create(nullptr, rig.Row(1), &ship, &ship));
  ship.mBuffMgr->Destroy();
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);
  EXPECT_EQ(ship.mBuffMgr->mBuffs.size(), 1u);
  EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
  ship.AddBattleBuff(rig.Row(4));
  ship.mBuffMgr->RemoveAllBuff();
  EXPECT_TRUE(ship.mBuffMgr->mBuffs.empty());
  EXPECT_TRUE(ship.mBuffMgr->guardBuffs.empty());
  EXPECT_TRUE(ship.mSelfAttrib.empty());
  EXPECT_EQ(ship.ai.count("ResetAI"), 2);
}

TEST(BuffManager, TheStepHashFollowsClassesActiveFlagsTimesAndLevels) {
  auto hashOf = [](bool deactivate) {
    BattleRig rig;
    auto& ship = rig.Ship("ship", BattleCamp::Defender);
    rig.Start();
    ship.AddBattleBuff(rig.Row(4));
    rig.Steps(3);
    BattleBuff* shield = ship.AddBattleBuff(rig.Row(9));
    if (deactivate) shield->IsActive(false);
    plat::sim::StateHash hash;
    ship.mBuffMgr->HashInto(hash);
    return hash.value();
  };
  EXPECT_EQ(hashOf(false), hashOf(false));
  EXPECT_NE(hashOf(false), hashOf(true));
}

}  // namespace
