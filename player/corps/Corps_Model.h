#pragma once
// The least of the corps that the main hub and the map touch: the two costs
// of the server settings, the player's corps id and the player's corps.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Corps.h"
#include "player/Player.h"

class Corps_Model {
 public:
  Corps_Model() = delete;
  // Coin to found a corps and to buy its leadership.
  static inline std::int32_t creatUb = 0;
  static inline std::int32_t buyMaster = 0;
};

class CorpsManager {
 public:
  CorpsManager() = delete;
  // Empty when the player belongs to no corps.
  static inline std::string corpsId;
  // The player's corps; null without one.
  static inline std::shared_ptr<Corps> myCorp;
  // The player's position row id in the corps' member list; 0 without a corps,
  // a player or a member entry.
  static std::int16_t GetMyPosition() {
    return myCorp && Player::player ? myCorp->GetMyPosition(Player::player->UserId()) : std::int16_t{0};
  }
};
