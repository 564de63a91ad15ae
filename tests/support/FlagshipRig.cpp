/*
 * Prepares a battle in which flagships are built from hand-made records instead of table rows. The
 * constructor installs the test package for the process, registers the flagship components and
 * templates, adds the battle centre and main camera, and only then starts the rig. Spawn adds an
 * attacking flagship and Enemy a defending unit, while a process-wide launch hook counts the
 * shots. The destructor clears that hook and the process services.
 */
#include "tests/support/FlagshipRig.h"

#include "battle/flagship/FlagshipComponents.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/boot/ProcessServices.h"
#include "platform/render/Camera.h"
#include "platform/res/Package.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"

namespace testing_support {

namespace {

std::shared_ptr<Weapon> weaponRow(std::int16_t sid, std::int32_t attackType, float attackcd, float mpCost) {
  auto weapon = std::make_shared<Weapon>();
  weapon->sid = sid;
  weapon->attackType = attackType;
  weapon->attackcd = attackcd;
  weapon->mpCost = mpCost;
  weapon->originAttack = 10.0f;
  weapon->shutCount = 1;
  return weapon;
}

}  // namespace

FlagshipRig::FlagshipRig() {
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  setProcessServices(std::move(services));
  RegisterFlagshipComponents();
  rig.AddTemplates([](std::string_view path) { return LoadTemplateFromPackage(path); });
  auto& point = engine().CreateObject("colonizeshipPoint");
  centre = point;
  BattleSceneBehaviour::current->colonizeshipPoint = point;
  auto& eye = engine().CreateObject("MainCamera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0, 0, -40});
  eye.AddComponent<plat::Camera>();
  camera = eye;
  // Counts by attack type: two cannon launches make shots[Weapon::CANNON] 2, and a launch without
  // a weapon is not counted. The hook holds `this`, so it must not outlive the rig.
  WeaponBehaviour::launch = [this](const AmmoLaunch& shot) {
    if (shot.weapon) ++shots[shot.weapon->attackType];
  };
  rig.Start();
}

FlagshipRig::~FlagshipRig() {
  WeaponBehaviour::launch = nullptr;
  setProcessServices({});
}

DriveShip& FlagshipRig::Spawn(const plat::Vector3& position, const plat::Vector3& euler, const FlagshipSetup& setup) {
  plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance("flagship_04");
  if (!object) throw std::runtime_error("no flagship template");
  object->setName("DriveShip");
  object->transform().setPosition(position);
  object->transform().setEulerAngles(euler);
  auto* ship = object->GetComponent<DriveShip>();
  auto record = std::make_shared<::Ship>();
  record->kind = ::Ship::KIND_FLAG;
  record->armorArgs = {1.0f, 1.0f, 1.0f};
  record->life = setup.life;
  record->energy = setup.energy;
  record->mpReload = setup.mpReload;
  record->speed = setup.speed;
  record->lockSpeed = setup.lockSpeed;
  record->StarShipAmmoAmountString = setup.missiles;
  // The slots in order are cannon, cannon, laser, missile, missile. Only the cannons take
  // setup.mpCost; the others cost 0. The weapons are set directly, so no weapon table has to be
  // installed.
  record->weapons = {weaponRow(1, Weapon::CANNON, 0.5f, setup.mpCost), weaponRow(2, Weapon::CANNON, 0.5f, setup.mpCost),
                     weaponRow(3, Weapon::LASER, 1.0f, 0.0f), weaponRow(4, Weapon::MISSILE, 2.0f, 0.0f),
                     weaponRow(5, Weapon::MISSILE, 2.0f, 0.0f)};
  // Set apart from `energy`, so a test can start the ship with a charge that differs from that
  // value.
  record->CurrentEnergy(setup.startEnergy);
  // The record is complete by now, and both it and the cockpit are handed over before BattleInit
  // runs.
  ship->record = record;
  ship->SetCockpit(cockpit);
  ship->BattleInit();
  ship->setBattleCamp(BattleCamp::Attacker);
  object->setTag("0");
  // Entered by hand in the battle's shared list of attackers, since this ship is not made through
  // rig.Ship as the enemies are.
  BattleSceneBehaviour::Attackers.emplace_back(*ship);
  return *ship;
}

FightBehavior& FlagshipRig::Enemy(const std::string& name, const plat::Vector3& position) {
  UnitSetup setup;
  setup.position = position;
  setup.box = {1.0f, 1.0f, 1.0f};
  FightBehavior& enemy = rig.Ship(name, BattleCamp::Defender, setup);
  // Moves the finished unit to the layer kLockLayer names; other units made through rig.Ship do
  // not get this step.
  enemy.gameObject().setLayer(kLockLayer);
  return enemy;
}

plat::GameObject& FlagshipRig::Sight(const plat::Vector3& position) {
  auto& mark = engine().CreateObject("sight");
  mark.transform().setPosition(position);
  // The cockpit holds one sight: a second call points it at the new mark, and the earlier object
  // is not destroyed here.
  cockpit->sight = mark;
  return mark;
}

plat::Vector3 FlagshipRig::ScreenPoint(const plat::Vector3& world) const {
  plat::Vector3 screen = camera->GetComponent<plat::Camera>()->WorldToScreenPoint(world);
  // Drops the third component, so results can be compared as plain screen positions whatever the
  // point's distance from the camera.
  screen.z = 0.0f;
  return screen;
}

}  // namespace testing_support
