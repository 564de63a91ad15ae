// The battle record reader and the replay reply on received bytes: the first byte picks
// a record (read, written back, read and written again: the two writings must agree), a
// 1601 body over the real side readers and small unit tables, or (3 mod 4) a station
// block with its uid and a fleet block as the readying replies carry them. Any bytes give
// a record or a clean ByteBufferError, never a crash or an allocation sized by a count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/session/BattleRecord.h"
#include "battle/session/ReplayReport.h"
#include "battle/session/station/SideBlocks.h"
#include "fleet/formation/FleetBattleSides.h"
#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"
#include "tests/fuzz/FleetFuzzTables.h"

namespace {

std::vector<std::uint8_t> written(const BattleRecord& record) {
  Corvane::Net::ByteBuffer out;
  record.bytesWrite(out);
  return out.byteArry();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    fuzz_support::installFleetFuzzTables();
    InstallFleetBattleSides();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data + 1, data + size));
  try {
    if (data[0] % 2 == 0) {
      const auto first = written(*BattleRecord::bytesRead(buffer));
      Corvane::Net::ByteBuffer again{std::vector<std::uint8_t>(first)};
      if (written(*BattleRecord::bytesRead(again)) != first) __builtin_trap();
    } else if (data[0] % 4 == 3) {
      AtkFleet side;
      ReadStationBlock(side, buffer, 1, true);
      ReadFleetBlock(side, buffer);
    } else {
      ReplayReport::Bttle_Report(buffer);
    }
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
