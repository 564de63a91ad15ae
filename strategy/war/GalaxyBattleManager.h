#pragma once
// The least of the camp-war manager: its entry level, from the server settings,
// and the seconds until it next opens (reply 1351).
#include <cstdint>

class GalaxyBattleManager {
 public:
  GalaxyBattleManager() = delete;
  static inline std::int32_t galaxyLimitLevel = 0;
  static inline std::int32_t nextOpenTime = 0;
};
