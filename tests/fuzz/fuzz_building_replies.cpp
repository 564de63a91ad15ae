// Replies of the building service and the worker pool (1013, 1016, 1017,
// 1022, 1050, 1062, 1088, 1307) through the real dispatch, on small building
// tables with a centre, a shipyard under upgrade and a storage under first
// construction, and the timers' ends between messages. The input is a run of
// messages, each a 16-bit reply id, a 16-bit body length and the body; a bad
// body fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/buildings/BuildingManager.h"
#include "base/workers/SCVManager.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/BuildingTables.h"

namespace {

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
  float now = 10.0f;
  fuzz_support::setUpBase(now, testing_support::buildingTables());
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
  fuzz_support::resetBase();
  return 0;
}
