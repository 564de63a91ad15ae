/*
 * Switches the scene between the home station and the map, and ties the panel's model to the scene
 * objects around it. Awake builds the model and looks up the child objects; show and hide then
 * work on these and on the board, the cameras and the status bars, with hide undoing most of what
 * show set up. While the panel is up, one routine can pass over the march statuses each second and
 * another plays the queued boom effects once. Scene objects reached by pointer are tested first,
 * so a missing one skips its own step and the rest of the switch still runs.
 */
#include "strategy/map/Slg_View.h"

#include <any>
#include <utility>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/scene/SceneReference.h"
#include "fleet/screen/PanelParts.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweener.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/MatchView.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "strategy/map/MapPanelCalls.h"
#include "strategy/map/MapPanelView.h"
#include "strategy/map/MarpPos.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapunitControl.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr float kStatusSeconds = 1.0f;
constexpr float kEffectDelaySeconds = 0.1f;

// Gives null while there is no SceneReference; activate accepts that, and the cached lookups take
// it as not found yet.
plat::GameObject* sceneReference(std::string_view name) {
  SceneReference* references = SceneReference::Instance();
  return references ? references->FindReference(name) : nullptr;
}

void activate(plat::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Activates or deactivates only when it differs.
void setActiveIfChanged(plat::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void showSlgStatusBar(bool shown) {
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  if (shown) {
    panels->ShowSlgStatusBar();
    return;
  }
  // Hiding works on the bar found by its tag, so without one there is nothing to do.
  plat::GameObject* bar = panels->GetUIObject(Corvane::UI::UiTag::SLGStatusBar);
  if (auto* view = bar ? bar->GetComponent<Corvane::UI::UIInterface>() : nullptr) view->hide();
}

void hideSelectionMarker() {
  if (SlgGrid* board = SlgGrid::instance()) board->HideSelect(true);
}

void setOrbitActive(bool active) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(active);
}

}  // namespace

// Copies the five references set in the scene and nothing else: the model, the ring and the
// looked-up children stay empty until the copy's own Awake makes them, so two views do not share
// one model.
Slg_View::Slg_View(const Slg_View& other)
    : Corvane::UI::UIInterface(other),
      slgColonGrid(other.slgColonGrid),
      playerColon(other.playerColon),
      atkGrid(other.atkGrid),
      marpPos(other.marpPos),
      tweenEnergy(other.tweenEnergy) {}

// Covers the same five fields as the copy constructor. One left out here would keep the reference
// it was copied with, so a new scene field belongs in both places.
void Slg_View::RemapReferences(const plat::CloneMap& map) {
  Corvane::UI::UIInterface::RemapReferences(map);
  map.Remap(slgColonGrid);
  map.Remap(playerColon);
  map.Remap(atkGrid);
  map.Remap(marpPos);
  map.Remap(tweenEnergy);
}

void Slg_View::Awake() {
  model = std::make_shared<Slg_Model>();
  // Set before the context is bound, so the model already has its view when the bindings start.
  model->view = plat::Ref<Slg_View>(this);
  initContext(model);
  // This view makes the ring instance itself, so OnDestroy has to destroy it.
  selectFleetCircle = ResourcesLoader::loadInstance("selectFleetCircle");
  if (plat::GameObject* ring = selectFleetCircle.get()) ring->SetActive(false);
  playTween = gameObject().GetComponent<plat::ui::PlayTween>();
  plat::GameObject& root = gameObject();
  slgFleet_View = root.FindChild("Layout/SlgFleetUI");
  buildButton = root.FindChild("Layout/BuildButton");
  shipButton = root.FindChild("Layout/ShipButton");
}

void Slg_View::OnDestroy() {
  // The model is shared and may outlive the view, so its listeners go here even when hide did not
  // run.
  if (model) model->RemoveListener();
  if (plat::GameObject* ring = selectFleetCircle.get()) plat::Destroy(*ring);
  Corvane::UI::UIInterface::OnDestroy();
}

UISubInterface* Slg_View::dispatchPanel() const {
  plat::GameObject* panel = slgFleet_View.get();
  return panel ? panel->GetComponent<UISubInterface>() : nullptr;
}

void Slg_View::RefreshMarks() {
  plat::GameObject* marks = marpPos.get();
  if (MarpPos* pointers = marks ? marks->GetComponent<MarpPos>() : nullptr) pointers->Refresh();
}

plat::GameObject* Slg_View::slgMapRoot() {
  // A lookup that gave null is tried again on the next call.
  if (!slgMapRoot_) slgMapRoot_ = sceneReference("SlgMap");
  return slgMapRoot_.get();
}

plat::GameObject* Slg_View::slgCamer() {
  if (!slgCamer_) slgCamer_ = sceneReference("slgCamera");
  return slgCamer_.get();
}

// ---- status routine and effects ---------------------------------------------

void Slg_View::StartRefreshMarchTime() {
  // Without this stop, a second start would leave two loops passing over the same list.
  StopRefreshMarchTime();
  marchTime_ = StartRoutine("RefreshMarchWarTime", RefreshMarchWarTime());
}

void Slg_View::StopRefreshMarchTime() { StopRoutine(marchTime_); }

plat::Routine Slg_View::RefreshMarchWarTime() {
  for (;;) {
    if (model) model->RefreshMarchWarTime();
    co_await plat::WaitForSeconds{kStatusSeconds};
  }
}

plat::Routine Slg_View::ShowEffect() {
  co_await plat::WaitForSeconds{kEffectDelaySeconds};
  // The cell views may queue an entry again while these play: it stays for the next show.
  std::vector<Boom> held = std::exchange(Slg::instance().Booms, {});
  // The queue is emptied before this test, so with no unit control its entries are dropped
  // unplayed.
  SlgMapunitControl* units = SlgMapunitControl::instance();
  for (const Boom& boom : held) {
    if (units) units->ShowBoomEffect(boom.key, boom.type);
  }
}

// ---- show, hide, back -------------------------------------------------------

void Slg_View::show(const Corvane::UI::UIArgs& args) {
  Slg& slg = Slg::instance();
  activate(slgCamer(), true);
  if (SlgManager* manager = SlgManager::Find()) manager->SendRefreshMap();
  SlgManager::Info_num = 0;

  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  // Paired with RemoveListener in hide and OnDestroy.
  model->AddListener();

  if (slg.In3V3() && Slg3v3Manager::needExtract) {
    if (MatchView* view = matchView().For("CreateExtractTenBluePrint")) view->CreateExtractTenBluePrint();
    // Cleared whether or not a MatchView was found, so one request does not fire on two showings.
    Slg3v3Manager::needExtract = false;
  }

  if (!args.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the first
    // argument counts only when it is a bool and true.
    if (const bool* colon = std::any_cast<bool>(&args.front()); colon && *colon) model->ShowColon();
  }

  if (MapPanelView* view = mapPanelView().For("ChatShown")) view->ChatShown(true);
  if (playTween) playTween->Play(true);
  activate(selectFleetCircle.get(), false);
  slg.CheckATK();
  activate(slgMapRoot(), true);
  if (SlgGrid* board = SlgGrid::instance()) board->RefreshMap(true);
  activate(sceneReference("HomeScene"), false);
  if (playTween) playTween->Play(true);

  model->ChangeMode(SlgShowMode::slg);

  setOrbitActive(false);
  showSlgStatusBar(true);
  fleet_screen::ShowStatusBar(false);

  SlgArmyMarch* display = SlgArmyMarch::instance();
  if (display) display->ShowFleetModel();
  if (DUIManager* anchored = DUIManager::Instance()) anchored->switchTo(DUIManager::UiTag::SlgMap);
  auto* countdowns = Corvane::Net::NetEventListner::Instance();
  if (display && countdowns && !countdowns->FleetDataUpdate.empty()) {
    display->DrwaMarchLine(true);
    display->DrawCompanyLine();
  }

  map_panel::showChat(true);
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::slgBGM);

  model->CurSlgTypeProperty.set(static_cast<std::int32_t>(slg.CurSlgType));
  setActiveIfChanged(buildButton.get(), slg.InCorpsWar());
  setActiveIfChanged(shipButton.get(), slg.In3V3());

  Corvane::UI::UIInterface::show(args);
  StartRoutine("ShowEffect", ShowEffect());
  MapPanelView* panelView = mapPanelView().For("CanShare");
  model->CanShareProperty.set(panelView && panelView->CanShare());
  model->HideUIProperty.set(false);

  BattleManager::isSlg = true;
  BattleManager::isSlginBattle = false;
  BattleManager::isShowColoEditor = false;
}

void Slg_View::hide() {
  // The listeners and the status routine stop first, so neither keeps working on a map that is
  // being switched off.
  model->RemoveListener();
  StopRefreshMarchTime();
  map_panel::showChat(false);
  activate(selectFleetCircle.get(), false);
  showSlgStatusBar(false);
  fleet_screen::ShowStatusBar(true);
  setOrbitActive(true);
  activate(slgMapRoot(), false);
  hideSelectionMarker();
  plat::GameObject* dispatch = slgFleet_View.get();
  if (SlgFleet_View* lines = dispatch ? dispatch->GetComponent<SlgFleet_View>() : nullptr) lines->HideAllLines();
  activate(slgCamer(), false);
  Slg3v3Manager::needExtract = false;
  Corvane::UI::UIInterface::hide();
}

void Slg_View::back() {
  // The bar, the ring and the marker are put away here directly, since back does not call hide
  // itself.
  if (MapPanelView* view = mapPanelView().For("ChatShown")) view->ChatShown(false);
  showSlgStatusBar(false);
  activate(selectFleetCircle.get(), false);
  map_panel::enter(Corvane::UI::UiTag::Expedition_View);
  activate(sceneReference("universe-SceneEffect"), true);
  hideSelectionMarker();
  // ChangeMode ignores the mode it already has; None makes the ChangeMode(slg) of the next show
  // take effect.
  Slg_Model::slgMode = SlgShowMode::None;
}

void Slg_View::Clear() {
  // Needs the model made in Awake. The attack list and the colonize choice stay as they are.
  model->colonFleetsLst.clear();
  model->curFleet.reset();
}
