// The unit wire records on received bytes, over small unit tables: a run of
// records, each chosen by one leading byte (battle stats with and without the
// current-life flag, owned stack, flagship record). Any bytes give ships, a refused
// record or a clean ByteBufferError, never a crash or an allocation sized by a count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/tables/rows/UnitReaders.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "tests/support/UnitTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    testing_support::unitTables();
    return true;
  }();
  (void)once;
  auto tables = SampleFactoryComponent::Tables();
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data, data + size));
  try {
    while (buffer.remaining() > 0) {
      const std::uint8_t kind = buffer.readByte_();
      auto ship = tables->shipSample.getInstance(kind % 2 ? 2001 : 1001);
      switch (kind % 4) {
        case 0: ship->fightBytesRead(buffer, false); break;
        case 1: ship->fightBytesRead(buffer, true); break;
        case 2: ship->bytesRead(buffer); break;
        default: ship->flagShipBytesRead(buffer); break;
      }
      if (ship->repairEvent) TimeEventManager::Instance().removeTimeEvent(ship->repairEvent);
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
