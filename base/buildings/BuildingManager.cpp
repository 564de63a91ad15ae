/*
 * Sends the building requests, handles cancelling on the client side and answers what may be
 * built, what is locked and which screen a building opens. A finished timer reaches the server
 * through the action InstallCompletion puts on the event. A cancel takes effect locally before its
 * request goes out, and a record of what was undone is kept in pendingCancels_.
 */
#include "base/buildings/BuildingManager.h"

#include <typeinfo>

#include "base/buildings/BuildingRules.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/PlayerValues.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;

namespace {

// While the player's missions contain this id, CheckMission keeps the buildings outside its fixed
// chain closed.
constexpr std::int16_t kMissionOpensOthers = 140;

void sendType(std::int16_t mainId, std::uint8_t subId, bool watched, std::int8_t type) {
  SendGameRequest(mainId, subId, watched, [type](ByteBuffer& b) { b.writeByte(type); });
}

// The body is the station's uid and then the type byte, in that order. The sub id comes before the
// main id here, the reverse of sendType, and both are integers, so swapped arguments would still
// compile.
void sendStation(std::uint8_t subId, std::int16_t mainId, std::int32_t uid, std::int8_t type) {
  SendGameRequest(mainId, subId, true, [uid, type](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte(type);
  });
}

}  // namespace

void BuildingManager::SendBuild(std::int16_t sid) {
  SendGameRequest(BUILD_BUILDING_REQ, 1, true, [sid](ByteBuffer& b) { b.writeShort(sid); });
}

void BuildingManager::SendBuildingUpgrade(const Building& building) {
  sendType(BUILD_BUILDING_REQ, 3, true, building.type);
}

void BuildingManager::SendBuildingFinishNow(std::int8_t buildingType) {
  sendType(BUILD_ALL_REQ, 4, true, buildingType);
}

void BuildingManager::SendBuildingCancelUpgrade(const Building& building) {
  sendType(BUILD_ALL_REQ, 9, true, building.type);
}

void BuildingManager::SendColonizeUpgrade(std::int32_t stationUid, std::int8_t type) {
  sendStation(10, COLONIZE_ALL_REQ, stationUid, type);
}

// The local timer is stopped and dropped first, so it can't run out after the cancel. The request
// is sent even when the station or the building isn't found locally.
void BuildingManager::SendColonizeCancelUpgrade(std::int32_t stationUid, std::int8_t type) {
  if (Player::player) {
    if (auto station = Player::player->getColonizeStationByUID(stationUid)) {
      const auto* refine = station->buildings.find(type);
      if (refine && *refine) {
        StopTimer((*refine)->upgradeEvent);
        (*refine)->upgradeEvent.reset();
      }
    }
  }
  sendStation(25, BUILD_ALL_REQ, stationUid, type);
}

void BuildingManager::SendRefineFinishNow(std::int32_t stationUid, std::int8_t type) {
  sendStation(26, BUILD_ALL_REQ, stationUid, type);
}

// The event leaves the timer manager before the request is sent. shared_from_this needs an event
// owned by a shared_ptr, which the lock in InstallCompletion ensures.
void BuildingManager::sendUpgradeOver(BuildingEvent& event) {
  TimeEventManager::Instance().removeTimeEvent(event.shared_from_this());
  sendType(BUILD_ALL_REQ, 3, false, event.buildingType);
}

void BuildingManager::InstallCompletion(const std::shared_ptr<BuildingEvent>& event) {
  if (!event) return;
  // The action is stored in the event itself, so capturing a shared_ptr would make the event own
  // itself and never be freed.
  std::weak_ptr<BuildingEvent> weak = event;
  event->timeOverAction = [weak] {
    if (auto held = weak.lock()) sendUpgradeOver(*held);
  };
}

void BuildingManager::CancelBuildingOrUpgrading(const std::shared_ptr<Building>& target) {
  // Held here: the caller's pointer may be the very map entry erased below.
  const std::shared_ptr<Building> building = target;
  if (!building || !building->upgradeEvent) return;
  // The record takes the event before it is reset below, since the building no longer holds it
  // afterwards.
  PendingCancel pending{building, building->upgradeEvent, false};
  const auto* event = dynamic_cast<const BuildingEvent*>(building->upgradeEvent.get());
  if (event && event->isBorn && Player::player && Player::player->Buildings()) {
    auto& map = *Player::player->Buildings();
    const auto it = map.find(building->type);
    // Only a building still under first construction (isBorn) leaves the map, and only if the
    // entry is this very object; cancelling an upgrade keeps the building.
    if (it != map.end() && it->second == building) {
      map.erase(it);
      pending.removed = true;
    }
  }
  StopTimer(building->upgradeEvent);
  building->upgradeEvent.reset();
  pendingCancels_.push_back(std::move(pending));
  SendBuildingCancelUpgrade(*building);
}

// The cache maps a type to the sid of the first row met, as emplace ignores later ones: rows 30
// and 31 of one type give 30. It is built once tables exist, and the row itself is looked up on
// each call.
std::shared_ptr<const Building> BuildingManager::GetFirstSample(std::int8_t buildingType) {
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return nullptr;
  if (buildingSampleCache_.empty()) {
    for (const Building& row : tables->buildingSample) buildingSampleCache_.emplace(row.type, row.sid);
  }
  const auto it = buildingSampleCache_.find(buildingType);
  return it == buildingSampleCache_.end() ? nullptr : tables->buildingSample.get(it->second);
}

// A building whose first construction is still running doesn't count as owned; one being upgraded
// does.
bool BuildingManager::HaveBuilding(std::int8_t buildingType) {
  const auto building = BuildingRules::ownedBuilding(buildingType);
  if (!building) return false;
  const auto* event = dynamic_cast<const BuildingEvent*>(building->upgradeEvent.get());
  return !event || !event->isBorn;
}

// With a centre at level 3, a building needing 4 is locked and one needing 3 is not. Without a
// centre nothing is locked here; CheckMission covers that order.
bool BuildingManager::IsLock(const Building& building) {
  if (building.type == Building::BLD_COMMAND_CENTER) return false;
  const auto center = BuildingRules::ownedBuilding(Building::BLD_COMMAND_CENTER);
  return center && center->level < building.needMainLevel;
}

// Each building in the chain opens once the one before it is in the player's possession, even if
// that one is still being built, since this asks ownedBuilding and not HaveBuilding.
bool BuildingManager::CheckMission(std::int32_t buildingType) {
  const auto has = [](std::int8_t type) { return BuildingRules::ownedBuilding(type) != nullptr; };
  switch (buildingType) {
    case Building::BLD_COMMAND_CENTER: return true;
    case Building::BLD_STORE_CRYSTAL: return has(Building::BLD_COMMAND_CENTER);
    case Building::BLD_HANGAR: return has(Building::BLD_STORE_CRYSTAL);
    case Building::BLD_STORE_METAL: return has(Building::BLD_HANGAR);
    case Building::BLD_SHIP_FACTORY: return has(Building::BLD_STORE_METAL);
    case Building::BLD_HUGE_SHIP_FACTORY: return has(Building::BLD_SHIP_FACTORY);
    case Building::BLD_TURRETFACTORY:
    case Building::BLD_WEAPON_FACTORY: return has(Building::BLD_HUGE_SHIP_FACTORY);
    default: {
      if (!has(Building::BLD_TURRETFACTORY)) return false;
      const auto& missions = Player::player->Missions();
      return !missions || !missions->contains(kMissionOpensOthers);
    }
  }
}

// Asking also stores the level, so a change is reported once: stored 2 against level 3 gives true,
// and the same question again gives false. A name seen for the first time is only recorded.
bool BuildingManager::JudgeIsUpgrade(const Building& building) {
  if (!PlayerValues::JudgeHas(building.name)) {
    PlayerValues::SetInt(building.name, building.level);
    return false;
  }
  const std::int32_t stored = PlayerValues::GetInt(building.name);
  PlayerValues::SetInt(building.name, building.level);
  return stored != building.level;
}

// typeid compares the exact class, so a subclass of a listed kind gets None, unlike the
// dynamic_cast tests in getInfo.
UiTag BuildingManager::PanelOf(const Building& building) {
  const std::type_info& kind = typeid(building);
  if (kind == typeid(CenterBuilding)) return UiTag::CommandCenter;
  if (kind == typeid(HangarBuilding) || kind == typeid(PortalBuilding)) return UiTag::Formation;
  if (kind == typeid(TacticsWeaponBuilding) || kind == typeid(FlagshipBuilding)) return UiTag::AmmosFactory;
  if (kind == typeid(ColonizeStationBuilding)) return UiTag::ColonizeFactory;
  if (kind == typeid(FactoryBuilding)) return UiTag::Shipyard;
  if (kind == typeid(StoreBuilding)) return UiTag::Storage;
  if (kind == typeid(AmmunitionBuilding)) return UiTag::TurretFactory;
  if (kind == typeid(TechBuilding)) return UiTag::BlueMap;
  return UiTag::None;
}

void BuildingManager::EnterBuilding(const Building& building) {
  const UiTag panel = PanelOf(building);
  if (panel == UiTag::None) return;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(panel);
}

void BuildingManager::ResetForTests() {
  currentBuilding.reset();
  pendingCancels_.clear();
  buildingSampleCache_.clear();
}

// Only registers the factory; no manager is created by the registration itself.
bool InstallBuildingManager() {
  return GeneralManager::SetFactory("BuildingManager", [] { return std::make_unique<BuildingManager>(); });
}
