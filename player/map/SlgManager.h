#pragma once
// The least of the map-war manager: the start countdown request (3048/2), the
// war end information (5500/10) and a marching fleet's ship type per track
// (5501/3 in a corps war, 5501/13 in the others; answered by reply 4003).
#include <cstdint>

class SlgManager {
 public:
  SlgManager() = delete;
  static void SendGetStartBattleCountdown();
  static void GetSlgEndInfo(bool world);
  static void UpdateATK(std::int32_t fleetUid, std::int32_t track, std::int32_t shipType);
  static void UpdateSoloATK(std::int32_t fleetUid, std::int32_t track, std::int32_t shipType);
};
