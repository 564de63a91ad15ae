#pragma once
// The clock of the timer service: unscaled seconds since the application
// started (real time), so a countdown ends at the same wall-clock moment
// whatever the game speed. Read afresh at each use.
#include <functional>

// The current engine's real time since start; 0 when no engine exists.
float timerNow();
// Replaces the clock (an empty function restores the engine's).
void setTimerClock(std::function<float()> clock);
