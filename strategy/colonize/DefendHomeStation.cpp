/*
 * Both figures are worked out afresh at each call from the player's station in state
 * CS_DEFEND_HOME, and nothing is cached between calls.
 */
#include "strategy/colonize/DefendHomeStation.h"

#include <memory>

#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Items.h"
#include "player/Player.h"
#include "strategy/colonize/StationFleetCap.h"

namespace {

// The equipment line whose percent raises every refinery's output.
constexpr std::uint8_t kRefineEquipLine = 2;

std::shared_ptr<ColonizeStation> DefendingStation() {
  return Player::player ? Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME) : nullptr;
}

}  // namespace

float DefendHomeEquipmentShare() {
  const std::shared_ptr<ColonizeStation> station = DefendingStation();
  if (!station) return 0.0f;
  float share = 0.0f;
  // Percents add up rather than compound: two line-2 pieces of 5 and 3 give 8. Empty slots and
  // other lines add nothing.
  for (const auto& [pos, equip] : station->equipments) {
    if (equip && equip->uniqueType == kRefineEquipLine) share += equip->percent;
  }
  return share;
}

std::int32_t DefendHomeFleetPopulation() {
  const std::shared_ptr<ColonizeStation> station = DefendingStation();
  return station ? getFleetCap(*station) : 0;
}
