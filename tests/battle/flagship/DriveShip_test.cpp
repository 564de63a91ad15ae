/*
 * Drives the player's flagship through its life in battle: spawn, jump-in, piloting, firing,
 * collisions, damage look and death. Most tests spawn it through FlagshipRig, move it between
 * modes with SwitchDriveState and send orders as Messenger events, then run battle steps or
 * harness time and read the ship, the rig's shot counts and the cockpit. An order takes energy or
 * missiles when it is sent, but its shot leaves in a later step, so the steps between events
 * matter. Battle flags are static, so tests that change them set them back.
 */
#include "battle/flagship/DriveShip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/flagship/DriveShipSpawn.h"
#include "battle/flagship/pilot/DriveAngles.h"
#include "battle/flagship/pilot/DriveShipStates.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/boot/CommonSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/FlagshipRig.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"

namespace {

using testing_support::FlagshipRig;
using testing_support::FlagshipSetup;
using Mode = DriveShip::DriveMode;

TEST(DriveShip, TheSightRayRunsFromTheCameraThroughTheSightMark) {
  testing_support::BattleRig rig;
  auto& engine = rig.harness().engine();
  auto& flagship = engine.CreateObject("flagship");
  flagship.transform().setPosition({1, 0, 0});
  auto& drive = flagship.AddComponent<DriveShip>();
  auto record = std::make_shared<Ship>();
  record->kind = Ship::KIND_FLAG;
  drive.record = record;
  EXPECT_TRUE(drive.IsFlagship());
  // The answer follows the record's current kind and is not fixed when the record is assigned.
  record->kind = Ship::KIND_NORMAL;
  EXPECT_FALSE(drive.IsFlagship());

  // Without a camera: the flagship's own forward ray.
  plat::Ray own = drive.GetSightRay();
  EXPECT_EQ(own.origin, (plat::Vector3{1, 0, 0}));
  EXPECT_EQ(own.direction, plat::Vector3::forward);

  auto& cameraObject = engine.CreateObject("camera");
  // The ship is never handed the camera; the tag is what lets it be found as the main one.
  cameraObject.setTag("MainCamera");
  cameraObject.AddComponent<plat::Camera>();
  auto& mark = engine.CreateObject("sight");
  mark.transform().setPosition({2, 1, 20});
  drive.sightMark = mark;
  plat::Ray sight = drive.GetSightRay();
  plat::Vector3 toMark = (mark.transform().position() - sight.origin).normalized();
  // Both vectors have length 1, so a dot product of 1 means the same direction.
  EXPECT_NEAR(plat::Vector3::Dot(toMark, sight.direction), 1.0f, 1e-4f);
}

TEST(DriveShip, TheTemplateGivesTheListsTheMissilesAndFullLifeWithTheOwnAiOff) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  EXPECT_FALSE(ship.m_ownAI);
  EXPECT_EQ(ship.GetCannonWeaponList().size(), 2u);
  EXPECT_EQ(ship.GetMissileWeaponList().size(), 2u);
  // Two cannons, two missile launchers and one weapon that is in neither list.
  EXPECT_EQ(ship.weapons.size(), 5u);
  EXPECT_EQ(ship.MissilesLeft(), (std::vector<std::int32_t>{2, 1}));
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f);
  EXPECT_FLOAT_EQ(ship.MaxXAngle, CommonSetting::Tuning().摄像机角度);
  EXPECT_EQ(ship.Mode(), Mode::None);
  EXPECT_FALSE(ship.CanBeFind());
}

TEST(DriveShip, RequestingTheCurrentModeNeitherExitsNorEntersAndOnlyManualIsFound) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  ship.SwitchDriveState(Mode::JumpIn);
  ship.SwitchDriveState(Mode::JumpIn);
  // The cockpit records each change of its controls. Two requests for JumpIn leave one entry, so
  // the second ran no enter code.
  EXPECT_EQ(f.cockpit->uiStates, (std::vector<bool>{false}));
  ship.SwitchDriveState(Mode::Manual);
  EXPECT_EQ(f.cockpit->uiStates, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ship.CanBeFind());
  EXPECT_TRUE(f.cockpit->stickArea);
  EXPECT_EQ(f.cockpit->stick.onJoystickMoved.size(), 1u);
  ship.SwitchDriveState(Mode::Manual);
  // Entering Manual twice would subscribe the stick twice and apply each movement double.
  EXPECT_EQ(f.cockpit->stick.onJoystickMoved.size(), 1u);
  ship.SwitchDriveState(Mode::Auto);
  EXPECT_FALSE(ship.CanBeFind());
  EXPECT_FALSE(f.cockpit->stickArea);
  // Leaving Manual must undo what entering did; a listener left behind would let the stick steer a
  // ship in Auto.
  EXPECT_TRUE(f.cockpit->stick.onJoystickMoved.empty());
  EXPECT_FALSE(ship.boxCollider()->enabled());
}

TEST(DriveShip, TheJumpInCovers60UnitsIn3SecondsThenHandsOverToThePilot) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn({0, 0, -30});
  int entered = 0;
  Messenger::Subscription got(Messenger::AddListener(EGameEvent::E_WhenGetIntoDriveShip,
                                                     Listener<>(&entered, "in", [&] { ++entered; })));
  ship.SwitchDriveState(Mode::JumpIn);
  EXPECT_FALSE(ship.boxCollider()->enabled());
  // 150 steps make the 3 seconds, 0.02 s each, so step 149 is the last one still inside the jump.
  f.rig.Steps(149);
  EXPECT_EQ(ship.Mode(), Mode::JumpIn);
  EXPECT_EQ(entered, 0);
  f.rig.Steps(1);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_EQ(entered, 1);
  // From z -30, 60 units forward end at z 30. The box is off on the way and back on at the
  // hand-over, so the ship can be hit again.
  EXPECT_NEAR(ship.transform().position().z, 30.0f, 1e-3f);
  EXPECT_TRUE(ship.boxCollider()->enabled());
}

TEST(DriveShip, EnergyRefillsByMpReloadEvery100MsUpToTheCapacityAlsoWhilePaused) {
  FlagshipRig f;
  FlagshipSetup setup;
  setup.energy = 9.0f;
  setup.mpReload = 2.0f;
  DriveShip& ship = f.Spawn({0, 0, -30}, {}, setup);
  std::vector<float> seen;
  Messenger::Subscription mp(Messenger::AddListener(
      EGameEvent::E_flagShipMpChange, Listener<float, float>(&seen, "mp", [&](float now, float) { seen.push_back(now); })));
  f.rig.harness().frames(1);  // the flagship starts: the first refill at once
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 2.0f);
  // Pausing stops the battle clock, but the refill has to go on, so it must not be timed by that
  // clock.
  BattleSceneBehaviour::PauseTime(true);
  f.rig.harness().advance(0.1f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 4.0f);
  f.rig.harness().advance(0.3f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 9.0f);  // 8, then 10 clamped to 9
  f.rig.harness().advance(0.5f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 9.0f);
  BattleSceneBehaviour::PauseTime(false);
  // One message for each change: 2, 4, 6, 8, then 9. The last half second at full energy adds
  // none, so a full ship does not keep sending.
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 6, 8, 9}));
}

TEST(DriveShip, OneSalvoOfEveryCannonCostsOneMpCostAndNeedsThatMuchEnergy) {
  FlagshipRig f;
  FlagshipSetup setup;
  setup.mpCost = 10.0f;
  // No refill, so each change of energy below comes from firing or from the test itself.
  setup.mpReload = 0.0f;
  setup.startEnergy = 10.0f;
  DriveShip& ship = f.Spawn({0, 0, -30}, {}, setup);
  f.rig.Steps(1);  // the weapons' first fire checks: no cooldown left
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
  // The energy is already gone before any step has run: the cost is taken with the order, and once
  // for both cannons, not per barrel.
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 0.0f);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::CANNON], 2);
  EXPECT_EQ(f.shots[Weapon::LASER], 0);
  // Not enough energy: nothing fires, nothing is taken.
  f.rig.Steps(50);
  // After 50 steps the energy is still 0, so the order is refused as a whole; no single cannon may
  // fire for free.
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::CANNON], 2);
  // A cooldown still running: nothing either.
  ship.ship()->CurrentEnergy(50.0f);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
  f.rig.Steps(1);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::CANNON], 4);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 40.0f);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Stop_Fire);
  for (const auto& cannon : ship.GetCannonWeaponList()) EXPECT_FALSE(cannon->CanFire);
}

TEST(DriveShip, AnEmptyLauncherStaysBlockedWhileTheOtherFiresAndBadIndicesFireNothing) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();  // missiles "2,1"
  f.rig.Steps(1);
  // Launchers are numbered from 1 in the event. With two launchers, 0, 3 and -1 lie outside and
  // must be ignored, not used as list positions.
  for (int index : {0, 3, -1}) Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, index);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 0);
  // Launcher 2 holds a single missile, so this shot empties it.
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 2);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 1);
  EXPECT_EQ(f.cockpit->missileAmounts[2], 0);
  f.rig.Steps(200);  // well past the cooldown
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 2);
  f.rig.Steps(1);
  // The count stays at 1 although the cooldown has run out: an empty launcher is blocked for good,
  // not just until it is ready again.
  EXPECT_EQ(f.shots[Weapon::MISSILE], 1);
  // A second press before the shot has left, and one in the step right after it, use no
  // missile: the launcher is not ready for either.
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  f.rig.Steps(1);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 2);
  // Launcher 1 went from 2 to 1 for three presses. The list counts from 0, so launcher 1 is its
  // first entry and launcher 2 its second.
  EXPECT_EQ(ship.MissilesLeft(), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(f.cockpit->missileAmounts[1], 1);
}

TEST(DriveShip, TheFirstClipsEndEventHandsBackToThePilotFromAnyMode) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  // Starts from Auto to show that the clip's event itself switches to Manual, whatever mode was
  // set before.
  ship.SwitchDriveState(Mode::Auto);
  auto* animator = ship.gameObject().GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->Play("TurnRound");
  // A zero-length update enters the clip without using up any of its time.
  animator->Update(0.0f);
  animator->Update(3.9f);
  EXPECT_EQ(ship.Mode(), Mode::Auto);
  // 3.9 s leave the mode alone and 4.1 s have changed it, so the event lies between them.
  animator->Update(0.2f);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
}

TEST(DriveShipSpawn, TheStarsShipRowFliesInFrom80UnitsBehindTheCameraAndAMissingRowMakesNothing) {
  FlagshipRig f;
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto star = std::make_shared<FieldStar>();
  star->sid = 7;
  // Star 7 leads to ship row 900, which exists; star 8 names 901, which is never added. Star 3 has
  // no row at all, so both broken links of the lookup are covered.
  star->starShipID = 900;
  tables->fieldStarSample.Add(star);
  auto orphan = std::make_shared<FieldStar>();
  orphan->sid = 8;
  orphan->starShipID = 901;
  tables->fieldStarSample.Add(orphan);
  auto row = std::make_shared<Ship>();
  row->sid = 900;
  row->kind = Ship::KIND_FLAG;
  row->life = 500.0f;
  tables->shipSample.Add(row);
  SampleFactoryComponent::setTables(tables);

  {
    testing_support::LogCapture log;
    int undrive = 0;
    Messenger::Subscription back(
        Messenger::AddListener(EGameEvent::E_UndriveShip, Listener<>(&undrive, "u", [&undrive] { ++undrive; })));
    std::size_t objects = f.engine().FindObjectsOfType<DriveShip>().size();
    EXPECT_EQ(drive_ship_spawn::SpawnDriveShip(3, {0, 0, -10}, f.cockpit), nullptr);
    EXPECT_EQ(drive_ship_spawn::SpawnDriveShip(8, {0, 0, -10}, f.cockpit), nullptr);
    EXPECT_TRUE(log.contains("no star row 3"));
    EXPECT_TRUE(log.contains("names no ship row 901"));
    // One message for each failed spawn, so whoever asked for the ship learns that it will not
    // come.
    EXPECT_EQ(undrive, 2);
    EXPECT_EQ(f.engine().FindObjectsOfType<DriveShip>().size(), objects);
  }
  std::size_t attackers = BattleSceneBehaviour::Attackers.size();
  const std::uint64_t offStep = plat::sim::DrawCheck::offStepDraws();
  DriveShip* ship = drive_ship_spawn::SpawnDriveShip(7, {0, 0, -10}, f.cockpit);
  ASSERT_NE(ship, nullptr);
  // Made outside the battle step (by the panel) without drawing a battle generator.
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), offStep);
  EXPECT_EQ(ship->gameObject().name(), "DriveShip");
  EXPECT_EQ(ship->gameObject().tag(), "0");
  EXPECT_EQ(ship->Mode(), Mode::JumpIn);
  EXPECT_EQ(ship->battleCamp(), BattleCamp::Attacker);
  EXPECT_NE(ship->ship(), row.get());  // a copy of the row
  EXPECT_FLOAT_EQ(ship->record->CurrentLife(), 500.0f);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), attackers + 1);
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*ship));
  plat::Vector3 p = ship->transform().position();
  // The camera stands at z -10, and 80 units behind it is -90. The ship faces forward, so the
  // jump-in carries it past the camera.
  EXPECT_NEAR(p.z, -90.0f, 1e-3f);
  EXPECT_NEAR(plat::Vector3::Dot(ship->transform().forward(), plat::Vector3::forward), 1.0f, 1e-5f);
}

// A unit with a solid box (ships make their own boxes triggers, which give no contacts).
FightBehavior& obstacle(FlagshipRig& f, const plat::Vector3& at) {
  testing_support::UnitSetup setup;
  setup.position = at;
  setup.box = {1, 1, 1};
  return f.rig.Unit("obstacle", FightBehaviorType::turret, BattleCamp::Defender, setup);
}

// The flagship at the origin flying along +z in Manual, an enemy box touching it.
struct CollisionCase {
  const char* name;
  float lifeShare;     // the flagship's current life over its full life of 1000
  plat::Vector3 enemyAt;
  bool battleEnded;
  // Life lost by each side in the single step. Both have a full life of 1000.
  float enemyDamage;
  float ownDamage;
  bool turned;
};

TEST(DriveShip, CollisionsDamageBothSidesAndTurnTheNoseOnlyAboveThirtyPercent) {
  const plat::Vector3 beside{1.2f, 0, 1.0f};  // contact to the right of the nose
  const plat::Vector3 onTheNose{0, 0, 1.8f};  // other - contact along the nose: no axis
  // The usual loss is 300 on both sides. At 20 % the flagship has only 200 left, so both lose 200.
  // The turn needs more than 30 %: at exactly 30 % the 300 lost is all the life there is, and the
  // nose stays. After the battle has ended the enemy still loses 300 and the nose still turns, but
  // the flagship loses nothing.
  for (const CollisionCase& c : {CollisionCase{"full life", 1.0f, beside, false, 300, 300, true},
                                 CollisionCase{"at 30 %", 0.3f, beside, false, 300, 300, false},
                                 CollisionCase{"at 20 %", 0.2f, beside, false, 200, 200, false},
                                 CollisionCase{"battle ended", 1.0f, beside, true, 300, 0, true},
                                 CollisionCase{"zero axis", 1.0f, onTheNose, false, 300, 300, false}}) {
    SCOPED_TRACE(c.name);
    FlagshipRig f;
    DriveShip& ship = f.Spawn({0, 0, 0});
    // Set before the step, because the collision reads the current life to find both the loss and
    // whether to turn.
    ship.record->setCurrentLife(1000.0f * c.lifeShare);
    ship.SwitchDriveState(Mode::Manual);
    FightBehavior& enemy = obstacle(f, c.enemyAt);
    if (c.battleEnded) BattleManager::sceneState = BattleState::BATTLE_END;
    const plat::Vector3 forward = ship.transform().forward();
    f.rig.harness().fixedSteps(1);
    EXPECT_FLOAT_EQ(enemy.GetFightable()->CurrentLife(), 1000.0f - c.enemyDamage);
    EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f * c.lifeShare - c.ownDamage);
    plat::Quaternion rotation = ship.transform().rotation();
    // With the contact straight ahead there is no axis to turn around; normalizing a zero axis
    // could put NaN into the rotation, and it would stay there.
    EXPECT_TRUE(std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
                std::isfinite(rotation.w));
    float turn = plat::Vector3::Angle(forward, ship.transform().forward());
    EXPECT_NEAR(turn, c.turned ? 45.0f : 0.0f, 1e-2f);
    if (c.turned) {
      // Away from the other ship, and the pilot's targets follow the new nose.
      EXPECT_LT(ship.transform().forward().x, 0.0f);
      plat::Vector3 e = ship.transform().eulerAngles();
      // Euler angles can name one heading by values a full turn apart, so they are normalized
      // before being compared with the targets.
      EXPECT_NEAR(ship.ManualState().targetYaw, drive_angles::Normalize(e.y), 1e-3f);
      EXPECT_NEAR(ship.ManualState().targetPitch, drive_angles::Normalize(e.x), 1e-3f);
    }
    // The state is static and would otherwise carry the ended battle into the next case.
    BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  }
}

TEST(DriveShip, OutsideManualAndAgainstIgnoredObjectsThereIsNoCollision) {
  // One case for each reason to ignore a touch: the flagship is not in Manual, the other object is
  // on layer 2, it is a ship of 1 ton, or it has no unit component.
  enum class Kind { InAuto, IgnoreRaycastLayer, OneTonShip, NoUnit };
  for (Kind kind : {Kind::InAuto, Kind::IgnoreRaycastLayer, Kind::OneTonShip, Kind::NoUnit}) {
    SCOPED_TRACE(int(kind));
    FlagshipRig f;
    DriveShip& ship = f.Spawn({0, 0, 0});
    ship.SwitchDriveState(kind == Kind::InAuto ? Mode::Auto : Mode::Manual);
    if (kind == Kind::NoUnit) {
      auto& rock = f.engine().CreateObject("rock");
      rock.transform().setPosition({1.2f, 0, 1.0f});
      rock.AddComponent<plat::phys::BoxCollider>();
    } else if (kind == Kind::OneTonShip) {
      // A ship started away, its box made solid, then moved onto the flagship.
      FightBehavior& small = f.Enemy("small", {20, 0, 0});
      static_cast<Ship*>(small.GetFightable())->tons = 1;
      // This step lets the ship start while it is out of reach. Its start makes the box a trigger,
      // so making the box solid any earlier would be undone.
      f.rig.harness().fixedSteps(1);
      small.boxCollider()->setIsTrigger(false);
      small.transform().setPosition({1.2f, 0, 1.0f});
    } else {
      FightBehavior& enemy = obstacle(f, {1.2f, 0, 1.0f});
      if (kind == Kind::IgnoreRaycastLayer) enemy.gameObject().setLayer(2);
    }
    f.rig.harness().fixedSteps(1);
    EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1000.0f);
  }
}

TEST(DriveShip, TheDamageLookFollowsTheLifeRatioAndTheBrokenHullIsSetOnlyWhenPhase3IsNew) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  f.rig.Steps(1);
  plat::GameObject* hull = ship.gameObject().FindChild("Flagships_1/hull");
  ASSERT_NE(hull, nullptr);
  std::shared_ptr<plat::Material> material = hull->GetComponent<plat::SkinnedMeshRenderer>()->material();
  // Reads the effect object itself, so the checks see what is playing and not just the phase name
  // the ship keeps.
  auto playing = [&ship](const char* phase) {
    plat::GameObject* object = ship.gameObject().FindChild(std::string("ship_bone_01/broken_effect/") + phase);
    return object->GetComponent<plat::ParticleSystem>()->isPlaying();
  };
  struct Step {
    float life;
    const char* phase;
    bool hullSet;
  };
  // The limits belong to the worse phase: of 1000 life, 700 is phase1 and 701 would not be, 400 is
  // phase2 and 100 is phase3. Going from 100 to 50 stays in phase3 and leaves the hull alone;
  // after a repair to 500, the drop to 90 enters it anew and sets the broken hull again.
  for (const Step& step : {Step{710, "", false}, Step{700, "phase1", false}, Step{401, "phase1", false},
                           Step{400, "phase2", false}, Step{101, "phase2", false}, Step{100, "phase3", true},
                           Step{50, "phase3", false}, Step{500, "phase1", false}, Step{90, "phase3", true}}) {
    SCOPED_TRACE(step.life);
    // Puts a marker in the texture before each change, so a write by the ship shows even if it had
    // set the same broken texture earlier.
    material->SetTexture("_MainTex", "hull");
    Messenger::Broadcast(EGameEvent::E_ShipHpChange, step.life, ship.ship());
    EXPECT_EQ(ship.CurrentBrokenPhase(), step.phase);
    EXPECT_EQ(material->GetTexture("_MainTex"), step.hullSet ? ship.BrokenTexture : std::string("hull"));
    for (const char* phase : {"phase1", "phase2", "phase3"}) {
      EXPECT_EQ(playing(phase), std::string(phase) == step.phase) << phase;
    }
  }
  // Another ship's change, or none, is not the flagship's.
  Ship other;
  // 900 of 1000 would clear the broken look, so a ship that took this message for its own would
  // leave phase3.
  other.life = 1000.0f;
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 900.0f, &other);
  Messenger::Broadcast(EGameEvent::E_ShipHpChange, 900.0f, static_cast<Ship*>(nullptr));
  EXPECT_EQ(ship.CurrentBrokenPhase(), "phase3");
}

TEST(DriveShip, DeathIsReportedOnceLeavesTheBattleAndUndrivesAgainAfterTheFade) {
  FlagshipRig f;
  testing_support::RequestRecorder requests;
  requests.install();
  // Set to true first, so that the check after the death shows the flag being cleared.
  BattleSceneBehaviour::IsDriveShipUseable = true;
  DriveShip& ship = f.Spawn();
  FightBehavior& enemy = f.Enemy("enemy", {0, 0, 20});
  ship.SwitchDriveState(Mode::Manual);
  int undrive = 0;
  int refresh = 0;
  Messenger::Subscription a(Messenger::AddListener(EGameEvent::E_UndriveShip, Listener<>(&undrive, "u", [&] { ++undrive; })));
  Messenger::Subscription b(
      Messenger::AddListener(EGameEvent::E_RefreshDriveShipUseable, Listener<>(&refresh, "r", [&] { ++refresh; })));
  // 5000 is well above the full life of 1000, so one hit kills.
  f.rig.Hit(ship, 5000.0f, &enemy);
  EXPECT_EQ(ship.Mode(), Mode::Dead);
  EXPECT_FALSE(ship.gameObject().activeSelf());
  EXPECT_FALSE(BattleSceneBehaviour::IsDriveShipUseable);
  EXPECT_EQ(std::count_if(BattleSceneBehaviour::Attackers.begin(), BattleSceneBehaviour::Attackers.end(),
                          [&ship](const auto& unit) { return unit.get() == &ship; }),
            0);
  EXPECT_EQ(requests.count(3006, 12), 1u);
  EXPECT_TRUE(requests.last(3006, 12)->body.empty());
  EXPECT_EQ(refresh, 1);
  EXPECT_EQ(undrive, 1);
  // A second call on a dead ship must do nothing, or the death would be reported twice.
  ship.DieHandler();
  EXPECT_EQ(requests.count(3006, 12), 1u);
  f.rig.harness().advance(1.9f);
  EXPECT_EQ(undrive, 1);
  f.rig.harness().advance(0.2f);
  // The second message comes about 2 s after the death, between 1.9 and 2.1. The count is 2 and
  // not 3, so the repeated DieHandler call started no second fade. The ship's object is already
  // inactive, so the wait must not depend on it being active.
  EXPECT_EQ(undrive, 2);
}

TEST(DriveShip, ADeathInAReplayChangesNothingAndReportsNothing) {
  FlagshipRig f;
  testing_support::RequestRecorder requests;
  requests.install();
  DriveShip& ship = f.Spawn();
  ship.SwitchDriveState(Mode::Manual);
  BattleSceneBehaviour::inReplayMode = true;
  // Life is set to 0 and the handler called directly, so only the replay flag stands between the
  // ship and its death.
  ship.record->setCurrentLife(0.0f);
  ship.DieHandler();
  // Cleared before the checks, as the flag is static and would put later tests into replay mode.
  BattleSceneBehaviour::inReplayMode = false;
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_TRUE(ship.gameObject().activeSelf());
  EXPECT_EQ(requests.count(3006, 12), 0u);
}

}  // namespace
