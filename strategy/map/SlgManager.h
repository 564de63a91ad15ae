#pragma once
// The least of the map-war manager: the start countdown request (3048/2) and
// the war end information (5500/10).
class SlgManager {
 public:
  SlgManager() = delete;
  static void SendGetStartBattleCountdown();
  static void GetSlgEndInfo(bool world);
};
