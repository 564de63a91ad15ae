/*
 * Runs the life cycle of the in-battle display: it looks up the child objects, shows and hides the
 * panel, ticks the battle clock and caches the cameras. Awake builds the model the other methods
 * work on; ShowMySelf fills it from BattleManager and starts the clock and buff routines, and
 * HideMySelf stops them, disarms the weapon and empties both rows. The clock and the marker
 * placement go on only while the model's UIState is true. The view shares ownership of the model,
 * while the model gets just a Ref back, which can become empty.
 */
#include "battle/screens/fight/BattlePanel.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "battle/screens/BattleLives.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/fight/AmmoDragItem.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/HostTools.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweens.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UIArgs;

namespace {

constexpr const char* kPanelClockRoutine = "refreshBattleClock";
// Mission ids: holding any one of the three when the display is shown sets IsGuideProperty.
constexpr std::int16_t kGuideFirstFight = 60, kGuidePilot = 290, kGuideRetreat = 210;
constexpr int kPanelAmmoSlots = 3;
// The clock's steps between two hit-point syncs.
constexpr int kPanelSyncEvery = 2;
constexpr float kPanelShareStartDelay = 0.5f;

// A missing child logs a warning and gives an empty Ref instead of failing, so code that uses
// these fields has to test get() first.
plat::Ref<plat::GameObject> panelChild(plat::GameObject& root, const std::string& path) {
  plat::GameObject* child = root.FindChild(path);
  if (!child) plat::log::warning(fmt::format("battle panel: no {} under the panel", path));
  return child ? plat::Ref<plat::GameObject>(*child) : plat::Ref<plat::GameObject>();
}

bool panelHoldsMission(std::int16_t sid) {
  const Player* player = Player::player.get();
  return player && player->ContainsMission(sid);
}

void panelResetAutomatic() {
  if (AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get()) automatic->ResetManager();
}

// Each step: the time left, and every third step the hit points of a map war or boss
// raid; it ends once the display is no longer shown.
plat::Routine panelBattleClock(plat::Ref<BattlePanel> panel) {
  int counter = 0;
  while (true) {
    // The view is resolved again at each step because it can be destroyed during the wait; an
    // empty Ref ends the routine.
    BattlePanel* view = panel.get();
    BattlePanel_Model* model = view ? view->m_model.get() : nullptr;
    if (!model || !model->UIState()) co_return;
    const auto seconds = static_cast<std::int32_t>(BattleManager::battleRemainTime);
    model->TimeLastProperty.set(Player::getRemainTime(seconds));
    // The counter runs 1, 2, 3 and syncs at 3, so the first sync comes about two seconds after the
    // start and later ones about three seconds apart.
    if (++counter > kPanelSyncEvery) {
      counter = 0;
      SendBattleLives();
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

}  // namespace

void BattlePanel::Awake() {
  plat::GameObject& root = gameObject();
  pointFireTag = panelChild(root, "pointFire");
  if (plat::GameObject* tag = pointFireTag.get()) {
    if (auto* tween = tag->GetComponent<plat::ui::PlayTween>()) tween->resetOnPlay = true;
  }
  ammoPoses.clear();
  // The children are named from 1 but stored from 0, so Pos1 is ammoPoses[0]. A missing one still
  // adds an empty Ref, which keeps the later slots at their right index.
  for (int i = 1; i <= kPanelAmmoSlots; ++i) ammoPoses.push_back(panelChild(root, fmt::format("Ammos/Pos{}", i)));
  screenShootTween = panelChild(root, "Share/Bg");
  // Both names point to the same object: playShareFrame plays the tween through screenShootTween,
  // and ShowMySelf sets its start position through positionXY.
  positionXY = screenShootTween;
  screenShotTex = panelChild(root, "Share/Bg/Texture");
  tweenStartPos = panelChild(root, "Share/TweenPos");
  m_model = std::make_shared<BattlePanel_Model>(plat::Ref<BattlePanel>(*this));
  initContext(m_model);
  setFireResetTime = CommonSetting::Tuning().战术武器与集火的间隔;
}

// The model may outlive the view in its bindings; its listeners go with the view.
void BattlePanel::OnDestroy() {
  // The buff and cool-down routines are members that read m_model through this, so they must not
  // outlive the view.
  StopAllRoutines();
  if (m_model) m_model->RemoveListener();
}

void BattlePanel::FixedUpdate() {
  // The charge below is not tied to UIState; it stops by itself when no weapon is armed, and
  // hiding the panel disarms through Clear.
  if (m_model && m_model->UIState()) RefreshPointFirePos();
  chargeArmedAmmo();
}

void BattlePanel::Clear() {
  if (!m_model) return;
  // Disarm while the buttons still exist, so the armed one is deselected and focus fire is
  // scheduled to return. Once ammos is empty, CountCD reports nothing cooling, and RefreshAmmos
  // builds new buttons the next time it runs.
  m_model->LastAmmoSelected(nullptr);
  m_model->Fleets.clear();
  m_model->ammos.clear();
}

void BattlePanel::ReLoad() {
  // Only the armed weapon is dropped; both rows keep their buttons.
  if (m_model) m_model->LastAmmoSelected(nullptr);
}

void BattlePanel::ShowMySelf(const UIArgs& args) {
  if (!CanShow()) return;
  BattlePanel_Model& model = *m_model;
  Corvane::UI::UITopManager::HideDialog();
  model.DriveShipPanel(false);
  BattleManager::ResetDriveShipGuide(false);

  model.InStudyProperty.set(BattleManager::InStudy());
  model.IsAtkProperty.set(BattleManager::InAtkFleet());
  // Reads IsAtkProperty back, so that property has to be set first.
  model.ShowAmmosProperty.set(BattleManager::colonizeState == ColonizeAttackState::None && !model.IsAtkProperty.get() &&
                              BattleManager::battleMode != BattleType::EVP);
  model.ShowMySelf();
  model.UnLockCamera();
  model.AddListener();
  if (BattleManager::colonizeState == ColonizeAttackState::None) model.RefreshAmmos();
  // Comes after the model is shown, because the clock ends at its first step if UIState is false.
  Start_refreshBattleClock();
  // Has to run before StartRefreshBuffList: the buff routine ends at once when it finds the fleet
  // row empty.
  model.initFleets(BattleManager::attacker());
  model.IsGuideProperty.set(panelHoldsMission(kGuideFirstFight) || panelHoldsMission(kGuidePilot) ||
                            panelHoldsMission(kGuideRetreat));
  model.IsPveProperty.set(BattleManager::battleMode == BattleType::PVE);
  model.RefreshBattleInfo();
  StopRefreshBuffList();
  StartRefreshBuffList();
  model.CanShareProperty.set(callHook(battleScreenHooks().canShare, false));
  model.ShowShareTextureProperty.set(false);
  model.NeedHideProperty.set(false);
  UISubInterface::ShowMySelf(args);

  // The action runs half a second later, when the panel may be gone, so it holds a Ref and looks
  // up the view, the start marker and the tween only then.
  TimeEventManager::Instance().DelyAction(kPanelShareStartDelay, [panel = plat::Ref<BattlePanel>(*this)] {
    BattlePanel* view = panel.get();
    plat::GameObject* start = view ? view->tweenStartPos.get() : nullptr;
    plat::GameObject* frame = view ? view->positionXY.get() : nullptr;
    auto* tween = frame ? frame->GetComponent<plat::ui::TweenPosition>() : nullptr;
    if (!start || !tween) return;
    plat::Vector3 from = start->transform().localPosition();
    // With the start marker at x = -200, the tween starts from -140 on such hosts and from -200
    // elsewhere.
    if (HostTools::JudgeNeedSetAnchor()) from.x += kShareAnchorShift;
    tween->from = from;
  });
  model.RefreshDriveShipUseable();
  // Each showing begins with auto-combat off, in the manager as well as in the property bound to
  // the display.
  panelResetAutomatic();
  model.IsAutomaticCombatProperty.set(false);
}

void BattlePanel::HideMySelf() {
  if (!CanHide()) return;
  BattlePanel_Model& model = *m_model;
  model.DriveShipPanel(false);
  Corvane::UI::UITopManager::HideDialog();
  model.RemoveListener();
  // Routines and listeners are stopped before Clear empties the rows they work on.
  Stop_refreshBattleClock();
  StopRefreshBuffList();
  model.CanJumpStarShipProperty.set(false);
  model.InCameraViewProperty.set(false);
  Clear();
  panelResetAutomatic();
  UISubInterface::HideMySelf();
}

void BattlePanel::Start_refreshBattleClock() {
  // Stopping first keeps a single clock running however often this is called.
  Stop_refreshBattleClock();
  StartRoutine(kPanelClockRoutine, panelBattleClock(plat::Ref<BattlePanel>(*this)));
}

void BattlePanel::Stop_refreshBattleClock() { StopRoutine(kPanelClockRoutine); }

BattleSceneBehaviour* BattlePanel::battleScene() { return BattleSceneBehaviour::current.get(); }

plat::Camera* BattlePanel::mainCamera() {
  // A failed search leaves the Ref empty and returns null, so the next call searches again.
  if (!m_mainCamera) {
    if (plat::Camera* found = plat::Camera::main()) m_mainCamera = plat::Ref<plat::Camera>(*found);
  }
  return m_mainCamera.get();
}

plat::ui::UiCamera* BattlePanel::uiCamera() {
  if (!m_uiCamera) {
    if (plat::ui::UiCamera* found = plat::ui::UiCamera::FindCameraForLayer(gameObject().layer())) {
      m_uiCamera = plat::Ref<plat::ui::UiCamera>(*found);
    }
  }
  return m_uiCamera.get();
}

bool BattlePanel::uicameraIsOverUI() {
  const AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get();
  if (automatic && automatic->isAutomaticCombat()) return false;
  const plat::Input& input = plat::Engine::current().input();
  // The count is tested first because front() needs at least one touch.
  return input.touchCount() > 0 && plat::ui::UiCamera::IsOverUi(input.touches().front().position);
}

void BattlePanel::Register() {
  // The Has checks let Register be called repeatedly without registering a template twice.
  if (!plat::ui::TemplateRegistry::Has("BattlePanel")) {
    plat::ui::TemplateRegistry::Register<BattlePanel>("BattlePanel");
  }
  if (!plat::ui::TemplateRegistry::Has("AmmoDragItem")) {
    plat::ui::TemplateRegistry::Register<AmmoDragItem>("AmmoDragItem", [](AmmoDragItem& item, plat::ui::FieldReader& f) {
      f.read("isCD", item.isCD);
      f.read("count", item.count);
    });
  }
}
