/*
 * Checks whom a healing ship picks and when its beam is on. Life is set as a share of the full
 * value and the state is stepped by hand; raising mStartLazy makes the next step search again. Two
 * tuning shares decide when healing starts and stops, while ignoreLifePercent, true for an
 * attacker and false for a defender, lets healthy friends be chosen too.
 */
#include "battle/ai/CureShipAIState.h"

#include <gtest/gtest.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

void setLife(FightBehavior& unit, float fraction) {
  Fightable& record = *unit.GetFightable();
  record.setCurrentLife(record.life * fraction);
}

TEST(CureShipAIState, StartsHealingBelowTheStartShareAndStopsAtTheStopShare) {
  AiRig rig;
  rig.tuning->治疗舰开始治疗百分比 = 0.5f;
  rig.tuning->治疗舰停止治疗百分比 = 0.9f;
  auto& healer = rig.Ship("healer", BattleCamp::Attacker, at(0));
  auto& patient = rig.Ship("patient", BattleCamp::Attacker, at(0, 4));
  setLife(patient, 0.6f);
  auto cure = Enter<CureShipAIState>(healer);
  EXPECT_TRUE(cure->ignoreLifePercent);
  rig.Start();
  WeaponBehaviour& beam = *healer.weapons.front();
  struct Case {
    float life;
    bool healing;
  };
  // The order matters, since healing has memory: 0.6 is above the start share of 0.5, 0.49 starts
  // it, 0.85 goes on only because it was started, and 0.9 reaches the stop share and ends it.
  for (const Case& c : {Case{0.6f, false}, Case{0.49f, true}, Case{0.85f, true}, Case{0.9f, false}}) {
    setLife(patient, c.life);
    cure->mStartLazy = 99;  // the next read searches
    cure->Step();
    EXPECT_EQ(healer.target(), &patient);  // an attacker keeps a healthy friend too
    EXPECT_EQ(beam.CanFire, c.healing) << c.life;
  }
}

TEST(CureShipAIState, RanksLowPatientsFirstTakesTheFirstOfEqualsAndSkipsHealthyHealers) {
  AiRig rig;
  rig.tuning->治疗舰开始治疗百分比 = 0.5f;
  auto& healer = rig.Ship("healer", BattleCamp::Defender, at(0));
  auto& healthy = rig.Ship("healthy", BattleCamp::Defender, at(0, 1));
  auto& first = rig.Ship("first", BattleCamp::Defender, at(0, 3));
  auto& second = rig.Ship("second", BattleCamp::Defender, at(0, -3));
  setLife(first, 0.3f);
  setLife(second, 0.3f);
  auto cure = Enter<CureShipAIState>(healer);
  EXPECT_FALSE(cure->ignoreLifePercent);
  // The entry already searches. Both patients are at 0.3 and 3 away, so the ship added earlier
  // wins; the healthy one is nearer but is passed over.
  EXPECT_EQ(healer.target(), &first);
  const UnitList& side = BattleSceneBehaviour::Defenders;
  EXPECT_EQ(cure->GetTargetLock(side, false), &first);

  // An attacking healer takes healthy friends but not a healthy healer.
  setLife(first, 1.0f);
  setLife(second, 1.0f);
  cure->ignoreLifePercent = true;
  EXPECT_EQ(cure->GetTargetLock(side, false), &healthy);
  // Gives the chosen friend a healing state of its own, which takes it out of the choice while its
  // life is full.
  Enter<CureShipAIState>(healthy);
  EXPECT_EQ(cure->GetTargetLock(side, false), &first);
}

TEST(CureShipAIState, ADefenderWithoutPatientStandsAndAHealerTurnsBeforeItMoves) {
  AiRig rig;
  auto& healer = rig.Ship("healer", BattleCamp::Defender, at(0));
  auto cure = Enter<CureShipAIState>(healer);
  rig.Start();
  healer.ai.calls.clear();
  cure->Step();
  EXPECT_EQ(healer.ai.count("StopMove"), 1);

  auto& patient = rig.Ship("patient", BattleCamp::Defender, at(6, 0));
  setLife(patient, 0.1f);
  cure->mStartLazy = 99;  // the next read searches
  healer.ai.calls.clear();
  cure->Step();
  ASSERT_EQ(healer.target(), &patient);
  EXPECT_EQ(healer.ai.count("StopMove"), 1);  // not aimed: turns in place
}

}  // namespace
