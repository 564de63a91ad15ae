#pragma once
// The least of the camp-war manager: its entry level, from the server settings.
#include <cstdint>

class GalaxyBattleManager {
 public:
  GalaxyBattleManager() = delete;
  static inline std::int32_t galaxyLimitLevel = 0;
};
