// The colonize station readers on received bytes, over small tables: a run of
// reads, each chosen by one leading byte (a snapshot record into a held station,
// a station list read in place, a battle form, the fleet or guard section alone).
// Any bytes give a station, a refused record or a clean ByteBufferError, never a
// crash or an allocation sized by a count.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/session/station/StationFight.h"
#include "core/tables/rows/Refinery.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/StationRecord.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace {

void installTables() {
  plat::log::setEcho(false);
  auto tables = testing_support::unitTables();
  tables->colonizeStation.Add(testing_support::row<ColonizeStation>(501));
  tables->fortSample.Add(testing_support::row<Fort>(601));
  tables->guardSatelliteSample.Add(testing_support::row<GuardSatellite>(651));
  tables->equipmentSample.Add(testing_support::row<Equipment>(951));
  auto refinery = testing_support::row<RefineBuilding>(1501);
  refinery->type = 12;
  tables->buildingSample.Add(refinery);
  Player::player = std::make_shared<Player>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    installTables();
    return true;
  }();
  (void)once;
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data, data + size));
  auto station = SampleFactoryComponent::Tables()->colonizeStation.getInstance(501);
  try {
    while (buffer.remaining() > 0) {
      switch (buffer.readByte_() % 5) {
        case 0: bytesRead(buffer, *station); break;
        case 1: Player::player->ColonizeStationList(Player::player->bytesReadColonizeStationList(buffer, true)); break;
        case 2: fightBytesRead(buffer, *station, buffer.remaining() % 2 == 0); break;
        case 3: bytesReadFleets(buffer, *station); break;
        default: bytesReadGuards(buffer, *station); break;
      }
      station->GetFixCrystal();
      station->CanDelete();
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
