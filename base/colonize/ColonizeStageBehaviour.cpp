/*
 * Keeps one station model at a time on a stage and swaps it for whichever screen asks. The stage
 * builders first release the old model with its markers and subscriptions, then let
 * ColonizeBehaviorFactory make the new one and record it through putOnStage. All of this lives in
 * the one StageState that the free functions and static methods share. changePlanetModel stands
 * apart: its model has no parent and is handed to a flight object, not to the stage state.
 */
#include "base/colonize/ColonizeStageBehaviour.h"

#include <map>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Collider.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "scene/camera/SpinTarget.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "ui/services/sound/SoundKit.h"
#include "platform/phys/Collider.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeOrbitChange.h"
#include "battle/units/TurretBaseBehaviour.h"

namespace {

// Marker layout: a row above the station, left to right in slot-list order.
constexpr float kMarkerX = -60.0f, kMarkerStep = 90.0f, kMarkerY = 120.0f;
// With a step of 90, markers 70 wide leave a gap of 20 between neighbours.
constexpr int kMarkerSize = 70;

struct StageState {
  plat::Ref<plat::GameObject> root;
  plat::Ref<ColonizeShipBehaviour> model;
  // Keyed by slot number; holds only the markers made for the model now on the stage.
  std::map<std::int8_t, plat::Ref<plat::GameObject>> markers;
  std::vector<Messenger::Subscription> subscriptions;
  bool shown = false;
  // The value last passed to showAnchor, tracked even when no anchor object is set.
  bool anchor = false;
  // Uid of the station on the stage at the last HideStage that found one; 0 means none so far.
  std::int32_t lastUid = 0;
};

StageState& state() {
  // Built on first use, so it does not depend on the initialisation order of other static objects.
  static StageState s;
  return s;
}

plat::GameObject& rootObject() {
  StageState& s = state();
  // A root set from outside wins; otherwise one plain object is created on demand and used again
  // by later calls.
  if (ColonizeStageBehaviour::stageRoot) return *ColonizeStageBehaviour::stageRoot;
  if (!s.root) s.root = &plat::Engine::current().CreateObject("ColonizeStage");
  return *s.root;
}

void showAnchor(bool on) {
  state().anchor = on;
  if (plat::GameObject* anchor = ColonizeStageBehaviour::m_selfAnchor.get()) anchor->SetActive(on);
}

std::shared_ptr<ColonizeStation> shownStation() {
  ColonizeShipBehaviour* model = state().model.get();
  return model ? model->colonizeStation : nullptr;
}

// The unlocked slots in list order, each once; pieces that are no signed 8-bit number are skipped.
std::vector<std::int8_t> unlockedSlots(const ColonizeStation& station) {
  std::vector<std::int8_t> slots;
  if (station.unlockAmm.empty()) return slots;
  for (const std::string& piece : plat::text::Split(station.unlockAmm, U',')) {
    const auto index = plat::text::TryParse<std::int8_t>(piece);
    // For example "3,x,3,300,5" gives 3 and 5: x is no number, 300 is above 127, and the second 3
    // is a repeat.
    if (!index) continue;
    // Repeats must go, because a second marker for a slot would replace the first in the marker
    // map and the first would never be destroyed.
    bool seen = false;
    for (std::int8_t s : slots) seen = seen || s == *index;
    if (!seen) slots.push_back(*index);
  }
  return slots;
}

plat::GameObject& makeMarker(std::int8_t slot, std::size_t order, plat::GameObject& modelObject) {
  StageState& s = state();
  plat::Engine& engine = plat::Engine::current();
  // Without a marker root the markers become children of the model itself, which is why
  // releaseModel must remove them before pooling it.
  plat::GameObject* parent = ColonizeStageBehaviour::markerRoot ? ColonizeStageBehaviour::markerRoot.get() : &modelObject;
  plat::GameObject& marker = engine.CreateObject(std::to_string(slot), parent);
  // The first marker sits at x = -60, the third at -60 + 90 * 2 = 120, all at the same height.
  marker.transform().setLocalPosition({kMarkerX + kMarkerStep * static_cast<float>(order), kMarkerY, 0.0f});
  auto& widget = marker.AddComponent<plat::ui::Widget>();
  widget.width = kMarkerSize;
  widget.height = kMarkerSize;
  marker.AddComponent<plat::ui::Collider>();
  marker.AddComponent<plat::ui::DragDropContainer>();
  plat::GameObject& group = engine.CreateObject("uesed", &marker);
  engine.CreateObject("level", &group).AddComponent<plat::ui::Label>();
  // Done once the child objects exist, so that they get the parent's layer too.
  plat::SetLayerOverTree(marker, parent->layer());
  s.markers[slot] = &marker;
  return marker;
}

// The stage shows no turret objects, so a slot emptied on the shown station empties its label.
void onTurretGone(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot) {
  ColonizeShipBehaviour* model = state().model.get();
  // Compares the record's identity, not its contents: an event for another station, or for a
  // separate copy of this one, is ignored.
  if (!station || station != shownStation() || !model) return;
  if (TurretBaseBehaviour* mount = model->findBase(slot)) mount->SetLevel(0);
}

void releaseModel() {
  StageState& s = state();
  // Dropped first, so that events raised during the teardown no longer reach onTurretGone.
  s.subscriptions.clear();
  // The markers go before the model: those parented to it would otherwise travel into the pool and
  // turn up again at its next use.
  for (auto& [slot, marker] : s.markers) {
    if (plat::GameObject* object = marker.get()) plat::Destroy(*object);
  }
  s.markers.clear();
  ColonizeShipBehaviour* model = s.model.get();
  // Emptied before the release, so curModel no longer hands out a model that is being taken apart.
  // With an empty stage DisableModel gets null and returns at once.
  s.model = {};
  ColonizeStageBehaviour::DisableModel(model);
}

ColonizeShipBehaviour* putOnStage(ColonizeShipBehaviour* model) {
  StageState& s = state();
  // A failed creation passes null through here, which leaves the stage recorded as empty.
  s.model = model;
  return model;
}

// The station's plain model on the stage under the own camera, thrusters off; no
// station (or no model): the stage is emptied and null returned.
ColonizeShipBehaviour* showUnderOwnCamera(const std::shared_ptr<ColonizeStation>& station) {
  if (!station) {
    // Only the model is released; the anchor stays as it was, since ResetStage is not reached.
    releaseModel();
    return nullptr;
  }
  ColonizeStageBehaviour::ResetStage(true);
  ColonizeShipBehaviour* model = putOnStage(ColonizeBehaviorFactory::Create(station, &rootObject()));
  if (model) model->startThruster(false);
  return model;
}

}  // namespace

ColonizeShipBehaviour* ColonizeStageBehaviour::changePlanetModel(const plat::Ref<plat::GameObject>& oldModel,
                                                                 const std::shared_ptr<ColonizeStation>& station) {
  // Made without a parent, as the flight places it in world coordinates. On failure no flight
  // starts and the old model stays where it is. On success Create has already moved the focus to
  // the new model, which OnShipFinish relies on.
  ColonizeShipBehaviour* model = ColonizeBehaviorFactory::CreatePlanetChangeColonize(station, nullptr);
  if (!model) return nullptr;
  plat::GameObject& flight = plat::Engine::current().CreateObject("ColonizeOrbitChange");
  flight.AddComponent<ColonizeOrbitChange>().Begin(oldModel, *model);
  // Returned while still flying; ColonizeOrbitChange::changeFinshed tells when the flight is over.
  return model;
}

void ColonizeStageBehaviour::ShowStage(bool withAnchor) {
  StageState& s = state();
  if (plat::GameObject* stage = ColonizeStageBehaviour::stageObject.get()) stage->SetActive(true);
  rootObject().SetActive(true);
  s.shown = true;
  // The flag only turns the anchor on; false leaves one that is already showing.
  if (withAnchor && !s.anchor) showAnchor(true);
}

void ColonizeStageBehaviour::HideStage(bool) {
  StageState& s = state();
  // Read before releaseModel, after which the stage has no station. Hiding an empty stage keeps
  // the uid remembered earlier.
  if (auto station = shownStation()) s.lastUid = station->uid;
  releaseModel();
  if (s.anchor) showAnchor(false);
  rootObject().SetActive(false);
  if (plat::GameObject* stage = ColonizeStageBehaviour::stageObject.get()) stage->SetActive(false);
  s.shown = false;
}

void ColonizeStageBehaviour::ResetStage(bool ownCamera) {
  releaseModel();
  showAnchor(ownCamera);
}

void ColonizeStageBehaviour::SetBg(bool production) {
  const auto& anchors = colonizeShipAnchors;
  // Entry 0 is the normal background and entry 1 the production one, so one shows while the other
  // hides. A short list or an empty entry is skipped.
  if (anchors.size() > 0 && anchors[0]) anchors[0]->SetActive(!production);
  if (anchors.size() > 1 && anchors[1]) anchors[1]->SetActive(production);
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) {
    sky->setSkybox(production ? SkyBoxBehaviour::NONE : SkyBoxBehaviour::STAGE);
  }
}

void ColonizeStageBehaviour::ChangeLight(bool show) {
  plat::GameObject* light = m_light.get();
  if (light && light->activeSelf() != show) light->SetActive(show);
}

bool ColonizeStageBehaviour::stageShown() { return state().shown; }
bool ColonizeStageBehaviour::anchorShown() { return state().anchor; }
ColonizeShipBehaviour* ColonizeStageBehaviour::curModel() { return state().model.get(); }

std::shared_ptr<ColonizeStation> ColonizeStageBehaviour::GetLastColonize() {
  const std::int32_t uid = state().lastUid;
  if (!Player::player || uid == 0) return nullptr;
  // Looked up afresh by uid instead of keeping the record, so the caller gets what the player
  // holds now.
  return Player::player->getColonizeStationByUID(uid);
}

ColonizeShipBehaviour* ColonizeStageBehaviour::ChangeModelWithSelfCamera(const std::shared_ptr<ColonizeStation>& station) {
  ColonizeShipBehaviour* model = showUnderOwnCamera(station);
  if (!model) return nullptr;
  if (SpinTarget* spinner = SpinTarget::Instance()) spinner->target(&model->gameObject());
  plat::Transform& pose = model->transform();
  // Create has just reset the local position to zero, so the raise does not add up over repeated
  // calls.
  pose.setPosition(pose.position() + plat::Vector3{0.0f, kSelfCameraRaise, 0.0f});
  SoundKit::playSound("SE_Switch_Colonize");
  // Covers the whole tree; the factory's DisableModel puts it back on the default layer.
  plat::SetLayerOverTree(model->gameObject(), kSelfCameraLayer);
  return model;
}

// Unlike ChangeModelWithSelfCamera, this one shows the turrets, turns the colliders on and asks
// the main orbit camera instead of the spinner; position and layer stay as Create left them.
ColonizeShipBehaviour* ColonizeStageBehaviour::ChangeModelWithSelfCamera2(const std::shared_ptr<ColonizeStation>& station) {
  ColonizeShipBehaviour* model = showUnderOwnCamera(station);
  if (!model) return nullptr;
  model->initTurrets();
  if (model->defendEdit) model->defendEdit->ShowStationUnits(false);
  model->setColliderEnable(true);
  ColonizeBehaviorFactory::TargetCamera(*model);
  SoundKit::playSound("SE_Switch_Colonize");
  return model;
}

ColonizeShipBehaviour* ColonizeStageBehaviour::CreateForRefine(const std::shared_ptr<ColonizeStation>& station) {
  // Passing false also hides the own camera's anchor, as in the other builders that do not use
  // that camera.
  ResetStage(false);
  return putOnStage(ColonizeBehaviorFactory::CreateForRefine(station, &rootObject()));
}

ColonizeShipBehaviour* ColonizeStageBehaviour::CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station) {
  ResetStage(false);
  ColonizeShipBehaviour* model = putOnStage(ColonizeBehaviorFactory::CreateForDefendEdit(station, &rootObject()));
  // When creation succeeds this is the new model itself; going through the focus also copes with a
  // null model.
  ColonizeShipBehaviour* focus = ColonizeShipBehaviour::current.get();
  if (focus && focus->defendEdit) focus->defendEdit->ClearStack();
  return model;
}

ColonizeShipBehaviour* ColonizeStageBehaviour::CreateForEquip(const std::shared_ptr<ColonizeStation>& station) {
  ResetStage(false);
  return putOnStage(ColonizeBehaviorFactory::CreateForEquip(station, &rootObject()));
}

void ColonizeStageBehaviour::DisableModel(ColonizeShipBehaviour* model) {
  if (!model) return;
  if (ColonizeShipBehaviour::current.get() == model) {
    // Turret deployment switches the main collider off; for the model in focus it is turned on
    // again before the model is pooled.
    if (plat::phys::Collider* collider = model->m_colider.get()) collider->setEnabled(true);
    ColonizeShipBehaviour::current = {};
  }
  SpinTarget* spinner = SpinTarget::Instance();
  // Only a spinner aimed at this model is cleared, so one already turned to another model keeps
  // its target.
  if (spinner && spinner->target() == &model->gameObject()) spinner->target(nullptr);
  ColonizeBehaviorFactory::DisableModel(model);
}

ColonizeShipBehaviour* ColonizeStageBehaviour::CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station) {
  ResetStage(false);
  StageState& s = state();
  ColonizeShipBehaviour* model = putOnStage(ColonizeBehaviorFactory::CreateForTurretDeploy(station, &rootObject()));
  if (!model) return nullptr;
  std::size_t order = 0;
  for (std::int8_t slot : unlockedSlots(*station)) {
    TurretBaseBehaviour* mount = model->findBase(slot);
    // order grows only when a marker is made, so a slot without a mount leaves no gap: with slots
    // 1, 4, 6 and no mount for 4, slot 1 is at x = -60 and slot 6 at x = 30.
    if (!mount) continue;
    mount->contextBind(makeMarker(slot, order++, model->gameObject()));
    mount->SetDuiVisible(true);
    // A turret found on the slot counts as placed now: its label shows, and a tap
    // within the second after does not take it out.
    if (std::shared_ptr<Fort>* fort = station->forts->find(slot); fort && *fort) {
      mount->OnInstallTurret(station, slot, *fort);
    }
  }
  using Change = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  const void* owner = &s;
  // The handlers capture nothing and look the model up when an event arrives, so they hold no
  // pointer to a released one. releaseModel ends both subscriptions.
  s.subscriptions.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnUninstallTurret,
      Change(owner, "stageUninstall", [](const auto& st, const auto& slot, const auto&) { onTurretGone(st, slot); })));
  s.subscriptions.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnDestroy_Colonize_Turret,
      Change(owner, "stageDestroy", [](const auto& st, const auto& slot, const auto&) { onTurretGone(st, slot); })));
  return model;
}

plat::GameObject* ColonizeStageBehaviour::marker(std::int8_t slot) {
  auto found = state().markers.find(slot);
  // Null both for a slot without a marker and for a marker whose object is gone.
  return found == state().markers.end() ? nullptr : found->second.get();
}

void ColonizeStageBehaviour::TapMarker(std::int8_t slot) {
  ColonizeShipBehaviour* model = state().model.get();
  // Acts as a press on the mount's own button; does nothing with an empty stage or a slot the
  // model lacks.
  if (TurretBaseBehaviour* mount = model ? model->findBase(slot) : nullptr) mount->BaseButtonClick();
}

// Drops the references only: unlike releaseModel it destroys no marker and returns no model to its
// pool.
void ColonizeStageBehaviour::ResetForTests() {
  StageState& s = state();
  s.subscriptions.clear();
  s.markers.clear();
  s.model = {};
  s.root = {};
  s.shown = false;
  s.anchor = false;
  s.lastUid = 0;
  markerRoot = {};
  colonizeShipAnchors.clear();
  m_selfAnchor = {};
  m_light = {};
  stageRoot = {};
  stageObject = {};
  camera1 = {};
}
