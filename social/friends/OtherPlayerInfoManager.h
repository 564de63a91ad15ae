#pragma once
// The least of the other-player profiles: the profile request (3042/1).
#include <string>

class OtherPlayerInfoManager {
 public:
  OtherPlayerInfoManager() = delete;
  static void SendLookOverPlayerInfo(const std::string& userId);
};
