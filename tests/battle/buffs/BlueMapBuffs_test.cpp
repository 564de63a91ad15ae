/*
 * Exercises the blueprint skills, which wait inactive on their holder until a release command, an
 * automatic trigger or a direct call sets them off. SkillStage supplies the battle, and its Give()
 * puts a skill built from a row on a ship. A release passes through checks on the holder, then
 * applies its effect, and the skill leaves the holder when it ends. Attackers armed only by
 * auto-combat go through a recorded action and act one frame later, while other automatic releases
 * act in the same step. Both ways are checked, as are replay, the message bus and the battle
 * clock.
 */
#include "battle/buffs/BlueMapBuffs.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/SphereBuffs.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/session/record/RecordActions.h"
#include "tests/battle/buffs/BlueMapSkills.h"

namespace {

using blue_map_skills::SkillStage;
using testing_support::TestShip;
using testing_support::UnitSetup;

// Ships stand on the x axis, so the distance between two of them is the difference of their x
// values. The life given is the full life, and tests lower the current life afterwards.
UnitSetup placedAt(float x, float life = 1000.0f) {
  UnitSetup setup;
  setup.position = {x, 0, 0};
  setup.life = life;
  return setup;
}

TEST(BlueMapBuff, AutoReleaseFollowsSideModeStationShapeAndAutoCombatAtSetUpAndOnTheSwitch) {
  struct Case {
    BattleCamp camp;
    BattleType mode;
    ColonizeAttackState shape;
    bool automatic;
    bool atSetUp;
    // After the switch turns auto-combat the other way.
    bool afterSwitch;
  };
  // Defenders, SLG_ATTACK_FORMATION and AtkFleet_Drill stay armed whichever way the switch goes.
  // Attackers and reinforcements without such a mode follow auto-combat.
  const Case cases[] = {
      {BattleCamp::Attacker, BattleType::NONE, ColonizeAttackState::None, false, false, true},
      {BattleCamp::Attacker, BattleType::NONE, ColonizeAttackState::None, true, true, false},
      // A station battle arms the attacker at set-up, but the switch alone decides later.
      {BattleCamp::Attacker, BattleType::NONE, ColonizeAttackState::ColonizeAttack, false, true, true},
      {BattleCamp::Attacker, BattleType::NONE, ColonizeAttackState::ColonizeAttack, true, true, false},
      {BattleCamp::Reinforcement, BattleType::NONE, ColonizeAttackState::None, false, false, true},
      {BattleCamp::Attacker, BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::None, false, true, true},
      {BattleCamp::Attacker, BattleType::AtkFleet_Drill, ColonizeAttackState::None, true, true, true},
      {BattleCamp::Defender, BattleType::NONE, ColonizeAttackState::None, false, true, true},
      {BattleCamp::Defender, BattleType::NONE, ColonizeAttackState::None, true, true, true},
  };
  for (const Case& c : cases) {
    SkillStage stage;
    // Auto-combat, mode and station shape have to be in place before Give(), since the skill
    // decides at set-up whether it is armed.
    stage.Automatic(c.automatic);
    BattleManager::battleMode = c.mode;
    BattleManager::colonizeState = c.shape;
    TestShip& ship = stage.Ship("ship", c.camp);
    auto& skill = stage.Give<BlueMapCureBuff>(ship, stage.SkillRow(16, "0.3", "0.1", "500"));
    EXPECT_EQ(skill.autoRelease, c.atSetUp) << int(c.camp) << " mode " << int(c.mode) << " shape " << int(c.shape);
    EXPECT_FALSE(skill.IsActive());
    // The 6 is the value a release has to name to reach this skill; the next test passes 7 and is
    // refused.
    EXPECT_EQ(skill.bindBldType, 6);
    // Flips auto-combat while the skill is already waiting, so the second expectation covers the
    // change message and not another set-up.
    stage.Automatic(!c.automatic);
    EXPECT_EQ(skill.autoRelease, c.afterSwitch) << int(c.camp) << " mode " << int(c.mode) << " shape " << int(c.shape);
  }
}

TEST(BlueMapBuff, ReleasesAreRefusedForAnotherTrackASphereAFlyingCraftAndAGoneHolder) {
  SkillStage stage;
  TestShip& ship = stage.Ship("ship", BattleCamp::Defender);
  TestShip& sphere = stage.Ship("sphere", BattleCamp::Defender);
  TestShip& craft = stage.Ship("craft", BattleCamp::Defender);
  TestShip& gone = stage.Ship("gone", BattleCamp::Defender);
  // Builds a new row for each skill, so that no two of them share one.
  const auto row = [&] { return stage.SkillRow(19, "2", "5"); };
  auto& plain = stage.Give<BlueMapSpeedUp>(ship, row());
  auto& split = stage.Give<BlueMapSpeedUp>(sphere, row());
  // The sphere form is added after the skill was given, so the refusal comes from a check at
  // release time, not at set-up.
  sphere.mSelfAttrib.push_back(std::make_shared<SphereShipBuff>());
  auto& flying = stage.Give<BlueMapSpeedUp>(craft, row());
  craft.isFlivver = true;
  craft.mAIState = std::make_shared<FlyState>();
  auto landed = std::make_shared<IdleState>();
  auto& orphan = stage.Give<BlueMapSpeedUp>(gone, row());
  // Keeps the skill alive past its holder. Without this pointer the reference orphan could dangle
  // once the ship is destroyed on the next line.
  std::shared_ptr<BattleBuff> keepOrphan = orphan.shared_from_this();
  plat::DestroyImmediate(gone.gameObject());
  stage.rig.Start();

  std::vector<std::int32_t> thrown;
  // Collects the type carried by each throw-in event, which shows below that a refused release
  // announces nothing and that each accepted one announces itself once.
  Messenger::Subscription listen(Messenger::AddListener(
      EGameEvent::E_Automatic_ThrowInBlueMap,
      Listener<std::int32_t>(&thrown, "thrown", [&](std::int32_t type) { thrown.push_back(type); })));
  EXPECT_FALSE(plain.ReleaseBlueMap(7, nullptr));
  EXPECT_FALSE(split.ReleaseBlueMap(6, nullptr));
  EXPECT_FALSE(flying.ReleaseBlueMap(6, nullptr));
  EXPECT_FALSE(orphan.ReleaseBlueMap(6, nullptr));
  EXPECT_TRUE(thrown.empty());
  EXPECT_FALSE(plain.IsActive() || split.IsActive() || flying.IsActive() || orphan.IsActive());
  // The refused release must not have added the bonus of 2 either.
  EXPECT_FLOAT_EQ(stage.Record(ship).speedAdd, 0.0f);
  // Once it has landed the craft may release; the refused ones kept waiting.
  craft.mAIState = landed;
  // Goes through the command this time, so it reaches all the waiting skills; the sphere still
  // refuses, which leaves two entries for plain and flying.
  BattleCommands::ReleaseBlueMap(6);
  stage.rig.Steps(1);
  EXPECT_TRUE(plain.IsActive());
  EXPECT_TRUE(flying.IsActive());
  EXPECT_FALSE(split.IsActive());
  EXPECT_EQ(thrown, (std::vector<std::int32_t>{6, 6}));
}

TEST(BlueMapBuff, OnePressReleasesEveryShipOfTheFormationWhateverItsSide) {
  SkillStage stage;
  TestShip& first = stage.Ship("first", BattleCamp::Attacker, 6, placedAt(0, 1000));
  TestShip& second = stage.Ship("second", BattleCamp::Attacker, 6, placedAt(50, 1000));
  TestShip& enemy = stage.Ship("enemy", BattleCamp::Defender, 6, placedAt(100, 1000));
  TestShip& other = stage.Ship("other", BattleCamp::Attacker, 9, placedAt(150, 1000));
  for (TestShip* ship : {&first, &second, &enemy, &other}) {
    ship->record->setCurrentLife(100.0f);
    // The trigger of 0.05 lies below the 10 % life set above, so no ship heals by itself before
    // the command. With a range of 1 and ships 50 apart, each reaches only itself: 10 % of 1000 is
    // 100, the minimum of 500 is larger, and 100 + 500 = 600.
    stage.Give<BlueMapCureBuff>(*ship, stage.SkillRow(16, "0.05", "0.1", "500", 1.0f));
  }
  stage.rig.Start();
  BattleCommands::ReleaseBlueMap(6);
  stage.rig.Steps(1);
  // Each healed itself and ended during the one broadcast, which still reached the rest.
  EXPECT_FLOAT_EQ(SkillStage::Life(first), 600.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(second), 600.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(enemy), 600.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(other), 100.0f);
  EXPECT_FALSE(SkillStage::Holds<BlueMapCureBuff>(first));
  EXPECT_TRUE(SkillStage::Holds<BlueMapCureBuff>(other));
  // The one listener left is the skill of the ship in formation 9.
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ReleaseBlueMap), 1u);
}

TEST(BlueMapBuff, AWaitingSkillLeavesTheBusWithItsHolderOrAtTheLatestWithTheArena) {
  SkillStage stage;
  TestShip& gone = stage.Ship("gone", BattleCamp::Defender);
  TestShip& kept = stage.Ship("kept", BattleCamp::Defender);
  stage.Give<BlueMapSpeedUp>(gone, stage.SkillRow(19, "2", "5"));
  // A skill nothing but the arena holds.
  BattleBuff::create(kept.mBuffMgr.get(), stage.SkillRow(19, "2", "5"), &kept, &kept);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ReleaseBlueMap), 2u);
  // Destroy() takes effect later than DestroyImmediate(), so a frame has to run before the
  // listener is gone.
  plat::Destroy(gone.gameObject());
  stage.rig.harness().frames(1);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ReleaseBlueMap), 1u);
  BattleSceneBehaviour::arena().Clear();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ReleaseBlueMap), 0u);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Change_Automatic), 0u);
}

// Live: the trigger of a ship armed by auto-combat is recorded; the recorded action
// releases it a frame later. Replayed: the record releases it at the same frame.
TEST(BlueMapBuff, AnAutoCombatReleaseIsRecordedAndReplaysAtTheSameFrame) {
  // Runs the same fight live when replay is null, or from the given record. The replay leaves
  // auto-combat off, so that only the record can cause the release.
  auto run = [](std::shared_ptr<BattleRecord> replay) {
    SkillStage stage;
    if (replay) {
      // The record is set before the ships exist and before the battle starts, so it is in place
      // from the first frame.
      BattleSceneBehaviour::record = replay;
      BattleSceneBehaviour::inReplayMode = true;
    } else {
      stage.Automatic(true);
    }
    TestShip& ship = stage.Ship("ship", BattleCamp::Attacker, 6, placedAt(0, 2000));
    TestShip& mate = stage.Ship("mate", BattleCamp::Attacker, 6, placedAt(5, 2000));
    mate.record->setCurrentLife(1000.0f);
    // The mate stands 5 away, inside the range of 10, and has no skill of its own, so a rise in
    // its life can only come from this release.
    auto& skill = stage.Give<BlueMapCureBuff>(ship, stage.SkillRow(16, "0.3", "0.1", "500", 10.0f));
    stage.rig.Start();
    stage.rig.Steps(3);
    if (!replay) {
      EXPECT_TRUE(skill.autoRelease);
    }
    // 500 of 2000 is 25 %, below the trigger of 30 %. The heal is the minimum of 500, as 10 % of
    // 2000 is only 200.
    ship.record->setCurrentLife(500.0f);
    int healedAt = 0;
    // Stops at the first frame where the mate has gained life. A result of 0 means it was not
    // healed within five steps.
    for (int i = 0; i < 5 && !healedAt; ++i) {
      stage.rig.Steps(1);
      if (SkillStage::Life(mate) > 1000.0f) healedAt = BattleSceneBehaviour::battleFrame;
    }
    EXPECT_FLOAT_EQ(SkillStage::Life(ship), 1000.0f);
    // The pair copies the shared pointer before the stage is destroyed, so the record outlives the
    // run and can be fed to the second one.
    return std::make_pair(healedAt, BattleSceneBehaviour::record);
  };
  auto [liveFrame, record] = run(nullptr);
  ASSERT_EQ(record->actions.size(), 1u);
  EXPECT_EQ(record->actions[0]->type, ReleaseBlueMapAction::kType);
  // Three steps run first, the fourth sees the low life and records, and the action is due at
  // frame 5, where the heal is seen too.
  EXPECT_EQ(record->actions[0]->frame, 5);
  EXPECT_EQ(liveFrame, 5);
  auto [replayFrame, replayed] = run(record);
  EXPECT_EQ(replayFrame, liveFrame);
  // Still one action: replaying a release must not record it a second time.
  EXPECT_EQ(replayed->actions.size(), 1u);
}

// An auto-combat trigger of a holder that could not release records nothing for its fleet.
TEST(BlueMapBuff, AnAutoCombatTriggerTheHolderWouldRefuseIsNotRecorded) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(TestShip&);
  };
  const Case cases[] = {
      {"sphere form", [](TestShip& ship) { ship.mSelfAttrib.push_back(std::make_shared<SphereShipBuff>()); }},
      {"craft in flight",
       [](TestShip& ship) {
         ship.isFlivver = true;
         ship.mAIState = std::make_shared<FlyState>();
       }},
  };
  for (const Case& c : cases) {
    SkillStage stage;
    stage.Automatic(true);
    TestShip& ship = stage.Ship("ship", BattleCamp::Attacker, 6, placedAt(0, 2000));
    TestShip& mate = stage.Ship("mate", BattleCamp::Attacker, 6, placedAt(5, 2000));
    auto& skill = stage.Give<BlueMapCureBuff>(ship, stage.SkillRow(16, "0.3", "0.1", "500", 10.0f));
    // The mate keeps its full life, so its skill could only be set off by an action recorded for
    // the fleet.
    auto& mates = stage.Give<BlueMapCureBuff>(mate, stage.SkillRow(16, "0.3", "0.1", "500", 10.0f));
    c.set(ship);
    stage.rig.Start();
    // Confirms that the skill is armed; otherwise an empty record would prove nothing about the
    // refusal.
    ASSERT_TRUE(skill.autoRelease) << c.what;
    ship.record->setCurrentLife(500.0f);
    // A recorded release acts one frame after its trigger, so five steps leave ample room for one
    // to show.
    stage.rig.Steps(5);
    EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty()) << c.what;
    EXPECT_FALSE(mates.IsActive()) << c.what;
    EXPECT_FALSE(skill.IsActive()) << c.what;
  }
}

TEST(BlueMapBuff, AutomaticReleasesOfDefendersAndStationBattlesRunAtOnce) {
  // The first pass uses a defender, the second an attacker in a station battle. Both are armed
  // with auto-combat off, and neither goes through the record.
  for (bool station : {false, true}) {
    SkillStage stage;
    BattleManager::colonizeState = station ? ColonizeAttackState::ColonizeAttack : ColonizeAttackState::None;
    TestShip& ship = stage.Ship("ship", station ? BattleCamp::Attacker : BattleCamp::Defender, 6, placedAt(0, 2000));
    stage.Give<BlueMapCureBuff>(ship, stage.SkillRow(16, "0.3", "0.1", "500", 10.0f));
    stage.rig.Start();
    ship.record->setCurrentLife(500.0f);
    // One step is enough for 500 + 500 = 1000. A recorded release would still be waiting for the
    // next frame.
    stage.rig.Steps(1);
    EXPECT_FLOAT_EQ(SkillStage::Life(ship), 1000.0f) << station;
    EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
  }
}

TEST(BlueMapCureBuff, HealsShipsWithinRangeByTheLargerOfTheShareAndTheMinimum) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender, 6, placedAt(0, 2000));
  TestShip& big = stage.Ship("big", BattleCamp::Defender, 6, placedAt(-10, 8000));
  TestShip& edge = stage.Ship("edge", BattleCamp::Defender, 6, placedAt(10, 2000));
  TestShip& far = stage.Ship("far", BattleCamp::Defender, 6, placedAt(10.01f, 2000));
  UnitSetup plain = placedAt(1, 2000);
  // The station is on the holder's side and in range but has no ship record, and it is expected to
  // get nothing.
  plain.shipRecord = false;
  auto& station = stage.rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender, plain);
  TestShip& enemy = stage.Ship("enemy", BattleCamp::Attacker, 6, placedAt(2, 2000));
  for (FightBehavior* unit : std::vector<FightBehavior*>{&holder, &big, &edge, &far, &station, &enemy}) {
    unit->record->setCurrentLife(100.0f);
  }
  // The trigger is 1 % here, so that the release happens by the direct call and not by itself.
  auto& skill = stage.Give<BlueMapCureBuff>(holder, stage.SkillRow(16, "0.01", "0.1", "500", 10.0f));
  stage.rig.Start();
  stage.rig.Steps(1);  // 5 % life is above the trigger: nothing
  EXPECT_FLOAT_EQ(SkillStage::Life(holder), 100.0f);
  // The heal happens inside the call, with no step needed before the checks.
  EXPECT_TRUE(skill.ReleaseBlueMap(6, nullptr));
  EXPECT_FLOAT_EQ(SkillStage::Life(holder), 600.0f);
  // The share of 10 % counts for each target's own full life: 800 of 8000 beats the minimum of
  // 500, so 100 becomes 900. For the ships with 2000 the share is 200 and the minimum wins.
  EXPECT_FLOAT_EQ(SkillStage::Life(big), 900.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(edge), 600.0f);
  // The range includes its edge: 10 away is healed, 10.01 is not.
  EXPECT_FLOAT_EQ(SkillStage::Life(far), 100.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(station), 100.0f);
  EXPECT_FLOAT_EQ(SkillStage::Life(enemy), 100.0f);
  EXPECT_FALSE(SkillStage::Holds<BlueMapCureBuff>(holder));
}

TEST(BlueMapCureBuff, ReleasesAtTheFirstStepAtOrBelowItsTrigger) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender, 6, placedAt(0, 1000));
  stage.Give<BlueMapCureBuff>(holder, stage.SkillRow(16, "0.3", "0.1", "500", 10.0f));
  stage.rig.Start();
  holder.record->setCurrentLife(301.0f);
  stage.rig.Steps(2);
  EXPECT_FLOAT_EQ(SkillStage::Life(holder), 301.0f);
  // 300 of 1000 equals the trigger of 0.3, and equality is enough. The minimum of 500 then gives
  // 800.
  holder.record->setCurrentLife(300.0f);
  stage.rig.Steps(1);
  EXPECT_FLOAT_EQ(SkillStage::Life(holder), 800.0f);
}

TEST(BlueMapShieldBuff, ThePoolIsRaisedToItsFloor) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender, 6, placedAt(0, 1000));
  // 10 % of 1000 is 100, which the floor lifts to 300; the 50 % of the next skill gives 500 and is
  // left alone.
  auto& low = stage.Give<BlueMapShieldBuff>(holder, stage.SkillRow(17, "0.1", "300"));
  auto& high = stage.Give<BlueMapShieldBuff>(holder, stage.SkillRow(17, "0.5", "300"));
  EXPECT_FLOAT_EQ(low.shieldValue, 300.0f);
  EXPECT_FLOAT_EQ(high.shieldValue, 500.0f);
}

TEST(BlueMapFreezingBuff, FreezesEnemiesInRangeAndRestartsAFreezeInsteadOfAddingOne) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Attacker, 6, placedAt(0));
  TestShip& frozen = stage.Ship("frozen", BattleCamp::Defender, 6, placedAt(8));
  TestShip& fresh = stage.Ship("fresh", BattleCamp::Defender, 6, placedAt(-8));
  TestShip& outside = stage.Ship("outside", BattleCamp::Defender, 6, placedAt(30));
  TestShip& friendly = stage.Ship("friendly", BattleCamp::Attacker, 6, placedAt(1));
  // Row 4 freezes for 2 s; the skill's own row: freeze row 4, automatic range 20, trigger 5.
  auto& skill = stage.Give<BlueMapFreezingBuff>(holder, stage.SkillRow(20, "4", "20", "5", 10.0f));
  EXPECT_FALSE(skill.autoRelease);
  // Not armed, so the range stays at the row's 10 and the automatic range of 20 is not used. That
  // is why 8 away is frozen and 30 is not.
  EXPECT_FLOAT_EQ(skill.buffData->effectRange, 10.0f);
  stage.rig.Start();
  auto* earlier = static_cast<FreezingBuff*>(frozen.AddBattleBuff(stage.rig.Row(4)));
  ASSERT_TRUE(earlier);
  // Shortened so that the return to 2 s shows. The ten steps below take 0.2 s, so this freeze is
  // still running when the skill is released.
  earlier->mFreezingTime = 0.5f;
  stage.rig.Steps(10);
  EXPECT_TRUE(skill.ReleaseBlueMap(6, nullptr));
  EXPECT_EQ(frozen.mBuffMgr->getBuffList<FreezingBuff>().size(), 1u);
  // The earlier buff is reused: its start moves to the present and its length returns to the
  // row's, so the pointer taken before the release stays valid.
  EXPECT_FLOAT_EQ(earlier->CreateTime, stage.rig.clock());
  EXPECT_FLOAT_EQ(earlier->mFreezingTime, 2.0f);
  auto* added = fresh.mBuffMgr->getBuff<FreezingBuff>();
  ASSERT_TRUE(added);
  EXPECT_EQ(added->Releaser(), &holder);
  EXPECT_FLOAT_EQ(added->mFreezingTime, 2.0f);
  EXPECT_FALSE(outside.HasBuff<FreezingBuff>());
  EXPECT_FALSE(friendly.HasBuff<FreezingBuff>());
  EXPECT_FALSE(SkillStage::Holds<BlueMapFreezingBuff>(holder));
}

TEST(BlueMapFreezingBuff, ArmedItTakesItsAutomaticRangeAndReleasesWhenAnEnemyComesNear) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender, 6, placedAt(0));
  TestShip& enemy = stage.Ship("enemy", BattleCamp::Attacker, 6, placedAt(5.5f));
  auto row = stage.SkillRow(20, "4", "20", "5", 10.0f);
  row->canReleaseExtraBuff = true;
  // Raises the automatic range from 20 to 21.5. The trigger distance of 5 is not raised, or the
  // enemy at 5.5 would set the skill off before it moves.
  row->blueMapParamsAdd = 1.5f;
  auto& skill = stage.Give<BlueMapFreezingBuff>(holder, row);
  EXPECT_TRUE(skill.autoRelease);
  EXPECT_FLOAT_EQ(skill.buffData->effectRange, 21.5f);
  stage.rig.Start();
  stage.rig.Steps(2);
  EXPECT_FALSE(enemy.HasBuff<FreezingBuff>());
  // Exactly 5 away counts as near enough.
  enemy.transform().setPosition({5, 0, 0});
  stage.rig.Steps(1);
  EXPECT_TRUE(enemy.HasBuff<FreezingBuff>());
}

TEST(BlueMapSpeedUp, ClearsControlAndSlowsAddsItsBonusAndTakesItBackAtTheEnd) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender);
  stage.Give<BlueMapSpeedUp>(holder, stage.SkillRow(19, "2", "1"));
  // The slows are written straight into the record, with no control buff behind them. They alone
  // do not set the skill off, as the step below shows.
  stage.Record(holder).speedAdd = -1.0f;
  stage.Record(holder).lockSpeedAdd = -0.5f;
  stage.rig.Start();
  stage.rig.Steps(1);
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, -1.0f);
  ASSERT_TRUE(holder.AddBattleBuff(stage.rig.Row(4)));
  // The freeze sets the skill off: it is removed, the slow goes from -1 to 0, and the bonus of 2
  // is added to that.
  stage.rig.Steps(1);
  EXPECT_FALSE(holder.HasBuff<FreezingBuff>());
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 2.0f);
  EXPECT_FLOAT_EQ(stage.Record(holder).lockSpeedAdd, 0.0f);
  // While running, the manager refuses a new freeze.
  EXPECT_EQ(holder.AddBattleBuff(stage.rig.Row(4)), nullptr);
  const int steps = stage.rig.StepsUntil([&] { return !SkillStage::Holds<BlueMapSpeedUp>(holder); });
  // A burst of 1 s takes 50 steps of 0.02 s.
  EXPECT_EQ(steps, 50);
  // Only the bonus is taken back, 2 - 2 = 0; the cleared slow of -1 does not return.
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 0.0f);
}

TEST(BlueMapSpeedUp, ASecondReleaseDuringTheBurstAddsAgainAndEachEndTakesItsOwnBonus) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender);
  stage.Give<BlueMapSpeedUp>(holder, stage.SkillRow(19, "2", "1"));
  auto forbid = stage.SkillRow(49, "5");
  // The speed-up effects still shown: each release has its own.
  auto effects = [&holder] {
    int shown = 0;
    for (std::size_t i = 0; i < holder.gameObject().childCount(); ++i) {
      const plat::GameObject* child = holder.gameObject().GetChild(i);
      if (child && !child->destroying() && child->name() == "speedUp") ++shown;
    }
    return shown;
  };
  stage.rig.Start();
  ASSERT_TRUE(holder.AddBattleBuff(forbid));
  stage.rig.Steps(1);
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 2.0f);
  // Puts the second release ten steps after the first, well inside the 50 steps of the burst, so
  // the two ends are ten steps apart as well.
  stage.rig.Steps(9);
  ASSERT_TRUE(holder.AddBattleBuff(stage.SkillRow(49, "5")));  // forbid-attack still gets in
  stage.rig.Steps(1);
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 4.0f);
  EXPECT_EQ(effects(), 2);
  stage.rig.Steps(40);  // the first release's end
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 2.0f);
  // The skill leaves the manager with the first end, yet the second release keeps its own bonus
  // and effect until its own time is up.
  EXPECT_FALSE(SkillStage::Holds<BlueMapSpeedUp>(holder));
  EXPECT_EQ(effects(), 1);
  stage.rig.Steps(10);  // the second's
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 0.0f);
  EXPECT_EQ(effects(), 0);
}

// A ship armed only by auto-combat records its releases; a forbid-attack that gets in during
// the burst is recorded too and reaches the running burst at the next frame, which clears it
// and adds the bonus again. A mate of the fleet whose burst runs without a debuff keeps its one.
TEST(BlueMapSpeedUp, ARecordedReleaseDuringTheBurstClearsTheForbidAndAddsAgain) {
  SkillStage stage;
  stage.Automatic(true);
  TestShip& holder = stage.Ship("holder", BattleCamp::Attacker);
  TestShip& mate = stage.Ship("mate", BattleCamp::Attacker);
  stage.Give<BlueMapSpeedUp>(holder, stage.SkillRow(19, "2", "1"));
  stage.Give<BlueMapSpeedUp>(mate, stage.SkillRow(19, "2", "1"));
  stage.rig.Start();
  ASSERT_TRUE(holder.AddBattleBuff(stage.SkillRow(49, "5")));
  // The first step records the release and the second carries it out. It reaches the mate too,
  // although only the holder has a debuff.
  stage.rig.Steps(2);
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 2.0f);
  EXPECT_FLOAT_EQ(stage.Record(mate).speedAdd, 2.0f);
  stage.rig.Steps(8);
  ASSERT_TRUE(holder.AddBattleBuff(stage.SkillRow(49, "5")));
  stage.rig.Steps(2);
  EXPECT_FALSE(holder.mBuffMgr->HasControlBuff());
  // 2 + 2 = 4 for the holder, whose burst had a forbid to clear; the mate had none, so the second
  // action leaves it at 2.
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 4.0f);
  EXPECT_FLOAT_EQ(stage.Record(mate).speedAdd, 2.0f);
  // Ten more steps without a debuff must not add a third action to the record.
  stage.rig.Steps(10);
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 2u);
  for (const auto& action : BattleSceneBehaviour::record->actions) EXPECT_EQ(action->type, ReleaseBlueMapAction::kType);
  // The bound of 100 steps keeps a bonus that is never taken back from running the test forever.
  // Comparing with 0 exactly works because adding and subtracting 2 is exact in float.
  stage.rig.StepsUntil([&] { return stage.Record(holder).speedAdd == 0.0f; }, 100);
  EXPECT_FLOAT_EQ(stage.Record(holder).speedAdd, 0.0f);
  EXPECT_FLOAT_EQ(stage.Record(mate).speedAdd, 0.0f);
}

TEST(BlueMapSpeedUp, ExtraBuffsComeWithRefusalsUpToTheirCount) {
  SkillStage stage;
  TestShip& holder = stage.Ship("holder", BattleCamp::Defender);
  auto row = stage.SkillRow(19, "2", "10");
  row->canReleaseExtraBuff = true;
  // Names row 3 as the extra buff, whose class is the DamegeAdditionBuff looked for at the end.
  row->blueMapReleaseBuff = "3";
  row->buffReleaseBuffTimes = 2;
  auto& skill = stage.Give<BlueMapSpeedUp>(holder, row);
  stage.rig.Start();
  EXPECT_TRUE(skill.ReleaseBlueMap(6, nullptr));
  // Each refused freeze may bring one extra buff. The third attempt is refused as well but goes
  // past the limit of 2, so the counter stops there.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(holder.AddBattleBuff(stage.rig.Row(4)), nullptr);
  EXPECT_EQ(skill.curReleaseTimes, 2);
  EXPECT_TRUE(holder.HasBuff<DamegeAdditionBuff>());
}

// The burst's end waits on the battle clock: the same step however long the process ran.
// Its elapsed time is taken in float as buff lifetimes are, so 2.3 s end one step past 115.
TEST(BlueMapSpeedUp, TheBurstEndsAtTheSameStepAcrossUptimes) {
  std::vector<int> ends;
  // A float near 7919 has steps of about 0.0005, much coarser than near 0, so an end measured on
  // process time could fall on another step in the second run.
  for (double uptime : {0.0, 7919.37}) {
    SkillStage stage(uptime);
    TestShip& holder = stage.Ship("holder", BattleCamp::Defender);
    auto& skill = stage.Give<BlueMapSpeedUp>(holder, stage.SkillRow(19, "2", "2.3"));
    stage.rig.Start();
    // Starts the burst away from the clock's zero, so the elapsed time is a real difference of two
    // readings.
    stage.rig.Steps(7);
    skill.ReleaseBlueMap(6, nullptr);
    ends.push_back(stage.rig.StepsUntil([&] { return !SkillStage::Holds<BlueMapSpeedUp>(holder); }));
  }
  EXPECT_EQ(ends[0], ends[1]);
  // 2.3 s are 115 steps of 0.02 s, and the float rounding takes one more.
  EXPECT_EQ(ends[0], 116);
}

}  // namespace
