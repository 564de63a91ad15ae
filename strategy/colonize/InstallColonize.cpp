#include "strategy/colonize/InstallColonize.h"

#include "battle/units/CombatUnit.h"
#include "fleet/defend/StationDefence.h"
#include "player/SnapshotSections.h"
#include "strategy/colonize/StationRecord.h"

void InstallColonize() {
  snapshotSections().colonizeStation = [](Corvane::Net::ByteBuffer& buffer, ColonizeStation& station) {
    bytesRead(buffer, station);
  };
  ColonizeStation::fleetCellPop = [](const CombatUnit& cell) { return station_defence::ShipNeedPop(cell.ShipType()); };
}
