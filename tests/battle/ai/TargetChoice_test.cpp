/*
 * Checks which target AIState picks for a unit and which state the unit gets when it has none.
 * FindTarget decides whether a read searches at all, GetTargetLock picks from a given list by
 * distance, priority, claims and buffs, and GetEnemyList says which camp's list is hostile.
 * GetNoTargetState maps battle mode, side and AI type to a fallback state, or to null for an
 * unknown type. The unit lists and the battle mode are static, so the tests change them in place
 * and the next lookup sees the change.
 */
#include "battle/units/AIState.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/ai/CureShipAIState.h"
#include "battle/ai/HoverState.h"
#include "battle/ai/NoTargetStateRule.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/RandomNew.h"
#include "tests/battle/ai/AiFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ai_testing;

TEST(AIState, SearchesFirstThenOnEveryFifthLazyRead) {
  AiRig rig;
  auto& self = rig.Ship("self", BattleCamp::Attacker, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(5));
  auto state = Bind<StayState>(self);
  // Each read after the first search adds one to the counter, and only a multiple of five
  // searches. Starting at 104, the reads give 105 (search), 106 to 109 (null, although the enemy
  // is listed again) and 110 (search).
  state->mStartLazy = 104;
  auto& defenders = BattleSceneBehaviour::Defenders;

  EXPECT_EQ(state->FindTarget(), &enemy);  // the first search reads no counter
  defenders.clear();
  EXPECT_EQ(state->FindTarget(), nullptr);  // 105: searches
  defenders.emplace_back(enemy);
  for (int read = 106; read <= 109; ++read) EXPECT_EQ(state->FindTarget(), nullptr) << read;
  EXPECT_EQ(state->FindTarget(), &enemy);  // 110: searches
  EXPECT_EQ(state->mStartLazy, 110);
}

TEST(AIState, ChoosesTheNearestEarlierOnTiesBeyondRangeMinAndPrefersPriorityTargets) {
  AiRig rig;
  auto& self = rig.Ship("self", BattleCamp::Attacker, at(0));
  auto& first = rig.Ship("first", BattleCamp::Defender, at(8));
  auto& second = rig.Ship("second", BattleCamp::Defender, at(-8));
  auto state = Bind<StayState>(self);
  const UnitList& defenders = BattleSceneBehaviour::Defenders;
  // Both ships are 8 away from self, so only their order in the list decides.
  EXPECT_EQ(state->GetTargetLock(defenders, false), &first);

  RecordOf(self).rangeMin = 8.0f;  // exactly rangeMin is not chosen
  EXPECT_EQ(state->GetTargetLock(defenders, false), nullptr);
  // 8.01 is just past rangeMin while the other ship still stands at exactly 8, which shows that
  // the comparison is strict.
  second.transform().setPosition({-8.01f, 0, 0});
  EXPECT_EQ(state->GetTargetLock(defenders, false), &second);
  RecordOf(self).rangeMin = 0.0f;

  // A priority target at 30 beats a plain one at 5; the nearest priority target wins.
  auto& farTurret = rig.Unit("far", FightBehaviorType::turret, BattleCamp::Defender, at(40));
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender, at(30));
  first.transform().setPosition({5, 0, 0});
  auto row = std::make_shared<BattleEffect>();  // a priority attack on turrets
  row->sid = 901;
  row->type = 1;
  row->parm1 = "1";
  row->targetType = "2";
  rig.Start();
  ASSERT_TRUE(self.AddBattleBuff(row));
  EXPECT_EQ(state->GetTargetLock(defenders, false), &turret);
  // At 50 this turret falls behind the one at 40. The plain ship at 5 is still nearer than both
  // but has to yield to any priority target.
  turret.transform().setPosition({50, 0, 0});
  EXPECT_EQ(state->GetTargetLock(defenders, false), &farTurret);
}

TEST(AIState, ALockingShipSkipsClaimedUnitsThenTakesOneUnclaimedInTheSecondPass) {
  AiRig rig;
  auto& self = rig.Ship("self", BattleCamp::Attacker, at(0));
  auto& claimed = rig.Ship("claimed", BattleCamp::Defender, at(5));
  Ship& record = RecordOf(self);
  record.lockTarget = true;
  record.type = 3;
  // The copy has the same type, 3, but another address. Claims are kept in beSelectedDic under the
  // ship's type as pointers to the record, so this one occupies the very slot self would use.
  Ship other = record;
  claimed.AddBeSelected(&other);
  auto state = Bind<StayState>(self);

  // The only defender is claimed, so the first pass finds nothing and the second returns it
  // anyway. The slot must still point to the other ship's record afterwards.
  EXPECT_EQ(state->FindTarget(), &claimed);
  EXPECT_EQ(*claimed.beSelectedDic.find(3), &other);  // taken unclaimed

  auto& free = rig.Ship("free", BattleCamp::Defender, at(9));
  // The unclaimed ship at 9 wins over the claimed one at 5, and the choice enters self's record as
  // its claim.
  EXPECT_EQ(state->GetTargetLock(BattleSceneBehaviour::Defenders, true), &free);
  EXPECT_EQ(*free.beSelectedDic.find(3), &record);
}

TEST(AIState, FriendlyFireAndACureShipBuffEachTurnTheEnemyListAndTheCureShipBuffKeepsTheHostTarget) {
  AiRig rig;
  auto& self = rig.Ship("self", BattleCamp::Attacker, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(5));
  auto state = Bind<StayState>(self);
  rig.Start();
  // The addresses are compared, so this checks which static list is returned and not what it
  // holds.
  EXPECT_EQ(&state->GetEnemyList(self), &BattleSceneBehaviour::Defenders);
  BattleBuff* friendlyFire = self.AddBattleBuff(rig.Row(29));
  ASSERT_TRUE(friendlyFire);
  EXPECT_EQ(&state->GetEnemyList(self), &BattleSceneBehaviour::Attackers);
  ASSERT_TRUE(self.AddBattleBuff(rig.Row(30)));
  // Two turns cancel out: with both buffs the attacker is back to Defenders. Removing the first
  // leaves one turn, and the result is Attackers again.
  EXPECT_EQ(&state->GetEnemyList(self), &BattleSceneBehaviour::Defenders);
  self.RemoveBattleBuff(friendlyFire);
  EXPECT_EQ(&state->GetEnemyList(self), &BattleSceneBehaviour::Attackers);

  // The buff from row 30 is still on, so the lock returns the host's own target, whatever that is
  // after it was set to null.
  self.SetTarget(nullptr, true);
  EXPECT_EQ(state->GetTargetLock(BattleSceneBehaviour::Defenders, false), self.target());
  self.SetTarget(&enemy, true);
  // The enemy is not in the list passed here, so getting it back shows that the host's target
  // overrides the search.
  EXPECT_EQ(state->GetTargetLock(BattleSceneBehaviour::Attackers, false), &enemy);
}

TEST(AIState, TheNoTargetRuleByBattleSideTypeAndStay) {
  struct Case {
    BattleType mode;
    ColonizeAttackState colonize;
    bool attacker;
    std::int32_t aitype;
    bool stay;
    const std::type_info& made;
  };
  // With no special mode, type 1 marches as attacker and stays as defender, and type 2 hovers in a
  // variant for its side. The attack formation, the drill and colonize defence lead to a march
  // instead, even for type 5, which has no state otherwise. The stay flag turns a type 1 march
  // into StayState but leaves types 2 and 3 as they are.
  const Case cases[] = {
      {BattleType::NONE, ColonizeAttackState::None, true, 1, false, typeid(MarchState)},
      {BattleType::NONE, ColonizeAttackState::None, false, 1, false, typeid(StayState)},
      {BattleType::NONE, ColonizeAttackState::None, true, 1, true, typeid(StayState)},
      {BattleType::NONE, ColonizeAttackState::None, true, 2, false, typeid(HoverState)},
      {BattleType::NONE, ColonizeAttackState::None, false, 2, false, typeid(DefendHoverState)},
      {BattleType::NONE, ColonizeAttackState::None, false, 2, true, typeid(DefendHoverState)},
      {BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::None, true, 2, false, typeid(MarchState)},
      {BattleType::AtkFleet_Drill, ColonizeAttackState::None, false, 1, false, typeid(MarchState)},
      {BattleType::AtkFleet_Drill, ColonizeAttackState::None, false, 1, true, typeid(StayState)},
      {BattleType::NONE, ColonizeAttackState::ColonizeDefend, false, 5, false, typeid(MarchState)},
      {BattleType::NONE, ColonizeAttackState::None, true, 3, true, typeid(CureShipAIState)},
      {BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::None, false, 3, false, typeid(CureShipAIState)},
  };
  AiRig rig;
  for (const Case& c : cases) {
    BattleManager::battleMode = c.mode;
    BattleManager::colonizeState = c.colonize;
    std::uint64_t before = RandomNew::drawCount();
    std::shared_ptr<AIState> made = AIState::GetNoTargetState(c.attacker, c.aitype, c.stay);
    ASSERT_TRUE(made);
    // Applied to a reference to a polymorphic object, typeid gives the class actually made, which
    // is why the null check has to come first.
    const AIState& madeState = *made;
    EXPECT_EQ(typeid(madeState), c.made) << int(c.mode) << " " << c.attacker << " " << c.aitype << " " << c.stay;
    // One number is drawn whichever state results, so the choice does not shift the random
    // sequence for later callers.
    EXPECT_EQ(RandomNew::drawCount(), before + 1);
  }
  // Both settings are static and would otherwise keep the values of the last row.
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::colonizeState = ColonizeAttackState::None;
}

TEST(AIState, AnUnknownAiTypeIsLoggedAndTheUnitKeepsItsState) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0));
  RecordOf(ship).AIType = 5;
  auto kept = ship.mAIState;
  testing_support::LogCapture log;
  EXPECT_EQ(AIState::GetNoTargetState(true, 4, false), nullptr);
  EXPECT_TRUE(log.contains("unkown aitype4"));
  rig.Start();
  EXPECT_NO_THROW(rig.Steps(1));
  // A null fallback must not replace the current state: ResetAI hands back the one the ship
  // already had.
  EXPECT_EQ(ship.ResetAI(), kept);
  EXPECT_EQ(ship.mAIState, kept);
  // The battle step and the ResetAI call together log the unknown type once.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "unkown aitype5"), 1);
}

}  // namespace
