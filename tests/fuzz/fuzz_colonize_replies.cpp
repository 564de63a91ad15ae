// The colonize replies on received bytes: the first byte picks the reply (the
// shape answer 1555 or the shape list 1556), the rest is its body, applied to
// two held stations. Any bytes give a change, a refused body or a clean
// ByteBufferError, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tables/rows/Refinery.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "strategy/colonize/ShipStateManger.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace {

void installPlayer() {
  plat::log::setEcho(false);
  auto tables = testing_support::unitTables();
  tables->guardSatelliteSample.Add(testing_support::row<GuardSatellite>(651));
  Player::player = std::make_shared<Player>();
  auto list = std::make_shared<Player::StationList>();
  for (std::int32_t uid : {11, 12}) {
    auto station = testing_support::row<ColonizeStation>(501);
    station->uid = uid;
    auto refine = testing_support::row<RefineBuilding>(1501);
    refine->type = 3;
    station->buildings.insert(3, refine);
    list->push_back(station);
  }
  Player::player->ColonizeStationList(list);
  ShipStateManger::hooks.warning = [](const std::string&) {};
  ShipStateManger::hooks.shownStation = [] { return Player::player->getColonizeStationByUID(11); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    installPlayer();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data + 1, data + size));
  try {
    if (data[0] % 2 == 0) {
      ShipStateManger::SaveShipState(buffer);
    } else {
      ShipStateManger::RefreshAllColonizeSate(buffer);
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
