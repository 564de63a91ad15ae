// Replies of the building service and the worker pool (1013, 1016, 1017,
// 1022, 1050, 1062, 1088, 1307) through the real dispatch, on small building
// tables with a centre, a shipyard under upgrade and a storage under first
// construction, and the timers' ends between messages. The input is a run of
// messages, each a 16-bit reply id, a 16-bit body length and the body; a bad
// body fails that one message (logged), never the client.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseWiring.h"
#include "base/buildings/BuildingManager.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/fuzz/StillEngine.h"
#include "tests/support/BuildingTables.h"

namespace {

void reset() {
  Player::player.reset();
  TimeEventManager::Instance().Release();
  Messenger::ResetForTests();
  GeneralManager::ResetForTests();
  playerServices() = PlayerServices{};
  SampleFactoryComponent::setTables(nullptr);
  SCVManager::ResetForTests();
  BuildingManager::ResetForTests();
}

std::shared_ptr<Building> own(std::int16_t sid, std::int32_t remaining, bool isBorn) {
  OwnedBuildingRecord r;
  r.sid = sid;
  r.hasTimer = remaining >= 0;
  r.buildingType = static_cast<std::int8_t>(sid / 100);
  r.isBorn = isBorn;
  r.remaining = remaining;
  r.total = remaining;
  return r.Apply();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    (void)fuzz_support::stillEngine();
    return true;
  }();
  (void)once;

  reset();
  float now = 10.0f;
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(testing_support::buildingTables());
  SetGameRequestSender([](Corvane::Net::ByteBuffer&, std::int16_t, std::int32_t) {});
  InstallBase();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  Player::player = std::make_shared<Player>();
  auto buildings = std::make_shared<Player::BuildingMap>();
  for (const auto& b : {own(103, -1, false), own(201, 30, false), own(601, 5, true)}) (*buildings)[b->type] = b;
  Player::player->Buildings(buildings);
  BuildingManager::CancelBuildingOrUpgrading(buildings->at(6));

  fuzz_support::dispatchReplyRun(data, size, [&] {
    now += 20.0f;
    TimeEventManager::Instance().scan();
    // The pool's counts stay within their bounds whatever came.
    if (SCVManager::AvaliableCount() < 0 || SCVManager::AvaliableCount() > SCVManager::TotalCount()) __builtin_trap();
  });
  SetGameRequestSender({});
  setTimerClock({});
  reset();
  return 0;
}
