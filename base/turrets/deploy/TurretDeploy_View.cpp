/*
 * Puts the deployment screen on the stage and takes it off again. show picks the station from its
 * arguments, sets up scene, camera and markers, fills the model, and then starts listening, the
 * tap watch and the timed routines; hide stops these and empties the model. A tap is resolved in
 * Update to a slot marker and passed to the model's OnDrop. back restores the main scene and
 * chooses the destination from the panel that came before. The model calls back into the view for
 * scrolling, row names and tweens.
 */
#include "base/turrets/deploy/TurretDeploy_View.h"

#include <cmath>
#include <string>

#include "base/turrets/TurretManager.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "player/missions/MissionManager.h"
#include "scene/camera/TBOrbit.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/shell/UIManager.h"
#include "ui/services/widgets/LayoutAnchors.h"

using Corvane::UI::ArgAt;
using Corvane::UI::ArgText;
using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

namespace {

constexpr float kViewportX = 0.26f;
// The ideal distance lies halfway between the limits: (2.5 + 5.0) / 2 = 3.75.
constexpr float kMinDistance = 2.5f, kMaxDistance = 5.0f, kIdealDistance = 3.75f;

TBOrbit* orbit() { return TBOrbit::mainOrbit.get(); }

// A boxed integer or its decimal text.
std::optional<std::int32_t> intArg(const UIArgs& args, std::size_t index) {
  if (const auto* value = ArgAt<std::int32_t>(args, index)) return *value;
  // An index past the end, like text that is not a number, gives an empty result, so callers can
  // treat a missing and a malformed argument alike.
  if (index >= args.size()) return std::nullopt;
  const auto text = ArgText(args[index]);
  return text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
}

// Four arguments in the order station uid, tab, turret uid, "jump". For example {7, 1, 42, "jump"}
// opens station 7 on the equipped tab with turret 42 selected.
bool jumpForm(const UIArgs& args) {
  if (args.size() != 4) return false;
  const auto text = ArgText(args[3]);
  return text && *text == "jump";
}

bool newPlayerGuide() {
  // A hook that has been set replaces the mission manager's answer.
  return TurretDeploy_View::hooks.newPlayerGuide ? TurretDeploy_View::hooks.newPlayerGuide()
                                                 : MissionManager::IsNewPlayerGuide();
}

void setViewport(float x) {
  if (plat::Camera* camera = plat::Camera::main()) camera->setRect({x, 0.0f, 1.0f, 1.0f});
}

// show passes true and back passes false; the two calls belong together, because hide does not
// restore the scene. Each of the three services may be absent and is then skipped.
void sceneFor(bool deploying) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(!deploying);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance())
    sky->setSkybox(deploying ? SkyBoxBehaviour::STAGE : SkyBoxBehaviour::MAIN_STATION);
  if (DUIManager* dui = DUIManager::Instance())
    dui->switchTo(deploying ? DUIManager::UiTag::TurretFactory : DUIManager::UiTag::None);
}

// Refreshes first and waits afterwards, so times are current as soon as the routine starts. It has
// no end of its own and runs until stopLoops.
plat::Routine everySecond(TurretDeploy_View& view) {
  for (;;) {
    if (view.model) view.model->RefreshTimes();
    co_await plat::WaitForSeconds{1.0f};
  }
}

plat::Routine battleTimer(TurretDeploy_View& view) {
  for (;;) {
    // Read again on each pass, so a replaced countdown is followed and a removed one ends the
    // loop.
    const std::shared_ptr<TimeEvent> countdown = BattleManager::_battleCountdown;
    const float left = countdown ? countdown->RemainTime() : 0.0f;
    // Written as a negated comparison so that NaN ends the loop as well as zero and negative
    // values.
    if (!(left > 0.0f) || !view.model) break;
    const std::string text = plat::ui::Localization::Get("Automatically_Start_Fighting");
    const std::string remain = Player::getRemainTime(static_cast<std::int32_t>(left));
    try {
      view.model->LastedTimeProperty.set(plat::text::Format(text, remain));
    } catch (const plat::text::FormatError&) {
      view.model->LastedTimeProperty.set(text);  // a text the package spells wrong shows unformatted
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

// Holds a Ref, not a plain reference, because the view may be gone after the wait. Model and
// selection are checked again for the same reason.
plat::Routine openUpgradeLater(plat::Ref<TurretDeploy_View> view) {
  co_await plat::WaitForSeconds{0.1f};
  TurretDeploy_View* v = view.get();
  if (!v || !v->model) co_return;
  if (auto cell = v->model->lastSelectedTurretStore()) cell->EnterDetail();
}

plat::Routine backNextFrame(plat::Ref<TurretDeploy_View> view) {
  // The wait lets show return before the panel manager is asked to go back.
  co_await plat::NextFrame{};
  if (view.get()) {
    if (UIManager* panels = UIManager::Instance()) panels->Back();
  }
}

}  // namespace

// At 1920x1080 a is 1 and the result is 0.26. At 2400x1080 a is 1.25 and the result 0.208, which
// leaves the same 499 pixels for the list on both screens. A size of zero or less gives 0.26 and
// avoids the division.
float TurretDeploy_View::ViewportX(int width, int height) {
  if (width <= 0 || height <= 0) return kViewportX;
  const float a = (static_cast<float>(width) / static_cast<float>(height)) / (16.0f / 9.0f);
  return a > 1.0f ? kViewportX / a : kViewportX;
}

void TurretDeploy_View::Awake() {
  // The model must exist before initContext receives it. The view owns the model, while the model
  // just holds a Ref back.
  model = std::make_shared<TurretDeploy_Model>(plat::Ref<TurretDeploy_View>(*this));
  initContext(model);
  SetAnchors();
}

void TurretDeploy_View::SetAnchors() {
  // The left list keeps its column between the panel's left side + 667 and + 767, top to bottom.
  static constexpr LayoutAnchors kListAnchors{{0.0f, 667}, {0.0f, 767}, {0.0f, 0}, {1.0f, 0}};
  if (!HostTools::JudgeNeedSetAnchor()) return;
  AnchorToLayout(plat::FindChildComponent<plat::ui::Widget>(gameObject(), "Layout"),
                 plat::Ref<plat::GameObject>(gameObject()), kListAnchors);
}

void TurretDeploy_View::OnDestroy() {
  if (model) {
    // Repeats the cleanup of hide for a panel destroyed while still shown. Listeners go first so
    // that no message rebuilds the list.
    model->RemoveListener();
    model->Clear();
  }
  // markerRoot is shared by all panels, so it is reset only while it still points at this panel's
  // markers.
  if (ColonizeStageBehaviour::markerRoot.get() == gameObject().FindChild("Markers")) ColonizeStageBehaviour::markerRoot = {};
}

// Without arguments, a visit from the store returns to the last station if there is one; otherwise
// the station in the home defence state is used. With arguments, the first must be a station uid,
// and an unreadable one gives null.
std::shared_ptr<ColonizeStation> TurretDeploy_View::chooseStation(const UIArgs& args) const {
  Player* p = Player::player.get();
  if (!p) return nullptr;
  if (args.empty()) {
    UIManager* panels = UIManager::Instance();
    if (panels && panels->prevTag == UiTag::Store) {
      if (auto last = ColonizeStageBehaviour::GetLastColonize()) return last;
    }
    return p->getColonizeStationByState(Player::CS_DEFEND_HOME);
  }
  const auto uid = intArg(args, 0);
  return uid ? p->getColonizeStationByUID(*uid) : nullptr;
}

void TurretDeploy_View::show(const UIArgs& args) {
  if (!newPlayerGuide()) setViewport(ViewportX(plat::ui::Screen::width(), plat::ui::Screen::height()));
  ColonizeStageBehaviour::ShowStage(false);
  station = chooseStation(args);
  if (!station) {
    plat::log::warning("turret deployment: no station of the player named; going back");
    // The panel still completes its normal show before the delayed Back. Listeners and timers have
    // not been started at this point.
    UIInterface::show(args);
    StartRoutine("Back", backNextFrame(plat::Ref<TurretDeploy_View>(*this)));
    return;
  }
  // Exactly two arguments mean station uid and state, the pair that back sends to DefendEdit. In
  // the four-argument jump form the second value is a tab and must not be stored as a state.
  if (args.size() == 2) {
    if (const auto mode = intArg(args, 1)) station->colonizeState = *mode;
  }
  // Set before any ChooseTab call, because the model reads it to find the station's equipped
  // turrets.
  curStationUid = station->uid;
  sceneFor(true);
  if (plat::GameObject* markers = gameObject().FindChild("Markers")) ColonizeStageBehaviour::markerRoot = markers;
  ColonizeShipBehaviour* shown = ColonizeStageBehaviour::CreateForTurretDeploy(station);
  if (!shown) plat::log::warning("turret deployment: no model of the station's ship");
  if (TBOrbit* o = orbit()) {
    // Without a ship model the camera keeps its earlier target, but the lock and distances still
    // apply.
    if (shown) o->Target(&shown->gameObject());
    o->IsLockCamera(true);
    o->minDistance = kMinDistance;
    o->maxDistance = kMaxDistance;
    o->IdealDistance(kIdealDistance);
  }
  ColonizeShipBehaviour* current = ColonizeShipBehaviour::current.get();
  // The energy text prefers the station held by the ship on the stage and falls back to the chosen
  // one.
  model->RefreshPopInfo(current && current->colonizeStation ? current->colonizeStation.get() : station.get());
  play("Info");
  play("Layout/Turret");
  model->ChooseTab(TurretDeploy_Model::TAB_IDLE);
  model->CloseInfo();
  model->AddListener();
  watching_ = true;
  tapPending_ = false;
  StartRoutine("UpgradeTime", everySecond(*this));
  if (jumpForm(args)) {
    const auto tab = intArg(args, 1);
    // The idle tab has already been built above, so just the equipped tab needs another switch.
    if (tab && *tab == TurretDeploy_Model::TAB_EQUIPPED) model->ChooseTab(TurretDeploy_Model::TAB_EQUIPPED);
    if (const auto uid = intArg(args, 2)) {
      model->SelectByUid(*uid);
      // An unknown uid clears the selection, and then no detail is opened.
      if (model->turretListButtons.selectedItem())
        StartRoutine("OpenUpgrade", openUpgradeLater(plat::Ref<TurretDeploy_View>(*this)));
    }
  }
  model->IsShowStateProperty.set(BattleManager::isOpenColoAttack() && !BattleManager::InBattleScene());
  model->ShowMaskProperty.set(false);
  // The button is on for state 0, and ChangeCShipState flips it from there.
  model->ShipStateBtnProperty.set(station->colonizeState == 0);
  // The countdown is shown in battle, except in the PVE and Drill modes.
  if (BattleManager::InBattleScene() && BattleManager::battleMode != BattleType::PVE &&
      BattleManager::battleMode != BattleType::Drill) {
    model->ShowBattleTimerProperty.set(true);
    StartRoutine("BattleTimer", battleTimer(*this));
  }
  UIInterface::show(args);
}

// OpenUpgrade is stopped too, so leaving within its 0.1 second delay does not open a detail over
// the next panel.
void TurretDeploy_View::stopLoops() {
  watching_ = false;
  tapPending_ = false;
  StopRoutine("UpgradeTime");
  StopRoutine("OpenUpgrade");
  StopRoutine("BattleTimer");
}

void TurretDeploy_View::hide() {
  if (TBOrbit* o = orbit()) o->IsLockCamera(false);
  // A left edge of 0 gives the camera the whole width again.
  setViewport(0.0f);
  ColonizeStageBehaviour::HideStage(false);
  stopLoops();
  if (model) {
    // Listeners are removed before the list is cleared, so that no message can fill it again.
    model->RemoveListener();
    model->Clear();
    model->ShowBattleTimerProperty.set(false);
  }
  UIInterface::hide();
}

// The order of the checks decides where the user lands: an EquipStorage default comes first, then
// DefendEdit, then the panels that need a plain Back. When none applies, the goToPlanet hook is
// used if set.
void TurretDeploy_View::back() {
  sceneFor(false);
  if (TBOrbit* o = orbit()) o->IsLockCamera(false);
  UIManager* panels = UIManager::Instance();
  if (!panels) return;
  if (defaultBackUI == UiTag::EquipStorage) {
    panels->Back({std::any(std::int32_t{2})});
    return;
  }
  if (panels->prevTag == UiTag::DefendEdit) {
    const std::int32_t mode = station ? station->colonizeState : 0;
    // DefendEdit receives the station uid and its state, with state 0 standing in when no station
    // was found.
    panels->Back({std::any(curStationUid), std::any(mode)});
    return;
  }
  const UiTag prev = panels->prevTag;
  if (prev == UiTag::FestivalActivity || prev == UiTag::EquipStorage || prev == UiTag::NoviceActivity ||
      defaultBackUI == UiTag::ColonizeShip || defaultBackUI == UiTag::SLG || defaultBackUI == UiTag::ColonizeFactory) {
    panels->Back();
    return;
  }
  if (hooks.goToPlanet) hooks.goToPlanet();
}

void TurretDeploy_View::OnBattleStart() {
  if (!BattleManager::InBattleScene()) return;
  // The broadcast that reached this screen did not reach the panel shown next: pass
  // it on to the listeners added since it began, so every listener hears one start.
  const Messenger::Mark mark = Messenger::BroadcastMark(EGameEvent::E_STARTBATTLE_COUNTDOWN);
  if (UIManager* panels = UIManager::Instance()) panels->Back();
  Messenger::BroadcastAfter(mark, EGameEvent::E_STARTBATTLE_COUNTDOWN);
}

void TurretDeploy_View::ResetScroll() {
  plat::GameObject* scroll = gameObject().FindChild("Layout/Turret/Turret");
  if (auto* view = scroll ? scroll->GetComponent<plat::ui::ScrollView>() : nullptr) view->ResetPosition();
}

void TurretDeploy_View::NameRows() {
  plat::GameObject* scroll = gameObject().FindChild("Layout/Turret/Turret");
  if (!scroll) return;
  plat::GameObject* grid = scroll->FindChild("Grid");
  auto* list = grid ? grid->GetComponent<plat::ui::ItemsSourceBinding>() : nullptr;
  if (!list) return;
  const auto rows = list->rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Names are positions counted from 0. After row 1 of three is removed, the rest would still be
    // called 0 and 2, so they are renamed 0 and 1.
    if (rows[i]) rows[i]->setName(std::to_string(i));
  }
}

void TurretDeploy_View::PlayInfoTween() { play("Info/BG"); }

void TurretDeploy_View::play(const char* path) {
  plat::GameObject* object = gameObject().FindChild(path);
  if (auto* tween = object ? object->GetComponent<plat::ui::PlayTween>() : nullptr) tween->Play(true);
}

void TurretDeploy_View::Update() {
  if (!watching_ || !model) return;
  // Taps place turrets on the idle tab only; switching tabs also discards a waiting tap.
  if (model->TabIndex() != TurretDeploy_Model::TAB_IDLE) {
    tapPending_ = false;
    return;
  }
  // The stored point is used, so the tap counts even if the finger has already left the screen.
  if (tapPending_) {
    tapPending_ = false;
    tapAt(tapPoint_);
    return;
  }
  const auto& touches = engine().input().touches();
  // Reacts to the first touch and just in its Began phase, so holding a finger down does not
  // repeat the drop.
  if (touches.empty() || touches.front().phase != plat::TouchPhase::Began) return;
  tapPoint_ = touches.front().position;
  if (!model->lastSelectedTurretStore()) {
    tapPending_ = true;
    return;
  }
  tapAt(tapPoint_);
}

void TurretDeploy_View::tapAt(plat::Vector2 point) {
  const auto hit = plat::ui::UiCamera::RaycastAllCameras(point);
  plat::GameObject* object = hit ? hit->object : nullptr;
  // A hit counts as a slot when it carries a DragDropContainer and its name is a number: an object
  // named "3" is slot 3. Anything else is ignored.
  if (!object || !object->GetComponent<plat::ui::DragDropContainer>()) return;
  const auto slot = plat::text::TryParse<std::int32_t>(object->name());
  if (!slot) return;
  const auto& selected = model->lastSelectedTurretStore();
  // Position -1 is passed on purpose when nothing is selected, since OnDrop can still empty an
  // occupied slot.
  model->OnDrop(selected ? model->turretListButtons.indexOf(selected.get()) : -1, *slot);
}

void RegisterTurretDeploy() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  // Makes a repeated call harmless, as the templates are then already registered.
  if (TemplateRegistry::Has("TurretDeploy_View")) return;
  TemplateRegistry::Register<TurretDeploy_View>("TurretDeploy_View");
  TemplateRegistry::Register<TurretDragItem>("TurretDragItem", [](TurretDragItem& item, FieldReader& f) {
    f.read("uiroot", item.uiroot);
    f.read("dragIcon", item.dragIcon);
  });
}

CORVANE_HOOK_TABLE(TurretDeploy_View::Hooks, "TurretDeploy_View::hooks", TurretDeploy_View::hooks, newPlayerGuide, goToPlanet);
