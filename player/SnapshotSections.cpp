#include "player/SnapshotSections.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/UnitReaders.h"
#include "player/RefineryRecords.h"
#include "player/StationEquipment.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

void requireEmpty(int count, std::string_view section) {
  if (count > 0) {
    throw BufferFormatError(fmt::format("snapshot section {}: {} entries without a reader", section, count));
  }
}

SnapshotSections::Reader int8List(std::string_view section) {
  return [section](ByteBuffer& b) { requireEmpty(b.readByte(), section); };
}

SnapshotSections::Reader int16List(std::string_view section) {
  return [section](ByteBuffer& b) { requireEmpty(b.readShort(), section); };
}

SnapshotSections::Reader twoInt8Lists(std::string_view section) {
  return [section](ByteBuffer& b) {
    requireEmpty(b.readByte(), section);
    requireEmpty(b.readByte(), section);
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

// The station's turrets: int8 count, then int16 row id and turret record each.
std::shared_ptr<ColonizeStation::FortMap> readStationForts(ByteBuffer& b) {
  auto forts = std::make_shared<ColonizeStation::FortMap>();
  auto tables = SampleFactoryComponent::Tables();
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = b.readShort();
    auto fort = tables ? tables->fortSample.getInstance(sid) : nullptr;
    if (!fort) {
      KestrionDebug::LogError(fmt::format("Fort sid Erro{}", sid));
      throw BufferFormatError(fmt::format("colonize station turret names no turret row {}", sid));
    }
    fort->bytesRead(b);
    forts->insert_or_assign(fort->index, fort);
  }
  return forts;
}

// The station's guard satellites: uint8 count, then int16 row id and guard record each.
std::vector<std::shared_ptr<GuardSatellite>> readStationGuards(ByteBuffer& b) {
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  auto tables = SampleFactoryComponent::Tables();
  const int n = b.readByte_();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = b.readShort();
    auto guard = tables ? tables->guardSatelliteSample.getInstance(sid) : nullptr;
    if (!guard) throw BufferFormatError(fmt::format("colonize station guard names no guard row {}", sid));
    guard->bytesRead(b);
    guards.push_back(std::move(guard));
  }
  return guards;
}

void readColonizeStation(ByteBuffer& b, ColonizeStation& station) {
  station.uid = b.readInt();
  station.m_customName = b.readUTF();
  station.m_skinSid = b.readShort();
  station.state = static_cast<ColonizeStation::State>(b.readByte());
  station.planetId = b.readInt();
  if (b.readBool()) station.state = ColonizeStation::BROKEN;
  ReadStationRefineries(b, station);
  auto forts = readStationForts(b);
  requireEmpty(b.readShort(), "colonize station fleets");
  auto equipments = ReadStationEquipments(b);
  auto guards = readStationGuards(b);
  station.slgType = b.readInt();
  station.colonizeState = b.readInt();
  station.forts = std::move(forts);
  station.equipments = std::move(equipments);
  station.guards = std::move(guards);
}

}  // namespace

std::vector<OwnedWeaponRecord> ReadOwnedWeaponBlock(ByteBuffer& b) {
  const int n = b.readByte();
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
  s.colonizeStation = readColonizeStation;
  return s;
}

SnapshotSections& snapshotSections() {
  static SnapshotSections sections = defaultSnapshotSections();
  return sections;
}
