/*
 * Finds a station's special item and passes the equipment screen's model requests to the colonize
 * stage.
 */
#include "base/equipment/StationEquipment.h"

#include "base/colonize/ColonizeStageBehaviour.h"

namespace station_equipment {

std::shared_ptr<Equipment> SpecialItem(const ColonizeStation& station) {
  for (const auto& entry : station.equipments) {
    // Map entries may hold null; those are skipped, as are items whose effect id is 0.
    if (entry.second && entry.second->effectSid != 0) return entry.second;
  }
  return nullptr;
}

void CreateForEquip(const std::shared_ptr<ColonizeStation>& station) { ColonizeStageBehaviour::CreateForEquip(station); }

std::shared_ptr<ColonizeStation> EquipStageStation() {
  ColonizeShipBehaviour* shown = ColonizeStageBehaviour::curModel();
  return shown ? shown->colonizeStation : nullptr;
}

}  // namespace station_equipment
