#pragma once
// The two costs of the server settings that the corps screens show.
#include <cstdint>

class Corps_Model {
 public:
  Corps_Model() = delete;
  // Coin to found a corps and to buy its leadership.
  static inline std::int32_t creatUb = 0;
  static inline std::int32_t buyMaster = 0;
};
