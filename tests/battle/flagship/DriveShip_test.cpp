#include "battle/flagship/DriveShip.h"

#include <gtest/gtest.h>

#include "battle/flagship/DriveShipSpawn.h"
#include "battle/flagship/pilot/DriveShipStates.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/boot/CommonSetting.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "tests/battle/flagship/FlagshipRig.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using flagship_tests::FlagshipRig;
using flagship_tests::FlagshipSetup;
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
  record->kind = Ship::KIND_NORMAL;
  EXPECT_FALSE(drive.IsFlagship());

  // Without a camera: the flagship's own forward ray.
  plat::Ray own = drive.GetSightRay();
  EXPECT_EQ(own.origin, (plat::Vector3{1, 0, 0}));
  EXPECT_EQ(own.direction, plat::Vector3::forward);

  auto& cameraObject = engine.CreateObject("camera");
  cameraObject.setTag("MainCamera");
  cameraObject.AddComponent<plat::Camera>();
  auto& mark = engine.CreateObject("sight");
  mark.transform().setPosition({2, 1, 20});
  drive.sightMark = mark;
  plat::Ray sight = drive.GetSightRay();
  plat::Vector3 toMark = (mark.transform().position() - sight.origin).normalized();
  EXPECT_NEAR(plat::Vector3::Dot(toMark, sight.direction), 1.0f, 1e-4f);
}

TEST(DriveShip, TheTemplateGivesTheListsTheMissilesAndFullLifeWithTheOwnAiOff) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  EXPECT_FALSE(ship.m_ownAI);
  EXPECT_EQ(ship.GetCannonWeaponList().size(), 2u);
  EXPECT_EQ(ship.GetMissileWeaponList().size(), 2u);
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
  EXPECT_EQ(f.cockpit->uiStates, (std::vector<bool>{false}));
  ship.SwitchDriveState(Mode::Manual);
  EXPECT_EQ(f.cockpit->uiStates, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ship.CanBeFind());
  EXPECT_TRUE(f.cockpit->stickArea);
  EXPECT_EQ(f.cockpit->stick.onJoystickMoved.size(), 1u);
  ship.SwitchDriveState(Mode::Manual);
  EXPECT_EQ(f.cockpit->stick.onJoystickMoved.size(), 1u);
  ship.SwitchDriveState(Mode::Auto);
  EXPECT_FALSE(ship.CanBeFind());
  EXPECT_FALSE(f.cockpit->stickArea);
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
  f.rig.Steps(149);
  EXPECT_EQ(ship.Mode(), Mode::JumpIn);
  EXPECT_EQ(entered, 0);
  f.rig.Steps(1);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
  EXPECT_EQ(entered, 1);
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
  BattleSceneBehaviour::PauseTime(true);
  f.rig.harness().advance(0.1f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 4.0f);
  f.rig.harness().advance(0.3f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 9.0f);  // 8, then 10 clamped to 9
  f.rig.harness().advance(0.5f);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 9.0f);
  BattleSceneBehaviour::PauseTime(false);
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 6, 8, 9}));
}

TEST(DriveShip, OneSalvoOfEveryCannonCostsOneMpCostAndNeedsThatMuchEnergy) {
  FlagshipRig f;
  FlagshipSetup setup;
  setup.mpCost = 10.0f;
  setup.mpReload = 0.0f;
  setup.startEnergy = 10.0f;
  DriveShip& ship = f.Spawn({0, 0, -30}, {}, setup);
  f.rig.Steps(1);  // the weapons' first fire checks: no cooldown left
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
  EXPECT_FLOAT_EQ(ship.CurrentEnergy(), 0.0f);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::CANNON], 2);
  EXPECT_EQ(f.shots[Weapon::LASER], 0);
  // Not enough energy: nothing fires, nothing is taken.
  f.rig.Steps(50);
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
  for (int index : {0, 3, -1}) Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, index);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 0);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 2);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 1);
  EXPECT_EQ(f.cockpit->missileAmounts[2], 0);
  f.rig.Steps(200);  // well past the cooldown
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 2);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 1);
  // A second press before the shot has left, and one in the step right after it, use no
  // missile: the launcher is not ready for either.
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  f.rig.Steps(1);
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, 1);
  f.rig.Steps(1);
  EXPECT_EQ(f.shots[Weapon::MISSILE], 2);
  EXPECT_EQ(ship.MissilesLeft(), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(f.cockpit->missileAmounts[1], 1);
}

TEST(DriveShip, TheFirstClipsEndEventHandsBackToThePilotFromAnyMode) {
  FlagshipRig f;
  DriveShip& ship = f.Spawn();
  ship.SwitchDriveState(Mode::Auto);
  auto* animator = ship.gameObject().GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->Play("TurnRound");
  animator->Update(0.0f);
  animator->Update(3.9f);
  EXPECT_EQ(ship.Mode(), Mode::Auto);
  animator->Update(0.2f);
  EXPECT_EQ(ship.Mode(), Mode::Manual);
}

TEST(DriveShipSpawn, TheStarsShipRowFliesInFrom80UnitsBehindTheCameraAndAMissingRowMakesNothing) {
  FlagshipRig f;
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto star = std::make_shared<FieldStar>();
  star->sid = 7;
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
    EXPECT_EQ(drive_ship_spawn::SpawnDriveShip(3, {0, 0, -10}, f.cockpit), nullptr);
    EXPECT_EQ(drive_ship_spawn::SpawnDriveShip(8, {0, 0, -10}, f.cockpit), nullptr);
    EXPECT_TRUE(log.contains("no star row 3"));
    EXPECT_TRUE(log.contains("names no ship row 901"));
  }
  std::size_t attackers = BattleSceneBehaviour::Attackers.size();
  DriveShip* ship = drive_ship_spawn::SpawnDriveShip(7, {0, 0, -10}, f.cockpit);
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->gameObject().name(), "DriveShip");
  EXPECT_EQ(ship->gameObject().tag(), "0");
  EXPECT_EQ(ship->Mode(), Mode::JumpIn);
  EXPECT_EQ(ship->battleCamp(), BattleCamp::Attacker);
  EXPECT_NE(ship->ship(), row.get());  // a copy of the row
  EXPECT_FLOAT_EQ(ship->record->CurrentLife(), 500.0f);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), attackers + 1);
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*ship));
  plat::Vector3 p = ship->transform().position();
  EXPECT_NEAR(p.z, -90.0f, 1e-3f);
  EXPECT_NEAR(plat::Vector3::Dot(ship->transform().forward(), plat::Vector3::forward), 1.0f, 1e-5f);
}

}  // namespace
