/*
 * Follows a projectile from the choice of its class through launch, aiming and splash to its
 * return to the pool and the clearing of a battle. Most tests launch through the rig's Fire, which
 * gives the shot or null if nothing flies, then step the battle and read the damage with
 * ShotRig::Lost. The pool, the effect list, the tick list, the launch hook and the draw counter
 * are reached through static members and are not owned by a shot. That is why counters are reset
 * just before a launch, and why the last tests care about the order of clearing, starting and
 * firing.
 */
#include "battle/ammo/AmmoAble.h"

#include <gtest/gtest.h>

#include "battle/ammo/AddBehaviour.h"
#include "battle/ammo/AmmoBullet.h"
#include "battle/ammo/AmmoChainLightning.h"
#include "battle/ammo/AmmoLaser.h"
#include "battle/ammo/AmmoMissile.h"
#include "battle/ammo/AmmoPointsLaser.h"
#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "core/RandomNew.h"
#include "tests/battle/ammo/ShotRig.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using namespace shot_tests;
using testing_support::LogCapture;

template <class T>
bool is(AmmoAble* shot) {
  return dynamic_cast<T*>(shot) != nullptr && typeid(*shot) == typeid(T);
}

TEST(AmmoAble, AddBehaviourPicksTheClassByAttackTypeAndSelector) {
  ShotRig s;
  struct Case {
    std::int32_t attackType;
    bool randomArea;
    std::int32_t penetrate;
    const std::type_info* expected;  // none: no projectile
  };
  // For cannons and missiles isRandomArea selects the point variant, while for lasers penetrate
  // selects the class from 0 to 4. A laser with 5 and the BlueMap type yield no behaviour at all.
  const Case cases[] = {
      {Weapon::CANNON, false, 0, &typeid(AmmoBulletBehaviour)},
      {Weapon::CANNON, true, 0, &typeid(AmmoPointBulletBehavour)},
      {Weapon::LASER, false, 0, &typeid(AmmoLaserBehaviour)},
      {Weapon::LASER, false, 1, &typeid(AmmoBigLaserBehaviour)},
      {Weapon::LASER, false, 2, &typeid(AmmoPenetrateLaserBehaviour)},
      {Weapon::LASER, false, 3, &typeid(AmmoChainLightningBehaviour)},
      {Weapon::LASER, false, 4, &typeid(AmmoCureLaserBehaviour)},
      {Weapon::LASER, false, 5, nullptr},
      {Weapon::MISSILE, false, 0, &typeid(AmmoMissile)},
      {Weapon::MISSILE, true, 0, &typeid(AmmoPointMissile)},
      {Weapon::BlueMap, false, 0, nullptr},
  };
  for (const auto& c : cases) {
    Weapon weapon;
    weapon.attackType = c.attackType;
    weapon.isRandomArea = c.randomArea;
    weapon.penetrate = c.penetrate;
    // AddBehaviour attaches the component to the object it is given, so each case needs an object
    // of its own.
    auto& object = s.rig.harness().engine().CreateObject("shot");
    AmmoAble* shot = AddBehaviour(weapon, object);
    if (!c.expected) {
      EXPECT_EQ(shot, nullptr) << c.attackType << "/" << c.penetrate;
    } else {
      ASSERT_NE(shot, nullptr) << c.attackType << "/" << c.penetrate;
      EXPECT_EQ(typeid(*shot), *c.expected) << c.attackType << "/" << c.penetrate;
    }
  }
  // These values match no attack type. The capture is created inside the loop, so that the single
  // expected error is counted for each value separately.
  for (std::int32_t unknown : {0, 4, 6}) {
    LogCapture log;
    Weapon weapon;
    weapon.attackType = unknown;
    EXPECT_EQ(AddBehaviour(weapon, s.rig.harness().engine().CreateObject("shot")), nullptr);
    EXPECT_EQ(log.count(plat::LogLevel::Error, "unkown m_weapon.attackType"), 1) << unknown;
  }
}

TEST(AmmoAble, LaunchNamesTheSideTheShotFightsForAndPutsItOnTheShotLayer) {
  struct Case {
    BattleCamp camp;
    bool friendlyFire;
    const char* name;
  };
  // The name is "0" for a shot on the attackers' side, which includes reinforcements, and "1" for
  // the defenders' side. Friendly fire swaps them, so a defender with that buff fires a shot named
  // "0".
  const Case cases[] = {
      {BattleCamp::Attacker, false, "0"},      {BattleCamp::Reinforcement, false, "0"},
      {BattleCamp::Defender, false, "1"},      {BattleCamp::Attacker, true, "1"},
      {BattleCamp::Defender, true, "0"},
  };
  for (const auto& c : cases) {
    ShotRig s;
    auto& shooter = s.Ship("shooter", c.camp, {});
    auto weapon = ShotWeapon(ShotFamily::Bullet);
    // The buff goes straight into the shooter's list and must be there before Fire, because the
    // side is read at launch.
    if (c.friendlyFire) shooter.mSelfAttrib.push_back(std::make_shared<FriendlyFire>());
    AmmoAble* shot = s.Fire(weapon, shooter, nullptr);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->gameObject().name(), c.name);
    EXPECT_EQ(shot->mIsAttacker, std::string(c.name) == "0");
    EXPECT_EQ(shot->gameObject().layer(), AmmoAble::kShotLayer);
    // The child has to be on the shot layer too, not just the root object.
    EXPECT_EQ(shot->gameObject().GetChild(0)->layer(), AmmoAble::kShotLayer);
    EXPECT_TRUE(shot->isActive());
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*shot));
    // Tracked under its template path, so that clearing the battle takes it away.
    int tracked = 0;
    for (const auto& [path, object] : BattleEffectManager::effectList()) {
      if (object.get() == &shot->gameObject() && path == "ammo_bullet") ++tracked;
    }
    EXPECT_EQ(tracked, 1);
  }
}

TEST(AmmoAble, ALaunchWithoutTemplateOrClassFliesNothingAndReportsAMissingFireEffect) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  weapon->ammoType = "no_such_shot";
  weapon->fireEffect = "no_such_effect";
  LogCapture log;
  // The missing template means that no shot comes back, yet the fire effect is still looked up and
  // its bad path logged once.
  EXPECT_EQ(s.Fire(weapon, shooter, nullptr), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "weaponsid:300 fire effect path err:no_such_effect"), 1);

  // A laser kind without a class: the rented copy goes back to its pool at once.
  auto odd = ShotWeapon(ShotFamily::Laser);
  odd->penetrate = 9;
  EXPECT_EQ(s.Fire(odd, shooter, nullptr), nullptr);
  auto again = ResourcesLoader::RentBattleObj("ammo_laser", {}, plat::Quaternion::identity, nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->parent(), nullptr);  // the pooled copy, not one left under the shooter
  EXPECT_EQ(shooter.gameObject().childCount(), 0u);
}

TEST(AmmoAble, ATacticalLaserMountsMissile03AndStepsItsShooterForward) {
  ShotRig s;
  auto& shooter = s.rig.harness().engine().CreateObject("tactics");
  shooter.transform().setPosition({1, 0, 0});
  // The shooter here is a plain object and not a ship, so camp and side are passed in explicitly.
  // The last argument is what makes the shot a tactics weapon.
  AmmoAble* shot = AmmoAble::Create(ShotWeapon(ShotFamily::Laser), shooter, BattleCamp::Attacker, 1, nullptr,
                                    nullptr, true);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->IsTacticsWeapon);
  // The launch moves the shooter itself by 0.5 along z, from (1, 0, 0) to (1, 0, 0.5).
  EXPECT_EQ(shooter.transform().position(), plat::Vector3(1, 0, 0.5f));
  // The shooter was created without children, so the mount must have been added by the launch. The
  // shot hangs on the shooter, beside the mount and not below it.
  ASSERT_NE(shooter.FindChild("missile_03"), nullptr);
  EXPECT_EQ(shooter.FindChild("missile_03")->transform().localPosition(), plat::Vector3::zero);
  EXPECT_EQ(shot->gameObject().parent(), &shooter);
  EXPECT_EQ(shot->transform().localPosition(), plat::Vector3::zero);
}

// A missile lying at the origin, ready for direct calls to OnHitRadius. Members are initialised in
// the order they are declared, so the rig has to come before the shooter that is created from it.
// The shooter at z -50 and the anchor at z 40 are both far outside the splash radius of 5.
struct Splash {
  ShotRig s;
  testing_support::TestShip& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, -50});
  std::shared_ptr<Weapon> weapon = [] {
    auto w = ShotWeapon(ShotFamily::Missile);
    w->originAttack = 100.0f;
    w->hitRadius = 5.0f;
    // The splash at the centre is originAttack times hitDecay, 100 * 0.5 = 50.
    w->hitDecay = 0.5f;
    return w;
  }();
  AmmoAble* shot = nullptr;

  Splash() {
    auto& anchor = s.Ship("anchor", BattleCamp::Defender, {0, 0, 40});
    shot = s.Fire(weapon, shooter, &anchor);
    // The shot is moved only after the launch, since the launch sets its position.
    shot->transform().setPosition(plat::Vector3::zero);
  }
};

TEST(AmmoAble, SplashFallsLinearlyFromTheCentreToNothingAtTheRadius) {
  Splash splash;
  struct Case {
    float distance;
    float lost;
  };
  // The loss is 50 * (1 - distance / 5): at 2.5 it is 25, at 4 it is 10, and at exactly 5 it has
  // reached zero.
  const Case cases[] = {{0.0f, 50.0f}, {2.5f, 25.0f}, {4.0f, 10.0f}, {5.0f, 0.0f}, {7.0f, 0.0f}};
  std::vector<testing_support::TestShip*> units;
  for (const auto& c : cases) {
    units.push_back(&splash.s.Ship("u" + std::to_string(c.distance), BattleCamp::Defender, {c.distance, 30, 0}));
    units.back()->transform().setPosition({c.distance, 0, 0});
  }
  auto& friendUnit = splash.s.Ship("friend", BattleCamp::Attacker, {0.5f, 0, 0});
  auto& spared = splash.s.Ship("spared", BattleCamp::Defender, {0, 0.5f, 0});
  // The unit passed in is left out of the splash. At a distance of 0.5 it would lose 45 otherwise,
  // and so would the friend, who is spared for being on the shooter's side.
  splash.shot->OnHitRadius(&spared.gameObject());
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_FLOAT_EQ(ShotRig::Lost(*units[i]), cases[i].lost) << cases[i].distance;
  }
  EXPECT_EQ(ShotRig::Lost(friendUnit), 0.0f);
  EXPECT_EQ(ShotRig::Lost(spared), 0.0f);

  // A healing shot and a weapon without radius splash nothing.
  splash.shot->isCure = true;
  splash.shot->OnHitRadius(nullptr);
  splash.shot->isCure = false;
  splash.weapon->hitRadius = 0.0f;
  splash.shot->OnHitRadius(nullptr);
  // The unit at the centre still shows the 50 of the first splash, so neither of the two later
  // calls added anything.
  EXPECT_FLOAT_EQ(ShotRig::Lost(*units[0]), 50.0f);
}

TEST(AmmoAble, ARandomReAimDrawsOnlyAmongSeveralCandidates) {
  // The aimed unit stands at the centre and is a candidate itself.
  struct Case {
    int others;
    std::uint64_t draws;
  };
  // With no others, the aimed unit is the sole candidate and is taken without a draw. With two
  // others at x 1 and 2 there are three candidates, and one draw decides.
  for (const Case c : {Case{0, 0}, Case{2, 1}}) {
    ShotRig s;
    auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, -30});
    auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 0});
    for (int i = 0; i < c.others; ++i) s.Ship("near" + std::to_string(i), BattleCamp::Defender, {1.0f + float(i), 0, 0});
    s.Ship("rim", BattleCamp::Defender, {4.0f, 0, 0});  // exactly randomRadius away: not a candidate
    auto weapon = ShotWeapon(ShotFamily::Bullet);
    weapon->isRandom = true;
    // The counter is reset after the units are set up, so that only draws made by the launch are
    // counted.
    RandomNew::ResetDrawCount();
    AmmoAble* shot = s.Fire(weapon, shooter, &aimed);
    EXPECT_EQ(RandomNew::drawCount(), c.draws) << c.others;
    if (c.others == 0) {
      EXPECT_EQ(shot->_target.get(), &aimed.gameObject());
    }
    // The centre stays at the aimed unit's position even if the draw picks a neighbour.
    EXPECT_EQ(shot->m_centerPos, plat::Vector3::zero);
  }
}

TEST(AmmoAble, ARandomReAimWithoutCandidatesKeepsTheGivenTarget) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {0, 0, -30});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 0});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  weapon->isRandom = true;
  weapon->randomRadius = 0.0f;  // not even the aimed unit is strictly inside
  AmmoAble* shot = s.Fire(weapon, shooter, &aimed);
  // With a radius of 0 even a distance of 0 is not less than it, so the candidate list is empty
  // and the launch falls back to the target it was given.
  EXPECT_EQ(shot->_target.get(), &aimed.gameObject());
  EXPECT_EQ(shot->target.get(), &aimed);
}

TEST(AmmoAble, AHiddenTargetIsDroppedButStillNamed) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 30});
  auto& other = s.Ship("other", BattleCamp::Defender, {5, 0, 30});
  AmmoAble* shot = s.Fire(ShotWeapon(ShotFamily::Missile), shooter, &aimed);
  // The cast makes the event's argument a FightBehavior pointer instead of a pointer to the test's
  // own ship type.
  Messenger::Broadcast(EGameEvent::E_ResetTargetForAmmo, static_cast<FightBehavior*>(&aimed));
  EXPECT_TRUE(shot->_target);  // not hidden: kept
  other.mSelfAttrib.push_back(std::make_shared<BlueMapHidingBuff>());
  Messenger::Broadcast(EGameEvent::E_ResetTargetForAmmo, static_cast<FightBehavior*>(&other));
  EXPECT_TRUE(shot->_target);  // another unit's event
  aimed.mSelfAttrib.push_back(std::make_shared<BlueMapHidingBuff>());
  // Both conditions now hold: the event names the shot's own target, and that unit is hiding. Only
  // _target is emptied, while target goes on pointing to the unit.
  Messenger::Broadcast(EGameEvent::E_ResetTargetForAmmo, static_cast<FightBehavior*>(&aimed));
  EXPECT_FALSE(shot->_target);
  EXPECT_EQ(shot->target.get(), &aimed);
}

TEST(AmmoAble, TheFireControlsLaunchHookCreatesShots) {
  ShotRig s;
  // The hook is a static function that fire control calls to create a shot, so the weapon's own
  // firing is tested here rather than the rig's Fire.
  AmmoAble::InstallLaunch();
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto& aimed = s.Ship("aimed", BattleCamp::Defender, {0, 0, 30});
  WeaponBehaviour& weapon = *shooter.weapons.front();
  weapon.m_weapon->ammoType = "ammo_bullet";
  weapon.m_weapon->hitEffect = "fx_hit";
  weapon.m_weapon->speed = 50.0f;
  weapon.m_weapon->lifeTime = 2.0f;
  shooter.m_target = aimed;
  shooter.StartFire();
  s.rig.StepsUntil([&] { return ShotRig::Lost(aimed) > 0.0f; }, 200);
  // The hook is removed before the final check, so it is gone even if that check fails. StepsUntil
  // also stops after 200 steps, which is why the damage is checked again.
  WeaponBehaviour::launch = nullptr;
  EXPECT_GT(ShotRig::Lost(aimed), 0.0f);
}

// A pooled shot keeps its behaviour and so never runs its first start again: after a
// battle was cleared, its launch in the next battle must put it back on the tick list.
TEST(AmmoAble, APooledShotTicksAgainInTheBattleAfterAClear) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  // The short life lets the shot expire within the 50 steps, so that it is idle in the pool before
  // the battle is cleared.
  weapon->lifeTime = 0.1f;
  AmmoAble* first = s.Fire(weapon, shooter, nullptr);
  s.rig.StepsUntil([&] { return !first->isActive(); }, 50);
  ASSERT_TRUE(ResourcesLoader::isIdle(first->gameObject()));

  // The battle ends and a new one starts; the idle shot is still in its pool.
  BattleManager::sceneState = BattleState::BATTLE_END;
  BattleEffectManager::ClearEffects();
  BattleSceneBehaviour::ClearScene();
  // The shooter object outlives the clear and is listed again before Start, so that it takes part
  // in the new battle.
  BattleSceneBehaviour::Attackers.emplace_back(shooter);
  s.rig.Start();
  AmmoAble* second = s.Fire(weapon, shooter, nullptr);
  // This must be the same object. A freshly created shot would run its first start and hide what
  // is tested here.
  ASSERT_EQ(second, first);
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*second));
  plat::Vector3 before = second->transform().position();
  s.rig.Steps(1);
  // Being on the tick list is not enough: the shot also has to move when the battle steps.
  EXPECT_NE(second->transform().position(), before);
}

TEST(AmmoAble, AShotStillInFlightWhenTheSceneIsClearedEndsAndGoesWithTheBattlesPools) {
  ShotRig s;
  auto& shooter = s.Ship("shooter", BattleCamp::Attacker, {});
  auto weapon = ShotWeapon(ShotFamily::Bullet);
  // With this life the shot can't expire during the two steps, so only the clear can end it.
  weapon->lifeTime = 30.0f;
  AmmoAble* shot = s.Fire(weapon, shooter, nullptr);
  ASSERT_NE(shot, nullptr);
  s.rig.Steps(2);
  ASSERT_TRUE(shot->isActive());
  auto& driver = s.rig.harness().engine().CreateObject("BattleScene").AddComponent<BattleSceneBehaviour>();
  driver.clearBattleScene();
  EXPECT_FALSE(shot->isActive()) << "it does not fly on into the next battle";
  EXPECT_TRUE(shot->gameObject().destroying()) << "back in its pool, which the clear empties";
  EXPECT_FALSE(BattleSceneBehaviour::InFightInfo(*shot));
}

}  // namespace
