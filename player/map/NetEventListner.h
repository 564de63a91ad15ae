#pragma once
// The map's clock, attached to the boot object for the whole process: once per
// physics step it runs the march, radar and star-gate ticks (in that order,
// each list in registration order), and it runs the war's one-second
// countdowns on the counts of the map model, some of which end in a request.
// Main thread only.
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/core/TickList.h"
#include "player/map/FleetTickList.h"

namespace Corvane::Net {

class NetEventListner : public MonoSingleton<NetEventListner> {
 public:
  NetEventListner() = default;
  // A copy ticks nothing: the lists belong to the instance.
  NetEventListner(const NetEventListner& other) : MonoSingleton<NetEventListner>(other) {}

  void Init() override {}
  // Empties the radar and star-gate lists (the model's gates and radars know they
  // are off them); the march list stays.
  void Release() override;
  // The map opens: the model's star gates and radars are listed again (each once).
  void SubscribeMapTicks();
  void FixedUpdate() override;

  // Each stops a running instance of its routine, then starts it anew. The two
  // counters of the war's remaining time stop each other: one counts at a time.
  void StartSlgTimerCount();
  void StartSlgOpenTimerCount();
  void StartSlgRemainTimerCount();
  void StartSlgATKTimerCount();
  void StartRadarTimerCount();
  void StartTPTimerCount();
  void StartChangeGridTimerCount();
  // Leaving the map: neither remaining-time counter runs on.
  void StopLeftTimeCounts();

  FleetTickList FleetDataUpdate{"FleetDataUpdate"};
  plat::TickList RadarUpdate{"RadarUpdate"};
  plat::TickList StarGateUpdate{"StarGateUpdate"};

  static constexpr std::string_view kSlgTimerCount = "SlgTimerCount";
  static constexpr std::string_view kSlgRemainTimerCount = "SlgRemainTimerCount";

 private:
  void restart(std::string_view name, plat::Routine routine);
};

// Attaches the listener to the boot object in place of its stub, and lets the
// map model's cooldown setters start their countdowns on it.
bool InstallNetEventListner();

}  // namespace Corvane::Net
