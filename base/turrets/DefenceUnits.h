#pragma once
// What the turret and guard services share: the player they change, the turret
// factory that limits both, the list readers of their wire records and their
// display order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/guards/OwnedUnits.h"
#include "base/turrets/UnitJobs.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ByteBuffer.h"

class AmmunitionBuilding;
class ColonizeStation;
class Player;

namespace defence_units {

// The loaded player; a read error (the message fails, nothing changed) before the
// first snapshot.
Player& HeldPlayer();
// The level row of the player's turret factory (building type 72), or none.
std::shared_ptr<const AmmunitionBuilding> TurretFactory();
// The idle count has reached the factory's turretMaxCount: warns keyTop with the
// factory at its top level, else key. False without a factory.
bool LimitReached(std::size_t idle, const std::string& key, const std::string& keyTop);

// Owned copies named by a record's row id; a read error naming the id when the
// table lacks it.
std::shared_ptr<OwnedFort> OwnedFortOf(std::int16_t sid);
std::shared_ptr<OwnedGuard> OwnedGuardOf(std::int16_t sid);

// Entries of (int16 row id, owned record), count entries, read whole.
template <class Make>
auto ReadUnits(Corvane::Net::ByteBuffer& b, int count, Make make) {
  std::vector<decltype(make(std::int16_t{}))> units;
  for (int i = 0; i < count; ++i) {
    auto unit = make(b.readShort());
    unit->bytesRead(b);
    units.push_back(std::move(unit));
  }
  return units;
}
inline std::vector<std::shared_ptr<OwnedFort>> ReadForts(Corvane::Net::ByteBuffer& b, int count) {
  return ReadUnits(b, count, OwnedFortOf);
}
inline std::vector<std::shared_ptr<OwnedGuard>> ReadGuards(Corvane::Net::ByteBuffer& b, int count) {
  return ReadUnits(b, count, OwnedGuardOf);
}

// Refreshes the working effect of the turret factory on the home station.
void RefreshFactoryEffect();
// A request whose body is the unit's uid.
void SendUid(std::int16_t mainId, std::uint8_t subId, bool watched, std::int32_t uid);
// The player's station of the uid; none, logged with the unit's uid, when it lacks one.
std::shared_ptr<ColonizeStation> StationOrWarn(std::int32_t stationUid, std::int32_t uid);

// The starts of the replies both services share, read whole. Each refusal shows the
// server's text and sets what the refusal carries.
// Production (1033, 1258): ok, production timer, int32 crystal; refused, text, int32 crystal.
struct ProductionStart {
  UnitJobRecord record;
  std::int32_t crystal = 0;
};
std::optional<ProductionStart> ReadProductionStart(Corvane::Net::ByteBuffer& b, Player& p);
// Upgrade (1035, 1261): ok, int32 station uid, int32 crystal (set), upgrade timer;
// refused, int32 crystal (set), text.
struct UpgradeStart {
  std::int32_t stationUid = 0;
  UnitJobRecord record;
};
std::optional<UpgradeStart> ReadUpgradeStart(Corvane::Net::ByteBuffer& b, Player& p);
// Sale (1034, 1260): ok, int32 station uid, int32 uid, int32 crystal (set); refused, text.
struct Sale {
  std::int32_t stationUid = 0;
  std::int32_t uid = 0;
};
std::optional<Sale> ReadSale(Corvane::Net::ByteBuffer& b, Player& p);

// Removes the first unit of the uid; false when none has it.
template <class T>
bool RemoveByUid(std::vector<std::shared_ptr<T>>& units, std::int32_t uid) {
  auto it = std::find_if(units.begin(), units.end(), [uid](const auto& u) { return u && u->uid == uid; });
  if (it == units.end()) return false;
  units.erase(it);
  return true;
}

// Stable on (sortId, uid).
template <class T>
void SortForDisplay(std::vector<std::shared_ptr<T>>& units) {
  std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
    return a->sortId != b->sortId ? a->sortId < b->sortId : a->uid < b->uid;
  });
}

}  // namespace defence_units
