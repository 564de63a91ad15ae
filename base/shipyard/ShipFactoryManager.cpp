/*
 * Keeps the player's owned ships and derives from them, and from the shipyard queues, the yard
 * lists and the population in use. A ship list, an upgrade or a newly gained type changes the
 * owned map, and RefreshShipCache then rebuilds the lists from that map plus the ship table. The
 * owned map is replaced but never set to null here, and the lookups rely on that. Where such a
 * change is broadcast, the map and the lists already agree. InstallShipFactoryManager ties the
 * manager to the snapshot readers and gives the unit rows hooks that look up player state when
 * they are called.
 */
#include "base/shipyard/ShipFactoryManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/buildings/BuildingRules.h"
#include "base/shipyard/FlagshipRepairEvent.h"
#include "core/WiringInventory.h"
#include "player/fleets/CombatUnit.h"
#include "player/production/SaturatedSum.h"
#include "base/workers/SCVManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "player/GameRequests.h"
#include "player/SnapshotSections.h"
#include "proto/sendResource.pb.h"
#include "player/map/Slg.h"

using Corvane::Net::ByteBuffer;

namespace {

// The count changes stand where a lock once guarded the map: they must run on the main thread.
void requireMainThread(const char* operation) {
  if (!plat::log::onMainThread()) plat::log::assertion(fmt::format("ShipFactoryManager.{} off the main thread", operation));
}

}  // namespace

// The queues are shared pointers, so another holder can outlive the manager; they are stopped
// explicitly instead of relying on their destruction.
ShipFactoryManager::~ShipFactoryManager() {
  for (auto& [type, queue] : pipelines_) {
    if (queue) queue->Stop();
  }
}

void ShipFactoryManager::UnInitialize() {
  // An empty map rather than null, because the lookups dereference ships_ without a check.
  ships_ = std::make_shared<ShipMap>();
  programs.UnInitialize();
  // The next login's snapshot brings the queues anew; until then none runs.
  for (auto& [type, queue] : pipelines_) {
    if (queue) queue->Stop();
  }
  pipelines_.clear();
  // The current queue is a second reference to a yard queue; keeping it would hold a stopped queue
  // alive after the map is cleared.
  current_.reset();
  pendingBuys_.clear();
  pendingFinish_.clear();
  selshipIndex = -1;
  selbuildingType = -1;
}

// ---- owned ships ----

std::shared_ptr<ShipFactoryManager::ShipMap> ShipFactoryManager::RealShips() const {
  // The loadout counts only when the hook is installed, a 3v3 is on and the hook returns a map; a
  // null result falls through to the owned ships.
  if (threeVsThreeShips && Slg::instance().In3V3()) {
    if (auto loadout = threeVsThreeShips()) return loadout;
  }
  return ships_;
}

void ShipFactoryManager::BytesReadShips(ByteBuffer& buffer, bool canAdd) {
  // Entries collect in a separate map, so readers of ships_ never see a half-read list. When two
  // records share a ship type, the later one wins.
  auto map = std::make_shared<ShipMap>();
  auto tables = SampleFactoryComponent::Tables();
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
    if (!ship) {
      KestrionDebug::LogError(fmt::format("read ship Erro[{}] Sid={}", i, sid));
      Ship scratch;
      scratch.canAddMap = false;
      scratch.bytesRead(buffer);
      continue;
    }
    ship->canAddMap = canAdd;
    ship->bytesRead(buffer);
    (*map)[ship->type] = ship;
  }
  ships_ = map;
  // The lists are rebuilt before the event goes out, so a listener that asks for a yard list gets
  // the new ships.
  RefreshShipCache();
  Messenger::Broadcast(EGameEvent::E_AllShipChange, ships_);
}

// Null is taken as an empty map, which keeps ships_ non-null. The lists are rebuilt, but no event
// is sent from here.
void ShipFactoryManager::ReplaceShips(std::shared_ptr<ShipMap> ships) {
  ships_ = ships ? std::move(ships) : std::make_shared<ShipMap>();
  RefreshShipCache();
}

// With absolute set, delta is the new count itself; otherwise it is added to the present one. The
// sum is formed as an int and then limited to the 16-bit range, so 32767 plus 1 stays 32767
// instead of wrapping to a negative count. The event goes out even when the count ends up the
// same.
void ShipFactoryManager::changeCount(std::int8_t shipType, int delta, bool absolute) {
  auto it = ships_->find(shipType);
  if (it == ships_->end() || !it->second) return;
  Ship& ship = *it->second;
  const int value = absolute ? delta : ship.Count() + delta;
  ship.Count(static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)));
  Messenger::Broadcast(EGameEvent::E_SingleShipChange, it->second);
}

void ShipFactoryManager::setShip(std::int8_t shipType, std::int16_t count) {
  requireMainThread("setShip");
  changeCount(shipType, count, true);
}

void ShipFactoryManager::incrShip(std::int8_t shipType) {
  requireMainThread("incrShip");
  changeCount(shipType, 1, false);
}

void ShipFactoryManager::decrShip(std::int8_t shipType) {
  requireMainThread("decrShip");
  changeCount(shipType, -1, false);
}

// For a type already held only the count grows, capped at the top: 30000 plus 5000 gives 32767.
// The yard lists share that ship object, so they need no rebuild. A new type stores the passed
// object itself, not a copy, and does need one, since its locked entry must give way to the owned
// ship. No event is sent from here.
void ShipFactoryManager::gainShip(const std::shared_ptr<Ship>& ship) {
  if (!ship) return;
  std::shared_ptr<Ship>& held = (*ships_)[ship->type];
  if (held) {
    held->Count(static_cast<std::int16_t>(std::min<int>(held->Count() + ship->Count(), INT16_MAX)));
  } else {
    held = ship;
    RefreshShipCache();
  }
}

void ShipFactoryManager::ShipUpgrade(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<Ship> next = tables ? tables->shipSample.getInstance(sid) : nullptr;
  if (!next) {
    plat::log::warning(fmt::format("ship upgrade names no ship row {}", sid));
    return;
  }
  auto it = ships_->find(next->type);
  // The old stack is handed over as a plain pointer, null when the type was not owned. This must
  // happen before the map entry is overwritten, which may release the last reference to it.
  next->OnShipUpgrade(it != ships_->end() ? it->second.get() : nullptr);
  (*ships_)[next->type] = next;
  RefreshShipCache();
  Messenger::Broadcast(EGameEvent::E_SingleShipChange, next);
}

// ---- yard lists ----

void ShipFactoryManager::RefreshShipCache() {
  // The owned ships go in first and their types are remembered, so the pass over the table adds
  // only types the player lacks. The lists hold the owned objects themselves, which is why later
  // count changes show up in them without a rebuild.
  smallShips_.clear();
  heavyShips_.clear();
  shipTypes_.clear();
  restrictedShips_.clear();
  for (const auto& [type, ship] : *ships_) {
    if (!ship) continue;
    if (ship->kind == Ship::KIND_NORMAL) {
      ship->isLocked = false;
      (ship->produceType == 1 ? smallShips_ : heavyShips_).push_back(ship);
      shipTypes_.insert(ship->type);
    } else if (ship->kind == Ship::KIND_RESTRICETED) {
      restrictedShips_.push_back(ship);
    }
  }
  allShips_.clear();
  std::map<std::int16_t, std::size_t> tablePosition;
  if (auto tables = SampleFactoryComponent::Tables()) {
    for (const Ship& row : tables->shipSample) {
      // The size is taken before the insertion, so rows get positions 0, 1, 2 and so on; a
      // repeated row id keeps its first position.
      tablePosition.emplace(row.sid, tablePosition.size());
      auto copy = tables->shipSample.getInstance(row.sid);
      if (!copy) continue;
      allShips_[row.type] = copy;
      // An owned normal ship hides all rows of its type, and for a type not owned the first normal
      // row stands for it. The copy is also the one just put in allShips_, so its locked mark is
      // visible there too.
      if (row.kind != Ship::KIND_NORMAL || shipTypes_.count(row.type)) continue;
      copy->isLocked = true;
      (row.produceType == 1 ? smallShips_ : heavyShips_).push_back(copy);
      shipTypes_.insert(row.type);
    }
  }
  // A total key: sortid, then the row's place in the table.
  auto position = [&tablePosition](const Ship& ship) {
    auto it = tablePosition.find(ship.sid);
    return it != tablePosition.end() ? it->second : tablePosition.size();
  };
  // Ships with an equal sortid follow the table: positions 3 and 7 stay in that order whichever is
  // owned. Without this second key the stable sort would leave owned ships ahead of locked ones. A
  // row id not in the table sorts after the known ones.
  auto before = [&position](const std::shared_ptr<Ship>& a, const std::shared_ptr<Ship>& b) {
    if (a->sortid != b->sortid) return a->sortid < b->sortid;
    return position(*a) < position(*b);
  };
  std::stable_sort(smallShips_.begin(), smallShips_.end(), before);
  std::stable_sort(heavyShips_.begin(), heavyShips_.end(), before);
}

// The pointer refers to the manager's own list, whose contents change at the next
// RefreshShipCache; iterators into it must not be kept across one.
const ShipFactoryManager::ShipList* ShipFactoryManager::GetShipsInFactory(std::int8_t buildingType) const {
  if (buildingType == kHeavyYard) return &heavyShips_;
  if (buildingType == kSmallYard) return &smallShips_;
  return nullptr;
}

ShipFactoryManager::ShipList ShipFactoryManager::GetAllShip() const {
  ShipList all = smallShips_;
  all.insert(all.end(), heavyShips_.begin(), heavyShips_.end());
  return all;
}

// Can return a locked table copy, so a result does not mean that the player owns the type.
std::shared_ptr<Ship> ShipFactoryManager::GetShipInShipFactoryByType(std::int8_t shipType) const {
  for (const ShipList* list : {&smallShips_, &heavyShips_}) {
    for (const auto& ship : *list) {
      if (ship && ship->type == shipType) return ship;
    }
  }
  return nullptr;
}

// Ownership is decided by the owned map first, so a type found only in the 3v3 loadout is answered
// from the yard lists, not from the loadout.
std::shared_ptr<Ship> ShipFactoryManager::GetShipByShipType(std::int8_t shipType) const {
  auto owned = ships_->find(shipType);
  if (owned == ships_->end()) return GetShipInShipFactoryByType(shipType);
  std::shared_ptr<ShipMap> real = RealShips();
  auto it = real->find(shipType);
  // A 3v3 loadout without the type falls back to the owned ship.
  return it != real->end() && it->second ? it->second : owned->second;
}

// Having an entry is enough: a stack whose count has dropped to 0 still counts as unlocked.
bool ShipFactoryManager::IsShipUnlock(const Ship* ship) const { return ship && ships_->count(ship->type) > 0; }

ShipFactoryManager::ShipProduceType ShipFactoryManager::GetProduceType(std::int8_t buildingType) {
  if (buildingType == kSmallYard) return ShipProduceType::SMALL;
  if (buildingType == kHeavyYard) return ShipProduceType::HUGE;
  return ShipProduceType::NONE;
}

// Appends to the list without clearing it, small yard first.
void ShipFactoryManager::GetShipFactorys(std::vector<std::shared_ptr<Building>>& list) {
  AddValidBuilding(kSmallYard, list);
  AddValidBuilding(kHeavyYard, list);
}

void ShipFactoryManager::AddValidBuilding(std::int8_t buildingType, std::vector<std::shared_ptr<Building>>& list) {
  if (!Player::player || !Player::player->Buildings()) return;
  const auto& buildings = *Player::player->Buildings();
  auto it = buildings.find(buildingType);
  if (it == buildings.end() || !it->second) return;
  // A yard with no running job, or with an ordinary upgrade under way, passes this test and stays
  // usable.
  auto job = std::dynamic_pointer_cast<BuildingEvent>(it->second->UpgradeEvent());
  if (job && job->isBorn) return;  // still under its first construction
  list.push_back(it->second);
}

// ---- population ----

std::int32_t ShipFactoryManager::GetAvaliableShipCap() const {
  // The result is the population taken up by the owned ships, not what is left. For example, 20
  // ships needing 3 each and 5 needing 10 each give 60 + 50 = 110. The product is formed in 64
  // bits, so a large stack cannot overflow it.
  std::int64_t used = 0;
  for (const auto& [type, ship] : *ships_) {
    if (ship) used = SaturatedAdd(used, static_cast<std::int64_t>(ship->Count()) * ship->needPop);
  }
  return ClampToInt32(used);
}

std::int32_t ShipFactoryManager::getCurrentShipCap() const {
  // A hook that is not installed, or a yard without a queue, adds nothing.
  std::int64_t used = GetAvaliableShipCap();
  if (formationsPopulation) used = SaturatedAdd(used, formationsPopulation());
  if (stationFleetPopulation) used = SaturatedAdd(used, stationFleetPopulation());
  for (std::int8_t yard : {kSmallYard, kHeavyYard}) {
    if (auto queue = Pipeline(yard)) used = SaturatedAdd(used, queue->getBuildShipCap());
  }
  return ClampToInt32(used);
}

std::int32_t ShipFactoryManager::NeedPopOfType(std::int8_t shipType) {
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return 0;
  for (const Ship& row : tables->shipSample) {
    if (row.type == shipType) return row.needPop;
  }
  return 0;
}

// ---- modification ----

std::array<float, 2> ShipFactoryManager::GetModificationAddArray(const Equipment* item, float, EquipAtrType type) {
  std::array<float, 2> add{0.0f, 0.0f};
  if (!item) return add;
  const std::optional<Equipment::EntryMap> values = item->GetAddValueByType(static_cast<std::int32_t>(type));
  if (!values) return add;
  // Key 1 is a flat bonus; every other key a fraction of the base.
  for (const auto& [key, value] : *values) add[key == 1 ? 0 : 1] += value;
  return add;
}

// With base 200, a value of 15 under key 1 and 0.1 under another key, the result is 0.1 * 200 + 15
// = 35. It is the bonus alone; the base is not included.
float ShipFactoryManager::GetModificationAdd(const Equipment* item, float base, EquipAtrType type) {
  const auto add = GetModificationAddArray(item, base, type);
  return add[1] * base + add[0];
}

// Gives null both when no manager is registered and when the registered one has another type, so
// callers check the result.
ShipFactoryManager* ShipFactoryManager::Find() {
  return dynamic_cast<ShipFactoryManager*>(GeneralManager::FindManager("ShipFactoryManager"));
}

namespace {

// The hooks capture no player or manager; each looks up what it needs when it runs, so they can be
// installed before a player exists and remain valid when the player changes.
void installUnitHooks() {
  UnitServices& s = unitServices();
  s.makeRepairEvent = [](std::int8_t shipType) -> std::shared_ptr<TimeEvent> {
    // Looked up when the timer ends, so the report goes where game requests go then.
    RequestSender send = [](ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
      GameRequestSender()(payload, mainId, subId);
    };
    return std::make_shared<FlagshipRepairEvent>(shipType, std::move(send));
  };
  s.freeWorker = [] { return SCVManager::haveSCV(); };
  s.playerCrystal = [] { return Player::player ? Player::player->Crystal() : 0; };
  // No value means that there is no such building or no player, which callers can tell apart from
  // a building at level 0.
  s.buildingLevel = [](std::int8_t type) -> std::optional<std::int32_t> {
    if (!Player::player || !Player::player->Buildings()) return std::nullopt;
    const auto& buildings = *Player::player->Buildings();
    auto it = buildings.find(type);
    if (it == buildings.end() || !it->second) return std::nullopt;
    return it->second->level;
  };
  // Adds up the percentages of the active buffs of this type, so 10 and 5 give 15; an event
  // without a buff row is skipped. It has to be set before BuildingRules takes its value below.
  s.activeBuffPercent = [](std::int32_t buffType) {
    auto tables = SampleFactoryComponent::Tables();
    if (!Player::player || !tables) return 0.0f;
    float sum = 0.0f;
    for (const auto& [sid, event] : Player::player->BuffActiveEvents()) {
      auto row = event ? tables->buffSample.get(event->buffSid) : nullptr;
      if (row && row->type == buffType) sum += row->percent;
    }
    return sum;
  };
  // A building's upgrade time reads the same buffs (the building speed buff).
  BuildingRules::activeBuffPercent = s.activeBuffPercent;
  s.modificationAdd = [](const Equipment& item, float base, EquipAtrType type) {
    return ShipFactoryManager::GetModificationAddArray(&item, base, type);
  };
}

}  // namespace

// The result tells only whether the factory was registered; the snapshot readers and hooks are
// installed in either case.
bool InstallShipFactoryManager() {
  const bool registered =
      GeneralManager::SetFactory("ShipFactoryManager", [] { return std::make_unique<ShipFactoryManager>(); });
  snapshotSections().ownedShips = [](ByteBuffer& buffer) {
    if (ShipFactoryManager* manager = ShipFactoryManager::Find()) {
      manager->BytesReadShips(buffer, true);
    } else {
      // Read all the same, so the sections after it stay aligned.
      ShipFactoryManager().BytesReadShips(buffer, true);
    }
  };
  snapshotSections().shipyardPipelines = [](ByteBuffer& buffer) {
    if (ShipFactoryManager* manager = ShipFactoryManager::Find()) {
      manager->bytesReadPipelines(buffer);
    } else {
      // A temporary manager takes the data, and its destructor stops the queues it holds.
      ShipFactoryManager().bytesReadPipelines(buffer);
    }
  };
  // A colonize station's fleet cell needs the population of the player's ship row
  // of its type; a type the player has no row for needs none.
  ColonizeStation::fleetCellPop = [](const CombatUnit& cell) -> std::int32_t {
    ShipFactoryManager* manager = ShipFactoryManager::Find();
    if (!manager) return 0;
    auto it = manager->Ships()->find(cell.ShipType());
    return it != manager->Ships()->end() && it->second ? it->second->needPop : 0;
  };
  installUnitHooks();
  return registered;
}

void GainShipRecord(const std::shared_ptr<Ship>& copy, const Proto::Ship& record) {
  // The record must be read before the ship joins the manager, because gainShip uses its type and
  // count. The copy is dereferenced at once, so it must not be null.
  copy->protoByteRead(record);
  if (ShipFactoryManager* manager = ShipFactoryManager::Find()) manager->gainShip(copy);
}

// Until these hooks are set, RealShips returns the owned ships and the population sum leaves out
// formations and the station fleet.
CORVANE_HOOK_SLOT("ShipFactoryManager", threeVsThreeShips, ShipFactoryManager::threeVsThreeShips);
CORVANE_HOOK_SLOT("ShipFactoryManager", formationsPopulation, ShipFactoryManager::formationsPopulation);
CORVANE_HOOK_SLOT("ShipFactoryManager", stationFleetPopulation, ShipFactoryManager::stationFleetPopulation);
