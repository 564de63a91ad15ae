#pragma once
// A player command or recorded event, carried out by the battle step at its frame.
#include <cstdint>

class ReAction {
 public:
  virtual ~ReAction() = default;

  // The battle frame at which it runs.
  std::int32_t frame = 0;
  // Seconds of battle clock since the record started; kept, not used for playback.
  float timeOffset = 0.0f;

  virtual void replayAction() = 0;
};
