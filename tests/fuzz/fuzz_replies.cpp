// Replies from the game and login servers, through the real dispatch: the
// login snapshot (1001) read into the player on small sample tables, and every raw
// reply handler of the common and login managers. The input is a run of
// messages, each a 16-bit reply id, a 16-bit body length and the body; a bad
// body fails that one message (logged), never the client. Dialog answers,
// connects and due timers complete after each message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "login/LoginManager.h"
#include "platform/log/Log.h"
#include "player/CommonManager.h"
#include "tests/fuzz/OfflineLogin.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/fuzz/StillEngine.h"
#include "tests/player/PlayerRig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    (void)fuzz_support::stillEngine();
    fuzz_support::stopOnUnreadableRequests();
    return true;
  }();
  (void)once;

  // Clean process state, the sample tables and a still timer clock, reset again on the way out.
  const player_tests::PlayerRig rig;
  auto outside = std::make_shared<fuzz_support::OfflineLogin>();
  InstallCommonManager();
  GeneralManager::SetFactory("LoginManager",
                             [outside] { return std::make_unique<LoginManager>(outside->services()); });
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();

  fuzz_support::dispatchReplyRun(data, size, [&] { outside->settle(); });
  GeneralManager::ResetForTests();
  return 0;
}
