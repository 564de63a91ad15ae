#pragma once
#include <cstdint>

// The battle session's state.
enum class BattleState : std::int32_t {
  BATTLE_END = 0,
  BATTLE_REQ = 1,
  BATTLE_READY = 2,
  BATTLE_IN_BATTLE = 3,
  LOOKOVER_COLONIZESHIP = 4,
};
