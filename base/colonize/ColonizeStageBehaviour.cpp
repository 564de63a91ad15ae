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
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Collider.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeOrbitChange.h"
#include "battle/units/TurretBaseBehaviour.h"

namespace {

// Marker layout: a row above the station, left to right in slot-list order.
constexpr float kMarkerX = -60.0f, kMarkerStep = 90.0f, kMarkerY = 120.0f;
constexpr int kMarkerSize = 70;

struct StageState {
  plat::Ref<plat::GameObject> root;
  plat::Ref<ColonizeShipBehaviour> model;
  std::map<std::int8_t, plat::Ref<plat::GameObject>> markers;
  std::vector<Messenger::Subscription> subscriptions;
  bool shown = false;
  bool anchor = false;
  std::int32_t lastUid = 0;
};

StageState& state() {
  static StageState s;
  return s;
}

plat::GameObject& stageRoot() {
  StageState& s = state();
  if (!s.root) s.root = &plat::Engine::current().CreateObject("ColonizeStage");
  return *s.root;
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
    if (!index) continue;
    bool seen = false;
    for (std::int8_t s : slots) seen = seen || s == *index;
    if (!seen) slots.push_back(*index);
  }
  return slots;
}

plat::GameObject& makeMarker(std::int8_t slot, std::size_t order, plat::GameObject& modelObject) {
  StageState& s = state();
  plat::Engine& engine = plat::Engine::current();
  plat::GameObject* parent = ColonizeStageBehaviour::markerRoot ? ColonizeStageBehaviour::markerRoot.get() : &modelObject;
  plat::GameObject& marker = engine.CreateObject(std::to_string(slot), parent);
  marker.transform().setLocalPosition({kMarkerX + kMarkerStep * static_cast<float>(order), kMarkerY, 0.0f});
  auto& widget = marker.AddComponent<plat::ui::Widget>();
  widget.width = kMarkerSize;
  widget.height = kMarkerSize;
  marker.AddComponent<plat::ui::Collider>();
  marker.AddComponent<plat::ui::DragDropContainer>();
  plat::GameObject& group = engine.CreateObject("uesed", &marker);
  engine.CreateObject("level", &group).AddComponent<plat::ui::Label>();
  plat::SetLayerOverTree(marker, parent->layer());
  s.markers[slot] = &marker;
  return marker;
}

// The stage shows no turret objects, so a slot emptied on the shown station empties its label.
void onTurretGone(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot) {
  ColonizeShipBehaviour* model = state().model.get();
  if (!station || station != shownStation() || !model) return;
  if (TurretBaseBehaviour* mount = model->findBase(slot)) mount->SetLevel(0);
}

void releaseModel() {
  StageState& s = state();
  s.subscriptions.clear();
  for (auto& [slot, marker] : s.markers) {
    if (plat::GameObject* object = marker.get()) plat::Destroy(*object);
  }
  s.markers.clear();
  if (ColonizeShipBehaviour* model = s.model.get()) {
    if (ColonizeShipBehaviour::current.get() == model) ColonizeShipBehaviour::current = {};
    plat::Destroy(model->gameObject());
  }
  s.model = {};
}

}  // namespace

ColonizeShipBehaviour* ColonizeStageBehaviour::changePlanetModel(const plat::Ref<plat::GameObject>& oldModel,
                                                                 const std::shared_ptr<ColonizeStation>& station) {
  ColonizeShipBehaviour* model = ColonizeBehaviorFactory::CreatePlanetColonize(station, nullptr);
  if (!model) return nullptr;
  plat::GameObject& flight = plat::Engine::current().CreateObject("ColonizeOrbitChange");
  flight.AddComponent<ColonizeOrbitChange>().Begin(oldModel, *model);
  return model;
}

void ColonizeStageBehaviour::ShowStage(bool withAnchor) {
  StageState& s = state();
  stageRoot().SetActive(true);
  s.shown = true;
  s.anchor = withAnchor;
}

void ColonizeStageBehaviour::HideStage(bool withAnchor) {
  StageState& s = state();
  if (auto station = shownStation()) s.lastUid = station->uid;
  releaseModel();
  if (s.root) s.root->SetActive(false);
  s.shown = false;
  if (withAnchor) s.anchor = false;
}

bool ColonizeStageBehaviour::stageShown() { return state().shown; }
bool ColonizeStageBehaviour::anchorShown() { return state().anchor; }
ColonizeShipBehaviour* ColonizeStageBehaviour::curModel() { return state().model.get(); }

std::shared_ptr<ColonizeStation> ColonizeStageBehaviour::GetLastColonize() {
  const std::int32_t uid = state().lastUid;
  if (!Player::player || uid == 0) return nullptr;
  return Player::player->getColonizeStationByUID(uid);
}

ColonizeShipBehaviour& ColonizeStageBehaviour::CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station) {
  releaseModel();
  StageState& s = state();
  plat::Engine& engine = plat::Engine::current();
  plat::GameObject& object = engine.CreateObject("ColonizeShip", &stageRoot());
  auto& model = object.AddComponent<ColonizeShipBehaviour>();
  model.colonizeStation = station;
  s.model = &model;
  ColonizeShipBehaviour::current = &model;
  if (!station) return model;
  std::size_t order = 0;
  for (std::int8_t slot : unlockedSlots(*station)) {
    plat::GameObject& mountObject = engine.CreateObject(std::to_string(slot), &object);
    auto& mount = mountObject.AddComponent<TurretBaseBehaviour>();
    mount.index = slot;
    model.bases.emplace_back(&mount);
    mount.contextBind(makeMarker(slot, order++, object));
    mount.SetDuiVisible(true);
    // A turret found on the slot counts as placed now: its label shows, and a tap
    // within the second after does not take it out.
    if (std::shared_ptr<Fort>* fort = station->forts->find(slot); fort && *fort) {
      mount.OnInstallTurret(station, slot, *fort);
    }
  }
  using Change = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  const void* owner = &s;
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
  return found == state().markers.end() ? nullptr : found->second.get();
}

void ColonizeStageBehaviour::TapMarker(std::int8_t slot) {
  ColonizeShipBehaviour* model = state().model.get();
  if (TurretBaseBehaviour* mount = model ? model->findBase(slot) : nullptr) mount->BaseButtonClick();
}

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
}
