#pragma once
// What the equipment screen reads of a colonize station beyond its record: the
// special item of slot 4 and the colonize stage's equipment view.
// Main thread only.
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"

namespace station_equipment {

// The first worn item (in map order) with a battle effect, or none.
std::shared_ptr<Equipment> SpecialItem(const ColonizeStation& station);
// The colonize stage builds the station's model for the equipment screen
// (ColonizeStageBehaviour::CreateForEquip); the station the stage shows, or none.
void CreateForEquip(const std::shared_ptr<ColonizeStation>& station);
std::shared_ptr<ColonizeStation> EquipStageStation();

}  // namespace station_equipment
