/*
 * Hands a fleet's formation type change to the map service, or logs a warning with the fleet id
 * when there is none.
 */
#include "fleet/screen/ScreenRequests.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "player/map/SlgManager.h"

namespace fleet_screen {

void SaveFormationType(std::int32_t fleetId, std::int8_t formationType) {
  SlgManager* map = SlgManager::Find();
  if (!map) {
    plat::log::warning(fmt::format("formation type of fleet {} not saved: no map service", fleetId));
    return;
  }
  map->SaveFormationType(fleetId, formationType);
}

}  // namespace fleet_screen
