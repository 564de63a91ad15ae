/*
 * Builds the battle screen on top of a FlagshipRig that is already running. The constructor
 * installs the tables, the star hook and the orbit camera for the whole process, then puts the
 * screen together while inactive, and activates and shows it last. Open and Close drive the panel
 * through broadcast events, each followed by one step. The destructor clears the process-wide
 * state, so stages must follow one another and not overlap.
 */
#include "tests/support/FlagshipPanelStage.h"

#include <stdexcept>

#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "tests/support/FixedOrbitCamera.h"
#include "tests/support/PackageTemplates.h"

namespace testing_support {

namespace {

// Empty on purpose: it only gives the timer service's routine an object to run on.
class StageTimerScan : public plat::Behaviour {};

// The battle's orbit camera as the panel sees it: a fixed point behind the centre.
class StageOrbitCamera : public FixedOrbitCamera {
 public:
  plat::Vector3 position() const override { return {0.0f, 0.0f, -10.0f}; }
};

std::shared_ptr<Weapon> stageWeaponRow(std::int16_t sid, std::int32_t attackType, float mpCost) {
  auto weapon = std::make_shared<Weapon>();
  weapon->sid = sid;
  weapon->attackType = attackType;
  // Missiles get the longer attackcd, 2.0 against 0.5 for the cannons and the laser.
  weapon->attackcd = attackType == Weapon::MISSILE ? 2.0f : 0.5f;
  weapon->mpCost = mpCost;
  weapon->originAttack = 10.0f;
  weapon->shutCount = 1;
  return weapon;
}

void installStageTables() {
  // Empty settings and an empty reader: the rows this stage needs are added by hand below.
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (const auto& weapon : {stageWeaponRow(1, Weapon::CANNON, 10.0f), stageWeaponRow(2, Weapon::CANNON, 10.0f),
                             stageWeaponRow(3, Weapon::LASER, 0.0f), stageWeaponRow(4, Weapon::MISSILE, 0.0f),
                             stageWeaponRow(5, Weapon::MISSILE, 0.0f)}) {
    tables->weaponSample.Add(weapon);
  }
  // The link from the star to its flagship: the hook answers 7, and star row 7 names ship row 900.
  auto star = std::make_shared<FieldStar>();
  star->sid = FlagshipPanelStage::kStar;
  star->starShipID = FlagshipPanelStage::kFlagshipRow;
  tables->fieldStarSample.Add(star);
  // The row's weapons are looked up in the installed tables when it is added.
  SampleFactoryComponent::setTables(tables);
  auto row = std::make_shared<Ship>();
  row->sid = FlagshipPanelStage::kFlagshipRow;
  row->kind = Ship::KIND_FLAG;
  row->life = 500.0f;
  row->energy = 100.0f;
  row->mpReload = 2.0f;
  row->speed = 8.0f;
  row->weapon = "1,2,3,4,5";  // the template's slots: cannon, cannon, laser, missile, missile
  row->StarShipAmmoAmountString = "4,3";
  tables->shipSample.Add(row);
}

}  // namespace

FlagshipPanelStage::FlagshipPanelStage() {
  DriveShipPanel2::Register();
  installStageTables();
  // Reads the member at each call, so a test can change starSid while the stage runs. It holds
  // `this`, so the destructor has to clear it.
  battleSessionHooks().currentStarSid = [this] { return starSid; };
  BattleOrbitCamera::Install(std::make_shared<StageOrbitCamera>());

  plat::Engine& e = engine();
  e.CreateObject("Boot").AddComponent<StageTimerScan>().StartRoutine("timer", TimeEventManager::Instance().timer());

  plat::GameObject& screen = e.CreateObject("Battle", &ui.root());
  screen.setLayer(8);
  // Kept inactive until the display, the panel and the view are in place, so the tree comes alive
  // as a whole.
  screen.SetActive(false);
  screen.AddComponent<plat::ui::DataContext>();
  plat::GameObject& layout = e.CreateObject("Layout", &screen);
  plat::GameObject& displayObject = e.CreateObject("Battle", &layout);
  displayObject.AddComponent<plat::ui::DataContext>();
  display = displayObject.AddComponent<BareBattlePanel>();
  const auto piloting = PackageSubTemplate("Battle", "Layout/DrivePanel");
  if (!piloting) throw std::runtime_error("no piloting panel template");
  plat::Ref<plat::GameObject> panelObject(piloting->Instantiate(e, &layout));
  view = screen.AddComponent<BattleScreen_View>();
  screen.SetActive(true);
  panel = *panelObject->GetComponent<DriveShipPanel2>();
  view->show({});
  view->ShowBattlePanel();
}

// The body runs before the members are destroyed, so the hook that holds `this` and the other
// shared services are cleared while the rig and the UI still exist.
FlagshipPanelStage::~FlagshipPanelStage() {
  TimeEventManager::Instance().Release();
  BattleOrbitCamera::Install(nullptr);
  battleSessionHooks().currentStarSid = {};
  SampleFactoryComponent::setTables(nullptr);
  Player::player.reset();
  BattleManager::ResetDriveShipGuide(false);
}

void FlagshipPanelStage::Open() {
  // With no display, or one without its context, the model and flag are left alone and only the
  // event is sent.
  if (BareBattlePanel* shown = display.get(); shown && shown->context) {
    shown->context->UIState(false);
    shown->driveShippanel = true;
  }
  Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI);
  rig.Steps(1);
}

void FlagshipPanelStage::Close() {
  Messenger::Broadcast(EGameEvent::E_UndriveShip);
  rig.Steps(1);
}

void FlagshipPanelStage::LandJumpIn() {
  // The null test lets the stepping begin before the panel has its ship; the ship must also have
  // reached Manual mode, not merely exist. Call Open first, since that sends the event that asks
  // for piloting.
  rig.StepsUntil([this] { return panel->driveShip && panel->driveShip->Mode() == DriveShip::DriveMode::Manual; }, 500);
}

}  // namespace testing_support
