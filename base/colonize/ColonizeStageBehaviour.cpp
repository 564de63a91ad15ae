#include "base/colonize/ColonizeStageBehaviour.h"

#include <map>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimerClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Collider.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeOrbitChange.h"
#include "battle/units/TurretBaseBehaviour.h"

namespace {

// Marker layout: a row above the station, left to right in slot-list order.
constexpr float kMarkerX = -60.0f, kMarkerStep = 90.0f, kMarkerY = 120.0f;
constexpr int kMarkerSize = 70;

// The marker's tap goes to the stage.
class SlotMarker : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  std::int8_t slot = 0;
  void OnUiClick() override { ColonizeStageBehaviour::TapMarker(slot); }
};

struct StageState {
  plat::Ref<plat::GameObject> root;
  plat::Ref<ColonizeShipBehaviour> model;
  std::map<std::int8_t, plat::Ref<plat::GameObject>> markers;
  // When the slot's turret was placed (timer clock).
  std::map<std::int8_t, float> placedAt;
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

void refreshMarker(std::int8_t slot) {
  StageState& s = state();
  auto found = s.markers.find(slot);
  if (found == s.markers.end() || !found->second) return;
  plat::GameObject* levelObject = found->second->FindChild("Level");
  auto* label = levelObject ? levelObject->GetComponent<plat::ui::Label>() : nullptr;
  if (!label) return;
  auto station = shownStation();
  std::shared_ptr<Fort>* fort = station ? station->forts->find(slot) : nullptr;
  label->text = fort && *fort ? "LV-" + std::to_string((*fort)->level) : std::string();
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
  marker.AddComponent<SlotMarker>().slot = slot;
  engine.CreateObject("Level", &marker).AddComponent<plat::ui::Label>();
  plat::SetLayerOverTree(marker, parent->layer());
  s.markers[slot] = &marker;
  return marker;
}

void onStationChange(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot,
                     const std::shared_ptr<Fort>& fort, bool placed) {
  if (!station || station != shownStation()) return;
  if (placed && fort) state().placedAt[slot] = timerNow();
  if (!placed) state().placedAt.erase(slot);
  refreshMarker(slot);
}

void releaseModel() {
  StageState& s = state();
  s.subscriptions.clear();
  for (auto& [slot, marker] : s.markers) {
    if (plat::GameObject* object = marker.get()) plat::Destroy(*object);
  }
  s.markers.clear();
  s.placedAt.clear();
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
  const float now = timerNow();
  std::size_t order = 0;
  for (std::int8_t slot : unlockedSlots(*station)) {
    plat::GameObject& mount = engine.CreateObject(std::to_string(slot), &object);
    mount.AddComponent<TurretBaseBehaviour>().index = slot;
    if (station->forts->contains(slot)) s.placedAt[slot] = now;
    makeMarker(slot, order++, object);
    refreshMarker(slot);
  }
  using Change = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  const void* owner = &s;
  s.subscriptions.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnInstallTurret,
      Change(owner, "stageInstall", [](const auto& st, const auto& slot, const auto& f) { onStationChange(st, slot, f, true); })));
  s.subscriptions.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnUninstallTurret,
      Change(owner, "stageUninstall", [](const auto& st, const auto& slot, const auto& f) { onStationChange(st, slot, f, false); })));
  s.subscriptions.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnDestroy_Colonize_Turret,
      Change(owner, "stageDestroy", [](const auto& st, const auto& slot, const auto& f) { onStationChange(st, slot, f, false); })));
  return model;
}

plat::GameObject* ColonizeStageBehaviour::marker(std::int8_t slot) {
  auto found = state().markers.find(slot);
  return found == state().markers.end() ? nullptr : found->second.get();
}

void ColonizeStageBehaviour::TapMarker(std::int8_t slot) {
  auto station = shownStation();
  if (!station || !station->forts->contains(slot)) return;
  auto placed = state().placedAt.find(slot);
  if (placed != state().placedAt.end() && timerNow() - placed->second <= kTapAfterPlaceSeconds) return;
  if (takeOutTurret) takeOutTurret(slot);
}

void ColonizeStageBehaviour::ResetForTests() {
  StageState& s = state();
  s.subscriptions.clear();
  s.markers.clear();
  s.placedAt.clear();
  s.model = {};
  s.root = {};
  s.shown = false;
  s.anchor = false;
  s.lastUid = 0;
  markerRoot = {};
  takeOutTurret = {};
}
