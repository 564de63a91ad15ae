/*
 * Reads count-prefixed lists of owned turrets and guards from a received buffer into shared unit
 * objects. Both readers go through readList, which checks the size of the whole list, makes a unit
 * from each row id and lets the fill function read the rest of its record.
 */
#include "fleet/defend/OwnedUnitLists.h"

#include <fmt/format.h>

#include "net/ByteBuffer.h"
#include "platform/log/Log.h"

using Corvane::Net::ByteBuffer;

namespace owned_lists {

namespace {

// The bytes of one owned record, after its row id.
constexpr std::int32_t kFortRecord = 4 + 1 + 1;
constexpr std::int32_t kGuardRecord = 4 + 3 * 4 + 1;

// fill must read exactly recordBytes, since the size check and the skipping of unknown rows rely
// on that number. Three guards need 3 * (2 + 17) = 57 bytes after the count.
template <class Unit, class Make, class Fill>
std::vector<std::shared_ptr<Unit>> readList(ByteBuffer& b, std::int32_t recordBytes, const char* what, Make make, Fill fill) {
  std::vector<std::shared_ptr<Unit>> out;
  const std::int16_t count = b.readShort();
  if (count <= 0) return out;
  // The whole list must be there before anything is made for it.
  if (b.remaining() < count * (2 + recordBytes)) {
    throw Corvane::Net::EndOfDataError(fmt::format("{} list of {} is cut", what, count));
  }
  out.reserve(static_cast<std::size_t>(count));
  for (std::int16_t i = 0; i < count; ++i) {
    const std::int16_t sid = b.readShort();
    std::shared_ptr<Unit> unit = make(sid);
    if (!unit) {
      plat::log::warning(fmt::format("{} list: unknown row {} skipped", what, sid));
      // The row id is already read, so only the record is passed over and the next id lines up.
      b.setPosition(b.position() + recordBytes);
      continue;
    }
    fill(b, *unit);
    out.push_back(std::move(unit));
  }
  return out;
}

}  // namespace

std::vector<std::shared_ptr<OwnedFort>> ReadFortList(ByteBuffer& b) {
  return readList<OwnedFort>(b, kFortRecord, "turret", MakeOwnedFort, [](ByteBuffer& in, OwnedFort& f) {
    f.uid = in.readInt();
    f.index = in.readByte();
    f.isDamage = in.readBool();
  });
}

std::vector<std::shared_ptr<OwnedGuard>> ReadGuardList(ByteBuffer& b) {
  return readList<OwnedGuard>(b, kGuardRecord, "guard", MakeOwnedGuard, [](ByteBuffer& in, OwnedGuard& g) {
    g.uid = in.readInt();
    g.positionX = in.readFloat();
    g.positionY = in.readFloat();
    g.positionZ = in.readFloat();
    g.isDamage = in.readBool();
  });
}

}  // namespace owned_lists
