#pragma once
// The level of the player's tech building, which gates blueprint equips; none
// without a player or without that building.
#include <cstdint>
#include <optional>

#include "player/Player.h"

inline std::optional<std::int32_t> playerTechLevel() {
  if (!Player::player || !Player::player->Buildings()) return std::nullopt;
  const auto& buildings = *Player::player->Buildings();
  auto it = buildings.find(Player::BLD_TECH);
  if (it == buildings.end() || !it->second) return std::nullopt;
  return it->second->level;
}
