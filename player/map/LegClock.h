#pragma once
// The clock of a march's current leg, apart from the march record: what every
// per-step tick of a leg reads and writes. The clocks sit in chunks of stable
// slots, so that the ticks of many marches walk a few dense blocks instead of
// one record each. A march takes its slot on construction and gives it back on
// destruction; a slot that tick lists still name stays out of use (its owner
// null, so they skip it) until the last of them drops it. Main thread only.
#include <cstdint>
#include <memory>

class FleetMarch;

struct LegClock {
  float pastTime = 0.0f;
  std::int32_t totalTime = 0;
  std::int32_t ftype = 0;
  bool isOther = false;
  bool finish = false;
  // Entries of tick lists naming this slot, dropped ones not yet counted off.
  std::uint16_t listed = 0;
  // Null once the march has gone.
  FleetMarch* owner = nullptr;
};

namespace leg_clock_pool {

// A cleared slot owned by owner.
LegClock* Take(FleetMarch* owner);
// The owner goes: its tick entries skip the slot, which is reused once none names it.
void Release(LegClock* clock);
// A tick list dropped one entry naming the slot.
void Unlist(LegClock* clock);

struct Releaser {
  void operator()(LegClock* clock) const { Release(clock); }
};

}  // namespace leg_clock_pool

// The slot a march holds for its lifetime.
using LegClockSlot = std::unique_ptr<LegClock, leg_clock_pool::Releaser>;
