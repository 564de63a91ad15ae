#pragma once
// The least of the solo mode: its state, 1 idle to 6 in game.
#include <cstdint>

class SoloManager {
 public:
  SoloManager() = delete;

  static std::int32_t curState() { return curState_; }
  // Every set broadcasts E_Solo_State_Change with the new value, then stores it.
  static void curState(std::int32_t value);

 private:
  static inline std::int32_t curState_ = 1;
};
