/*
 * Runs the editing of one colonize station's defence layout from opening to closing. Awake finds
 * the widgets, makes the model and ties the scene editor's hooks to the live view; show picks the
 * station, has the stage build it, and then fills camera, lists and buttons from the result. While
 * a unit is selected, Update moves the edit buttons, and the slider and the name input feed the
 * model. back decides whether the panel may close and where it leads, and hide ends the editing,
 * hides the stage and stops the countdown. show and hide need the model that Awake creates.
 */
#include "fleet/defend/DefendEdit_View.h"

#include <cmath>

#include <fmt/format.h>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/session/BattleManager.h"
#include "core/WiringInventory.h"
#include "core/boot/CommonSetting.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/screen/Formation_View.h"
#include "fleet/screen/PanelParts.h"
#include "fleet/screen/ScreenReads.h"
#include "platform/ui/Localization.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::ArgAt;
using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

namespace {

// Null when no main orbit camera is alive, so callers test it before use.
TBOrbit* orbit() { return TBOrbit::mainOrbit.get(); }

// The map battle screen is up. Not isSlg: that stays set after any visit to the map.
bool slgInBattle() { return BattleManager::isSlginBattle; }

// The editor was opened from the map.
bool fromMap() { return BattleManager::isShowColoEditor; }

// Answers false while no player or no mission list is loaded, so the menu is then not hidden by
// show.
bool holdsTutorial() {
  if (!Player::player || !Player::player->Missions()) return false;
  return Player::player->Missions()->contains(DefendEdit_Model::kDefenceTutorialMission);
}

}  // namespace

// back and defendEditShown stay empty here: leaving then follows the rules in leave(), and nobody
// is told that the editor opened or closed until an entry is installed.
DefendEdit_View::Hooks DefendEdit_View::StageHooks() {
  Hooks h;
  h.createForDefendEdit = [](const std::shared_ptr<ColonizeStation>& station) {
    ColonizeStageBehaviour::CreateForDefendEdit(station);
  };
  h.showStage = [] { ColonizeStageBehaviour::ShowStage(false); };
  h.hideStage = [] { ColonizeStageBehaviour::HideStage(false); };
  h.lastColonize = &ColonizeStageBehaviour::GetLastColonize;
  h.in3V3 = [] { return Slg::instance().In3V3(); };
  return h;
}

DefendEdit_View::Hooks DefendEdit_View::hooks = DefendEdit_View::StageHooks();

// Puts the hooks back to the stage's set, so an installed back or defendEditShown is dropped too.
void DefendEdit_View::ResetStatics() {
  current.reset();
  inDefendEditMode = false;
  hooks = StageHooks();
}

// Model, slider connections and found widgets are left out because they belong to one live panel;
// Awake makes them anew for the copy. AllColonize and shareBg still name the source's objects
// until RemapReferences runs.
DefendEdit_View::DefendEdit_View(const DefendEdit_View& other)
    : UIInterface(other),
      AllColonize(other.AllColonize),
      popButtonOffset(other.popButtonOffset),
      shareBg(other.shareBg),
      sourceTag(other.sourceTag) {}

void DefendEdit_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(AllColonize);
  map.Remap(shareBg);
}

void DefendEdit_View::Awake() {
  plat::GameObject& root = gameObject();
  // A missing path gives an empty reference instead of failing, so later uses of these widgets
  // test get() first.
  auto find = [&root](std::string_view path) {
    plat::GameObject* o = root.FindChild(path);
    return o ? plat::Ref<plat::GameObject>(*o) : plat::Ref<plat::GameObject>();
  };
  layout = find("Layout");
  backBtn = find("Layout/Top/BGTop/backButton");
  edit = find("Layout/Edit");
  edit1 = find("Layout/Edit1");
  editButtonAnchor = edit;
  sliderBar = find("Layout/SliderBar");
  if (plat::GameObject* o = root.FindChild("Layout/Top")) topTween = o->GetComponent<plat::ui::PlayTween>();
  if (plat::GameObject* o = root.FindChild("Layout/Bottom")) bottomeTween = o->GetComponent<plat::ui::PlayTween>();
  // The buttons start on edit, so the other group has to be hidden here: Update hides just the
  // group in use and would leave a visible edit1 standing.
  if (plat::GameObject* e1 = edit1.get()) e1->SetActive(false);
  if (plat::GameObject* o = sliderBar.get()) {
    layerSlider = o->GetComponent<plat::ui::Slider>();
    // Decided once, when the panel wakes: in a battle the slider gets no handlers at all. layer()
    // tests the battle again because the state can change afterwards.
    if (plat::ui::Slider* slider = layerSlider.get(); slider && !BattleManager::InBattle()) {
      connections_.emplace_back(slider->onChange.connect([this](float v) { layer(v); }));
      // Only the release matters; it gives the orbit camera back the motion that layer() took away
      // during the drag.
      plat::ui::EventListener::Get(*o).onPress = [this](plat::GameObject&, bool pressed) {
        if (!pressed) onDragFinished();
      };
    }
  }
  current = this;
  model = std::make_shared<DefendEdit_Model>(this);
  // The action holds a reference and not this, because the model is shared and may outlive the
  // view; a call after that does nothing.
  plat::Ref<DefendEdit_View> self(*this);
  model->backAction = [self] {
    if (DefendEdit_View* view = self.get()) view->back();
  };
  initContext(model);
  // Without settings maxOffset stays 0, and Update then picks edit for any unit that is not
  // exactly at the status bar's height.
  if (const CommonSetting* settings = CommonSetting::Ins()) maxOffset = settings->舰队部署距离顶部距离;
  setAnchors();
  if (plat::GameObject* o = root.FindChild("Layout/Bottom/AllColonize/SaveColFormation/Title/UIInput")) {
    squardName = o->GetComponent<plat::ui::TextInput>();
    plat::ui::EventListener::Get(*o).onSelect = [this](plat::GameObject&, bool selected) { OnFinish(selected); };
  }
  // These hooks are static and look the view up through current on each call. They therefore need
  // no removal when a panel is destroyed, and a newer panel is served as soon as its Awake sets
  // current. With no live view this one answers false and the count hooks do nothing.
  DefendEditBehaviour::hooks.isSLG = [] {
    DefendEdit_View* view = current.get();
    return view && view->model && view->model->isSLG;
  };
  DefendEditBehaviour::hooks.incrShipCount = [](const std::shared_ptr<Ship>& s) {
    if (DefendEdit_View* view = current.get()) view->incrShipCount(s);
  };
  DefendEditBehaviour::hooks.incrGuardCount = [](const std::shared_ptr<OwnedGuard>& g) {
    if (DefendEdit_View* view = current.get()) view->incrGuardCount(g);
  };
  DefendEditBehaviour::hooks.incrRefineCount = [](const std::shared_ptr<RefineBuilding>& r) {
    if (DefendEdit_View* view = current.get()) view->IncrRefineCount(r);
  };
}

void DefendEdit_View::Start() {
  // With no provider or no position, statusBarPos keeps its initial value and Update measures from
  // there.
  if (fleet_screen::statusBar.topPosition) {
    if (std::optional<plat::Vector3> top = fleet_screen::statusBar.topPosition()) statusBarPos = *top;
  }
}

void DefendEdit_View::setAnchors() {
  if (!fleet_screen::NeedsAnchors()) return;
  fleet_screen::Anchor(backBtn.get(), layout.get(), {0, 30}, {0, 102}, {1, -68}, {1, -3});
  fleet_screen::Anchor(sliderBar.get(), layout.get(), {0, 142}, {0, 152}, {0.5f, 16}, {0.5f, 26});
}

void DefendEdit_View::OnDestroy() {
  // The slider's handler captures this and uses the model, so it is disconnected before the model
  // goes.
  connections_.clear();
  // The model leaves the population action and its listeners with its view.
  model.reset();
  context.reset();
  // A newer panel may already have put itself into current in its Awake; clearing without this
  // test would cut it off from the scene editor.
  if (current.get() == this) current.reset();
}

void DefendEdit_View::Clear() {
  if (model) model->shipButtons.clear();
}

// Picks the station without changing any state, so show can give up on a null result before it
// touches the stage or the model.
std::shared_ptr<ColonizeStation> DefendEdit_View::StationOf(const UIArgs& args) {
  Player* player = Player::player.get();
  if (!player) return nullptr;
  if (args.empty()) {
    const UIManager* panels = UIManager::Instance();
    // Coming from the store, the stage's last station wins. If there is none, the search falls
    // through to the home defender below.
    if (panels && panels->prevTag == UiTag::Store && hooks.lastColonize) {
      if (auto last = hooks.lastColonize()) return last;
    }
    // The first station in list order that defends home is taken, should several have that state.
    for (const auto& s : player->ColonizeStationList()) {
      if (s && s->state == Player::CS_DEFEND_HOME) return s;
    }
    plat::log::warning("defence editor opened without a station and no station defends home");
    return nullptr;
  }
  if (const auto* s = ArgAt<std::shared_ptr<ColonizeStation>>(args, 0)) {
    // In this battle type the station passed in only supplies the uid; what gets edited is the
    // record the player holds under it, or none if the player has no such station.
    if (*s && BattleManager::battleMode == BattleType::RANK_COLONIZE_ATK_COLONIZE) {
      return player->getColonizeStationByUID((*s)->uid);
    }
    return *s;
  }
  // The type must match exactly: a uid passed as another integer type is not read here and ends in
  // the warning below.
  if (const auto* uid = ArgAt<std::int32_t>(args, 0)) {
    auto s = player->getColonizeStationByUID(*uid);
    if (!s) plat::log::warning(fmt::format("defence editor opened for station {}, which the player does not hold", *uid));
    return s;
  }
  plat::log::warning("defence editor opened with an argument it does not read");
  return nullptr;
}

// Needs station and model to be set. Does nothing unless the first argument is a uid and a second
// one follows, so an opening with a station object skips it.
void DefendEdit_View::applyArguments(const UIArgs& args) {
  if (!ArgAt<std::int32_t>(args, 0) || args.size() < 2) return;
  if (const auto* second = ArgAt<std::int32_t>(args, 1)) {
    // The drill is tested before the map. In a drill {7, 1} makes station 7 the attackStation,
    // while {7, 0} or {7, 2} makes it the defendStation.
    if (BattleManager::isDrill) {
      (*second == 1 ? DefendManager::attackStation : DefendManager::defendStation) = station;
    } else if (BattleManager::isSlg) {
      // Written into the station before show hands it to createForDefendEdit, so the stage is
      // built from a station that already has this shape.
      station->colonizeState = *second;
    }
  }
  // Read only when the third argument is a bool; otherwise the false that show has just set
  // remains.
  if (const auto* locked = ArgAt<bool>(args, 2)) model->isSLG = *locked;
}

// The order matters: station and arguments first, then the stage's model, then the steps that read
// that model, such as the camera limits and the station in view. A failed station choice returns
// before anything has changed.
void DefendEdit_View::show(const UIArgs& args) {
  auto chosen = StationOf(args);
  if (!chosen) return;
  if (AllColonize && !slgInBattle() && !fromMap()) AllColonize->SetActive(true);
  fleet_screen::ShowStatusBar(false);
  // Idle keeps Update from placing edit buttons until EnterEditMode selects a unit.
  DefendEdit_Model::EditModeIndex(DefendEdit_Model::IDLE_MODE);
  if (hooks.showStage) hooks.showStage();
  model->AddListener();
  model->TurretNeedFixProperty.set(false);
  // Cleared before applyArguments, which may lock the editor again; the other order would lose the
  // lock.
  model->isSLG = false;
  station = std::move(chosen);
  applyArguments(args);
  // Has to come before setCameraDistance and CurrentStation below, since both read the station
  // model that this makes current.
  if (hooks.createForDefendEdit) hooks.createForDefendEdit(station);
  inDefendEditMode = true;
  model->initButtons();
  model->resetLayer();
  setCameraDistance(ColonizeShipBehaviour::current.get());
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::DefendEdit);
  model->refreshDefendPopnum(station->currentPopNum());
  SetScene(false, SkyBoxBehaviour::STAGE);
  model->refresh();
  model->ShipEdit();
  // Looks at the number alone, whatever else it means: {7, 1} in a drill both sets the attack
  // station and opens the guard tab. With three arguments this step is skipped.
  if (args.size() == 2 && fleet_screen::IntArg(args, 1) == 1) model->GuardEdit();
  model->RefreshColFormationList(0);
  // Starts as not recorded, so hide forgets the selected formation unless the flag is set while
  // the panel is open.
  recordFormation = false;
  UIInterface::show(args);
  model->OnSeclectRefine();
  // The tag moves into defaultBackUI and is cleared, so it steers one opening. hide reads it
  // again: a tag set while the panel is open keeps the status bar hidden.
  if (sourceTag != UiTag::None) {
    defaultBackUI = sourceTag;
    sourceTag = UiTag::None;
  }
  if (plat::ui::PlayTween* t = topTween.get()) t->Play(true);
  if (plat::ui::PlayTween* t = bottomeTween.get()) t->Play(true);
  DefendEdit_Model::sliderchange = true;
  if (plat::ui::Slider* slider = layerSlider.get()) slider->setValue(0.0f);
  // Comes after the slider is put back to 0, because layer(), the slider's change handler, can
  // switch the motion off.
  if (TBOrbit* o = orbit()) o->allowMotion = true;
  if (args.size() == 4) {
    model->GuardEdit();
    if (std::optional<std::int32_t> guardUid = fleet_screen::IntArg(args, 2)) {
      plat::Ref<DefendEdit_View> self(*this);
      TimeEventManager::Instance().DelyAction(kDelaySeconds, [self, uid = *guardUid] {
        // The timer outlives the panel: act only on a view that is still there.
        if (DefendEdit_View* view = self.get(); view && view->model) view->model->SetGuardByUid(uid);
      });
    } else {
      plat::log::warning("defence editor: the guard to select is no number");
    }
  }
  model->HideMeneProperty.set(holdsTutorial());
  SetColList(BattleManager::isDrill || BattleManager::battleMode == BattleType::BOSS_BATTLE);
  // In a map battle, or when opened from the map, the ship list stays hidden.
  model->ShowShipListProperty.set(!slgInBattle() && !fromMap());
  model->CreatColonizeList();
  if (hooks.defendEditShown) hooks.defendEditShown(true);
  model->SelectShip(station->uid);
  model->ShowColonBtnProperty.set(BattleManager::isOpenColoAttack() && !BattleManager::InBattleScene());
  model->IsDrillProperty.set(BattleManager::isDrill);
  model->TeamNameProperty.set(plat::ui::Localization::Get("SelectSquad"));
  model->ShowMaskProperty.set(false);
  // Prefers the station of the model in view and falls back to the chosen one when no model is
  // current. The ship state button gets true for colonizeState 0 and false for any other state.
  auto inView = DefendManager::CurrentStation();
  model->ShipStateBtn((inView ? *inView : *station).colonizeState == 0);
  if (DefendEdit_Model::services.ResetShipPos) DefendEdit_Model::services.ResetShipPos(true);
  model->TurretNeedFixProperty.set(DefendEdit_Model::services.GetTurretFixCry(*station) > 0);
  StartRefreshLastedTime();
}

// Closes in the reverse sense of show: the editor ends first, while the stage and its current
// station are still there to be read, and the stage is hidden after that.
void DefendEdit_View::hide() {
  if (!recordFormation) model->LastSelectedColFormation(nullptr);
  // Either lock is enough: locked arguments or the 3v3 mode make EditEnd below receive false
  // instead of true.
  const bool locked = model->isSLG || (hooks.in3V3 && hooks.in3V3());
  // Map battles and drills do not end their editing here; a drill sends its layout from back()
  // instead.
  if (!slgInBattle() && !BattleManager::isDrill) {
    if (DefendEditBehaviour* editor = DefendEditBehaviour::Current()) {
      auto s = DefendManager::CurrentStation();
      editor->EditEnd(!locked, s ? s->colonizeState : 0);
    }
  }
  if (hooks.hideStage) hooks.hideStage();
  model->RemoveListener();
  // An empty tag is the normal case, since show clears it; the status bar then returns.
  if (sourceTag == UiTag::None) fleet_screen::ShowStatusBar(true);
  if (hooks.defendEditShown) hooks.defendEditShown(false);
  StopLastedTime();
  model->ShowShareProperty.set(false);
  UIInterface::hide();
}

// Ignored while the stage is changing. A map battle goes straight back to the battle, a drill
// sends its formation first, and outside the map battle an invalid layout keeps the panel open
// with a warning.
void DefendEdit_View::back() {
  if (DefendEdit_Model::services.stageChanging && DefendEdit_Model::services.stageChanging()) return;
  if (hooks.defendEditShown) hooks.defendEditShown(false);
  UIManager* panels = UIManager::Instance();
  if (slgInBattle()) {
    if (panels) {
      panels->Enter(UiTag::Battle);
      // Removes the last history entry after Enter has run, so the order of the two calls decides
      // which entry goes.
      if (!panels->UIHistory.empty()) panels->UIHistory.pop_back();
    }
    return;
  }
  DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  // A failed drill save is reported but does not stop the leaving; the checks below still run.
  if (BattleManager::isDrill) {
    ColonizeShipBehaviour* stationModel = ColonizeShipBehaviour::current.get();
    if (editor && stationModel && stationModel->colonizeStation) {
      editor->SendFormation(*stationModel);
    } else {
      if (DefendManager::notices.warning) DefendManager::notices.warning("Drill save formation fail");
      plat::log::error("Drill save formation fail");
    }
  }
  if (editor && !editor->checkValid()) {
    if (DefendEditBehaviour::hooks.warning) DefendEditBehaviour::hooks.warning("defend_units_erro");
    return;
  }
  if (TBOrbit* o = orbit()) o->IsLockCamera(false);
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  inDefendEditMode = false;
  leave();
}

// The first matching rule wins, so the order is part of the behaviour: the hook, then the back
// target kept by show, then the previous panel, then the planet. With defaultBackUI SLG, for
// example, a previous Battle panel is not looked at.
void DefendEdit_View::leave() {
  if (hooks.back) {
    hooks.back();
    return;
  }
  UIManager* panels = UIManager::Instance();
  if (!panels) return;
  if (defaultBackUI == UiTag::SLG) {
    panels->Back({std::any(true)});
    return;
  }
  if (defaultBackUI == UiTag::EquipStorage) {
    // The number is wrapped as a 32-bit integer because std::any gives a value back only under its
    // exact type.
    panels->Back({std::any(std::int32_t{6})});
    return;
  }
  if (panels->prevTag == UiTag::EquipStorage) {
    panels->Back();
    return;
  }
  if (panels->prevTag == UiTag::Battle || BattleManager::InBattleScene()) {
    panels->Jump(UiTag::Battle);
    return;
  }
  ColonizeShipBehaviour* stationModel = ColonizeShipBehaviour::current.get();
  ColonizeDefendParts* parts = ColonizeDefendParts::Of(stationModel);
  // Reached only when none of the rules above applied, so returns to the map, the storage or a
  // battle leave sliderchange as it was.
  if (parts && parts->rangeObj) DefendEdit_Model::sliderchange = false;
  if (defaultBackUI == UiTag::ColonizeShip || defaultBackUI == UiTag::ColonizeFactory) {
    auto s = DefendManager::CurrentStation();
    // On the map the panel returned to receives the station's shape; elsewhere it gets no
    // argument.
    if (BattleManager::isSlg && s) {
      panels->Back({std::any(s->colonizeState)});
    } else {
      panels->Back();
    }
    return;
  }
  if (DefendEdit_Model::services.goToPlanet) DefendEdit_Model::services.goToPlanet();
}

// Works only in edit mode with a live selected unit and both cameras present; otherwise the
// buttons stay as they are.
void DefendEdit_View::Update() {
  if (!model || DefendEdit_Model::EditModeIndex() != DefendEdit_Model::EDIT_MODE) return;
  plat::GameObject* selected = DefendEditBehaviour::selectUnit.get();
  plat::Camera* main = plat::Camera::main();
  plat::ui::UiCamera* ui = uicamera();
  if (!selected || !main || !ui) return;
  // Hidden before the choice below, because the anchor may change between edit and edit1 and the
  // old group would stay on screen.
  if (plat::GameObject* group = editButtonAnchor.get()) group->SetActive(false);
  // The unit's place goes from the scene to screen pixels through the main camera, and from there
  // into interface space through the 2D camera.
  const plat::Vector3 screen = main->WorldToScreenPoint(selected->transform().position());
  plat::Vector3 point = ui->ScreenToWorldPoint(screen);
  point = point - popButtonOffset;
  // The height is taken after the offset was subtracted. With the bar at 1.0 and maxOffset 0.3, a
  // point at 0.5 is 0.5 away and uses edit, while one at 0.8 is 0.2 away and uses edit1. A
  // distance equal to maxOffset also uses edit1.
  editButtonAnchor = std::fabs(point.y - statusBarPos.y) > maxOffset ? edit : edit1;
  if (plat::GameObject* group = editButtonAnchor.get()) {
    group->transform().setPosition({point.x, point.y, 0.0f});
    group->SetActive(true);
  }
}

plat::ui::UiCamera* DefendEdit_View::uicamera() {
  // Looked up until a camera is found and then kept; null while the scene has none, which makes
  // Update skip the frame.
  if (!uicamera_) {
    if (SceneReference* scene = SceneReference::Instance()) {
      if (auto* camera = scene->Get2DCamera<plat::ui::UiCamera>()) uicamera_ = plat::Ref<plat::ui::UiCamera>(*camera);
    }
  }
  return uicamera_.get();
}

void DefendEdit_View::SetScene(bool isShow, int lightType) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(isShow);
  if (plat::Camera* main = plat::Camera::main()) {
    if (auto* flare = main->gameObject().GetComponent<plat::LensFlare>()) flare->setEnabled(isShow);
  }
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(lightType);
}

// Relies on rangeSteps running from nearest to farthest: steps 20, 35, 50 give limits 20 and 50.
// With no model or no steps the camera keeps its old limits.
void DefendEdit_View::setCameraDistance(const ColonizeShipBehaviour* stationModel) {
  TBOrbit* o = orbit();
  if (!stationModel || stationModel->rangeSteps.empty() || !o) return;
  o->minDistance = stationModel->rangeSteps.front();
  o->maxDistance = stationModel->rangeSteps.back();
}

void DefendEdit_View::DestoryObj(plat::GameObject* object) {
  if (object) plat::Destroy(*object);
}

// Turns the slider value into a layer number ten times as large, so 0.5 becomes 5, and passes it
// on to the model. Does nothing in a battle or without a station model.
void DefendEdit_View::layer(float value) {
  ColonizeShipBehaviour* stationModel = ColonizeShipBehaviour::current.get();
  if (BattleManager::InBattle() || !stationModel) return;
  ColonizeDefendParts* parts = ColonizeDefendParts::Of(stationModel);
  if (plat::GameObject* range = parts ? parts->rangeObj.get() : nullptr; range && !range->activeSelf()) range->SetActive(true);
  TBOrbit* o = orbit();
  // Must compare before LayerNumProperty is overwritten below, or no change would ever be seen. A
  // real change stops the orbit camera until onDragFinished, so that dragging the slider does not
  // turn the view.
  if (value * 10.0f != model->LayerNumProperty.get() && o) o->allowMotion = false;
  DefendEdit_Model::switchLayer(value);
  model->SliderValue(value);
  model->LayerNumProperty.set(value * 10.0f);
  DefendEdit_Model::sliderchange = true;
}

void DefendEdit_View::onDragFinished() {
  if (TBOrbit* o = orbit()) o->allowMotion = true;
  DefendEdit_Model::sliderchange = true;
}

void DefendEdit_View::OnFinish(bool selected) {
  plat::ui::TextInput* input = squardName.get();
  if (!input) return;
  if (selected) {
    input->setValue(model->SquadNameProperty.get());
    return;
  }
  std::string name = CutInputName(input->value(), kNameLimit);
  // The input is rewritten only when the cut changed the text; the model takes the cut name in
  // both cases.
  if (name != input->value()) input->setValue(name);
  model->SquadNameProperty.set(name);
}

void DefendEdit_View::StartRefreshLastedTime() {
  if (!fleet_screen::ShowsBattleCountdown()) return;
  model->ShowBattleTimerProperty.set(true);
  // Stops a loop left from an earlier opening, so that two never write the same text.
  StopRoutine("RefreshLastedTime");
  StartRoutine("RefreshLastedTime", RefreshLastedTime());
}

void DefendEdit_View::StopLastedTime() {
  StopRoutine("RefreshLastedTime");
  model->ShowBattleTimerProperty.set(false);
}

// Writes the text before each wait and ends by itself once there is no countdown text. The timer
// property stays on until StopLastedTime clears it.
plat::Routine DefendEdit_View::RefreshLastedTime() {
  while (std::optional<std::string> text = fleet_screen::BattleCountdownText()) {
    model->LastedTimeProperty.set(*text);
    co_await plat::WaitForSeconds{kRepeatSeconds};
  }
}

void DefendEdit_View::incrShipCount(const std::shared_ptr<Ship>& ship) { model->incrShipCount(ship); }

void DefendEdit_View::incrGuardCount(const std::shared_ptr<OwnedGuard>& guard) { model->incrGuardCount(guard); }

void DefendEdit_View::IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine) { model->IncrRefineCount(refine); }

// Names the entries of Hooks one by one, so a change to the struct has to be matched here.
CORVANE_HOOK_TABLE(DefendEdit_View::Hooks, "DefendEdit_View::hooks", DefendEdit_View::hooks, createForDefendEdit, showStage, hideStage, lastColonize, back, in3V3, defendEditShown);
