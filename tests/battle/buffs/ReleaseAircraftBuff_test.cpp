/*
 * Follows a carrier's wing of craft from its launch through losses and replacements to the end of
 * the buff. WingStage sets up carrier and enemy, gives the buff and records the steps in which the
 * wing grows. Outside a station battle the wing is there as soon as the buff is given, while in
 * one it waits for a broadcast from a guard of the carrier's side. Replacement timing is checked
 * in exact steps of the battle clock, so the order of kills, steps and pauses matters.
 */
#include "battle/buffs/ReleaseAircraftBuff.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ShipBehaviour.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::TestShip;
using unit_models::UnitStage;

// A carrier of the side given at (10, 0, 0) with a wing of craft of ship row 1005, replaced
// after the wait given, and an enemy far off.
struct WingStage {
  // Declared ahead of rig, which refers to a part of it.
  UnitStage stage;
  testing_support::BattleRig& rig = stage.rig;
  TestShip* carrier = nullptr;
  TestShip* enemy = nullptr;

  explicit WingStage(BattleCamp camp = BattleCamp::Attacker,
                     ColonizeAttackState colonize = ColonizeAttackState::None) {
    // This state is static and outlives a test, so it is set for each stage, and before any buff
    // is given, since it decides whether the wing launches at once.
    BattleManager::colonizeState = colonize;
    testing_support::UnitSetup at;
    at.position = {10, 0, 0};
    carrier = &rig.Ship("carrier", camp, at);
    at.position = {0, 0, 500};
    enemy = &rig.Ship("enemy", camp == BattleCamp::Attacker ? BattleCamp::Defender : BattleCamp::Attacker, at);
    rig.Start();
  }

  // Creates the buff with the carrier as its holder and stores it among the carrier's own
  // attributes. The returned reference must not be used once the buff is removed or the carrier
  // destroyed.
  ReleaseAircraftBuff& Give(const char* count, const char* wait = "0.1", const char* path = "1005") {
    auto row = rig.Row(12);
    row->parm1 = count;
    row->parm2 = wait;
    row->path = path;
    carrier->mSelfAttrib.push_back(BattleBuff::create(nullptr, row, carrier, carrier));
    return static_cast<ReleaseAircraftBuff&>(*carrier->mSelfAttrib.back());
  }

  // The damage is far beyond the life of a craft, so one hit destroys it.
  void Kill(ShipBehaviour& craft) { rig.Hit(craft, 1e7f, enemy); }

  // The steps at which the wing grew, over the steps given.
  std::vector<std::int64_t> Launches(const ReleaseAircraftBuff& wing, int steps) {
    std::vector<std::int64_t> at;
    std::size_t size = wing.flivvrs.size();
    for (int i = 0; i < steps; ++i) {
      rig.Steps(1);
      if (wing.flivvrs.size() > size) at.push_back(rig.step());
      // Updated after losses too, so a craft that refills a gap still counts as growth. Two craft
      // arriving in one step would give a single entry.
      size = wing.flivvrs.size();
    }
    return at;
  }
};

TEST(ReleaseAircraftBuff, WithoutAStationTheWholeWingStartsOnTheRingOfOffsets) {
  WingStage s;
  ReleaseAircraftBuff& wing = s.Give("9");
  ASSERT_EQ(wing.flivvrs.size(), 9u);
  // Eight directions around the carrier, then (1, 1, 1) for the ninth craft. Scaled by 0.05, the
  // first craft starts at (10, 0, 0.05).
  const plat::Vector3 ring[] = {{0, 0, 1}, {0.7f, 0, 0.7f}, {1, 0, 0},   {0.7f, 0, -0.7f}, {0, 0, -1},
                                {-0.7f, 0, -0.7f}, {-1, 0, 0}, {-0.7f, 0, 0.7f}, {1, 1, 1}};
  for (std::size_t i = 0; i < 9; ++i) {
    const plat::Vector3 offset = wing.flivvrs[i]->transform().position() - plat::Vector3{10, 0, 0};
    EXPECT_NEAR((offset - ring[i] * 0.05f).magnitude(), 0.0f, 1e-5f) << i;
    EXPECT_TRUE(wing.flivvrs[i]->isFlivver);
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*wing.flivvrs[i]));
  }
  // The carrier itself and its nine craft.
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u + 9u);
  // A lost craft leaves the wing and its side's list.
  s.Kill(*wing.flivvrs[3]);
  EXPECT_EQ(wing.flivvrs.size(), 8u);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u + 8u);
}

TEST(ReleaseAircraftBuff, LostCraftComeBackOneByOneAWaitAndAStepApartOnTheBattleClock) {
  WingStage s;
  ReleaseAircraftBuff& wing = s.Give("3", "0.1");
  s.rig.Steps(2);
  // A copy, because the wing's own list shrinks while its craft are being destroyed.
  std::vector<plat::Ref<ShipBehaviour>> lost = wing.flivvrs;
  s.rig.InStep([&] {
    for (auto& craft : lost) s.Kill(*craft);
  });
  const std::int64_t killedAt = s.rig.step() + 1;
  // The wait starts at the end of the step of the deaths: 5 steps of 0.02 s, then one more.
  const std::vector<std::int64_t> at = s.Launches(wing, 30);
  // All three died together, yet they return singly: the first after 5 steps, the others 6 apart,
  // at 5 + 6 = 11 and 11 + 6 = 17.
  EXPECT_EQ(at, (std::vector<std::int64_t>{killedAt + 5, killedAt + 11, killedAt + 17}));
  EXPECT_EQ(wing.flivvrs.size(), 3u);
}

TEST(ReleaseAircraftBuff, InactiveTheWaitRunsButNoCraftComesAndAPauseStopsTheWait) {
  WingStage s;
  ReleaseAircraftBuff& wing = s.Give("2", "0.1");
  s.Kill(*wing.flivvrs.front());
  wing.IsActive(false);
  // Twelve steps cover two full rounds of wait and launch, so a craft would have shown up if the
  // buff were active.
  EXPECT_TRUE(s.Launches(wing, 12).empty());
  // Back on: the wait under way ends within its own length.
  wing.IsActive(true);
  // A round takes 6 steps, so exactly one launch falls into these six, wherever the wait stood
  // when the buff came back on.
  const std::vector<std::int64_t> back = s.Launches(wing, 6);
  ASSERT_EQ(back.size(), 1u);

  // Across a pause the battle clock and the wait stand still.
  s.Kill(*wing.flivvrs.front());
  const std::int64_t before = s.rig.step();
  BattleSceneBehaviour::PauseTime(true);
  // Drives the engine directly for far longer than the wait. The rig's step count stands still
  // meanwhile, so the launch below is still due at before + 6.
  s.rig.harness().fixedSteps(50);
  EXPECT_EQ(wing.flivvrs.size(), 1u);
  BattleSceneBehaviour::PauseTime(false);
  const std::vector<std::int64_t> after = s.Launches(wing, 10);
  EXPECT_EQ(after, (std::vector<std::int64_t>{before + 6}));
}

TEST(ReleaseAircraftBuff, InAStationBattleAGuardOfTheHoldersSideStartsTheWingAndTheOtherSideLogs) {
  struct Case {
    BattleCamp camp;
    bool attackingGuard;
    bool starts;
  };
  // The wing starts when the flag matches the side: true for an attacking carrier, false for a
  // defending one.
  for (Case c : {Case{BattleCamp::Attacker, true, true}, Case{BattleCamp::Attacker, false, false},
                 Case{BattleCamp::Defender, false, true}, Case{BattleCamp::Defender, true, false}}) {
    WingStage s(c.camp, ColonizeAttackState::ColonizeAttack);
    ReleaseAircraftBuff& wing = s.Give("2");
    // In a station battle, giving the buff launches nothing yet.
    EXPECT_TRUE(wing.flivvrs.empty());
    testing_support::LogCapture log;
    Messenger::Broadcast(EGameEvent::E_Creat_Fliver, c.attackingGuard);
    Messenger::Broadcast(EGameEvent::E_Creat_Fliver, c.attackingGuard);  // started once only
    EXPECT_EQ(wing.flivvrs.size(), c.starts ? 2u : 0u);
    EXPECT_EQ(wing.isInitFiliver, c.starts);
    const std::string error = fmt::format("Filiver layer != bool layer:{} bool isattack{}",
                                          c.camp == BattleCamp::Attacker ? 16 : 17, c.attackingGuard);
    // The error appears exactly when the sides differ. Attackers are on layer 16 and defenders on
    // 17.
    EXPECT_EQ(log.contains(error), !c.starts);
    s.rig.Steps(3);
    EXPECT_EQ(wing.flivvrs.size(), c.starts ? 2u : 0u);
  }
}

TEST(ReleaseAircraftBuff, TheRoutineAndListenersEndWithTheBuffOrTheHolder) {
  WingStage s;
  ReleaseAircraftBuff& wing = s.Give("1");
  EXPECT_EQ(BattleStepRoutines::Count(), 1u);
  s.Kill(*wing.flivvrs.front());
  s.carrier->RemoveSelfAttrib(&wing);
  EXPECT_EQ(BattleStepRoutines::Count(), 0u);
  // Ten steps are more than the 6 a replacement needs, so the lost craft would be back if the
  // routine still ran. The carrier alone remains in the list.
  s.rig.Steps(10);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u);

  // A path that names no ship row: logged, nothing launched.
  testing_support::LogCapture log;
  ReleaseAircraftBuff& none = s.Give("2", "0.1", "fx_one");
  EXPECT_TRUE(none.flivvrs.empty());
  EXPECT_TRUE(log.contains("path \"fx_one\" is no ship row id"));
  // A wing size past the limit is cut to it, one below 1 launches nothing.
  EXPECT_EQ(s.Give("1e9").flivvrs.size(), std::size_t(ReleaseAircraftBuff::kMaxCount));
  // A negative count gives an empty wing, not a huge one from a conversion to an unsigned size.
  EXPECT_TRUE(s.Give("-3").flivvrs.empty());

  ReleaseAircraftBuff& held = s.Give("1");
  ASSERT_EQ(held.flivvrs.size(), 1u);
  plat::Destroy(s.carrier->gameObject());
  // The step lets the destruction take effect. The count of 0 then covers the routines of all
  // buffs given to this carrier, not only the last.
  s.rig.Steps(1);
  EXPECT_EQ(BattleStepRoutines::Count(), 0u);
}

}  // namespace
