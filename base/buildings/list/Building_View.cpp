/*
 * Runs the station's building screen. Awake finds the child widgets and creates the model; show
 * installs the listeners, fills the list and starts the one-second routine, and hide undoes this.
 * The opening arguments pass through applyArgs to the model, which in turn calls back here for
 * focus, the detail panel and going back. Some of the scene work goes through a table of installed
 * hooks, each of which may be empty and is tested before it is called.
 */
#include "base/buildings/list/Building_View.h"

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/upgrade/DetailPanel.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/HostTools.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/Slg.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

// The table is built on first use, so hooks can be installed however early in the start-up
// SetHooks is called.
BuildingScreenHooks& hooks() {
  static BuildingScreenHooks h;
  return h;
}

void SetViewportX(float x) {
  if (plat::Camera* camera = plat::Camera::main()) camera->setRect(plat::Rect(x, 0.0f, 1.0f, 1.0f));
}

// The side list on the panel's root when the device asks for anchors.
constexpr LayoutAnchors kListAnchors{{0.0f, 726}, {0.0f, 728}, {0.0f, 375}, {1.0f, -375}};

UiTag PreviousTag() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->prevTag : UiTag::None;
}

}  // namespace

void Building_View::SetHooks(BuildingScreenHooks installed) { hooks() = std::move(installed); }
const BuildingScreenHooks& Building_View::Hooks() { return hooks(); }

void Building_View::Awake() {
  plat::GameObject& root = gameObject();
  leftListWidget = plat::Ref<plat::GameObject>(root.FindChild("sideBar/move"));
  if (leftListWidget) sideBarTween = plat::Ref<plat::ui::PlayTween>(leftListWidget->GetComponent<plat::ui::PlayTween>());
  if (plat::GameObject* list = root.FindChild("sideBar/move/stationBuildingAnchors/stationBuilding")) {
    sideMoveScroll = plat::Ref<UIMoveScrollView>(list->GetComponent<UIMoveScrollView>());
  }
  if (plat::GameObject* panel = root.FindChild("DetailPanel")) {
    detailPanel = plat::Ref<DetailPanel_View>(panel->GetComponent<DetailPanel_View>());
  }
  // From here on show, hide, InfoVisible and MoveScroll use the model without a null test, so
  // Awake has to run before them.
  model = std::make_shared<Building_Model>(plat::Ref<Building_View>(this));
  initContext(model);
  model->Prepare();
  SetAnchors();
}

void Building_View::SetAnchors() {
  if (!HostTools::JudgeNeedSetAnchor() || !leftListWidget) return;
  AnchorToLayout(leftListWidget->GetComponent<plat::ui::Widget>(), plat::Ref<plat::GameObject>(gameObject()),
                 kListAnchors);
}

// A repeated value returns early, so the tween does not play twice. While isEnterDetail is set,
// the property still changes but the side bar does not move.
void Building_View::InfoVisible(bool visible) {
  if (visible == infoVisible_) return;
  infoVisible_ = visible;
  model->ToggleProperty.set(visible);
  if (!isEnterDetail && sideBarTween) sideBarTween->Play(visible);
}

void Building_View::show(const Corvane::UI::UIArgs& args) {
  const UiTag previous = PreviousTag();
  if (previous != UiTag::SLG) {
    // The aspect is taken relative to 16:9, and only wider screens reduce the shift: 2400 by 1080
    // gives 1.25, so kViewportX is divided by 1.25, while a 4:3 screen gives 0.75 and uses it
    // unchanged.
    const float aspect = static_cast<float>(plat::ui::Screen::width()) / static_cast<float>(plat::ui::Screen::height()) /
                         1.7777778f;
    SetViewportX(aspect > 1.0f ? kViewportX / aspect : kViewportX);
  }
  model->AddListener();
  UIInterface::show(args);
  if (hooks().showScene) hooks().showScene(Slg::instance().InSlg());
  model->InitSideWindow();
  InfoVisible(true);
  // A routine left from an earlier show is stopped first, so that two never refresh the cells side
  // by side.
  StopRoutine("timeCost");
  StartRoutine("timeCost", timeCost());
  // Has to come last: the cells it looks up exist only once the list is filled, and
  // InfoVisible(true) would undo the hiding that EnterDefault does for the detail panel.
  applyArgs(args);
}

// Accepts two forms: a building with a detail flag and an optional tag, or a building type with a
// number for EnterOrEnterDetail. In the first form a missing flag counts as false and a missing
// tag as MainScreen; in the second a missing number means nothing happens.
void Building_View::applyArgs(const Corvane::UI::UIArgs& args) {
  using Corvane::UI::ArgAt;
  if (args.size() < 2) return;
  if (const auto* building = ArgAt<std::shared_ptr<Building>>(args, 0)) {
    const bool* detail = ArgAt<bool>(args, 1);
    const UiTag* tag = ArgAt<UiTag>(args, 2);
    model->EnterDefault(*building, detail && *detail, tag ? *tag : UiTag::MainScreen);
  } else if (const auto* type = ArgAt<std::int8_t>(args, 0)) {
    const std::int32_t* where = ArgAt<std::int32_t>(args, 1);
    if (where) model->EnterOrEnterDetail(*type, *where);
  }
}

// The loop has no exit of its own and relies on StopRoutine. It waits before it works, so the
// first refresh comes one second after the start.
plat::Routine Building_View::timeCost() {
  while (true) {
    co_await plat::WaitForSeconds{1.0f};
    model->refreshTimeCost();
  }
}

void Building_View::hide() {
  // Runs while isEnterDetail still has its value, because that flag decides whether the side bar's
  // tween plays.
  InfoVisible(false);
  // The next opening decides again whether it goes straight into the upgrade panel.
  isEnterDetail = false;
  model->RemoveListener();
  StopRoutine("timeCost");
  if (detailPanel) detailPanel->HideMySelf();
  // Takes back the shift made in show; otherwise the main camera would stay displaced on the next
  // screen.
  SetViewportX(0.0f);
  UIInterface::hide();
}

void Building_View::back() {
  if (hooks().highlightOff) hooks().highlightOff();
  if (BuildingBaseBehaviour* slot = BuildingBaseBehaviour::currentBaseBehaviour.get()) slot->clearHOLO();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A screen opened from the store leads to the main screen and not back to the store.
  if (ui->prevTag == UiTag::Store) {
    ui->Enter(UiTag::MainScreen);
  } else {
    ui->Back();
  }
}

void Building_View::focusOn(const BuildingListButton& cell) {
  if (!cell.m_building || cell.m_building->buildLocation != Building::LOCATION_STATION || !hooks().findBuildingObject) {
    return;
  }
  if (plat::GameObject* object = hooks().findBuildingObject(cell.m_building->type)) {
    BuildingBehaviour::OnSelectEffect(cell.m_building, object);
  }
}

void Building_View::focusStation() {
  if (hooks().focusStation) hooks().focusStation();
}

void Building_View::OpenDetail(const std::shared_ptr<Building>& building, UiTag tag) {
  if (detailPanel) detailPanel->ShowMySelf(building, tag);
}

void Building_View::MoveScroll(std::int32_t fIndex, std::int32_t toIndex) {
  if (!sideMoveScroll || fIndex < 0 || toIndex < 0) return;
  const auto from = static_cast<std::size_t>(fIndex);
  const auto to = static_cast<std::size_t>(toIndex);
  if (from >= model->BuildingList.size() || to >= model->BuildingList.size()) return;
  // The indices are resolved now and the cells held weakly, so a cell freed during the half second
  // makes the action return without scrolling.
  const std::weak_ptr<BuildingListButton> source = model->BuildingList.at(from);
  const std::weak_ptr<BuildingListButton> target = model->BuildingList.at(to);
  // A newer request replaces the pending one, so only the last scroll is carried out.
  if (moveScroll_) TimeEventManager::Instance().removeTimeEvent(moveScroll_);
  const plat::Ref<Building_View> self(this);
  moveScroll_ = TimeEventManager::Instance().DelyAction(0.5f, [self, source, target] {
    const auto a = source.lock();
    const auto b = target.lock();
    // The positions come from the cells' widgets, so both cells must have one by the time the
    // action fires.
    if (!self || !self->sideMoveScroll || !a || !b || !a->itemObject || !b->itemObject) return;
    self->sideMoveScroll->MoveTo(a->itemObject->transform().position(), b->itemObject->transform().position());
  });
}

void Building_View::OnDestroy() {
  if (moveScroll_) TimeEventManager::Instance().removeTimeEvent(moveScroll_);
}

void Building_View::Register() { plat::ui::TemplateRegistry::Register<Building_View>("Building_View"); }

CORVANE_HOOK_TABLE(BuildingScreenHooks, "BuildingScreenHooks", Building_View::Hooks(), findBuildingObject, focusStation, showScene, highlightOff);
