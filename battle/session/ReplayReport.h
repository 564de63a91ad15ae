#pragma once
// The reply that delivers a recorded battle (1601): the seed, both sides as fleets or
// stations, the map-battle shape and the record, which the driver then replays behind
// the replay screen.
#include <functional>

namespace Corvane::Net {
class ByteBuffer;
}

class ReplayReport {
 public:
  ReplayReport() = delete;

  // The map's status bar hidden (SLGStatusBar_View); installed by the map.
  static inline std::function<void()> hideSlgStatusBar;

  static void Bttle_Report(Corvane::Net::ByteBuffer& buffer);
};

// Registers the replay screen and 1601 with the battle manager and fills the session's
// replay-upload hook and the driver's formation-type action.
void InstallReplayReplies();
