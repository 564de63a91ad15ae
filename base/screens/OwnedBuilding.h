#pragma once
// The player's owned building of a type, read as its row class; null without a
// player record, a building of that type, or when the record is of another class.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "player/Player.h"

template <class Row = Building>
std::shared_ptr<Row> OwnedBuilding(std::int8_t type) {
  const std::shared_ptr<Player>& player = Player::player;
  if (!player || !player->Buildings()) return nullptr;
  const auto it = player->Buildings()->find(type);
  if (it == player->Buildings()->end()) return nullptr;
  return std::dynamic_pointer_cast<Row>(it->second);
}
