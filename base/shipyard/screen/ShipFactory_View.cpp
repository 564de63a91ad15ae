/*
 * Ties the shipyard screen's model to the scene: it finds the widgets, creates the model, runs the
 * ship stage and starts or stops the work that goes on while the screen is up. Awake must come
 * first, since the other steps use the model and references it sets. Showing subscribes the model
 * to events, fills caps and yards, starts the refresh and hold routines, and then opens a
 * requested page; hiding takes these down again. The model calls back here to reset the scroll,
 * link yard buildings and go back. The service's remembered ship index and building type carry an
 * open equipment page from one hide to the next show.
 */
#include "base/shipyard/screen/ShipFactory_View.h"

#include <optional>

#include "base/buildings/BuildingBehaviour.h"
#include "base/production/ProduceHold.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/text/Parse.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/Tweener.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIArgs;

plat::Ref<plat::GameObject> YardObjectAt(plat::GameObject& root, std::string_view path) {
  return plat::Ref<plat::GameObject>(root.FindChild(path));
}

// A whole number argument (a number or its text); none for anything else.
std::optional<std::int32_t> YardArgInt(const std::any& value) {
  const std::optional<std::string> text = Corvane::UI::ArgText(value);
  return text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
}

void PlayYardTween(const plat::Ref<plat::ui::Tweener>& tween) {
  if (plat::ui::Tweener* t = tween.get()) t->PlayForward();
}

// Gives a screen position without its depth. A missing corner object or camera yields the default
// vector, so the caller always has something to pass on.
plat::Vector2 CornerOf(const plat::Ref<plat::GameObject>& corner) {
  plat::GameObject* object = corner.get();
  plat::ui::UiCamera* camera = object ? plat::ui::UiCamera::FindCameraFor(*object) : nullptr;
  if (!camera) return {};
  const plat::Vector3 p = camera->WorldToScreenPoint(object->transform().position());
  return {p.x, p.y};
}

}  // namespace

void ShipFactory_View::Register() { plat::ui::TemplateRegistry::Register<ShipFactory_View>("ShipFactory_View"); }

void ShipFactory_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = YardObjectAt(root, "Layout");
  shipScrollView = plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/ShipList");
  finishBtn = YardObjectAt(root, "Layout/rightAnchors/rightAnimation/FinishButton");
  mTween = plat::Ref<plat::ui::Tweener>(root.GetComponent<plat::ui::Tweener>());
  equipTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Equipment/BG");
  infoTween = plat::FindChildComponent<plat::ui::Tweener>(root, "Layout/ShipInfo/BG");
  viewPort_SLL = YardObjectAt(root, "Equipment/BaseEquipment/Top/Lship/TL_Anchor");
  viewPort_SLR = YardObjectAt(root, "Equipment/BaseEquipment/Top/Lship/BR_Anchor");
  viewPort_SRL = YardObjectAt(root, "Equipment/BaseEquipment/Top/Rship/TL_Anchor");
  viewPort_SRR = YardObjectAt(root, "Equipment/BaseEquipment/Top/Rship/BR_Anchor");
  leftWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/leftAnchors");
  infoWidget = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/InfoAnchors");
  yardTabAnchors = plat::FindChildComponent<plat::ui::Widget>(root, "Layout/YardTabAnchors");
  model = std::make_shared<ShipFactory_Model>(plat::Ref<ShipFactory_View>(*this));
  // The model's constructor has registered its properties, lists and commands by now, so the
  // context is given a complete model.
  initContext(model);
  if (HostTools::JudgeNeedSetAnchor()) SetAnchors();
  // The stage's ship models are the templates the loader rents by the model's name.
  stage_->rentable = [](const std::string& name) { return ResourcesLoader::load(name) != nullptr; };
}

void ShipFactory_View::SetAnchors() {
  AnchorToLayout(leftWidget.get(), layout, kLeftWidgetAnchors);
  AnchorToLayout(infoWidget.get(), layout, kInfoWidgetAnchors);
  AnchorToLayout(yardTabAnchors.get(), layout, kYardTabAnchors);
}

// Needs the four corner references looked up in Awake; each pair of points bounds one of the two
// ship views.
void ShipFactory_View::Start() {
  stage_->InitShipCameraView(CornerOf(viewPort_SLL), CornerOf(viewPort_SLR), CornerOf(viewPort_SRL),
                             CornerOf(viewPort_SRR));
}

// Only a successful lookup is stored, so if the home scene is not there yet, the next call
// searches again.
plat::GameObject* ShipFactory_View::playerStation() {
  if (!station_) {
    SceneReference* scene = SceneReference::Instance();
    plat::GameObject* home = scene ? scene->FindReference("HomeScene") : nullptr;
    if (plat::GameObject* found = home ? home->FindChild("spacestation") : nullptr) station_ = plat::Ref<plat::GameObject>(*found);
  }
  return station_.get();
}

void ShipFactory_View::AttachYardBuildings() {
  plat::GameObject* station = playerStation();
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  if (!station || !manager) return;
  for (BuildingBehaviour* object : station->GetComponentsInChildren<BuildingBehaviour>(true)) {
    // The cast also fails for an empty pointer, so this test protects the type read on the next
    // line as well as skipping buildings that are not factories.
    if (!std::dynamic_pointer_cast<FactoryBuilding>(object->m_building)) continue;
    if (auto queue = manager->Pipeline(object->m_building->type)) queue->factory = plat::Ref<BuildingBehaviour>(*object);
  }
}

void ShipFactory_View::show(const UIArgs& args) {
  ShipFactory_Model& m = *model;
  m.AddListener();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::NONE);
  stage_->ShowStage();
  SoundKit::playSound("SE_ad_shipyad");
  m.MaxShipCap(Player::player ? Player::player->getMaxShipCap() : 0);
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  m.ShipCap(manager ? manager->getCurrentShipCap() : 0);
  // Has to precede openArguments, which finds the requested yard in the list filled here and
  // selects among the cells built here.
  m.initAllShipyads();
  Start_refreshShow();
  StartBuildShips();
  PlayYardTween(mTween);
  UIInterface::show({});
  openArguments(args);
}

// Two or more arguments name a building type, a ship position counted from one, and optionally
// whether to open the equipment page. With fewer, the page remembered at the last hide is
// reopened, if there was one.
void ShipFactory_View::openArguments(const UIArgs& args) {
  ShipFactory_Model& m = *model;
  if (args.size() > 1) {
    const std::optional<std::int32_t> type = YardArgInt(args[0]);
    const std::optional<std::int32_t> position = YardArgInt(args[1]);
    const bool equip = args.size() > 2 && Corvane::UI::ArgBool(args[2]).value_or(false);
    // The range is checked before narrowing to eight bits; 300 would otherwise turn into 44 and
    // could name a different building.
    if (!type || *type < INT8_MIN || *type > INT8_MAX || !position) return;
    m.SetEquipPage(static_cast<std::int8_t>(*type), *position, equip);
    return;
  }
  const ShipFactoryManager* manager = ShipFactoryManager::Find();
  // The stored index counts from zero and SetEquipPage expects one more: a stored 2 is passed as 3
  // and selects index 2 again. A stored -1 means nothing to reopen.
  if (manager && manager->selshipIndex >= 0) m.SetEquipPage(manager->selbuildingType, manager->selshipIndex + 1, true);
}

void ShipFactory_View::hide() {
  ShipFactory_Model& m = *model;
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  // The selection is remembered only when leaving with the equipment page open. In the other case
  // both values become -1, so the next show starts on the plain yard.
  if (m.ShowEquipInfo()) {
    m.CloseEquip();
    if (manager) {
      manager->selshipIndex = m.buttons.selectedIndex();
      manager->selbuildingType = m.m_BuildType;
    }
  } else if (manager) {
    manager->selshipIndex = -1;
    manager->selbuildingType = -1;
  }
  m.RemoveListener();
  m.CloseShipInfo();
  Stop_refreshShow();
  StopBuildShips();
  stage_->HideEquipShip();
  stage_->HideStage();
  UIInterface::hide();
}

// Closes one layer per call: the modification page first, then the equipment page, then the screen
// itself.
void ShipFactory_View::back() {
  ShipFactory_Model& m = *model;
  if (m.ShowModificationPage()) {
    m.CloseModification();
    return;
  }
  auto* ui = Corvane::UI::UIManager::Instance();
  if (m.ShowEquipInfo()) {
    m.CloseEquip();
    // When the screen was reached from equipment storage, closing the equipment page also leaves
    // the screen, so the player does not land on a yard they never opened.
    if (defaultBackUI == Corvane::UI::UiTag::EquipStorage && ui) ui->Back({});
    return;
  }
  m.lastSelected(nullptr);
  // Reached only when the whole screen is left; closing an inner page keeps the camera as it is.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->IsLockCamera(false);
    orbit->useRecoverView = true;
  }
  if (ui) ui->Back({});
}

// Goes through the model's setter, which clears the shared flag too, so a later instance does not
// start with the equipment page open.
void ShipFactory_View::ReLoad() { model->ShowEquipInfo(false); }

void ShipFactory_View::Update() {
  if (stage_->active) stage_->Update(engine().time().deltaTime());
}

void ShipFactory_View::Start_refreshShow() {
  // Ends an earlier loop first, so repeated shows never leave two refreshing side by side.
  Stop_refreshShow();
  refresh_ = StartRoutine(refreshShow());
}

void ShipFactory_View::Stop_refreshShow() { StopRoutine(refresh_); }

void ShipFactory_View::StartBuildShips() {
  StopBuildShips();
  buildShips_ = StartRoutine(BuildShips());
}

void ShipFactory_View::StopBuildShips() {
  // A press held while the screen goes still sends what it counted.
  if (!buildShips_.running()) return;
  // Must run before the routine is stopped. The running check above keeps a second stop, or the
  // one made by StartBuildShips, from flushing again.
  model->hold.Flush();
  StopRoutine(buildShips_);
}

void ShipFactory_View::ResetShipScroll() {
  if (plat::ui::ScrollView* scroll = shipScrollView.get()) scroll->ResetPosition();
}

// The yard's own model path is preferred and the general path is the fallback. The model level
// follows "_0", so base "abc" at level 2 asks the stage for "abc_02".
void ShipFactory_View::ShowShipModel(const Ship& ship) {
  const std::string& base = ship.shipYardShowPath.empty() ? ship.path : ship.shipYardShowPath;
  stage_->changeModel(base + "_0" + std::to_string(ship.modelLevel()));
}

void ShipFactory_View::PlayInfoTween() { PlayYardTween(infoTween); }
void ShipFactory_View::PlayEquipTween() { PlayYardTween(equipTween); }

plat::Routine ShipFactory_View::BuildShips() { return RunProduceHold(model->hold); }

// Refreshes at once and then after every wait of kRefreshSeconds. The loop has no exit of its own;
// Stop_refreshShow ends it when the screen hides.
plat::Routine ShipFactory_View::refreshShow() {
  for (;;) {
    model->refreshBuildTimeAndCost();
    co_await plat::WaitForSeconds{kRefreshSeconds};
  }
}
