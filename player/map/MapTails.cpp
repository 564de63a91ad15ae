#include "player/map/MapTails.h"

#include <string>

#include "core/tables/SampleFactoryComponent.h"
#include "player/SnapshotSections.h"
#include "player/map/MapFleetServices.h"

namespace map_tails {

std::shared_ptr<AtkFleet> ReadAtkFleet(Corvane::Net::ByteBuffer& reply) {
  const MapFleetServices& fleets = mapFleetServices();
  if (!fleets.readAtkFleet) throw Corvane::Net::BufferFormatError("no attack-fleet reader installed");
  std::shared_ptr<AtkFleet> fleet = fleets.readAtkFleet(reply);
  if (!fleet) throw Corvane::Net::BufferFormatError("attack-fleet record unreadable");
  return fleet;
}

std::shared_ptr<ColonizeStation> ReadColonizeStation(Corvane::Net::ByteBuffer& reply, std::int16_t& sid) {
  sid = reply.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  if (!station) return nullptr;
  const auto& readStation = snapshotSections().colonizeStation;
  if (!readStation) throw Corvane::Net::BufferFormatError("no colonize-station reader installed");
  readStation(reply, *station);
  return station;
}

}  // namespace map_tails
