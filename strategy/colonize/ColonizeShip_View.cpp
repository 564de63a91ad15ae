/*
 * Drives the colonize ship screen: finds its widgets, owns the model and decides what happens when
 * the screen is shown, left or destroyed. Awake builds the model that show, back and hide use
 * unchecked, so it has to run first. show attaches the model's listeners, points focus and camera
 * at the ship in orbit and starts the screen timer; hide detaches the listeners, restores the ship
 * collider and stops the routines. The model calls back into the view for tweens and the upgrade
 * pop-up, while the timer routines here call the model at a fixed interval.
 */
#include "strategy/colonize/ColonizeShip_View.h"

#include "base/colonize/ColonizeOrbitChange.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ShipEditor.h"
#include "strategy/colonize/SkinEvents.h"
#include "strategy/colonize/SkinManager.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr LayoutAnchors kUpPanelAnchors{{0.0f, 677}, {0.0f, 777}, {1.0f, -425}, {1.0f, -325}};
constexpr LayoutAnchors kRefineListAnchors{{0.0f, 27}, {0.0f, 523}, {1.0f, -335}, {1.0f, -85}};
constexpr LayoutAnchors kUpPanelBgAnchors{{0.0f, -371}, {0.0f, -11}, {0.0f, 97}, {1.0f, -73}};
constexpr LayoutAnchors kMiddleAnchors{{0.0f, 240}, {0.0f, 340}, {0.0f, -71}, {0.0f, 39}};
constexpr int kShareListHeightWithAR = 160, kShareListHeight = 85;

// A missing argument, one of another type and a false one all give false. The pointer form of
// any_cast returns null on a type mismatch instead of throwing, so an int 1 at the index also
// counts as false.
bool argIsTrue(const Corvane::UI::UIArgs& args, std::size_t index) {
  if (args.size() <= index) return false;
  const bool* flag = std::any_cast<bool>(&args[index]);
  return flag && *flag;
}

}  // namespace

void ColonizeShip_View::Awake() {
  plat::GameObject& root = gameObject();
  m_upgradeView = plat::FindChildComponent<ColonUpgrade_View>(root, "Layout/UpgradePanel/colonUpgrade_View");
  if (plat::GameObject* holder = root.FindChild("Layout/UpgradePanel"); holder && !m_upgradeView) {
    m_upgradeView = plat::Ref<ColonUpgrade_View>(ColonUpgrade_View::Embed(*holder));
  }
  m_changeTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/ChangeGrid");
  m_finishTween = plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/Finish");
  collectHunkBtn = plat::Ref<plat::GameObject>(root.FindChild("Layout/Bottom/Hulk/HulkCollect"));
  m_scrollview = plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/GameObject/fleetbg");
  layout = plat::Ref<plat::GameObject>(root.FindChild("Layout"));
  // Looked up after the embed step above, because the path runs through colonUpgrade_View, which
  // may not have existed before it.
  upPanelWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/UpgradePanel/colonUpgrade_View/LayoutAnchors");
  refineListWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/Refines");
  upPanelBg = plat::FindChildComponent<plat::ui::Widget>(
      root, "Layout/UpgradePanel/colonUpgrade_View/LayoutAnchors/Layout/UpgradeGrid/BG");
  middleAnchors = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/Bottom/InfoBar/middleAnchors");
  m_ShareListBg = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/ShareList/BG");
  m_model = std::make_shared<ColonizeShip_Model>(plat::Ref<ColonizeShip_View>(this));
  initContext(m_model);
  m_Tween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  anchorWidgets();
  // One flag sets both the height of the share background, 160 with AR and 85 without, and
  // ShareARBtnProperty, so the two agree.
  const bool ar = HostTools::IsDeviceSupportedAR();
  if (plat::ui::Widget* shareBg = m_ShareListBg.get()) shareBg->height = ar ? kShareListHeightWithAR : kShareListHeight;
  m_model->ShareARBtnProperty.set(ar);
}

void ColonizeShip_View::anchorWidgets() {
  if (!HostTools::JudgeNeedSetAnchor()) return;
  AnchorToLayout(upPanelWidget.get(), layout, kUpPanelAnchors);
  AnchorToLayout(refineListWidget.get(), layout, kRefineListAnchors);
  AnchorToLayout(upPanelBg.get(), layout, kUpPanelBgAnchors);
  AnchorToLayout(middleAnchors.get(), layout, kMiddleAnchors);
}

// Covers destruction without a preceding hide: the routines call into m_model and must not resume
// once the view is gone. m_model is tested because it stays null until Awake has run.
void ColonizeShip_View::OnDestroy() {
  StopRoutine(screenTimer_);
  StopRoutine(timeCost_);
  StopRoutine(speedUp_);
  if (m_model) m_model->RemoveListener();
}

void ColonizeShip_View::Clear() { m_model->ClearCache(); }

void ColonizeShip_View::show(const Corvane::UI::UIArgs& args) {
  ColonizeShip_Model& m = *m_model;
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  BattleManager::battleMode = BattleType::NONE;
  // Attached before the calls below, so that an event raised by one of them is heard.
  m.AddListener();
  // Reset before RefreshShipList, which selects the defending ship only outside a drill.
  BattleManager::isDrill = false;
  SkinManager::SendHaveSkin();
  if (scene.destroyFreeShip) scene.destroyFreeShip();
  m.InCollect(false);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  if (SceneReference* references = SceneReference::Instance()) references->SetMainSceneVisible(true);
  fleet_screen::ShowStatusBar(true);
  if (scene.setHomeStationVisible) scene.setHomeStationVisible(false);
  ColonizeStageBehaviour::ShowStage(false);
  if (DUIManager* anchored = DUIManager::Instance()) anchored->switchTo(DUIManager::UiTag::ColonizeShip);
  StopRoutine(screenTimer_);
  screenTimer_ = StartRoutine(screenTimer());
  m.RefreshShipList();
  SetColonizeShip();
  m.SetUpgradePanel(false);
  m.refreshCanCollectState();
  ColonizeManager::m_hunkSum = Player::player ? static_cast<std::int32_t>(Player::player->DebrisList.size()) : 0;
  if (ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get()) focused->initSpaceHulk();
  if (plat::ui::PlayTween* tween = m_Tween.get()) tween->Play(true);
  // A true first argument opens the upgrade at once. This follows SetUpgradePanel(false) above,
  // which could otherwise undo it. The second argument starts the speed-up after a delay instead.
  if (argIsTrue(args, 0)) m.Upgrade();
  StopRoutine(speedUp_);
  if (argIsTrue(args, 1)) speedUp_ = StartRoutine(openSpeedUpLater());
  BroadcastSkinListChange(nullptr);
  m.CanShareProperty.set(scene.canShare && scene.canShare());
  m.IsShowShareListProperty.set(false);
  BattleManager::colonizeState = ColonizeAttackState::None;
  // Marks the current ship's row without requesting a change; with no current ship 0 is passed,
  // which marks a row only if one has that uid.
  m.SelectShip(BattleManager::currentShip ? BattleManager::currentShip->uid : 0);
  // Opens the gate again in case the screen was hidden while a change was pending: hide removes
  // the listeners, so the answer could not open it.
  m.m_CanChange = true;
  UIInterface::show({});
}

void ColonizeShip_View::SetColonizeShip() {
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  if (scene.setMyShipVisible) scene.setMyShipVisible(true);
  // The ship in orbit becomes the focused one. With no hook or no ship in orbit the earlier focus
  // is kept, and with no focus at all the method ends before the camera and the model are set.
  ColonizeShipBehaviour* orbit = scene.orbitShip ? scene.orbitShip() : nullptr;
  if (orbit) {
    ColonizeShipBehaviour::current = plat::Ref<ColonizeShipBehaviour>(orbit);
    if (Player::player && orbit->colonizeStation) {
      // The model takes over the player's record of the same uid before Refresh and InitState run,
      // so the model and the player share one station object.
      if (auto record = Player::player->getColonizeStationByUID(orbit->colonizeStation->uid)) orbit->colonizeStation = record;
    }
    orbit->Refresh();
    orbit->InitState();
  }
  ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get();
  if (!focused) return;
  if (DefendEditBehaviour* editor = EditorOfModel(focused)) editor->SetShipCollider(false);
  focused->setColliderEnable(true);
  if (focused->colonizeStation && !ColonizeManager::defendEditIsShow && ColonizeOrbitChange::refreshRes) {
    ColonizeOrbitChange::refreshRes(*focused->colonizeStation);
  }
  if (TBOrbit* camera = TBOrbit::mainOrbit.get()) camera->Target(&focused->gameObject());
  m_model->initColonizeStation(*focused);
}

void ColonizeShip_View::refreshCollectState() { m_model->refreshCanCollectState(); }

void ColonizeShip_View::ChangeTweenPlay() {
  if (plat::ui::PlayTween* tween = m_changeTween.get()) tween->Play(true);
}

void ColonizeShip_View::FinishTweenPlay() {
  if (plat::ui::PlayTween* tween = m_finishTween.get()) tween->Play(true);
}

// Restarts the routine instead of adding one, so repeated calls leave a single cost timer running.
void ColonizeShip_View::Start_refreshTimeCost() {
  StopRoutine(timeCost_);
  timeCost_ = StartRoutine(refreshTimeCost());
}

void ColonizeShip_View::Stop_refreshTimeCost() { StopRoutine(timeCost_); }

void ColonizeShip_View::UpgradeTweenPlay() {
  if (ColonUpgrade_View* upgrade = m_upgradeView.get()) upgrade->TweenPlay();
}

void ColonizeShip_View::InitUpgradeModel(const std::shared_ptr<ColonizeStation>& station) {
  if (ColonUpgrade_View* upgrade = m_upgradeView.get()) upgrade->InitUpgradeModel(station);
}

void ColonizeShip_View::ResetSkinScroll() {
  if (plat::ui::ScrollView* scroll = m_scrollview.get()) scroll->ResetPosition();
}

void ColonizeShip_View::HideUpgradeView() {
  if (ColonUpgrade_View* upgrade = m_upgradeView.get()) upgrade->hide();
}

// Never returns by itself; it runs until StopRoutine is called in hide, OnDestroy or the next
// show. The refresh comes before the wait, so the first values do not wait for a full interval.
plat::Routine ColonizeShip_View::screenTimer() {
  for (;;) {
    m_model->RefreshScreenTimer();
    co_await plat::WaitForSeconds{kTimerSeconds};
  }
}

plat::Routine ColonizeShip_View::refreshTimeCost() {
  for (;;) {
    m_model->RefreshUpgradeCost();
    co_await plat::WaitForSeconds{kTimerSeconds};
  }
}

// A routine of the view: stopped on hide, so the pop-up never opens for a hidden screen.
plat::Routine ColonizeShip_View::openSpeedUpLater() {
  co_await plat::WaitForSeconds{kSpeedUpDelaySeconds};
  m_model->StepUpProduction();
}

// Each call takes off one layer and returns: the drill choice, then the upgrade state, then a
// camera aimed away from the ship, and only then the screen itself. From STATE_UPGRADE with the
// camera on the ship, the first call closes the panel and the second leaves for the main screen.
void ColonizeShip_View::back() {
  ColonizeShip_Model& m = *m_model;
  if (m.ShowDrillProperty.get()) {
    m.ShowDrillProperty.set(false);
    return;
  }
  // Tested after the drill choice, which can therefore be closed during a swap, while the steps
  // below have to wait for its end.
  if (!ColonizeOrbitChange::changeFinshed()) return;
  if (m.ShipUIState() == ColonizeShip_Model::STATE_UPGRADE) {
    m.SetUpgradePanel(false);
    m.ShipUIState(ColonizeShip_Model::STATE_NORMAL);
    return;
  }
  if (m.ShipUIState() == ColonizeShip_Model::STATE_UPGRADING) {
    m.ShipUIState(ColonizeShip_Model::STATE_NORMAL);
    return;
  }
  ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get();
  TBOrbit* camera = TBOrbit::mainOrbit.get();
  if (camera && focused && camera->Target() != &focused->gameObject()) {
    camera->IsLockCamera(false);
    camera->Target(&focused->gameObject());
    return;
  }
  if (camera) camera->IsLockCamera(false);
  if (focused) focused->RecoverTBObitDistance();
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  if (scene.logoutColonialShip) scene.logoutColonialShip();
  if (scene.setHomeStationVisible) scene.setHomeStationVisible(true);
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->BackDefault(Corvane::UI::UiTag::MainScreen);
}

void ColonizeShip_View::hide() {
  ColonizeShip_Model& m = *m_model;
  ColonizeStageBehaviour::HideStage(false);
  // Resets the state here as well as in back, so the next show starts from normal however the
  // screen was left.
  m.ShipUIState(ColonizeShip_Model::STATE_NORMAL);
  m.ShowSkinProperty.set(false);
  m.RemoveListener();
  if (DUIManager* anchored = DUIManager::Instance()) anchored->switchTo(DUIManager::UiTag::None);
  // Undoes the SetShipCollider(false) of SetColonizeShip, on the model that is focused now.
  if (DefendEditBehaviour* editor = EditorOfModel(ColonizeShipBehaviour::current.get())) editor->SetShipCollider(true);
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  if (scene.logoutColonialShip) scene.logoutColonialShip();
  StopRoutine(screenTimer_);
  StopRoutine(timeCost_);
  StopRoutine(speedUp_);
  UIInterface::hide();
}
