/*
 * Opens and closes piloting: showing the panel spawns a flagship or takes back the one it has,
 * gives the camera to the chase view and fills bars, buttons and countdown. Hiding undoes this and
 * leaves a ship that is not dead flying on Auto. The model holds the bound properties and commands
 * and listens to messages only between show and hide, while PanelCockpit is the ship's way back to
 * the panel. The reset of targets outlasts the hide and waits for a physics step.
 */
#include "battle/flagship/panel/DriveShipPanel2.h"

#include <cmath>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/DriveShipFill.h"
#include "battle/flagship/DriveShipSpawn.h"
#include "battle/flagship/controls/DriveShipCameraFollow.h"
#include "battle/flagship/controls/DriveShipSliderArea.h"
#include "battle/flagship/controls/FlagshipControls.h"
#include "battle/flagship/controls/Joystick.h"
#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/EGameEvent.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/gesture/Recognizers.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"

namespace {

bool playerHasMission(std::int16_t sid) { return Player::player && Player::player->ContainsMission(sid); }

template <class T>
plat::Ref<T> componentAt(plat::GameObject& root, std::string_view path) {
  // A missing child and a missing component both give an empty Ref, which is why the members
  // filled by this are tested before use.
  plat::GameObject* object = root.FindChild(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  return found ? plat::Ref<T>(found) : plat::Ref<T>();
}

// The panel's side of piloting as the flagship sees it; holds the panel weakly.
class PanelCockpit : public DriveShipCockpit {
 public:
  // Each call fetches the panel from the Ref again, so the ship may hold the cockpit longer than
  // the panel lives; the calls then do nothing or give a neutral answer.
  explicit PanelCockpit(plat::Ref<DriveShipPanel2> panel) : panel_(std::move(panel)) {}

  void SetUIState(bool shown) override {
    if (DriveShipPanel2* panel = panel_.get(); panel && panel->GetModel()) panel->GetModel()->UIState(shown);
  }
  void SetMissileAmount(std::int32_t index, std::int32_t count) override {
    DriveShipPanel2* panel = panel_.get();
    if (!panel || !panel->GetModel()) return;
    // Indices outside 1 to 3 have no property and are dropped here.
    if (auto* property = panel->GetModel()->MissileAmount(index)) property->set(count);
  }
  void SetBtnTurnRoundVisible(bool visible) override {
    if (DriveShipPanel2* panel = panel_.get()) panel->SetBtnTurnRoundVisible(visible);
  }
  float BoostSpeed() const override {
    DriveShipPanel2* panel = panel_.get();
    return panel && panel->SliderArea ? panel->SliderArea->Speed() : 0.0f;
  }
  plat::GameObject* Sight() override {
    DriveShipPanel2* panel = panel_.get();
    return panel && panel->Sight ? &panel->Sight->gameObject() : nullptr;
  }
  DriveShipStickEvents* Stick() override {
    DriveShipPanel2* panel = panel_.get();
    return panel ? panel->joystick.get() : nullptr;
  }
  void SetStickAreaEnabled(bool enabled) override {
    DriveShipPanel2* panel = panel_.get();
    if (panel && panel->joystickArea) panel->joystickArea->setEnabled(enabled);
  }
  DriveShipLock& Locks() override {
    // The flagship asks only while its panel is alive; a spare set serves otherwise.
    DriveShipPanel2* panel = panel_.get();
    return panel ? panel->Locks() : spare_;
  }

 private:
  plat::Ref<DriveShipPanel2> panel_;
  // Locks returns a reference and so cannot answer with null as Sight and Stick do; this gives it
  // something to return.
  DriveShipLock spare_;
};

}  // namespace

// --- Model ---------------------------------------------------------------------------

DriveShipPanel2_Model::DriveShipPanel2_Model(plat::Ref<DriveShipPanel2> view) : m_View(std::move(view)) {
  // The strings are the keys for binding, separate from the member names, so renaming a member
  // does not change them but editing a string does.
  registerProperty("ShowGuideMove", ShowGuideMoveProperty);
  registerProperty("IsShowBtnTurnRound", IsShowBtnTurnRoundProperty);
  registerProperty("Missile1Amount", Missile1AmountProperty);
  registerProperty("Missile2Amount", Missile2AmountProperty);
  registerProperty("Missile3Amount", Missile3AmountProperty);
  registerProperty("TimeCountdownTxt", TimeCountdownTxtProperty);
  registerCommand("OnBtnTurnRoundClick", [this] { OnBtnTurnRoundClick(); });
  registerCommand("CloseDriveShip", [this] { CloseDriveShip(); });
  registerCommand("OnClickGuideMoveMask", [this] { OnClickGuideMoveMask(); });
}

plat::bind::Property<std::int32_t>* DriveShipPanel2_Model::MissileAmount(std::int32_t index) {
  // Counts from 1, like MissileWeaponIndex on the buttons. Callers must test for null.
  switch (index) {
    case 1: return &Missile1AmountProperty;
    case 2: return &Missile2AmountProperty;
    case 3: return &Missile3AmountProperty;
    default: return nullptr;
  }
}

void DriveShipPanel2_Model::OnBtnTurnRoundClick() {
  if (m_View && m_View->driveShip) m_View->driveShip->SwitchDriveState(DriveShip::DriveMode::TurnRound);
}

void DriveShipPanel2_Model::CloseDriveShip() {
  // Comes before the broadcast, so whatever the reset changes is in place when the event goes out.
  if (playerHasMission(kPilotGuideMission)) BattleManager::ResetDriveShipGuide(true);
  Messenger::Broadcast(EGameEvent::E_UndriveShip);
}

void DriveShipPanel2_Model::OnClickGuideMoveMask() {
  ShowGuideMoveProperty.set(false);
  // Ends the pause that the delayed guide step in WhenSpeedUp_DriveShip began.
  BattleSceneBehaviour::PauseTime(false);
  Messenger::Broadcast(EGameEvent::E_WhenOnclickMoveGuide);
}

void DriveShipPanel2_Model::OnHpChange(float current, Ship* ship) {
  // The event can concern another ship, so the record's address decides: only a change to the
  // piloted ship's own record reaches the bar.
  if (!m_View || !m_View->driveShip || !ship || m_View->driveShip->ship() != ship) return;
  m_View->SetHpFill(current, ship->life);
}

void DriveShipPanel2_Model::OnEnergyChange(float current, float capacity) {
  // This event carries no ship to compare, so its values are shown as they come.
  if (m_View) m_View->SetEnergyFill(current, capacity);
}

void DriveShipPanel2_Model::WhenSpeedUp_DriveShip() {
  if (BattleManager::driveShipguide1) return;
  // Set before the timer starts, so a second boost during the delay does not queue the guide
  // twice.
  BattleManager::driveShipguide1 = true;
  // The model lives as long as its panel; the panel's Ref tells whether it still does.
  const plat::Ref<DriveShipPanel2> view = m_View;
  TimeEventManager::Instance().DelyAction(kGuideMoveDelaySeconds, [view] {
    // Things may have changed during the delay: the panel can be gone, or the second guide step
    // already marked as done. Time must not be paused then, since the mask that ends the pause
    // would not be shown.
    if (!view || !view->GetModel() || BattleManager::driveShipguide2) return;
    view->GetModel()->ShowGuideMoveProperty.set(true);
    BattleSceneBehaviour::PauseTime(true);
  });
}

void DriveShipPanel2_Model::AddListener() {
  // Clearing first keeps a repeated show from subscribing each handler twice.
  RemoveListener();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_ShipHpChange, this, &DriveShipPanel2_Model::OnHpChange));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_flagShipMpChange, this, &DriveShipPanel2_Model::OnEnergyChange));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_WhenSpeedUp_DriveShip, this, &DriveShipPanel2_Model::WhenSpeedUp_DriveShip));
}

// The subscriptions live in the stored handles, so dropping them ends the listening; with none
// stored this does nothing.
void DriveShipPanel2_Model::RemoveListener() { listeners_.clear(); }

// --- View ----------------------------------------------------------------------------

void DriveShipPanel2::Awake() {
  plat::GameObject& root = gameObject();
  joystick = componentAt<JoystickBehaviour>(root, "JoystickArea/Joystick");
  joystickArea = componentAt<JoystickAreaBehaviour>(root, "JoystickArea");
  Sight = componentAt<plat::ui::Sprite>(root, "Sight");
  SliderArea = componentAt<DriveShipSliderArea>(root, "SliderArea");
  BtnCannonFire = componentAt<plat::ui::Sprite>(root, "BtnCannonFire");
  HpBar = componentAt<plat::ui::Sprite>(root, "Center/HpBar");
  EnergyBar = componentAt<plat::ui::Sprite>(root, "Center/EnergyBar");
  // The panel owns the model and the cockpit, and both refer back through a Ref, so neither keeps
  // the panel alive. They must exist before initContext and before the first show.
  m_Model = std::make_shared<DriveShipPanel2_Model>(plat::Ref<DriveShipPanel2>(this));
  cockpit_ = std::make_shared<PanelCockpit>(plat::Ref<DriveShipPanel2>(this));
  initContext(m_Model);
}

void DriveShipPanel2::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  // Subscribed before the spawn, which is why the failure path below has to unsubscribe again.
  m_Model->AddListener();
  m_Model->ShowGuideMoveProperty.set(false);
  if (!driveShip) {
    if (!createDriveShip()) {
      // No flagship for this star: the panel stays closed (the spawn has raised
      // E_UndriveShip, which brings the battle panel back).
      m_Model->RemoveListener();
      m_Model->UIState(false);
      return;
    }
  } else {
    // A ship left from an earlier piloting gets the cockpit again and goes straight to Manual. A
    // new one received it during the spawn and begins with the jump-in.
    driveShip->SetCockpit(cockpit_);
    driveShip->SwitchDriveState(DriveShip::DriveMode::Manual);
  }
  DriveShip& ship = *driveShip;
  if (Sight) Sight->gameObject().transform().setLocalPosition(plat::Vector3());
  takeCamera(ship);
  locks_.Forget();
  SetupMissileButtons();
  BattleSceneBehaviour::FlagShip = plat::Ref<FightBehavior>(&ship);
  // The change events report only later changes, so both bars are filled once by hand.
  if (Ship* record = ship.ship()) SetHpFill(record->CurrentLife(), record->life);
  SetEnergyFill(ship.CurrentEnergy(), ship.EnergyCapacity());
  // Stopped by name first, so that showing the panel again restarts the countdown.
  StopRoutine("TimeCountdown");
  StartRoutine("TimeCountdown", TimeCountdownCoroutine());
}

bool DriveShipPanel2::createDriveShip() {
  const auto& currentStar = battleSessionHooks().currentStarSid;
  // An unset hook gives star 0, which goes through the same row lookup as other ids.
  const std::int32_t starSid = currentStar ? currentStar() : 0;
  BattleOrbitCamera* orbit = BattleOrbitCamera::main();
  // Without the orbit camera the ship is placed as if the camera stood at the origin.
  const plat::Vector3 cameraPosition = orbit ? orbit->position() : plat::Vector3();
  DriveShip* created = drive_ship_spawn::SpawnDriveShip(starSid, cameraPosition, cockpit_);
  if (!created) return false;
  driveShip = plat::Ref<DriveShip>(created);
  // The boost area needs the ship to find its looks, and it tells a new ship from the last by this
  // Ref.
  if (SliderArea) SliderArea->driveShip = driveShip;
  plat::Ref<plat::GameObject> effect = ResourcesLoader::rentObject(kEntranceEffect);
  // The effect is decoration: without it the ship still counts as created.
  if (!effect) return true;
  m_DriveShipJumpInEffectObject = effect;
  if (plat::Camera* camera = plat::Camera::main()) effect->SetParent(&camera->gameObject(), false);
  plat::Transform& place = effect->transform();
  // Set anew on each rent, since a rented object may carry the place of an earlier use. Under the
  // camera, zero offset means the camera's own position.
  place.setLocalPosition(plat::Vector3());
  place.setLocalRotation(plat::Quaternion::identity);
  place.setLocalScale(plat::Vector3(1.0f, 1.0f, 1.0f));
  for (plat::ParticleSystem* system : effect->GetComponentsInChildren<plat::ParticleSystem>()) system->Play(false);
  return true;
}

void DriveShipPanel2::takeCamera(DriveShip& ship) {
  // The orbit camera has to rest while the chase script moves the same camera.
  if (BattleOrbitCamera* orbit = BattleOrbitCamera::main()) orbit->Enabled(false);
  pausedGestures_.clear();
  for (plat::GestureRecognizer* recogniser : plat::Engine::current().FindObjectsOfType<plat::GestureRecognizer>()) {
    // Only recognisers that were on are remembered, so giveCameraBack does not switch on one that
    // was already off.
    if (!recogniser->enabled()) continue;
    recogniser->setEnabled(false);
    pausedGestures_.emplace_back(recogniser);
  }
  plat::Camera* camera = plat::Camera::main();
  // One follow script is enough; one already on the camera is kept with its target.
  if (!camera || camera->gameObject().GetComponent<DriveShipCameraFollow>()) return;
  camera->gameObject().AddComponent<DriveShipCameraFollow>().Target = plat::Ref<plat::GameObject>(&ship.gameObject());
}

void DriveShipPanel2::giveCameraBack() {
  if (BattleOrbitCamera* orbit = BattleOrbitCamera::main()) orbit->Enabled(true);
  for (const plat::Ref<plat::Behaviour>& recogniser : pausedGestures_) {
    // A recogniser destroyed during piloting leaves an empty Ref and is passed over.
    if (recogniser) recogniser->setEnabled(true);
  }
  pausedGestures_.clear();
  plat::Camera* camera = plat::Camera::main();
  DriveShipCameraFollow* follow = camera ? camera->gameObject().GetComponent<DriveShipCameraFollow>() : nullptr;
  if (follow) plat::Engine::current().Destroy(*follow);
}

void DriveShipPanel2::HideMySelf() {
  if (!CanHide()) return;
  m_Model->RemoveListener();
  // A dead ship stays in Dead; switching it to Auto would take it out of that state.
  if (driveShip && driveShip->Mode() != DriveShip::DriveMode::Dead) {
    driveShip->SwitchDriveState(DriveShip::DriveMode::Auto);
  }
  giveCameraBack();
  locks_.ClearLockTarget();
  // Given back under the name it was rented by. Clearing the Ref afterwards keeps a second hide
  // from returning it twice.
  if (m_DriveShipJumpInEffectObject) ResourcesLoader::returnObjectByName(kEntranceEffect, m_DriveShipJumpInEffectObject);
  m_DriveShipJumpInEffectObject = nullptr;
  StopRoutine("TimeCountdown");
  // Resetting the units' aims draws from the battle's generators: it waits for the step.
  if (!driveShip) return;
  // The ship is remembered apart from driveShip, with a flag of its own, because an empty Ref
  // alone could not tell a lost ship from no request.
  pendingReset_ = driveShip;
  resetPending_ = true;
}

void DriveShipPanel2::FixedUpdate() {
  // A pause only postpones the reset: the flag stays up until the first physics step that runs
  // unpaused.
  if (resetPending_ && !BattleSceneBehaviour::PauseTime()) raisePendingReset();
}

void DriveShipPanel2::raisePendingReset() {
  // Flag and Ref are cleared before the broadcast, so a handler that leads back here finds nothing
  // pending. If the ship was destroyed while waiting, the event goes out with a null unit.
  resetPending_ = false;
  FightBehavior* unit = pendingReset_.get();
  pendingReset_ = nullptr;
  Messenger::Broadcast(EGameEvent::E_ResetTarget, unit);
}

void DriveShipPanel2::OnDisable() {
  // Outside a running battle step (the battle screen went): nothing draws any more.
  if (resetPending_) raisePendingReset();
}

void DriveShipPanel2::OnDestroy() {
  // The model is missing when Awake has not run.
  if (m_Model) m_Model->RemoveListener();
}

void DriveShipPanel2::SetupMissileButtons() {
  const std::size_t launchers = driveShip ? driveShip->GetMissileWeaponList().size() : 0;
  // The search includes inactive buttons, because one hidden for an earlier ship may be needed
  // again.
  for (DrivePanel2MissileButton* button : gameObject().GetComponentsInChildren<DrivePanel2MissileButton>(true)) {
    // Turns the index from 1 into a slot from 0. With two launchers, indices 1 and 2 give slots 0
    // and 1, while index 3 gives slot 2 and its button is hidden. The 64-bit type lets even the
    // lowest index be reduced by 1 without overflow.
    const std::int64_t slot = std::int64_t(button->MissileWeaponIndex) - 1;
    if (slot < 0 || slot >= std::int64_t(launchers)) {
      button->gameObject().SetActive(false);
      continue;
    }
    button->gameObject().SetActive(true);
    button->weaponBehaviour = driveShip->GetMissileWeaponList()[std::size_t(slot)];
    const std::vector<std::int32_t>& left = driveShip->MissilesLeft();
    auto* property = m_Model->MissileAmount(button->MissileWeaponIndex);
    // The list of missiles left may be shorter than the launcher list; the amount shown then stays
    // as it was.
    if (property && std::size_t(slot) < left.size()) property->set(left[std::size_t(slot)]);
  }
}

void DriveShipPanel2::SetBtnTurnRoundVisible(bool visible) {
  m_Model->IsShowBtnTurnRoundProperty.set(visible);
  // Raised on each call that shows the button, even if it was visible before; hiding it raises
  // nothing.
  if (visible) Messenger::Broadcast(EGameEvent::E_WhenDriveShipCanTurnRound);
}

void DriveShipPanel2::SetHpFill(float current, float life) {
  if (HpBar) HpBar->setFillAmount(drive_ship_fill::Share(current, life));
}

void DriveShipPanel2::SetEnergyFill(float current, float capacity) {
  if (EnergyBar) EnergyBar->setFillAmount(drive_ship_fill::Share(current, capacity));
}

plat::Routine DriveShipPanel2::TimeCountdownCoroutine() {
  for (;;) {
    // Cuts the fraction off, so 59.9 s is shown as 59. The text is set before the first wait, so
    // it does not open a second late, and the loop runs until HideMySelf stops it.
    const auto seconds = static_cast<std::int32_t>(std::trunc(BattleManager::battleRemainTime));
    m_Model->TimeCountdownTxtProperty.set(Player::getRemainTime(seconds));
    co_await plat::WaitForSeconds{1.0f};
  }
}

void DriveShipPanel2::Register() {
  plat::ui::TemplateRegistry::Register<DriveShipPanel2>("DriveShipPanel2");
  // The panel's template contains these controls, so registering the panel brings them along.
  RegisterFlagshipControls();
}
