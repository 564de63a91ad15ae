#pragma once
// The timing of one leg of a march, shared by its per-step tick and the march
// replies: the elapsed time grows by the physics step; a leg past its end
// either arrives (finish set) or, for an own march still held by the model,
// asks the server once for its state (5501/9) and waits in place. A check
// unanswered for 5 s of map time is sent again, at most three times a leg (a
// check only asks for state, so a repeat cannot change the server's march);
// then the march logs once and waits. Main thread only.
#include <cstdint>
#include <memory>

#include "player/map/FleetMarch.h"

namespace Proto {
class LOGIC_CLIENT_SLG_MARCH;
}

namespace march_leg {

// Steps (of 0.02 s) a check waits before it is sent again, and the repeats a leg allows.
inline constexpr std::int32_t kCheckRetrySteps = 250;
inline constexpr std::int32_t kCheckRetries = 3;

enum class LegTick {
  Running,  // the leg's time is not up
  Waiting,  // past its end, waiting for the server's answer
  Arrived,  // the leg is over: the caller ends it (OnFinish) and announces the arrival
};

// Past the leg's end: the arrival, or the check sent once and repeated while unanswered.
LegTick EndOfLeg(FleetMarch& march);

// One physics step of a leg's clock; true once its time is up (the caller then
// runs EndOfLeg). Reads and writes nothing but the clock.
inline bool AdvanceLeg(LegClock& clock, float step) {
  clock.pastTime += step;
  if (clock.totalTime == 0 || clock.isOther || clock.ftype == FleetMarch::kOther) clock.finish = true;
  return !(clock.pastTime < static_cast<float>(clock.totalTime));
}

// One physics step of the leg (the fleet ticker's OnUpdate).
inline LegTick TickLeg(FleetMarch& march, float step) {
  return AdvanceLeg(march.legClock(), step) ? EndOfLeg(march) : LegTick::Running;
}

// A reply answered the check: send cleared, the repeats of the leg forgotten.
void CheckAnswered(FleetMarch& march);

// A leg that starts now (a 4009 reply with move_time 0): an old leg on another
// start cell ends first; then the cells and times of the reply, finish cleared,
// marching (state 1), the check of the new leg not yet sent.
void SycnFleet(const std::shared_ptr<FleetMarch>& march, const Proto::LOGIC_CLIENT_SLG_MARCH& reply);

// The own march of a reply's kind: 1 an attack fleet, any other a colonize ship.
std::shared_ptr<FleetMarch> OwnMarch(std::int32_t formationType, std::int32_t uid);

}  // namespace march_leg
