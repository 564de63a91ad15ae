// The formation and attack-fleet readers on received bytes, over small unit
// tables: a run of reads, each chosen by one leading byte (a formation record, a
// formation list, or one of the eleven attack-fleet layouts). Any bytes give a
// snapshot or a clean ByteBufferError, never a crash or an allocation sized by a count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"
#include "tests/fuzz/FleetFuzzTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    fuzz_support::installFleetFuzzTables();
    return true;
  }();
  (void)once;
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data, data + size));
  AtkFleet fleet;
  try {
    while (buffer.remaining() > 0) {
      switch (buffer.readByte_() % 13) {
        case 0: Formation().bytesRead(buffer); break;
        case 1: {
          FormationMap map;
          ReadFormationList(buffer, map);
          break;
        }
        case 2: fleet.defendBytesRead(buffer); break;
        case 3: fleet.pvpBytesRead(buffer); break;
        case 4: fleet.attackBytesRead(buffer); break;
        case 5: fleet.colonizeShipBytesRead(buffer); break;
        case 6: fleet.newAttackFleetBytesRead(buffer); break;
        case 7: fleet.AttackFleetBytesReadWithFormationType(buffer); break;
        case 8: fleet.AttackFleetBytesRead(buffer); break;
        case 9: fleet.supportBytesRead(buffer); break;
        case 10: fleet.bytesReadShips(buffer); break;
        case 11: fleet.BytesReadShips(buffer); break;
        default: fleet.ByteReadShip_Sid(buffer); break;
      }
      fleet.isEmpty();
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
