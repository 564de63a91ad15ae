#include "base/equipment/StationEquipment.h"

namespace station_equipment {

namespace {

std::weak_ptr<ColonizeStation>& stageStation() {
  static std::weak_ptr<ColonizeStation> station;
  return station;
}

}  // namespace

std::shared_ptr<Equipment> SpecialItem(const ColonizeStation& station) {
  for (const auto& entry : station.equipments) {
    if (entry.second && entry.second->effectSid != 0) return entry.second;
  }
  return nullptr;
}

void CreateForEquip(const std::shared_ptr<ColonizeStation>& station) { stageStation() = station; }

std::shared_ptr<ColonizeStation> EquipStageStation() { return stageStation().lock(); }

}  // namespace station_equipment
