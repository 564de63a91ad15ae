#pragma once
// The battle's state after a step as one hash, the same for a live battle and its replay:
// the frame, both battle generators (a fixed marker, logged, when the engine's is not
// installed), every tick-list entry's number, kind, side and pose,
// and each unit's life, target, AI state and buffs.
#include <cstdint>
#include <string>

#include "platform/sim/StateHash.h"

class BattleStateHash {
 public:
  BattleStateHash() = delete;

  // Kind of a tick-list entry that is no unit (a shot).
  static constexpr int kNotAUnit = -1;
  // Hashed in place of the battle generator's state when none is installed (logged as an
  // error once a battle).
  static constexpr std::uint64_t kNoBattleGenerator = 0x6e6f2d67656e6572ull;

  // With entries kept, every value is remembered under its label.
  static plat::sim::StateHash Of(bool keepEntries = false);

 private:
  friend class BattleStepHashes;
  // The missing generator is logged once a battle (until the step log restarts).
  static inline bool refusedOnce_ = false;
};

// One state hash per executed battle step, taken after the step's destructions took
// effect (at the next fixed step, or when the log is read), for the current battle or
// replay. Comparing a live battle's log with its replay's names the first differing step.
class BattleStepHashes {
 public:
  BattleStepHashes() = delete;

  // On by default; off, steps are not hashed (benchmarks).
  static void SetEnabled(bool on) { enabled_ = on; }
  static bool enabled() { return enabled_; }
  // Each value is kept under its label, for a dump that names the differing value.
  static void SetKeepEntries(bool keep) { keepEntries_ = keep; }

  // The steps hashed so far (a step still due is taken first).
  static const plat::sim::StepLog& log();
  // A battle or replay starts: the log is emptied.
  static void Restart();
  // The step just run is hashed once its destructions are done.
  static void Due(std::int32_t frame);
  // Hashes the step still due, if any.
  static void Flush();

  // Empty when the logs agree step for step, else a text starting with "first differing
  // step N" and, with entries kept, the first differing value.
  static std::string Desync(const plat::sim::StepLog& live, const plat::sim::StepLog& replay);

 private:
  static inline bool enabled_ = true;
  static inline bool keepEntries_ = false;
  static inline bool due_ = false;
  static inline std::int32_t dueFrame_ = 0;
  static inline plat::sim::StepLog log_;
};
