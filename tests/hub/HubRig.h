#pragma once
// The main hub on the shell's rig: small tables, a player record, the shell's,
// common and main-view managers (and, when asked, the login manager) registered,
// the hub's components and its package templates ("MainScreen", "Statusbar",
// "POP_Announce"), requests recorded instead of sent. Statics of the hub are reset on the way in and out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "hub/statusbar/StatusBar_View.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UiRig.h"

namespace hub_testing {

using Sent = testing_support::RecordedRequest;

class HubRig : public testing_support::UiRig {
 public:
  // Whether the login manager is among the managers (the login road's own rig has it).
  enum class Login { Absent, Registered };
  explicit HubRig(Login login = Login::Absent);
  ~HubRig();

  // The player record on the rig's tables: role "Kai", level row 1, user "u-1".
  Player& makePlayer();
  // Hands the body to the handler of the reply id, as the pump would.
  void reply(std::int16_t id, const testing_support::Bytes& body);
  // The panel manager with the first panel (the main screen) open.
  MainScreen_View& openMain();
  MainViewManager& views() { return *MainViewManager::Find(); }
  StatusBar_View* bar() { return StatusBar_View::statusBar.get(); }
  StatusBar_Model& barModel() { return *bar()->model; }

  // Requests sent so far with these ids.
  std::size_t count(std::int16_t mainId, std::uint8_t subId) const { return requests.count(mainId, subId); }
  const Sent* last(std::int16_t mainId, std::uint8_t subId) const { return requests.last(mainId, subId); }

  testing_support::RequestRecorder requests;
  std::vector<Sent>& sent = requests.sent;
  std::vector<std::string> hostCalls;
  std::shared_ptr<SampleFactory> tables;
  float now = 0;

  static void resetHub();
};

}  // namespace hub_testing
