// The in-battle display's switches: the piloted flagship, auto-combat and its masks, the
// camera and the units' info labels, and the scene markers' event handlers.
#include <algorithm>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr float kControlsPilotFade = 2.0f;

// May be null, so callers test the result before using it.
BattleSceneBehaviour* controlsScene() { return BattleSceneBehaviour::current.get(); }

}  // namespace

// ---- piloted flagship ------------------------------------------------------------------

void BattlePanel_Model::RefreshDriveShipUseable() {
  // All three conditions must hold. E_WhenCanDriveShip goes out on every call that finds them
  // true, not just on the first, so its listeners must cope with repeats.
  const bool can =
      BattleManager::battleMode == BattleType::PVE && checkSendOver() && BattleSceneBehaviour::IsDriveShipUseable;
  CanJumpStarShipProperty.set(can);
  if (can) Messenger::Broadcast(EGameEvent::E_WhenCanDriveShip);
  // Both masks go down whatever the outcome above; Change_AutomaticState raises them again.
  ShowAutomaticMaskProperty.set(false);
  ShowShipsMaskProperty.set(false);
}

void BattlePanel_Model::OpenDriveShip() {
  if (!BattleSceneBehaviour::CheckCanJumpFlagShip()) return;
  // The event that opens the piloting display is handed to the fade as its callback and is not
  // sent directly from here.
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kControlsPilotFade, 0.0f,
                                              [] { Messenger::Broadcast(EGameEvent::E_OpenDriveShipUI); });
  UIState(false);
  DriveShipPanel(true);
}

// The battle screen's handler, registered first, has marked the display shown again.
void BattlePanel_Model::UndriveShip() {
  if (BattlePanel* view = m_view.get()) view->Start_refreshBattleClock();
}

// ---- auto-combat -----------------------------------------------------------------------

void BattlePanel_Model::AutomaticCombat() {
  AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get();
  if (!automatic) return;
  // The manager owns the switch. It is flipped there and read back each time, so the property set
  // at the end shows what the manager really holds.
  automatic->isAutomaticCombat(!automatic->isAutomaticCombat());
  if (automatic->isAutomaticCombat()) {
    // A fleet picked by hand is released while its button is still known, which resets its toggle
    // and colour. InitAutomatic only forgets the pointer and would leave the button looking
    // picked.
    if (lastSelected) {
      lastSelected->ToggleProperty.set(false);
      lastSelected->SetReadyBattle(false);
      lastSelected = nullptr;
    }
    // This comes before the state machine starts, so the selections are already cleared when its
    // first state begins.
    InitAutomatic();
    automatic->SetBegainStateId();
  } else {
    automatic->CurrentStateID(AutomaticCombatStateID::NullStateId);
  }
  IsAutomaticCombatProperty.set(automatic->isAutomaticCombat());
}

void BattlePanel_Model::InitAutomatic() {
  const auto fleets = Fleets.items();
  const auto weapons = ammos.items();
  const bool shipsLeft = std::any_of(fleets.begin(), fleets.end(),
                                     [](const auto& button) { return button && button->FleetCountProperty.get() > 0; });
  const bool ammoLeft = std::any_of(weapons.begin(), weapons.end(),
                                    [](const auto& button) { return button && button->CountProperty.get() > 0; });
  // With both rows used up nothing is touched. Fleet counts of 0 and 0 with one weapon at 2 still
  // go on; all zeros return here.
  if (!shipsLeft && !ammoLeft) return;
  if (BattleSceneBehaviour* scene = controlsScene()) scene->SetToNeedView(true);
  LastAmmoSelected(nullptr);
  lastSelected = nullptr;
  for (const auto& button : fleets) {
    // The setter also passes the change to the battle manager, so the formation leaves master mode
    // along with its button.
    if (button) button->IsMasterMode(false);
  }
}

void BattlePanel_Model::Change_AutomaticState(AutomaticCombatStateID id) {
  // Once checkSendOver holds, both masks go down whatever the state. Before that, any state raises
  // the ships mask, but only Battleship raises the automatic mask; other states leave that one as
  // it is.
  if (checkSendOver()) {
    ShowAutomaticMaskProperty.set(false);
    ShowShipsMaskProperty.set(false);
    return;
  }
  ShowShipsMaskProperty.set(true);
  if (id == AutomaticCombatStateID::Battleship) ShowAutomaticMaskProperty.set(true);
}

void BattlePanel_Model::AutomaticMaskTipsShip() { Corvane::UI::UITopManager::popWarning("AutomaticMask_Tips2"); }
void BattlePanel_Model::AutomaticMaskTipsAmmo() { Corvane::UI::UITopManager::popWarning("AutomaticMask_Tips1"); }

// ---- camera and labels -----------------------------------------------------------------

void BattlePanel_Model::UnLockCamera() {
  const BattleScreenHooks& hooks = battleScreenHooks();
  // The orbit lock is released even when there is no main camera to take new pitch limits.
  callHook(hooks.lockOrbit, false);
  if (BattleOrbitCamera* camera = BattleOrbitCamera::main()) {
    const float angle = CommonSetting::Tuning().摄像机角度;
    // The tuning value is half of the range: an angle of 30 would allow pitches from -30 to 30.
    camera->PitchLimits(-angle, angle);
  }
  callHook(hooks.autoOrbitView);
}

void BattlePanel_Model::Focus() {
  // The flag flips before the scene is looked up, so it changes even without a scene. The new
  // value then picks the view: true looks at the attacker, false returns the camera to the scene's
  // own object.
  InCameraViewProperty.set(!InCameraViewProperty.get());
  BattleSceneBehaviour* scene = controlsScene();
  if (!scene) return;
  if (InCameraViewProperty.get()) {
    scene->lookatAttacker();
  } else if (BattleOrbitCamera* camera = BattleOrbitCamera::main()) {
    camera->Target(&scene->gameObject());
  }
}

void BattlePanel_Model::SwitchShowDefendInfo() {
  // The current state is read from the scene, as the model keeps no copy of it.
  if (BattleSceneBehaviour* scene = controlsScene()) scene->ShowAllFightInfo(!BattleSceneBehaviour::isShowHP);
}

void BattlePanel_Model::IsViewModel() {
  // Nothing happens unless a fleet is picked; the armed weapon is cleared only together with a
  // fleet.
  if (!lastSelected) return;
  dropFleetSelection();
  lastSelected = nullptr;
  LastAmmoSelected(nullptr);
}

// ---- scene markers ---------------------------------------------------------------------

void BattlePanel_Model::SetFireTarget(plat::GameObject* target) {
  BattlePanel* view = m_view.get();
  if (!view) return;
  plat::GameObject* tag = view->pointFireTag.get();
  // The tag's tween plays on every call that has a view, even with a null target; pointFireTarget
  // then keeps its earlier value.
  if (auto* tween = tag ? tag->GetComponent<plat::ui::PlayTween>() : nullptr) tween->Play(true);
  if (target) view->pointFireTarget = plat::Ref<plat::GameObject>(*target);
}

void BattlePanel_Model::ShowEnemyWarning(plat::GameObject* enemy) {
  BattlePanel* view = m_view.get();
  if (view && enemy) view->addEnemyMarker(*enemy);
}
