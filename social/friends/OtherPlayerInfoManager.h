#pragma once
// The least of the other-player profiles: the profile request (3042/1) and the
// profile last looked at.
#include <memory>
#include <string>

class PlayerInfo;

class OtherPlayerInfoManager {
 public:
  OtherPlayerInfoManager() = delete;
  // The profile last looked at, or none.
  static inline std::shared_ptr<PlayerInfo> playerInfo;

  static void SendLookOverPlayerInfo(const std::string& userId);
  // The profile last looked at asked for again; nothing without one.
  static void LookOverPlayerInfoAgain();
};
