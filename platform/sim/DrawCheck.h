#pragma once
// The off-step draw check: while a battle runs, its generators may be drawn only inside
// a fixed step, or a replay would follow the frame rate. With the check on (debug builds
// and tests) such a draw logs an assertion and is counted.
#include <cstdint>
#include <string_view>

namespace plat::sim {

class DrawCheck {
 public:
  static bool enabled() { return enabled_; }
  static void setEnabled(bool enabled) { enabled_ = enabled; }
  static bool battleRunning() { return battleRunning_; }
  static void setBattleRunning(bool running) { battleRunning_ = running; }
  static std::uint64_t offStepDraws() { return offStepDraws_; }
  static void ResetCount() { offStepDraws_ = 0; }

  // Every draw of a battle generator reports here, naming the generator.
  static void Note(std::string_view generator);

 private:
#ifdef NDEBUG
  static inline bool enabled_ = false;
#else
  static inline bool enabled_ = true;
#endif
  static inline bool battleRunning_ = false;
  static inline std::uint64_t offStepDraws_ = 0;
};

}  // namespace plat::sim
