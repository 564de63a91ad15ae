#pragma once
// The resource reward a mission row shows, by the mission's type and its reward
// kind (`resType` 1 metal, 2 crystal, 3 coin). The commander list and the daily
// list scale a commander mission's reward by the command centre's level with
// different exponents, and only the commander list scales its coin.
#include <cstdint>
#include <optional>

#include "core/tables/rows/Progress.h"

struct MissionRewardScale {
  float exponent = 1.5f;  // metal and crystal: floor(L^exponent × amount)
  bool scaleCoin = true;  // coin: (L × coin) / 10 rounded half to even; else unscaled
};

// Types 1, 3 and 4 give the row's own amount; type 2 the scaled amount while the
// player has a command centre (level L), in single precision. None for another
// type or reward kind, or a commander mission without a command centre: the row
// then keeps what it showed. Amounts beyond 32 bits are capped.
std::optional<std::int32_t> MissionRewardAmount(const Mission& mission, MissionRewardScale scale);

// The resource kind of a metal (1) or crystal (2) reward whose store is already at
// or above its cap, or 0: the claims refuse or ask first by it. The reward's
// amount is not considered; coin and other kinds are never full.
std::int32_t FullRewardStore(const Mission& mission);
