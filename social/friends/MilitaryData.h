#pragma once
// Another player's ships and tactical weapons, as the military-data reply carries them.
#include <memory>
#include <vector>

#include "net/ByteBuffer.h"

class Ship;
class Ammo;

class MilitaryData {
 public:
  // Copies of the ship rows with the player's records, sorted by sortid (stable).
  std::vector<std::shared_ptr<Ship>> shipList;
  // Copies of the ammo rows with count, equipped flag and slot, in reply order.
  std::vector<std::shared_ptr<Ammo>> ammoList;

  // Reads the block after the success flag into a new record. None, logged, when a
  // count is negative or larger than the bytes left can hold, or a ship row is unknown
  // (its record's length depends on the row); an unknown ammo row is skipped and
  // logged. Reading past the end throws, as every reader does.
  static std::shared_ptr<MilitaryData> ByteRead(Corvane::Net::ByteBuffer& buffer);
};
