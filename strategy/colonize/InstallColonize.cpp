#include "strategy/colonize/InstallColonize.h"

#include "battle/units/CombatUnit.h"
#include "core/GeneralManager.h"
#include "fleet/defend/StationDefence.h"
#include "player/SnapshotSections.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ShipStateManger.h"
#include "strategy/colonize/SkinManager.h"
#include "strategy/colonize/StationRecord.h"

void InstallColonize() {
  GeneralManager::SetFactory("ColonizeManager", [] { return std::make_unique<ColonizeManager>(); });
  GeneralManager::SetFactory("ShipStateManger", [] { return std::make_unique<ShipStateManger>(); });
  GeneralManager::SetFactory("SkinManager", [] { return std::make_unique<SkinManager>(); });
  snapshotSections().colonizeStation = [](Corvane::Net::ByteBuffer& buffer, ColonizeStation& station) {
    bytesRead(buffer, station);
  };
  ColonizeStation::fleetCellPop = [](const CombatUnit& cell) { return station_defence::ShipNeedPop(cell.ShipType()); };
}
