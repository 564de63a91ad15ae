#pragma once
// The least of the platform's Game Center sign-in: asked through the host
// application ("GameCenterVerify" with "1" to bind the current account).
class GameCenterManager {
 public:
  GameCenterManager() = delete;
  static void Verify(bool bind);
};
