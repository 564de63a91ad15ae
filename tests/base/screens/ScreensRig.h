#pragma once
// The station screens on the shell's rig: a player record, small building
// tables, requests recorded instead of sent, the screens' components and their
// templates written in code, and probe panels for the screens they lead to.
// Statics of the screens are reset on the way in and out.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/ProbeView.h"

namespace screens_testing {

using Sent = testing_support::RecordedRequest;

using testing_support::Probe_View;

class ScreensRig : public testing_support::UiRig {
 public:
  ScreensRig();
  ~ScreensRig();

  Player& player() { return *Player::player; }
  // Gives the player an owned copy of the row with that sid.
  std::shared_ptr<Building> own(std::int16_t sid);
  // A running job of the given seconds on an owned building.
  static std::shared_ptr<TimeEvent> startJob(Building& building, std::int32_t remain, std::int32_t total,
                                             bool firstBuild = false);
  // Hourglasses the player holds: (sid, count) pairs.
  void holdHourglasses(const std::vector<std::pair<std::int16_t, std::int32_t>>& counts);

  std::size_t count(std::int16_t mainId, std::uint8_t subId) const { return requests.count(mainId, subId); }
  const Sent* last(std::int16_t mainId, std::uint8_t subId) const { return requests.last(mainId, subId); }

  testing_support::RequestRecorder requests;
  std::vector<Sent>& sent = requests.sent;
  std::shared_ptr<SampleFactory> tables;

  static void resetScreens();
};

}  // namespace screens_testing
