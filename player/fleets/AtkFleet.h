#pragma once
// The snapshot of one side of a battle or of one marching fleet: owner, stakes,
// ships with their fight values, formations (in order and by track), colonize
// station, flagship and formation type. A shared record: readers fill it in place.
//
// Every reader reads into a scratch copy and commits only when the whole layout
// was read, so a failed read (cut short, a duplicate track, an unknown ship,
// station or flagship row) throws and leaves the snapshot and the buffer's position
// as they were. An unknown ship or station row id, and a station battle record the
// station reader refuses, are reported to the server with 3006/31 first.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/containers/OrderedMap.h"
#include "player/fleets/Formation.h"

namespace Corvane::Net {
class ByteBuffer;
}
class Ship;
class ColonizeStation;

// Ships by a signed 8-bit key: ship type, track building type or row id.
using FleetShipMap = plat::OrderedMap<std::int8_t, std::shared_ptr<Ship>>;

class AtkFleet {
 public:
  using Buffer = Corvane::Net::ByteBuffer;

  std::int32_t uid = -1;
  std::string userID;
  std::string roleName;
  std::int16_t level = 0;
  std::int16_t rankSid = 0;
  std::int32_t resCrystal = 0;
  std::int32_t resMetal = 0;
  std::int32_t winHonor = 0;
  std::int32_t loseHonor = 0;
  std::int32_t winUpgradePoint = 0;
  std::string corps;
  FleetShipMap ships;
  // Null until a layout with formations was read.
  std::shared_ptr<std::vector<std::shared_ptr<Formation>>> formations;
  FormationMap formationsDic;
  std::shared_ptr<ColonizeStation> guard;
  std::shared_ptr<Ship> flagship;
  std::int8_t formationType = 0;

  // No cell of any formation (the array when there is one, and the map) holds a ship type.
  bool isEmpty() const;
  // A copy of the ship under the key; null with the warning "No Ship Found:<key>".
  std::shared_ptr<Ship> getShip(std::int8_t key) const;

  // A fleet the map holds takes a snapshot's formations (4002), keeping its own object;
  // syncFleet takes the snapshot's uid and formation type too (4006).
  void takeFormations(const AtkFleet& snapshot);
  void syncFleet(const AtkFleet& snapshot);

  // Layouts, each reading from the buffer into this snapshot and returning it.
  AtkFleet& defendBytesRead(Buffer& buffer);
  AtkFleet& pvpBytesRead(Buffer& buffer);
  AtkFleet& attackBytesRead(Buffer& buffer);
  AtkFleet& colonizeShipBytesRead(Buffer& buffer);
  AtkFleet& newAttackFleetBytesRead(Buffer& buffer);
  AtkFleet& AttackFleetBytesReadWithFormationType(Buffer& buffer);
  AtkFleet& AttackFleetBytesRead(Buffer& buffer);
  AtkFleet& supportBytesRead(Buffer& buffer);
  // Ships by ship type.
  AtkFleet& bytesReadShips(Buffer& buffer);
  // Ships by track: an int32 key before each entry, narrowed to 8 bits.
  AtkFleet& BytesReadShips(Buffer& buffer);
  // Ships by row id, narrowed to 8 bits.
  AtkFleet& ByteReadShip_Sid(Buffer& buffer);

  // Reads a colonize station's battle record into the station copy (the battle's
  // station fight block, installed with the battle side readers); false when the record
  // names a row it does not know. Without a reader a layout carrying a station fails
  // its read.
  using StationReader = std::function<bool(Buffer&, ColonizeStation&, bool immediate)>;
  static inline StationReader readStationFight;
  // Sends the battle-data failure report; empty: 3006/31 through the game request sender.
  static inline std::function<void()> reportSerializeError;
};
