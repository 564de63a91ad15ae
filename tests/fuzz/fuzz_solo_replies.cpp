// Every reply and push of the solo manager (4501 to 4510, 4515, 1322, 4028)
// through the real dispatch into a fresh manager, then its timers (the ready
// countdown, the delayed end pop-up). A bad body fails that one message
// (logged), never the client; the state stays one of the six.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/match3v3/SoloManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installSolo() {
  GeneralManager::SetFactory("SoloManager", [] { return std::make_unique<SoloManager>(); });
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

void resetSolo() {
  SoloManager::ResetForTests();
  Slg::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  resetSolo();
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}), installSolo);
  GeneralManager::GetManager<SoloManager>().Initialize();
  fuzz_support::dispatchReplyRun(data, size, [] {
    if (SoloManager::curState() < 1 || SoloManager::curState() > 6) __builtin_trap();
  });
  now += 60.0f;  // past any countdown the replies armed
  TimeEventManager::Instance().scan();
  fuzz_support::resetBase();
  resetSolo();
  return 0;
}
