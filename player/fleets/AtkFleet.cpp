/*
 * Reads fleet snapshots, in several wire layouts, into an AtkFleet. Each public reader hands a
 * lambda to transact, which fills a copy of the fleet and commits it once the whole layout has
 * been read. The lambdas are put together from shared helpers for ship lists, stations, flagships
 * and formations, and their call order is the wire order. An unknown row throws, while a ship with
 * a refused fight record is dropped from its list. Layouts with a station need the
 * readStationFight hook to be set beforehand.
 */
#include "player/fleets/AtkFleet.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/UnknownRow.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ByteBuffer.h"
#include "player/BlueprintRecord.h"
#include "player/GameRequests.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

// An installed hook replaces the default request; the two are never both used.
void reportUnreadable() {
  if (AtkFleet::reportSerializeError) {
    AtkFleet::reportSerializeError();
  } else {
    SendGameRequest(3006, 31, false);
  }
}

// Reports the battle data the client cannot read, then fails the read: the bytes
// after an unknown row cannot be found again.
[[noreturn]] void unreadable(const std::string& what) {
  reportUnreadable();
  throw BufferFormatError(what);
}

// Row id, model level, equipment level, fight record, blueprint record. None, with the
// entry read whole, when the fight record is refused (an unknown weapon or a value
// that is no number).
std::shared_ptr<Ship> readShipEntry(ByteBuffer& buffer) {
  const std::int16_t sid = buffer.readShort();
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
  if (!ship) unreadable("fleet snapshot: " + UnknownRowText(tables ? &tables->shipSample : nullptr, "ship", sid));
  ship->modelLevel(buffer.readByte_());
  ship->equipLevel = buffer.readByte_();
  // The result is kept rather than acted on at once: the blueprint flag and record still follow,
  // and must be consumed for the next entry to start at the right byte.
  const bool fights = ship->fightBytesRead(buffer, false) != nullptr;
  if (buffer.readBool()) {
    // When no record comes back, the ship is kept and its blueprint is left as the row copy had
    // it.
    if (auto blueprint = ReadBlueprintRecord(buffer)) {
      blueprint->isEquiped = true;
      ship->EquipedBPData = std::move(blueprint);
    }
  }
  if (!fights) {
    KestrionDebug::LogWarning(fmt::format("fleet snapshot: ship row {} refused", sid));
    return nullptr;
  }
  return ship;
}

// Chooses the map key and, for ByTrack, the layout too: an int then stands before each entry.
// ByType and BySid read the same bytes and differ only in the key.
enum class Keying { ByType, ByTrack, BySid };

// A signed 8-bit count, then the entries; a key seen before keeps its first entry.
FleetShipMap readShipList(ByteBuffer& buffer, Keying keying) {
  FleetShipMap ships;
  // Zero or a negative count runs no loop and gives an empty map.
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int32_t trackKey = keying == Keying::ByTrack ? buffer.readInt() : 0;
    std::shared_ptr<Ship> ship = readShipEntry(buffer);
    // The refused entry was read to its end, so skipping it does not disturb the ones behind it.
    if (!ship) continue;
    // Keys are one signed byte, so a track of 300 is filed under 44.
    const std::int8_t key = keying == Keying::ByType   ? ship->type
                            : keying == Keying::ByTrack ? static_cast<std::int8_t>(trackKey)
                                                        : static_cast<std::int8_t>(ship->sid);
    ships.insert(key, std::move(ship));
  }
  return ships;
}

// A copy of the station row with its battle record read into it.
std::shared_ptr<ColonizeStation> readStation(ByteBuffer& buffer, bool immediate, bool logRow) {
  const std::int16_t sid = buffer.readShort();
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  if (!station) {
    // The flag decides only about this log line; the read fails either way.
    if (logRow) KestrionDebug::LogError(fmt::format("--colonizeStation-->> siderr:{}", sid));
    unreadable("fleet snapshot: " + UnknownRowText(tables ? &tables->colonizeStation : nullptr, "colonize station", sid));
  }
  // A missing hook throws without calling reportUnreadable, unlike an unknown row or a refused
  // record.
  if (!AtkFleet::readStationFight) throw BufferFormatError("fleet snapshot: no reader of a station's battle record");
  if (!AtkFleet::readStationFight(buffer, *station, immediate)) {
    unreadable(fmt::format("fleet snapshot: station {} battle record refused", sid));
  }
  return station;
}

// A flagship row id; above 0 its fight record follows.
std::shared_ptr<Ship> readFlagship(ByteBuffer& buffer) {
  const std::int16_t sid = buffer.readShort();
  // Zero or below means no flagship, and no further bytes belong to it.
  if (sid <= 0) return nullptr;
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
  if (!ship) {
    throw BufferFormatError("fleet snapshot: " + UnknownRowText(tables ? &tables->shipSample : nullptr, "flagship", sid));
  }
  // A refused record is only logged here and the flagship stays, whereas a ship in a list would be
  // dropped.
  if (!ship->fightBytesRead(buffer, false)) KestrionDebug::LogWarning(fmt::format("flagship {} battle stats refused", sid));
  ship->ResetLife();
  return ship;
}

void readFormations(AtkFleet& fleet, ByteBuffer& buffer) {
  // A new vector each time: the scratch fleet shares the old one with the live fleet, so filling
  // that in place would show before the commit.
  auto list = std::make_shared<std::vector<std::shared_ptr<Formation>>>();
  ReadFormationList(buffer, fleet.formationsDic, list.get());
  fleet.formations = std::move(list);
}

void readOwner(AtkFleet& fleet, ByteBuffer& buffer) {
  fleet.userID = buffer.readUTF();
  fleet.roleName = buffer.readUTF();
  fleet.level = buffer.readShort();
}

// Reads into a scratch copy and commits it only when the whole layout was read; a
// refused read leaves the buffer where it was.
template <class Read>
AtkFleet& transact(AtkFleet& fleet, ByteBuffer& buffer, Read&& read) {
  const std::int32_t start = buffer.position();
  // All reads go into this copy, so an exception at any point leaves the caller's fleet with its
  // old members.
  AtkFleet next = fleet;
  try {
    read(next);
  } catch (...) {
    // Rewinds to where the layout began, then rethrows, so the caller still learns of the failure.
    buffer.setPosition(start);
    throw;
  }
  fleet = std::move(next);
  return fleet;
}

}  // namespace

bool AtkFleet::isEmpty() const {
  // A cell holds a ship when its ship type is not 0; null formations and null cells count as
  // empty. Both the list and the dictionary must be without ships.
  auto holdsShip = [](const std::shared_ptr<Formation>& formation) {
    return formation && std::any_of(formation->units.begin(), formation->units.end(),
                                    [](const auto& cell) { return cell && cell->ShipType() != 0; });
  };
  if (formations && std::any_of(formations->begin(), formations->end(), holdsShip)) return false;
  return std::none_of(formationsDic.begin(), formationsDic.end(), [&](const auto& entry) { return holdsShip(entry.second); });
}

std::shared_ptr<Ship> AtkFleet::getShip(std::int8_t key) const {
  const std::shared_ptr<Ship>* ship = ships.find(key);
  if (!ship || !*ship) {
    KestrionDebug::LogWarning(fmt::format("No Ship Found:{}", key));
    return nullptr;
  }
  // Hands out a clone, so a caller that replaces the returned ship's fields does not alter the
  // fleet's own entry. A missing key gives null and a warning.
  return std::static_pointer_cast<Ship>((*ship)->Clone());
}

// Copies pointers, not formations: afterwards both fleets refer to the same objects, and an edit
// through one is visible in the other.
void AtkFleet::takeFormations(const AtkFleet& snapshot) {
  formations = snapshot.formations;
  formationsDic.clear();
  for (const auto& [track, formation] : snapshot.formationsDic) formationsDic.insert_or_assign(track, formation);
}

// Takes over the id, formations and formation type only; the owner, ships, flagship and guard stay
// as they are.
void AtkFleet::syncFleet(const AtkFleet& snapshot) {
  uid = snapshot.uid;
  takeFormations(snapshot);
  formationType = snapshot.formationType;
}

AtkFleet& AtkFleet::defendBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    f.userID = buffer.readUTF();
    f.roleName = buffer.readUTF();
    f.level = buffer.readShort();
    f.rankSid = buffer.readShort();
    f.resCrystal = buffer.readInt();
    f.resMetal = buffer.readInt();
    f.ships = readShipList(buffer, Keying::ByType);
    // Read with immediate set to true, where colonizeShipBytesRead passes false.
    f.guard = readStation(buffer, true, true);
  });
}

AtkFleet& AtkFleet::pvpBytesRead(ByteBuffer& buffer) { return defendBytesRead(buffer); }

AtkFleet& AtkFleet::attackBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    readOwner(f, buffer);
    f.ships = readShipList(buffer, Keying::ByTrack);
    f.flagship = readFlagship(buffer);
    readFormations(f, buffer);
    // Runs after both lists are read, as it joins them: bindBldType is looked up among the track
    // keys. A formation with useShipType 0 is left alone, and one whose ship is missing gets a
    // null blueprint.
    for (const auto& formation : *f.formations) {
      if (formation->useShipType == 0) continue;
      const std::shared_ptr<Ship>* ship = f.ships.find(formation->bindBldType);
      formation->useBluemap = ship && *ship ? (*ship)->EquipedBPData : nullptr;
    }
  });
}

AtkFleet& AtkFleet::colonizeShipBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    f.formationsDic.clear();
    readOwner(f, buffer);
    f.ships = readShipList(buffer, Keying::BySid);
    f.flagship = readFlagship(buffer);
    std::shared_ptr<ColonizeStation> station = readStation(buffer, false, false);
    const std::optional<float> life = buffer.readFiniteFloat();
    // A NaN or infinite value fails the whole snapshot, so it never reaches the comparison below.
    if (!life) throw BufferFormatError("fleet snapshot: station life is no number");
    // The record left the station's life in curlife (read with immediate false).
    const float current = station->curlife;
    // The maximum is never below the current life: 500 with 320 current stays 500, while 300 with
    // 320 current is raised to 320. The maximum is set before the current life is restored.
    station->life = std::max(*life, current);
    station->setCurrentLife(current);
    station->ResetLife();
    f.guard = std::move(station);
  });
}

AtkFleet& AtkFleet::newAttackFleetBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    f.uid = buffer.readInt();
    readFormations(f, buffer);
    f.formationType = buffer.readByte();
  });
}

// The layout of newAttackFleetBytesRead without the leading id, so uid keeps its old value.
AtkFleet& AtkFleet::AttackFleetBytesReadWithFormationType(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    readFormations(f, buffer);
    f.formationType = buffer.readByte();
  });
}

AtkFleet& AtkFleet::AttackFleetBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) { readFormations(f, buffer); });
}

AtkFleet& AtkFleet::supportBytesRead(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) {
    f.ships = readShipList(buffer, Keying::ByType);
    readFormations(f, buffer);
  });
}

AtkFleet& AtkFleet::bytesReadShips(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) { f.ships = readShipList(buffer, Keying::ByType); });
}

// Not interchangeable with bytesReadShips: this layout has the track int before every entry.
AtkFleet& AtkFleet::BytesReadShips(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) { f.ships = readShipList(buffer, Keying::ByTrack); });
}

AtkFleet& AtkFleet::ByteReadShip_Sid(ByteBuffer& buffer) {
  return transact(*this, buffer, [&](AtkFleet& f) { f.ships = readShipList(buffer, Keying::BySid); });
}

CORVANE_HOOK_SLOT("AtkFleet", reportSerializeError, AtkFleet::reportSerializeError);
