/*
 * Connects the ship tab with the ship stage, a separate object that may be absent, and runs the
 * production countdown. Showing fits the stage's viewport to the tab's anchors, subscribes and
 * fills the model, and then shows the stage. Hiding drops the listeners, clears the bar marks,
 * stops the countdown and hides the stage. The countdown ends by itself once no ship is in
 * production, so the model starts it again when a production event arrives.
 */
#include "social/corps/CorpsShipPanel.h"

#include "core/scene/SceneReference.h"
#include "player/corps/CorpsManager.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Viewport.h"
#include "social/corps/CorpsShipStageBehavior.h"

namespace {

plat::Ref<plat::GameObject> ShipTabChild(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  // A missing child gives an empty reference rather than an error, so users of the anchors have to
  // check them.
  return child ? plat::Ref<plat::GameObject>(*child) : plat::Ref<plat::GameObject>();
}

}  // namespace

void CorpsShipPanel::Awake() {
  plat::GameObject& root = gameObject();
  viewPort_tl = ShipTabChild(root, "Top/LeftView");
  viewPort_br = ShipTabChild(root, "Top/RightView");
  orderBtn = ShipTabChild(root, "Bottom/Cost/OrderButton");
  speedUpEffect = ShipTabChild(root, "Bottom/TimeSlider/SliderBar");
  speedUpBtn = ShipTabChild(root, "ShipBox/Bottom/SpeedUp");
  model = std::make_shared<CorpsShipPanel_Model>(*this);
  initContext(model);
}

void CorpsShipPanel::fitStage() {
  CorpsShipStageBehavior* stage = CorpsShipStageBehavior::Instance();
  plat::ui::Viewport* port = stage ? stage->m_port.get() : nullptr;
  // Without a stage or its port only the fitting is skipped; the rest of the show goes on.
  if (!port) return;
  port->topLeft = viewPort_tl;
  port->bottomRight = viewPort_br;
  const SceneReference* scene = SceneReference::Instance();
  port->sourceCamera = plat::Ref<plat::ui::UiCamera>(scene ? scene->Get2DCamera<plat::ui::UiCamera>() : nullptr);
}

void CorpsShipPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!model || !CanShow()) return;
  ++shows;
  fitStage();
  model->AddListener();
  model->RefreshShip();
  if (CorpsShipStageBehavior* stage = CorpsShipStageBehavior::Instance()) stage->ShowStage();
  // A ship already in production counts down from the show on.
  if (CorpsManager::myCorp && CorpsManager::myCorp->producingShip) StartProducingRoutine();
}

void CorpsShipPanel::HideMySelf() {
  if (!model || !CanHide()) return;
  ++hides;
  model->RemoveListener();
  model->ClearMarks();
  StopProducingRoutine();
  if (CorpsShipStageBehavior* stage = CorpsShipStageBehavior::Instance()) stage->HideStage();
}

void CorpsShipPanel::StartProducingRoutine() {
  StopProducingRoutine();
  producing_ = StartRoutine(kProducingRoutine, RoutineProducingState());
}

// Draws at once and then each second. The model is tested on every round, and RefreshProducingTime
// returning false ends the loop.
plat::Routine CorpsShipPanel::RoutineProducingState() {
  while (model && model->RefreshProducingTime()) co_await plat::WaitForSeconds{1.0f};
}
