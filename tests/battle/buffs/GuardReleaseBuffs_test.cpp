#include "battle/buffs/GuardReleaseBuffs.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "core/timer/TimeEventManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::BattleRig;
using testing_support::LogCapture;
using testing_support::PlacedAt;
using testing_support::UnitSetup;

// Row ids of this file's rows.
constexpr std::int16_t kSlowRow = 1010;
constexpr std::int16_t kTractionRow = 1034;
constexpr std::int16_t kShieldRow = 1009;

// A release row of the type: gives row `gives` every interval seconds within range.
std::shared_ptr<BattleEffect> Release(BattleRig& rig, std::int16_t type, std::int16_t gives, float range,
                                      const std::string& interval = "1") {
  auto row = rig.Row(type);
  row->path = std::to_string(gives);
  row->parm2 = interval;
  row->effectRange = range;
  return row;
}

void AddRows(BattleRig& rig) {
  auto slow = rig.Row(10);
  slow->sid = kSlowRow;
  slow->parm1 = "0.5";
  rig.AddRow(*slow);
  auto traction = rig.Row(34);
  traction->sid = kTractionRow;
  traction->parm1 = "3";
  traction->parm2 = "2";
  traction->parm3 = "8";
  traction->parm4 = "5";
  rig.AddRow(*traction);
  auto shield = rig.Row(9);
  shield->sid = kShieldRow;
  rig.AddRow(*shield);
}

TEST(GuardReleaseSlowBuff, WaitsForAnEnemyThenReleasesEveryIntervalKeepingTheRemainder) {
  BattleRig rig;
  AddRows(rig);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& far = rig.Ship("far", BattleCamp::Attacker, PlacedAt(30));
  rig.Start();
  auto* release = static_cast<GuardReleaseSlowBuff*>(guard.AddGuardBuff(Release(rig, 24, kSlowRow, 20), &guard));
  ASSERT_TRUE(release);
  rig.Steps(100);
  EXPECT_FALSE(release->isRelease);
  EXPECT_FALSE(far.HasBuff<GuardsSlowBuff>());

  // At exactly the range it releases in that step.
  far.transform().setPosition({20, 0, 0});
  rig.Steps(1);
  EXPECT_TRUE(release->isRelease);
  ASSERT_TRUE(far.HasBuff<GuardsSlowBuff>());

  // Out of range again: the slow ends, the rhythm goes on without anybody in range, and a
  // ship coming in between two releases is slowed only at the next one.
  far.transform().setPosition({40, 0, 0});
  rig.Steps(1);
  EXPECT_FALSE(far.HasBuff<GuardsSlowBuff>());
  int steps = 1;
  auto& late = rig.Ship("late", BattleCamp::Attacker, PlacedAt(5));
  steps += rig.StepsUntil([&] { return late.HasBuff<GuardsSlowBuff>(); });
  EXPECT_GE(steps, 50);
  EXPECT_LE(steps, 51);

  // Ten more releases take 500 steps, not 510: the remainder over the interval is kept.
  int total = 0;
  for (int i = 0; i < 10; ++i) {
    float created = late.getBuff<GuardsSlowBuff>()->CreateTime;
    total += rig.StepsUntil([&] { return late.getBuff<GuardsSlowBuff>()->CreateTime != created; });
    EXPECT_LT(release->m_time, 0.021f);
  }
  EXPECT_NEAR(total, 500, 1);
}

TEST(GuardsSlowBuff, TakesHalfTheSpeedAndGivesItBackTheStepTheShipLeaves) {
  BattleRig rig;
  AddRows(rig);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, PlacedAt(10));
  auto record = std::dynamic_pointer_cast<Attacker>(ship.record);
  record->speed = 8.0f;
  record->lockSpeed = 2.0f;
  record->speedAdd = 2.0f;
  rig.Start();
  guard.AddGuardBuff(Release(rig, 24, kSlowRow, 20), &guard);
  rig.Steps(1);
  auto* slow = ship.getBuff<GuardsSlowBuff>();
  ASSERT_TRUE(slow);
  EXPECT_FLOAT_EQ(slow->range, 20.0f);
  EXPECT_FLOAT_EQ(record->Speed(), 5.0f);      // (8 + 2) x 0.5 taken off
  EXPECT_FLOAT_EQ(record->LockSpeed(), 2.0f);  // 4 x 0.5 taken off
  EXPECT_TRUE(ship.mBuffMgr->GetGuardBuff<GuardsSlowBuff>());

  // Released again and again: each new slow takes its share of the speed as it stands
  // and replaces the old one, which gives back what it took.
  rig.Steps(120);
  EXPECT_LT(record->Speed(), 10.0f);

  ship.transform().setPosition({20.5f, 0, 0});
  rig.Steps(1);
  EXPECT_FALSE(ship.HasBuff<GuardsSlowBuff>());
  EXPECT_FLOAT_EQ(record->speedAdd, 2.0f);
  EXPECT_FLOAT_EQ(record->lockSpeedAdd, 0.0f);

  // A unit without a ship record is never slowed.
  UnitSetup plain = PlacedAt(5);
  plain.shipRecord = false;
  auto& other = rig.Ship("plain", BattleCamp::Attacker, plain);
  EXPECT_EQ(other.AddGuardBuff(rig.Row(kSlowRow), &guard), nullptr);
}

TEST(GuardReleaseTauntBuff, GivesItsTauntRowToEnemyShipsInRangeOnly) {
  BattleRig rig;
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& near = rig.Ship("near", BattleCamp::Attacker, PlacedAt(10));
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker, PlacedAt(5));
  auto& far = rig.Ship("far", BattleCamp::Attacker, PlacedAt(30));
  auto& friendShip = rig.Ship("friend", BattleCamp::Defender, PlacedAt(5));
  rig.Start();
  guard.AddGuardBuff(Release(rig, 25, 11, 20), &guard);
  rig.Steps(1);
  EXPECT_TRUE(near.mBuffMgr->GetGuardBuff<TauntBuff>());
  EXPECT_EQ(near.target(), &guard);
  EXPECT_FALSE(turret.HasBuff<TauntBuff>());
  EXPECT_FALSE(far.HasBuff<TauntBuff>());
  EXPECT_FALSE(friendShip.HasBuff<TauntBuff>());
}

TEST(GuardReleaseBuffs, AReleaseNamingNoRowWarnsAndGivesNothing) {
  BattleRig rig;
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, PlacedAt(5));
  auto& friendShip = rig.Ship("friend", BattleCamp::Defender, PlacedAt(5));
  rig.Start();
  LogCapture log;
  guard.AddGuardBuff(Release(rig, 24, 999, 20), &guard);
  guard.AddGuardBuff(Release(rig, 23, 998, 20), &guard);
  rig.Steps(60);
  EXPECT_TRUE(log.contains("names no row in path \"999\""));
  EXPECT_TRUE(log.contains("names no row in path \"998\""));
  EXPECT_TRUE(ship.mBuffMgr->guardBuffs.empty());
  EXPECT_TRUE(friendShip.mBuffMgr->mBuffs.empty());
}

TEST(GuardReleaseShieldBuff, ShieldsAtOnceTheMostInjuredShipTiesInListOrder) {
  BattleRig rig;
  AddRows(rig);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& first = rig.Ship("first", BattleCamp::Defender, PlacedAt(50));
  auto& second = rig.Ship("second", BattleCamp::Defender, PlacedAt(60));
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  rig.Start();
  auto* release = static_cast<GuardReleaseShieldBuff*>(guard.AddGuardBuff(Release(rig, 23, kShieldRow, 0, "1"), &guard));
  ASSERT_TRUE(release);
  ASSERT_EQ(release->fights.size(), 2u);  // ships only

  // The first step gives the first shield, with no enemy anywhere. Both at level 2:
  // the earlier in the list.
  rig.Steps(1);
  EXPECT_TRUE(first.HasBuff<ShieldBuff>());
  EXPECT_FALSE(second.HasBuff<ShieldBuff>());
  EXPECT_FALSE(turret.HasBuff<ShieldBuff>());

  // Level 3 (injured, no shield) beats level 1 (injured, shielded).
  first.record->setCurrentLife(500.0f);
  second.record->setCurrentLife(900.0f);
  rig.StepsUntil([&] { return second.HasBuff<ShieldBuff>(); }, 60);
  EXPECT_TRUE(second.HasBuff<ShieldBuff>());
  EXPECT_EQ(release->fights.front().get(), &second);

  // A destroyed ship leaves the sort's head to those still there.
  rig.InStep([&] { plat::Destroy(second.gameObject()); });
  rig.Steps(1);
  first.RemoveBattleBuff<ShieldBuff>();
  rig.StepsUntil([&] { return first.HasBuff<ShieldBuff>(); }, 60);
  EXPECT_TRUE(first.HasBuff<ShieldBuff>());
}

TEST(GuardReleaseShieldBuff, AmongManyShipsAtOneLevelTheSortKeepsListOrder) {
  BattleRig rig;
  AddRows(rig);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  std::vector<testing_support::TestShip*> ships;
  for (int i = 0; i < 24; ++i) ships.push_back(&rig.Ship("ship" + std::to_string(i), BattleCamp::Defender));
  rig.Start();
  auto* release = static_cast<GuardReleaseShieldBuff*>(guard.AddGuardBuff(Release(rig, 23, kShieldRow, 0, "0.1"), &guard));
  ASSERT_TRUE(release);
  // Each release shields the earliest ship still at level 2; the shielded fall behind.
  for (int i = 0; i < 4; ++i) {
    rig.StepsUntil([&] { return ships[i]->HasBuff<ShieldBuff>(); }, 10);
    EXPECT_TRUE(ships[i]->HasBuff<ShieldBuff>()) << i;
    EXPECT_FALSE(ships[i + 1]->HasBuff<ShieldBuff>()) << i;
  }
  // The list is sorted in place at each release, ties kept in the order it then has: the
  // waiting ships in their first order, the shielded behind them latest first.
  std::vector<FightBehavior*> expected;
  for (int i = 3; i < 24; ++i) expected.push_back(ships[i]);
  for (int i = 2; i >= 0; --i) expected.push_back(ships[i]);
  std::vector<FightBehavior*> order;
  for (const auto& unit : release->fights) order.push_back(unit.get());
  EXPECT_EQ(order, expected);
}

// Runs the timer service's scan, as the game's boot object does.
class TimerScan : public plat::Behaviour {};

class TractionRig : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.harness().engine().CreateObject("Timers").AddComponent<TimerScan>().StartRoutine(
        "timer", TimeEventManager::Instance().timer());
    AddRows(rig);
    rig.AddTemplates([](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path != "fx_pull") return nullptr;
      return plat::ui::TemplateBuilder("fx_pull").build("fx_pull");
    });
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->parameters.push_back({"Fire", plat::AnimatorParameterType::Bool, 0.0f});
    plat::AnimatorLayerTemplate layer;
    layer.name = "Base";
    layer.states.emplace_back().name = "idle";
    controller->layers.push_back(layer);
    animator = &guard.gameObject().AddComponent<plat::Animator>();
    animator->setController(controller);
    ship.m_rig = ship.gameObject().AddComponent<plat::phys::Rigidbody>();
    rig.Start();
    auto row = Release(rig, 33, kTractionRow, 10, "0.5");
    row->releaserPath = "fx_pull";
    row->zoom = 1.9f;
    release = static_cast<ReleaseGuardTractionBuff*>(guard.AddGuardBuff(row, &guard));
  }

  BattleRig rig;
  testing_support::TestGuard& guard = rig.Guard("guard", BattleCamp::Defender);
  testing_support::TestShip& ship = rig.Ship("ship", BattleCamp::Attacker, PlacedAt(6));
  plat::Animator* animator = nullptr;
  ReleaseGuardTractionBuff* release = nullptr;
};

TEST_F(TractionRig, PullsTowardTheSatelliteWithOneEffectAndAShortFire) {
  ASSERT_TRUE(release);
  rig.Steps(1);
  auto* traction = ship.getBuff<GuardTractionBuff>();
  ASSERT_TRUE(traction);
  EXPECT_FLOAT_EQ(traction->ExistTime(), 5.0f);
  // Own speed left out: only the pull of 3 toward the satellite at the origin.
  EXPECT_FLOAT_EQ(ship.m_rig->velocity().x, -3.0f);
  EXPECT_FLOAT_EQ(ship.m_rig->velocity().z, 0.0f);

  ASSERT_TRUE(release->effectObj);
  plat::GameObject* effect = release->effectObj.get();
  EXPECT_FLOAT_EQ(effect->transform().localScale().x, 6.0f);  // (1.9 + 0.1) x 6 / 2
  EXPECT_EQ(effect->tag(), "1");
  EXPECT_TRUE(animator->GetBool("Fire"));
  rig.harness().advance(0.3f);
  EXPECT_FALSE(animator->GetBool("Fire"));

  // Later releases reuse the one effect and set "Fire" again.
  std::size_t tracked = BattleEffectManager::effectList().size();
  ship.transform().setPosition({5, 0, 0});
  rig.StepsUntil([&] { return animator->GetBool("Fire"); }, 40);
  EXPECT_TRUE(animator->GetBool("Fire"));
  EXPECT_EQ(release->effectObj.get(), effect);
  EXPECT_EQ(BattleEffectManager::effectList().size(), tracked);
}

TEST_F(TractionRig, ReleasesTheShipAtOrInsideTheBoundsAndAfterItsTime) {
  ASSERT_TRUE(release);
  struct Case {
    const char* name;
    float x;
    bool held;
  };
  const Case cases[] = {{"inside the inner bound", 1.5f, false}, {"at the inner bound", 2.0f, false},
                        {"between", 5.0f, true},                 {"at the outer bound", 8.0f, false},
                        {"beyond", 9.0f, false}};
  for (const Case& c : cases) {
    ship.RemoveBattleBuff<GuardTractionBuff>();
    ship.transform().setPosition({5, 0, 0});
    rig.StepsUntil([&] { return ship.HasBuff<GuardTractionBuff>(); }, 40);
    ASSERT_TRUE(ship.HasBuff<GuardTractionBuff>()) << c.name;
    ship.transform().setPosition({c.x, 0, 0});
    rig.InStep([] {});
    rig.Steps(1);
    EXPECT_EQ(ship.getBuff<GuardTractionBuff>() != nullptr, c.held) << c.name;
  }

  // Held between the bounds, the traction ends after its 5 s even while the satellite
  // keeps releasing: each release makes a new one, so only a release gap shows the end.
  auto row = rig.Row(kTractionRow);
  ship.RemoveBattleBuff<GuardTractionBuff>();
  guard.RemoveBattleBuff<ReleaseGuardTractionBuff>();
  auto* traction = static_cast<GuardTractionBuff*>(ship.AddGuardBuff(row, &guard));
  ASSERT_TRUE(traction);
  float created = traction->CreateTime;
  rig.StepsUntil(
      [&] {
        ship.transform().setPosition({5, 0, 0});
        return !ship.HasBuff<GuardTractionBuff>();
      },
      400);
  EXPECT_GT(rig.clock() - created, 5.0f);
  EXPECT_LT(rig.clock() - created, 5.1f);
}

}  // namespace
