// Replies of the ship factory service (1004, 1014, 1015, 1021, 1032, 1047, 1182) and
// the flagship repair answers (1065, 1079, 1080) through the real dispatch, with the
// queue timers' ends between messages. Two yard queues run from the start, so the
// replacing replies meet running timers. The input is a run of messages, each a
// 16-bit reply id, a 16-bit body length and the body; a bad body fails that one
// message (logged), never the client, and no count sizes an allocation.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/shipyard/ShipFactoryManager.h"
#include "net/ByteBuffer.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<SampleFactory> shipyardTables() {
  using testing_support::row;
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  const struct {
    std::int16_t sid;
    std::int8_t type;
    std::int32_t kind, produceType;
  } ships[] = {{3101, 3, 1, 1}, {3301, 5, 1, 2}, {8001, 8, 8, 0}, {2001, 9, 2, 0}};
  for (const auto& s : ships) {
    auto ship = row<Ship>(s.sid);
    ship->type = s.type;
    ship->kind = s.kind;
    ship->produceType = s.produceType;
    ship->buildTime = 30;
    ship->needPop = 2;
    ship->needMetal = 10;
    t->shipSample.Add(ship);
  }
  return t;
}

// Both yards running: a small queue (index 0) and a heavy one (index 1).
void startQueues(ShipFactoryManager& manager) {
  Corvane::Net::ByteBuffer b;
  b.writeByte(2);
  for (std::int8_t yard : {2, 3}) {
    b.writeByte(static_cast<std::int8_t>(yard - 2));
    b.writeByte(yard);
    b.writeByte(1);
    b.writeByte(yard == 2 ? 3 : 5);
    b.writeShort(2);
    b.writeInt(1);
    b.writeInt(30);
    b.writeInt(10);
    b.writeInt(60);
  }
  Corvane::Net::ByteBuffer in(b.byteArry());
  manager.bytesReadPipelines(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  fuzz_support::setUpBase(now, shipyardTables(), [] { InstallShipFactoryManager(); });
  Player::player = std::make_shared<Player>();
  if (ShipFactoryManager* manager = ShipFactoryManager::Find()) {
    startQueues(*manager);
    manager->SetCurFactoryPiple(2);
  }
  fuzz_support::dispatchReplyRun(data, size, [&] {
    now += 50.0f;
    TimeEventManager::Instance().scan();
  });
  fuzz_support::resetBase();
  return 0;
}
