/*
 * Writes two refineries into a station of the login snapshot and answers collects with running
 * totals. The totals are copied from the snapshot when the reply is made, so the snapshot's
 * crystal and metal must be final before install; later changes to it are not seen.
 */
#include "tests/support/TourRefineries.h"

#include <memory>
#include <vector>

#include "tests/support/RefineryWriter.h"
#include "tests/support/RequestText.h"

namespace testing_support {

void TourRefineries::add(SnapshotValues& s, std::int32_t stationUid) {
  const std::vector<RefineEntry> entries = {
      {.sid = kCrystalRefinery, .type = kCrystalType, .x = -2, .y = 0, .z = 2,
       .ships = {{.sid = kDredger, .uid = 1}, {.sid = kDredger, .uid = 2}}},
      {.sid = kMetalRefinery, .type = kMetalType, .x = 2, .y = 0, .z = 2,
       .ships = {{.sid = kDredger, .uid = 3}, {.sid = kDredger, .uid = 4}},
       .upgrade = SnapshotTimer{.remain = kUpgradeLeft, .total = kUpgradeTotal}}};
  Bytes refineries;
  // The list is a count byte followed by the entries, so the count is taken from the same vector
  // that is written.
  refineries.i8(static_cast<std::int8_t>(entries.size()));
  for (const RefineEntry& entry : entries) writeRefine(refineries, stationUid, entry);
  s.stationUnits[stationUid].refineries = refineries.data();
}

ScriptedServer::Reply TourRefineries::collectReply(const SnapshotValues& s, std::int32_t stationUid) {
  struct Held {
    std::int32_t crystal, metal;
  };
  // Shared ownership lets the totals outlive this call and carry over from one collect to the
  // next.
  auto held = std::make_shared<Held>(Held{s.crystal, s.metal});
  return [held, stationUid](const ServerRequest& request) -> std::vector<Frame> {
    struct Named {
      std::int32_t uid = 0;
      std::int8_t type = 0;
      bool read = false;
    };
    // The read flag tells a decoded request from the fallback value, whose uid and type are both
    // 0.
    const Named named = RequestValue(request, Named{}, [](Corvane::Net::ByteBuffer& b) {
      const std::int32_t uid = b.readInt();
      return Named{uid, b.readByte(), true};
    });
    const auto [uid, type, read] = named;
    if (!read || uid != stationUid || (type != kCrystalType && type != kMetalType)) return {};
    (type == kCrystalType ? held->crystal : held->metal) += kStock;
    // Both totals are sent though only one grew: from 500 crystal and 300 metal, a crystal collect
    // sends 620 and 300.
    return {FakeGameServer::reply(kCollectRsp, Bytes().i8(type).i32(0).i32(held->crystal).i32(held->metal).data())};
  };
}

void TourRefineries::install(FakeGameServer& game, const SnapshotValues& s, std::int32_t stationUid) {
  game.on(kRefreshResReq, kCollect, collectReply(s, stationUid));
}

}  // namespace testing_support
