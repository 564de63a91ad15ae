/*
 * Supplies the default readers of the snapshot sections and the one reader table the process uses.
 * Some defaults accept only an empty list, others read fixed-size entries and drop them, and the
 * station record is read into a step that is run later. A subsystem replaces a default by
 * assigning to a field of the object that snapshotSections returns.
 */
#include "player/SnapshotSections.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "player/StationRecord.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

void requireEmpty(int count, std::string_view section) {
  // Counts read as signed bytes or shorts can be negative; those pass as empty, like 0.
  if (count > 0) {
    throw BufferFormatError(fmt::format("snapshot section {}: {} entries without a reader", section, count));
  }
}

SnapshotSections::Reader int8List(std::string_view section) {
  // The lambda keeps only a view of the name, so callers must pass text that outlives the reader,
  // such as a string literal.
  return [section](ByteBuffer& b) { requireEmpty(b.readByte(), section); };
}

SnapshotSections::Reader int16List(std::string_view section) {
  return [section](ByteBuffer& b) { requireEmpty(b.readShort(), section); };
}

SnapshotSections::StagedReader twoInt8Lists(std::string_view section) {
  return [section](ByteBuffer& b) -> SnapshotSections::Step {
    requireEmpty(b.readByte(), section);
    requireEmpty(b.readByte(), section);
    return [] {};
  };
}

// A shipyard queue set read past without a shipyard service: int8 count, then per
// queue int8 index, int8 building type, int8 entry count and that many 19-byte
// entries (a count of 0 or less holds none).
void skipShipyardQueues(ByteBuffer& b) {
  constexpr std::size_t kEntryBytes = 19;
  const int m = b.readByte();
  for (int i = 0; i < m; ++i) {
    b.readByte();
    b.readByte();
    const int n = b.readByte();
    // Three entries skip 57 bytes. The test also keeps a negative count from turning into a huge
    // size in the cast.
    if (n > 0) b.readSpan(kEntryBytes * static_cast<std::size_t>(n));
  }
}

// Queue entries: int8 type, int16 units, int32 order, seconds per unit, seconds passed, total seconds.
void readWeaponQueue(ByteBuffer& b) {
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    b.readByte();
    b.readShort();
    for (int k = 0; k < 4; ++k) b.readInt();
  }
}

}  // namespace

std::vector<OwnedWeaponRecord> ReadOwnedWeaponBlock(ByteBuffer& b) {
  const int n = b.readByte();
  // A negative count becomes an empty list; the signed byte caps the size at 127.
  std::vector<OwnedWeaponRecord> records(static_cast<std::size_t>(std::max(n, 0)));
  for (OwnedWeaponRecord& r : records) {
    r.sid = b.readShort();
    r.count = b.readInt();
    r.equipped = b.readBool();
    r.slot = b.readByte();
  }
  return records;
}

std::vector<std::int16_t> ReadWeaponTechBlock(ByteBuffer& b) {
  std::vector<std::int16_t> sids(b.readByte_());
  for (std::int16_t& sid : sids) sid = b.readShort();
  return sids;
}

SnapshotSections defaultSnapshotSections() {
  SnapshotSections s;
  s.shipyardPipelines = skipShipyardQueues;
  s.ammoPipelines = readWeaponQueue;
  s.ownedShips = int8List("owned ships");
  s.ammos = [](ByteBuffer& b) { ReadOwnedWeaponBlock(b); };
  s.ammoTechs = [](ByteBuffer& b) { ReadWeaponTechBlock(b); };
  s.attackFleets = int8List("attack fleets");
  s.turrets = int16List("turrets");
  s.turretTimers = twoInt8Lists("turret timers");
  s.guards = int16List("guard satellites");
  s.guardTimers = twoInt8Lists("guard satellite timers");
  s.colonizeStation = [](ByteBuffer& b) -> SnapshotSections::StationStep {
    // The record is move-only because of its pending refineries, while std::function needs a
    // copyable callable, hence the shared pointer. Dropping the step unrun destroys the record and
    // stops its refinery timers.
    auto record = std::make_shared<StationRecordRead>(ReadStationRecord(b));
    return [record](ColonizeStation& station) { record->CommitTo(station); };
  };
  return s;
}

SnapshotSections& snapshotSections() {
  static SnapshotSections sections = defaultSnapshotSections();
  return sections;
}
