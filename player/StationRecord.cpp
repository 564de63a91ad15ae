/*
 * Parses a station record section by section into a StationRecordRead and then moves it into a
 * live station. Nothing in the station is touched while reading, so a refused row, a duplicate
 * slot or a short buffer leaves it as it was. CommitTo then replaces the contents but keeps the
 * station object and its turret map, and hands the refinery timers on. The fleet and guard
 * sections can also be read alone, through the same section readers.
 */
#include "player/StationRecord.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/UnitReaders.h"
#include "player/RefineryRecords.h"
#include "player/fleets/CombatUnit.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

// Being noreturn, it lets callers use a checked pointer or value right after the test without a
// fallback path.
[[noreturn]] void refuse(const std::string& why) {
  KestrionDebug::LogError(why);
  throw BufferFormatError("colonize station record: " + why);
}

const SampleFactory& tables() {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  if (!t) refuse("no tables");
  return *t;
}

float finite(ByteBuffer& b, const char* what) {
  const std::optional<float> value = b.readFiniteFloat();
  if (!value) refuse(fmt::format("{} is not a number", what));
  return *value;
}

// A fleet cell's bytes: uid, three floats, ship type.
constexpr int kFleetCellBytes = 4 + 3 * 4 + 1;

std::vector<std::shared_ptr<CombatUnit>> readFleetSection(ByteBuffer& b) {
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  // A cell takes 17 bytes, so a count of 1000 with 170 bytes left reserves room for 10. A negative
  // count reads no cells.
  const int n = b.readShort();
  // Room for the cells the count names, never more than the bytes left can hold.
  if (n > 0) fleets.reserve(std::size_t(std::min(n, b.remaining() / kFleetCellBytes)));
  for (int i = 0; i < n; ++i) {
    auto cell = std::make_shared<CombatUnit>();
    if (!cell->defendBytesRead(b)) refuse("a fleet cell has a position that is not a number");
    fleets.push_back(std::move(cell));
  }
  return fleets;
}

std::vector<std::shared_ptr<GuardSatellite>> readGuardSection(ByteBuffer& b) {
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  const SampleFactory& t = tables();
  for (int i = 0, n = b.readByte_(); i < n; ++i) {
    const std::int16_t sid = b.readShort();
    auto guard = t.guardSatelliteSample.getInstance(sid);
    if (!guard) refuse(fmt::format("guard row {} not found", sid));
    guard->uid = b.readInt();
    const float x = finite(b, "a guard's position");
    const float y = finite(b, "a guard's position");
    const float z = finite(b, "a guard's position");
    guard->position({x, y, z});
    guard->isDamage = b.readBool();
    guards.push_back(std::move(guard));
  }
  return guards;
}

// The refineries of a record: each entry read with its timers held back until commit.
std::vector<PendingRefine> readRefinerySection(ByteBuffer& b, std::int32_t stationUid) {
  std::vector<PendingRefine> read;
  for (int i = 0, n = b.readByte(); i < n; ++i) {
    // Peeks at the row id and rewinds, since ReadRefineEntry reads it again; for an unknown row it
    // returns no refinery, and the id is needed for the message.
    const std::int32_t at = b.position();
    const std::int16_t sid = b.readShort();
    b.setPosition(at);
    PendingRefine pending = ReadRefineEntry(b, stationUid);
    if (!pending.refine) refuse(fmt::format("Colonize Building sid Erro{}", sid));
    // The station files refineries by type, so two of one type cannot both be kept. Refusing here
    // destroys the entries read so far, which stops their timers.
    for (const PendingRefine& earlier : read) {
      if (earlier.refine->type == pending.refine->type) refuse(fmt::format("a second refinery of type {}", pending.refine->type));
    }
    read.push_back(std::move(pending));
  }
  return read;
}

std::shared_ptr<ColonizeStation::FortMap> readFortSection(ByteBuffer& b) {
  auto forts = std::make_shared<ColonizeStation::FortMap>();
  const SampleFactory& t = tables();
  for (int i = 0, n = b.readByte(); i < n; ++i) {
    const std::int16_t sid = b.readShort();
    auto fort = t.fortSample.getInstance(sid);
    if (!fort) refuse(fmt::format("Fort sid Erro{}", sid));
    fort->bytesRead(b);
    if (!forts->insert(fort->index, fort)) refuse(fmt::format("a second turret in slot {}", fort->index));
  }
  return forts;
}

ColonizeStation::EquipMap readEquipSection(ByteBuffer& b) {
  ColonizeStation::EquipMap worn;
  const SampleFactory& t = tables();
  for (int i = 0, n = b.readShort(); i < n; ++i) {
    const std::int16_t sid = b.readShort();
    auto item = t.equipmentSample.getInstance(sid);
    if (!item) refuse(fmt::format("equipment row {} not found", sid));
    item->bytesRead(b);
    item->equipPos = b.readByte_();
    if (!worn.insert(item->equipPos, item)) refuse(fmt::format("a second piece at position {}", item->equipPos));
  }
  return worn;
}

// The station's refineries become the read ones; a replaced or dropped one's timers stop.
void commitRefineries(ColonizeStation& station, std::vector<PendingRefine>& read) {
  // The old map is set aside first, so the new refineries can be inserted under the same types and
  // still be compared with the ones they replace.
  ColonizeStation::BuildingMap old = std::move(station.buildings);
  station.buildings.clear();
  for (PendingRefine& pending : read) {
    station.buildings.insert(pending.refine->type, pending.refine);
    pending.commit();
  }
  for (const auto& [type, refine] : old) {
    const auto* kept = station.buildings.find(type);
    // Compares the objects, not their contents: an old refinery of type 2 replaced by a new type 2
    // object still has its timers stopped. Refinery-ship timers are not handled here; they sit in
    // the player's table, which StopReplacedRefineTimers goes through.
    if (refine && (!kept || *kept != refine)) {
      StopTimer(refine->upgradeEvent);
      StopTimer(refine->SpeedupEvent());
    }
  }
}

}  // namespace

StationRecordRead ReadStationRecord(ByteBuffer& b) {
  StationRecordRead r;
  r.uid = b.readInt();
  r.customName = b.readUTF();
  r.skinSid = b.readShort();
  r.state = static_cast<ColonizeStation::State>(b.readByte());
  r.planetId = b.readInt();
  // The flag comes after the state byte and overrides it, whatever state that byte gave.
  if (b.readBool()) r.state = ColonizeStation::BROKEN;
  r.refineries = readRefinerySection(b, r.uid);
  r.forts = readFortSection(b);
  r.fleets = readFleetSection(b);
  r.equipments = readEquipSection(b);
  r.guards = readGuardSection(b);
  r.slgType = b.readInt();
  r.colonizeState = b.readInt();
  return r;
}

void StationRecordRead::CommitTo(ColonizeStation& station) {
  // Starting from a copy carries over the station fields that the record does not hold. The
  // record's own containers are moved out below, so a second commit would have nothing left to
  // give.
  ColonizeStation scratch(station);
  scratch.uid = uid;
  scratch.m_customName = std::move(customName);
  scratch.m_skinSid = skinSid;
  scratch.state = state;
  scratch.planetId = planetId;
  scratch.fleets = std::move(fleets);
  scratch.equipments = std::move(equipments);
  scratch.guards = std::move(guards);
  scratch.slgType = slgType;
  scratch.colonizeState = colonizeState;
  // The turret map object is shared with the stages that show the station.
  *station.forts = std::move(*forts);
  // Points the scratch at the station's own map object, so the assignment below cannot bring in a
  // different one.
  scratch.forts = station.forts;
  // The old refineries travel through the assignment because commitRefineries needs them in the
  // station to find the timers to stop.
  scratch.buildings = std::move(station.buildings);
  station = std::move(scratch);
  commitRefineries(station, refineries);
  station.RefreshPopNum();
}

void bytesRead(ByteBuffer& b, ColonizeStation& station) { ReadStationRecord(b).CommitTo(station); }

void bytesReadFleets(ByteBuffer& b, ColonizeStation& station) {
  // The section is read completely before the assignment, so a throw leaves the old fleets and the
  // population number in place.
  station.fleets = readFleetSection(b);
  station.RefreshPopNum();
}

void bytesReadGuards(ByteBuffer& b, ColonizeStation& station) {
  station.guards = readGuardSection(b);
  station.RefreshPopNum();
}
