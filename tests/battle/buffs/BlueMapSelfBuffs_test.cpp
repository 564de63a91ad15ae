/*
 * Exercises three skills that a ship holds among its self attributes: a frenzy that speeds up its
 * weapons, a rewind to an earlier state, and a cloak. The tests give the skill to the ship before
 * the rig starts, then set it off with a shot, a hit, a control debuff or a direct ReleaseBlueMap
 * call. The effect is read from the ship, its record and its weapons, first while the skill runs
 * and then after it has left the self attributes. What a skill changed has to be back in place by
 * then, handlers included, because the ship fights on without it.
 */
#include "battle/buffs/BlueMapSelfBuffs.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/units/WeaponBehaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/battle/buffs/BlueMapSkills.h"

namespace {

using blue_map_skills::SkillStage;
using testing_support::TestShip;
using testing_support::UnitSetup;

// A ship set-up that differs from the default in its life and weapon count. The tests pick round
// lives so that the expected losses can be worked out by hand.
UnitSetup life(float value, int weapons = 1) {
  UnitSetup setup;
  setup.life = value;
  setup.weapons = weapons;
  return setup;
}

// A hull renderer with one material, as the ship models have.
void dress(TestShip& ship) {
  // The frenzy test reads the tint from this material, so the ship needs a renderer before the
  // skill is released. The game object owns the component; ship.render just points at it.
  auto& hull = ship.gameObject().AddComponent<plat::Renderer>();
  hull.setMaterial(std::make_shared<plat::Material>("hull"));
  ship.render = &hull;
}

// The units E_ResetTarget and E_ResetTargetForAmmo were raised for.
struct Resets {
  // The listeners below capture this and write into these lists, so a Resets has to stay where it
  // was built. The lists are declared before the subscriptions, which makes them exist first and
  // go last.
  std::vector<FightBehavior*> targets;
  std::vector<FightBehavior*> ammo;
  Messenger::Subscription a{Messenger::AddListener(
      EGameEvent::E_ResetTarget, Listener<FightBehavior*>(this, "t", [this](FightBehavior* u) { targets.push_back(u); }))};
  Messenger::Subscription b{Messenger::AddListener(
      EGameEvent::E_ResetTargetForAmmo, Listener<FightBehavior*>(this, "a", [this](FightBehavior* u) { ammo.push_back(u); }))};
};

// --- Frenzy ------------------------------------------------------------------------------

TEST(BlueMapCrazyBuff, HalvesEveryCooldownForFourShotsEachCostingLifeThenRestoresAndShiftsTheFireTime) {
  // With parm2 "3" the skill's time is 4, so three shots leave the frenzy running and the fourth
  // ends it. The three weapons show that the change reaches the whole ship, although the shots
  // come from one of them.
  SkillStage stage;
  TestShip& ship = stage.Ship("ship", BattleCamp::Defender, 6, life(1000, 3));
  dress(ship);
  for (const auto& weapon : ship.weapons) {
    weapon->AttackCD = 2.0f;
    weapon->originHitCD = 0.4f;
    weapon->m_weapon->hitCD = 0.4f;
  }
  // The second weapon is a laser because its beam time is scaled too: 3.0 s times 0.5 gives the
  // 1.5 s expected during the frenzy.
  ship.weapons[1]->weaponType = Weapon::LASER;
  ship.weapons[1]->originLifeTime = 3.0f;
  SkillStage::Record(ship).lockSpeed = 5.0f;  // lock speed 10: b = 1 with the 0.1 bonus
  auto row = stage.SkillRow(18, "0.5", "3", "0.1");
  row->canReleaseExtraBuff = true;
  row->blueMapParamsAdd = 0.1f;
  auto& skill = stage.Give<BlueMapCrazyBuff>(ship, row);
  // On this defending ship autoRelease is already set, so its first shot releases the skill
  // without a call to ReleaseBlueMap. The attacking ships further down start with it false.
  EXPECT_TRUE(skill.autoRelease);
  EXPECT_EQ(skill.time, 4);
  stage.rig.Start();
  WeaponBehaviour& last = *ship.weapons.back();

  // A shot costs a tenth of the life left, not of the full life: 1000 falls to 900, then 810, then
  // 729. The releasing shot already pays, and the fourth leaves 656.1.
  const float lives[] = {900.0f, 810.0f, 729.0f};
  for (float expected : lives) {
    last.OnShoot();
    EXPECT_TRUE(skill.IsActive());
    EXPECT_FLOAT_EQ(SkillStage::Life(ship), expected);
  }
  for (const auto& weapon : ship.weapons) {
    EXPECT_FLOAT_EQ(weapon->AttackCD, 1.0f);
    EXPECT_FLOAT_EQ(weapon->m_weapon->hitCD, 0.2f);
  }
  EXPECT_FLOAT_EQ(ship.weapons[1]->m_weapon->lifeTime, 1.5f);
  EXPECT_FLOAT_EQ(SkillStage::Record(ship).lockSpeedAdd, 3.0f);
  EXPECT_EQ(ship.Render()->materials().front()->color(), plat::Color::red);

  // Set just before the closing shot, so that the 299 expected below shows the one second that the
  // ending frenzy takes off the fire time.
  last.m_lastFireTime = 300.0f;
  last.OnShoot();
  EXPECT_FLOAT_EQ(SkillStage::Life(ship), 656.1f);
  EXPECT_FALSE(SkillStage::Holds<BlueMapCrazyBuff>(ship));
  for (const auto& weapon : ship.weapons) {
    EXPECT_FLOAT_EQ(weapon->AttackCD, 2.0f);
    EXPECT_FLOAT_EQ(weapon->m_weapon->hitCD, 0.4f);
  }
  EXPECT_FLOAT_EQ(ship.weapons[1]->m_weapon->lifeTime, 3.0f);
  EXPECT_FLOAT_EQ(last.m_lastFireTime, 299.0f);
  EXPECT_FLOAT_EQ(SkillStage::Record(ship).lockSpeedAdd, 0.0f);
  EXPECT_EQ(ship.Render()->materials().front()->color(), plat::Color::white);
  last.OnShoot();  // no handler left
  EXPECT_FLOAT_EQ(SkillStage::Life(ship), 656.1f);
}

// Armed only after set-up, the frenzy attaches its shot handler when released, so it still
// counts its shots and ends.
TEST(BlueMapCrazyBuff, AFrenzyArmedAfterSetUpCountsItsShotsFromTheRelease) {
  // Auto-combat is switched on after the skill was set up, and in neither mode may that attach a
  // handler or release the frenzy: the first shot has to pass unnoticed.
  for (bool automatic : {false, true}) {
    SkillStage stage;
    TestShip& ship = stage.Ship("ship", BattleCamp::Attacker, 6, life(1000));
    dress(ship);
    ship.weapons.front()->AttackCD = 2.0f;
    auto& skill = stage.Give<BlueMapCrazyBuff>(ship, stage.SkillRow(18, "0.5", "1", "0"));
    EXPECT_FALSE(skill.autoRelease);
    stage.Automatic(automatic);
    stage.rig.Start();
    WeaponBehaviour& last = *ship.weapons.back();
    last.OnShoot();  // nothing listens yet
    EXPECT_TRUE(SkillStage::Holds<BlueMapCrazyBuff>(ship));
    // The track passed is the one the ship was built on, 6. The cooldown drops to 1.0 at the
    // release itself, before a shot is fired.
    EXPECT_TRUE(skill.ReleaseBlueMap(6, nullptr));
    EXPECT_FLOAT_EQ(last.AttackCD, 1.0f);
    last.OnShoot();
    // With parm2 "1" the time is 2, so this second counted shot ends the frenzy. Had the shot
    // before the release been counted, the frenzy would have ended one shot earlier.
    last.OnShoot();
    EXPECT_FALSE(SkillStage::Holds<BlueMapCrazyBuff>(ship)) << automatic;
    EXPECT_FLOAT_EQ(last.AttackCD, 2.0f) << automatic;
  }
}

// --- Time rewind -------------------------------------------------------------------------

TEST(BlueMapTimeBackBuff, TheReleasingHitCountsWholeAndLaterHitsAreReduced) {
  // The first hit sets the skill off but is not reduced by it: 5000 - 1000 = 4000. The second is
  // halved by parm2 "0.5": 4000 - 500 = 3500. No step runs between the hits, so the 3 s of parm1
  // cannot run out.
  SkillStage stage;
  TestShip& ship = stage.Ship("ship", BattleCamp::Defender, 6, life(5000));
  auto& skill = stage.Give<BlueMapTimeBackBuff>(ship, stage.SkillRow(44, "3", "0.5"));
  stage.rig.Start();
  stage.rig.Hit(ship, 1000, nullptr);
  EXPECT_TRUE(skill.IsActive());
  EXPECT_FLOAT_EQ(SkillStage::Life(ship), 4000.0f);
  stage.rig.Hit(ship, 1000, nullptr);
  EXPECT_FLOAT_EQ(SkillStage::Life(ship), 3500.0f);
}

TEST(BlueMapTimeBackBuff, RewindsLifePoseAndDebuffsWhenItsTimeIsUp) {
  struct Case {
    float change;
  };
  // One run loses 3000 life after the release and the other gains 3000. Both must end at 6000,
  // which shows that the rewind sets the stored life rather than healing up to it.
  for (const Case& c : {Case{-3000.0f}, Case{3000.0f}}) {
    SkillStage stage;
    TestShip& ship = stage.Ship("ship", BattleCamp::Attacker, 6, life(10000));
    // Life starts below its maximum of 10000 so that the gain to 9000 in the second run still fits
    // under it.
    ship.record->setCurrentLife(6000.0f);
    ship.transform().setPosition({1, 2, 3});
    auto& skill = stage.Give<BlueMapTimeBackBuff>(ship, stage.SkillRow(44, "1", "0.5"));
    EXPECT_FALSE(skill.autoRelease);
    stage.rig.Start();
    EXPECT_TRUE(skill.ReleaseBlueMap(6, nullptr));
    ship.record->setCurrentLife(6000.0f + c.change);
    ship.transform().setPosition({40, 0, 0});
    ASSERT_TRUE(ship.AddBattleBuff(stage.rig.Row(4)));
    // Listening starts after the release, so the single reset expected below comes from the
    // rewind's end.
    Resets resets;
    const int steps = stage.rig.StepsUntil([&] { return !SkillStage::Holds<BlueMapTimeBackBuff>(ship); });
    // parm1 "1" is one second, or 50 battle steps of 0.02 s, with one step of leeway for the
    // clock's rounding.
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_FLOAT_EQ(SkillStage::Life(ship), 6000.0f) << c.change;
    EXPECT_FLOAT_EQ(ship.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(ship.transform().position().z, 3.0f);
    EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
    EXPECT_EQ(resets.targets, std::vector<FightBehavior*>{&ship});
    // The handler that reduced later hits must go with the skill, or the ship would keep its
    // protection.
    EXPECT_TRUE(ship.onHitFunc.empty());
  }
}

// --- Cloak -------------------------------------------------------------------------------

TEST(BlueMapHidingBuff, ALaserHitReleasesTheCloakWithoutTellingAttackersToChooseAgain) {
  auto laser = std::make_shared<Weapon>();
  laser->sid = 30011;
  laser->attackType = Weapon::LASER;
  auto cannon = std::make_shared<Weapon>();
  cannon->sid = 30001;
  cannon->attackType = Weapon::CANNON;
  // The same hit is dealt once by a laser and once by a cannon. Both release the cloak; they
  // differ in whether E_ResetTarget is raised.
  for (const auto& weapon : {laser, cannon}) {
    SkillStage stage;
    TestShip& ship = stage.Ship("ship", BattleCamp::Defender, 6, life(1000));
    TestShip& enemy = stage.Ship("enemy", BattleCamp::Attacker, 6, life(1000));
    // Lists the mounted weapon in the ship's record as well, so that both name the weapon whose
    // attack is checked below.
    SkillStage::Record(ship).weapons.push_back(ship.weapons.front()->m_weapon);
    auto row = stage.SkillRow(45, "2", "3");
    row->canReleaseExtraBuff = true;
    row->blueMapParamsAdd = 1.5f;
    auto& skill = stage.Give<BlueMapHidingBuff>(ship, row);
    stage.rig.Start();
    Resets resets;
    stage.rig.Hit(ship, 10, &enemy, weapon);
    EXPECT_TRUE(skill.IsActive());
    EXPECT_EQ(resets.targets.size(), weapon == laser ? 0u : 1u);
    // Ammunition already in flight is told to choose again for both weapons, even where attackers
    // are not.
    EXPECT_EQ(resets.ammo, std::vector<FightBehavior*>{&ship});
    EXPECT_FALSE(ship.CanBeFind());
    EXPECT_TRUE(ship.GetAttrib<DamegeAdditionBuff>());
    // The bonus blueMapParamsAdd of 1.5 turns the attack of 10 into 15 while the cloak holds; the
    // end of the test expects 10 again.
    EXPECT_FLOAT_EQ(ship.weapons.front()->m_weapon->realAttack(), 15.0f);
    stage.rig.Hit(ship, 10, &enemy, weapon);  // the hit handler is gone
    EXPECT_EQ(resets.ammo.size(), 1u);

    // parm1 "2" is two seconds, or 100 steps of 0.02 s.
    const int steps = stage.rig.StepsUntil([&] { return !SkillStage::Holds<BlueMapHidingBuff>(ship); });
    EXPECT_NEAR(steps, 100, 1);
    EXPECT_FALSE(ship.GetAttrib<DamegeAdditionBuff>());
    EXPECT_TRUE(ship.CanBeFind());
    EXPECT_FLOAT_EQ(ship.weapons.front()->m_weapon->realAttack(), 10.0f);
  }
}

// An attacking ship's cloak is not set off by hits, so the test hits it with auto-combat off and
// then on before it adds the debuff. That order shows that the freeze, not the switch or a hit,
// causes the release.
TEST(BlueMapHidingBuff, AutoCombatArmsTheControlDebuffTestButNotTheHitTrigger) {
  SkillStage stage;
  TestShip& ship = stage.Ship("ship", BattleCamp::Attacker, 6, life(1000));
  auto& skill = stage.Give<BlueMapHidingBuff>(ship, stage.SkillRow(45, "2", "3"));
  stage.rig.Start();
  stage.rig.Hit(ship, 10, nullptr);
  stage.rig.Steps(1);
  EXPECT_FALSE(skill.IsActive());
  stage.Automatic(true);
  stage.rig.Hit(ship, 10, nullptr);
  stage.rig.Steps(1);
  EXPECT_FALSE(skill.IsActive());
  ASSERT_TRUE(ship.AddBattleBuff(stage.rig.Row(4)));
  stage.rig.Steps(2);  // recorded, then carried out at the next frame
  EXPECT_TRUE(skill.IsActive());
  // The release also lifts the freeze that caused it, so the ship is free to act while cloaked.
  EXPECT_FALSE(ship.HasBuff<FreezingBuff>());
  EXPECT_TRUE(ship.hiddenLook);
}

}  // namespace
