#pragma once
// The least of the corps that the main hub touches: the two costs of the
// server settings and the player's corps id.
#include <cstdint>
#include <string>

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
};
