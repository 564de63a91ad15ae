#pragma once
// The least of the skins: the owned skins by row id and the request for all (4010/5).
#include <cstdint>
#include <map>

class SkinManager {
 public:
  SkinManager() = delete;
  static inline std::map<std::int16_t, std::int32_t> Skins;
  static void SendAllSkin();
};
