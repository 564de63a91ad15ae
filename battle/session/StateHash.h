#pragma once
// The battle's state after a step as one hash, the same for a live battle and its replay:
// the frame, both battle generators, every tick-list entry's number, kind, side and pose,
// and each unit's life, target, AI state and buffs.
#include <cstdint>

#include "platform/sim/StateHash.h"

class BattleStateHash {
 public:
  BattleStateHash() = delete;

  // Kind of a tick-list entry that is no unit (a shot).
  static constexpr int kNotAUnit = -1;

  // With entries kept, every value is remembered under its label.
  static plat::sim::StateHash Of(bool keepEntries = false);
};
