#pragma once
// The two sides of a battle are attack-fleet records (player/fleets): the session
// reads the replies' side layouts into them here and sets their plain fields itself.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Corvane::Net {
class ByteBuffer;
}
class AtkFleet;
class Formation;

struct BattleSide {
  // The side layouts of the battle replies, by the record's reader of each.
  enum class Layout : std::int32_t {
    Defend,                // defendBytesRead
    Pvp,                   // pvpBytesRead
    Attack,                // attackBytesRead
    ColonizeShip,          // colonizeShipBytesRead
    NewAttackFleet,        // newAttackFleetBytesRead: uid, formations with formation type
    FormationsWithType,    // AttackFleetBytesReadWithFormationType
    ShipsByType,           // bytesReadShips
    ShipsByKey,            // BytesReadShips
  };
  // Reads the layout into the side; throws on a cut or bad layout.
  static void Read(AtkFleet& side, Layout layout, Corvane::Net::ByteBuffer& buffer);
  // The formation at the index of the side's formation array; none without the array
  // or past its end (entries may be missing).
  static std::shared_ptr<Formation> FormationAt(const AtkFleet& side, std::int32_t index);
  // Length of the side's formation array (0 without one).
  static std::size_t FormationCount(const AtkFleet& side);
  // Replaces the formation array by the formations by building type, in their order.
  static void RebuildFormations(AtkFleet& side);
  // No formation of the side (its array, or without one its formations by building
  // type) has a ship left to send.
  static bool SendOver(const AtkFleet& side);
};
