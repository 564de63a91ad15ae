/*
 * Runs the bar between show and hide and carries out the exit from the map. canShow gates both
 * directions, so the model's listeners and the anchored map UI are switched once per change. Awake
 * has to run first, because show, hide and the buff routine use the model unchecked. On exit, back
 * works through the army display and the map manager before it hides the bar and clears the fleet
 * models.
 */
#include "strategy/map/SLGStatusBar_View.h"

#include "core/GeneralManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "player/CommonManager.h"
#include "player/map/NetEventListner.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/widgets/LayoutAnchors.h"

namespace {

// The back button's edges on the panel: 30 and 102 from its left side, 68 and 6
// below its top side.
constexpr LayoutAnchors kBackButtonAnchors{{0.0f, 30}, {0.0f, 102}, {1.0f, -68}, {1.0f, -6}};

void setMapAnchoredUiActive(bool active) {
  DUIManager* anchored = DUIManager::Instance();
  if (plat::GameObject* map = anchored ? anchored->GetTagObj(DUIManager::UiTag::SlgMap) : nullptr) map->SetActive(active);
}

// An entry whose object is gone or has no MapUnit is skipped, and the rest are still sent.
void sendPendingMoves(const SlgArmyMarch::Objects& models) {
  for (const auto& [uid, model] : models) {
    if (MapUnit* unit = model ? model->GetComponent<MapUnit>() : nullptr) unit->SendMoveMsg();
  }
}

}  // namespace

void SLGStatusBar_View::Awake() {
  model = std::make_shared<SLGStatusBar_Model>(plat::Ref<SLGStatusBar_View>(this));
  initContext(model);
  instance = plat::Ref<SLGStatusBar_View>(this);
  plat::GameObject& root = gameObject();
  backBtn = plat::Ref<plat::GameObject>(root.FindChild(kBackBtnPath));
  plat::GameObject* tween = root.FindChild(kBuffListTweenPath);
  BuffListTween = plat::Ref<plat::ui::PlayTween>(tween ? tween->GetComponent<plat::ui::PlayTween>() : nullptr);
  topAnnounceObj = plat::Ref<plat::GameObject>(root.FindChild(kTopAnnouncePath));
  SetAnchors();
}

void SLGStatusBar_View::OnDestroy() {
  if (model) model->RemoveListener();
  // Another bar may have taken the instance over since; the check keeps this one from clearing it.
  if (instance.get() == this) instance.reset();
}

void SLGStatusBar_View::SetAnchors() {
  const auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  if (!common || !common->needSetAnchor || !backBtn) return;
  AnchorToLayout(backBtn->GetComponent<plat::ui::Widget>(), plat::Ref<plat::GameObject>(gameObject()), kBackButtonAnchors);
}

void SLGStatusBar_View::show(const Corvane::UI::UIArgs& args) {
  if (!canShow) return;
  canShow = false;
  if (auto* countdowns = Corvane::Net::NetEventListner::Instance()) countdowns->StartSlgRemainTimerCount();
  model->AddListener();
  setMapAnchoredUiActive(true);
  model->HideUIProperty.set(false);
  model->RefreshIconBuffs();
  UIInterface::show(args);
}

void SLGStatusBar_View::hide() {
  if (canShow) return;
  canShow = true;
  model->RemoveListener();
  model->HideBuff();
  setMapAnchoredUiActive(false);
  UIInterface::hide();
}

void SLGStatusBar_View::back() {
  // The pending moves sit on the models' MapUnit components, and Clear destroys those models, so
  // the moves are sent first.
  if (const SlgArmyMarch* marches = SlgArmyMarch::instance()) {
    sendPendingMoves(marches->fleetATKModel);
    sendPendingMoves(marches->fleetCOLONModel);
  }
  if (SlgManager* manager = SlgManager::Find()) manager->ExitSLG();
  hide();
  Clear();
}

void SLGStatusBar_View::Clear() {
  if (SlgArmyMarch* marches = SlgArmyMarch::instance()) marches->ClearFleetModel();
  if (auto* countdowns = Corvane::Net::NetEventListner::Instance()) countdowns->Release();
}

void SLGStatusBar_View::playBuffList() {
  if (BuffListTween) BuffListTween->Play(true);
}

void SLGStatusBar_View::StartRefreshBuff() {
  // Stopping first keeps one loop under this name when the method is called again; two loops would
  // update twice a second.
  StopRoutine("RefreshBuffPercent");
  StartRoutine("RefreshBuffPercent", RefreshBuffPercent());
}

void SLGStatusBar_View::StopRefreshBuff() { StopRoutine("RefreshBuffPercent"); }

plat::Routine SLGStatusBar_View::RefreshBuffPercent() {
  // The test comes before each update, so with nothing to count the loop ends without one, and
  // StartRefreshBuff is needed to begin again.
  while (SlgBarHasBuffsToCount()) {
    model->UpdateBuffPercent();
    co_await plat::WaitForSeconds{kBuffPercentSeconds};
  }
}
