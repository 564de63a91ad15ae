/*
 * Reads fleet and station records from a reply buffer, leaving it positioned after each record
 * read whole.
 */
#include "player/map/MapTails.h"

#include <string>

#include "core/tables/SampleFactoryComponent.h"
#include "player/SnapshotSections.h"
#include "player/fleets/AtkFleet.h"

namespace map_tails {

std::shared_ptr<AtkFleet> ReadAtkFleet(Corvane::Net::ByteBuffer& reply) {
  auto fleet = std::make_shared<AtkFleet>();
  fleet->newAttackFleetBytesRead(reply);
  return fleet;
}

std::shared_ptr<ColonizeStation> ReadColonizeStation(Corvane::Net::ByteBuffer& reply, std::int16_t& sid) {
  // Set before the lookup, so the caller learns the row id even when null comes back.
  sid = reply.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  if (!station) return nullptr;
  const auto& readStation = snapshotSections().colonizeStation;
  if (!readStation) throw Corvane::Net::BufferFormatError("no colonize-station reader installed");
  // The reader takes the buffer first and returns a callable that fills the station.
  readStation(reply)(*station);
  return station;
}

}  // namespace map_tails
