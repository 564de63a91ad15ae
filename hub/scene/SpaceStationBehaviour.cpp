/*
 * Keeps the command centre's model in step with the player's building record and answers lookups
 * about the station's buildings. Init subscribes to game events and loads the owned level's model;
 * BuildStartEvent hides it and shows the next level as a hologram, and buidOverEvent or
 * BuildCancelUpgradeEvent ends that state. These handlers share curLevel, nextLevel, center,
 * isFirst, srcMaterial and cover_, so a change to one has to respect the others. Start fills the
 * lists of bases and models that the later lookups walk.
 */
#include "hub/scene/SpaceStationBehaviour.h"

#include <string>

#include "base/buildings/BuildingManager.h"
#include "core/boot/GameComponent.h"
#include "hub/main/MainViewManager.h"
#include "hub/scene/VisualScripts.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "scene/camera/TBOrbit.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using BuildingPtr = std::shared_ptr<Building>;

// Returns null alike for no player, no building map and no such building, so callers need one
// test.
std::shared_ptr<Building> ownedBuilding(std::int8_t type) {
  if (!Player::player || !Player::player->Buildings()) return nullptr;
  const auto& map = *Player::player->Buildings();
  const auto it = map.find(type);
  return it == map.end() ? nullptr : it->second;
}

// A missing upgradeEvent, or one of another kind, casts to null and counts as not a first
// construction.
bool firstConstruction(const Building& bld) {
  const auto event = std::dynamic_pointer_cast<BuildingEvent>(bld.upgradeEvent);
  return event && event->isBorn;
}

// The path follows the model on show, which during an upgrade is the next level's: level 9
// upgrading and level 10 at rest both lead into Hatchery_core_10. Cases outside the three pairs,
// such as level 9 at rest, give null. The names must match the parent found in Init and the models
// GetBuild loads.
const char* shieldPath(std::int32_t level, bool upgrading) {
  if ((level == 9 && upgrading) || (level == 10 && !upgrading)) {
    return "Hatchery_core/Hatchery_core_10(Clone)/specially_10/specially_10/specially_10";
  }
  if ((level == 10 && upgrading) || (level == 11 && !upgrading)) {
    return "Hatchery_core/Hatchery_core_11(Clone)/specially_11/specially_11";
  }
  if ((level == 11 && upgrading) || (level == 12 && !upgrading)) {
    return "Hatchery_core/Hatchery_core_12(Clone)/specially_12/specially_12";
  }
  return nullptr;
}

void showField(bool shown) {
  if (plat::GameObject* field = AsteroidFieldInstance::spaceStationField.get()) field->SetActive(shown);
}

}  // namespace

// Copies just the references set with the scene. Listeners, the centre record and the loaded
// models belong to one instance and are set up by its own Init.
SpaceStationBehaviour::SpaceStationBehaviour(const SpaceStationBehaviour& other)
    : MonoSingleton<SpaceStationBehaviour>(other),
      colonizePoint(other.colonizePoint),
      colonizeShipPort(other.colonizeShipPort),
      holo(other.holo) {}

void SpaceStationBehaviour::Init() {
  isFirst = true;
  playerStation = plat::Ref<SpaceStationBehaviour>(this);
  auto& l = listening_.list;
  // The returned handles are kept in the list, which Release clears to end the subscriptions.
  l.emplace_back(Messenger::AddListener(EGameEvent::E_BuildOver,
      Listener<BuildingPtr>(this, "buidOverEvent", [this](const BuildingPtr& b) { buidOverEvent(b); })));
  l.emplace_back(Messenger::AddListener(EGameEvent::E_BuildCancelUpgrade,
      Listener<std::int8_t, BuildingPtr>(this, "BuildCancelUpgradeEvent",
                                         [this](std::int8_t t, const BuildingPtr& b) { BuildCancelUpgradeEvent(t, b); })));
  l.emplace_back(Messenger::AddListener(EGameEvent::E_uiSwitch,
      Listener<Corvane::UI::UiTag>(this, "UISwitch", [this](Corvane::UI::UiTag tag) { UISwitch(tag); })));
  l.emplace_back(Messenger::AddListener(EGameEvent::E_Safe_Time_State_Change,
      Listener<bool>(this, "Safe_Time_State_Change", [this](bool on) { Safe_Time_State_Change(on); })));
  levelParent = plat::Ref<plat::GameObject>(gameObject().FindChild("Hatchery_core"));
  // Without an owned centre the level 1 model is loaded, so the station is not left empty.
  std::int32_t level = 1;
  if (auto owned = ownedBuilding(kCommandCenter)) {
    center = owned;
    level = owned->level;
  }
  curLevel = GetBuild(level);
}

void SpaceStationBehaviour::Release() {
  listening_.list.clear();
  // Cleared only while it still points here, so releasing an old station does not unset a newer
  // one.
  if (playerStation.get() == this) playerStation.reset();
}

void SpaceStationBehaviour::OnDestroy() {
  // An instance that is neither the singleton nor the player's station skips the release.
  if (Instance() == this || playerStation.get() == this) Release();
}

void SpaceStationBehaviour::Start() {
  bases.clear();
  for (auto* base : gameObject().GetComponentsInChildren<BuildingBaseBehaviour>(true)) {
    bases.emplace_back(base);
    base->initPlayerBuilding();
  }
  buildings.clear();
  for (auto* model : gameObject().GetComponentsInChildren<BuildingBehaviour>(true)) buildings.emplace_back(model);
  // Set once both lists are filled; CheckWorkingEffect does nothing before that.
  started_ = true;
  refreshColonizeShipPort();
}

void SpaceStationBehaviour::OnEnable() { showField(true); }
void SpaceStationBehaviour::OnDisable() { showField(false); }

plat::Ref<plat::GameObject> SpaceStationBehaviour::GetBuild(std::int32_t level) {
  const std::string name = "Hatchery_core_" + std::to_string(level);
  // A station without a Hatchery_core child carries the models directly.
  plat::GameObject* parent = levelParent ? levelParent.get() : &gameObject();
  plat::Ref<plat::GameObject> model = ResourcesLoader::loadInstance(name, plat::Ref<plat::GameObject>(parent));
  if (!model) {
    plat::log::warning("no centre model \"" + name + "\"");
    // Callers store this empty reference and test it before use, so a missing model costs the
    // picture and not the upgrade.
    return nullptr;
  }
  plat::Transform& t = model->transform();
  // Puts the model exactly on its parent, whatever offset, scale or turn it was loaded with.
  t.setLocalPosition(plat::Vector3::zero);
  t.setLocalScale(plat::Vector3::one);
  t.setLocalRotation(plat::Quaternion::identity);
  return model;
}

void SpaceStationBehaviour::BuildStartEvent(const std::shared_ptr<Building>& bld) {
  // Accepts just a running upgrade of an existing centre; a first construction has no earlier
  // model to replace.
  if (!bld || bld->type != kCommandCenter || !bld->upgradeEvent || firstConstruction(*bld)) return;
  // A repeated start while the known upgrade still has time left is ignored, which avoids loading
  // a second hologram. isFirst is true again after a finish or a cancel, so the next upgrade
  // passes.
  if (!isFirst && center && center->upgradeEvent && center->upgradeEvent->RemainTime() > 0) return;
  isFirst = false;
  center = bld;
  // The cached shield sits in the model about to be hidden; m_cover has to search again.
  cover_.reset();
  if (plat::GameObject* shown = curLevel.get()) shown->SetActive(false);
  // The record keeps its old level during the upgrade: at level 4 the hologram is Hatchery_core_5.
  nextLevel = GetBuild(bld->level + 1);
  if (plat::GameObject* model = nextLevel.get()) ChangeToHolo(*model);
}

// Saves the materials of the renderers below "upgrade", one entry per renderer in walk order, then
// swaps them. ResetMaterial depends on that order, so the child tree must not change in between.
void SpaceStationBehaviour::ChangeToHolo(plat::GameObject& model) {
  plat::GameObject* upgrade = model.FindChild("upgrade");
  if (!upgrade) return;
  srcMaterial.clear();
  for (auto* renderer : upgrade->GetComponentsInChildren<plat::Renderer>(true)) {
    srcMaterial.push_back(renderer->sharedMaterials());
    // The list keeps its length, so a renderer with three slots gets the hologram three times and
    // no part of the mesh loses its material.
    renderer->setSharedMaterials(plat::MaterialList(renderer->sharedMaterials().size(), holo));
  }
}

void SpaceStationBehaviour::ResetMaterial(plat::GameObject& model) {
  plat::GameObject* upgrade = model.FindChild("upgrade");
  if (!upgrade) return;
  const auto renderers = upgrade->GetComponentsInChildren<plat::Renderer>(true);
  // Both loops stop at the shorter side, so a renderer or slot added since the save keeps what it
  // has instead of reading past the saved lists.
  for (std::size_t i = 0; i < renderers.size() && i < srcMaterial.size(); ++i) {
    plat::MaterialList restored = renderers[i]->sharedMaterials();
    for (std::size_t slot = 0; slot < restored.size() && slot < srcMaterial[i].size(); ++slot) {
      restored[slot] = srcMaterial[i][slot];
    }
    renderers[i]->setSharedMaterials(std::move(restored));
  }
}

void SpaceStationBehaviour::buidOverEvent(const std::shared_ptr<Building>& bld) {
  // Level 1 is the first construction's end, whose model Init has already loaded.
  if (!bld || bld->type != kCommandCenter || bld->level == 1) return;
  cover_.reset();
  center = bld;
  // The old model goes first, because curLevel is overwritten below and its last reference here
  // would be lost.
  if (plat::GameObject* old = curLevel.get()) plat::Destroy(*old);
  if (nextLevel) {
    curLevel = nextLevel;
    ResetMaterial(*curLevel);
  } else {
    // No hologram was kept (the record came with a snapshot): show the new level's model.
    curLevel = GetBuild(bld->level);
  }
  // Reopens BuildStartEvent for the next upgrade.
  isFirst = true;
  nextLevel.reset();
  // Level 4 is the first to qualify, and only on the platform type equal to kShareChannel.
  if (bld->level > 3 && static_cast<std::int32_t>(GameComponent::AccountPLATFORM_TYPE) == kShareChannel) {
    if (MainViewManager* views = MainViewManager::Find()) views->AddPop(MainViewManager::Type_Share);
  }
}

void SpaceStationBehaviour::BuildCancelUpgradeEvent(std::int8_t type, const std::shared_ptr<Building>&) {
  if (type != kCommandCenter) return;
  // The old model was merely hidden, so a cancel can show it again without loading.
  if (plat::GameObject* shown = curLevel.get()) shown->SetActive(true);
  if (plat::GameObject* holoModel = nextLevel.get()) plat::Destroy(*holoModel);
  nextLevel.reset();
  isFirst = true;
}

// Catches a finish whose event was missed: if the player's record has another level than the kept
// centre on return to the main screen, the finish is replayed with that record.
void SpaceStationBehaviour::UISwitch(Corvane::UI::UiTag tag) {
  if (tag != Corvane::UI::UiTag::MainScreen || !center) return;
  auto owned = ownedBuilding(center->type);
  if (owned && owned->level != center->level) buidOverEvent(owned);
}

plat::GameObject* SpaceStationBehaviour::m_cover() {
  // The found object is cached, so BuildStartEvent and buidOverEvent must clear it whenever the
  // model on show changes.
  if (cover_) return cover_.get();
  if (!center) return nullptr;
  const char* path = shieldPath(center->level, center->upgradeEvent != nullptr);
  if (!path) return nullptr;
  cover_ = plat::Ref<plat::GameObject>(gameObject().FindChild(path));
  return cover_.get();
}

void SpaceStationBehaviour::Safe_Time_State_Change(bool on) {
  plat::GameObject* shield = m_cover();
  // Centres without a shield are skipped, and an unchanged state does not toggle the object again.
  if (shield && shield->activeSelf() != on) shield->SetActive(on);
}

std::vector<BuildingBaseBehaviour*> SpaceStationBehaviour::liveBases() const {
  return gameObject().GetComponentsInChildren<BuildingBaseBehaviour>(true);
}

void SpaceStationBehaviour::refreshAllUnlockBuildings() {
  const auto all = liveBases();
  if (auto owned = ownedBuilding(kCommandCenter)) {
    const std::int32_t level = owned->level - (owned->upgradeEvent ? 1 : 0);
    for (BuildingBaseBehaviour* base : all) {
      // The building pointer is tested first, since its needMainLevel is read in the same
      // condition.
      if (base->building && base->gameObject().activeInHierarchy() && base->building->needMainLevel <= level &&
          BuildingManager::CheckMission(base->bindType)) {
        base->showBaseDui(true);
      }
    }
    return;
  }
  for (BuildingBaseBehaviour* base : all) {
    // With no centre owned, the first active base bound to the centre shows its tag and the search
    // ends.
    if (base->bindType == kCommandCenter && base->gameObject().activeInHierarchy()) {
      base->showBaseDui(true);
      return;
    }
  }
}

void SpaceStationBehaviour::CheckWorkingEffect(std::int32_t buildingType) {
  if (!started_) return;
  for (const auto& ref : bases) {
    BuildingBaseBehaviour* base = ref.get();
    // A type can appear both as a base and as a model, so both lists are walked to the end.
    if (base && base->building && base->building->type == buildingType) base->SetBehaviorEffect();
  }
  for (const auto& ref : buildings) {
    BuildingBehaviour* model = ref.get();
    if (model && model->m_building && model->m_building->type == buildingType) model->CheckWorkingEffect();
  }
}

// Searches the player's station, not necessarily this one. A building model wins over a base of
// the same type, and null means there is no station or no match.
plat::Transform* SpaceStationBehaviour::findBuildingTransfrom(std::int32_t buildingType) {
  SpaceStationBehaviour* station = playerStation.get();
  if (!station) return nullptr;
  for (const auto& ref : station->buildings) {
    if (BuildingBehaviour* model = ref.get(); model && model->buildingType == buildingType) return &model->transform();
  }
  for (const auto& ref : station->bases) {
    if (BuildingBaseBehaviour* base = ref.get(); base && base->bindType == buildingType) return &base->transform();
  }
  return nullptr;
}

bool SpaceStationBehaviour::FocusOrbit(bool atOnce) {
  TBOrbit* orbit = TBOrbit::mainOrbit.get();
  SpaceStationBehaviour* station = playerStation.get();
  if (!orbit || !station) return false;
  orbit->Target(&station->gameObject());
  // Switches smoothing off for an immediate view; without atOnce the orbit's current setting is
  // left alone.
  if (atOnce) orbit->smoothLookAt = false;
  return true;
}
