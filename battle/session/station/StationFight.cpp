/*
 * Parses a station's battle form in wire order and applies it as a whole or not at all. Each
 * helper reads one kind of entry and throws a Refused on a bad value or row, which fightBytesRead
 * turns into one logged error and a false result. Everything goes into a scratch copy that
 * replaces the station in the last step. The buffer is not rewound on a refusal, and exceptions of
 * other types pass through to the caller.
 */
#include "battle/session/station/StationFight.h"

#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/UnknownRow.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ByteBuffer.h"
#include "player/fleets/CombatUnit.h"

namespace {

using Corvane::Net::ByteBuffer;

// A failed read: what went wrong, logged once by the caller.
struct Refused {
  // Names only the value or row at fault; the catch adds the station's row id.
  std::string why;
};

float finite(ByteBuffer& b, const char* what) {
  const std::optional<float> value = b.readFiniteFloat();
  if (!value) throw Refused{fmt::format("{} is not a number", what)};
  return *value;
}

template <class T>
std::shared_ptr<T> rowCopy(const SampleContext<T>& table, std::int16_t sid, const char* what) {
  std::shared_ptr<T> row = table.getInstance(sid);
  if (!row) throw Refused{UnknownRowText(&table, what, sid)};
  return row;
}

// The unit battle record of a copy; a refused record refuses the block.
template <class T>
void unitRecord(ByteBuffer& b, T& unit, bool currentLife, const char* what) {
  if (!unit.fightBytesRead(b, currentLife)) throw Refused{fmt::format("{} {} battle values refused", what, unit.sid)};
}

std::shared_ptr<RefineBuilding> readRefinery(ByteBuffer& b, const SampleFactory& tables, std::int32_t stationUid) {
  const std::int16_t sid = b.readShort();
  // The cast turns a building row of another kind into null, so it is refused just like a missing
  // row.
  auto building = std::dynamic_pointer_cast<RefineBuilding>(tables.buildingSample.getInstance(sid));
  if (!building) throw Refused{UnknownRowText(&tables.buildingSample, "refinery", sid)};
  // Taken from the station as it was passed in, so the station's uid has to be set before its form
  // is read.
  building->colonizeShipUid = stationUid;
  building->life = finite(b, "a refinery's life");
  // The form carries one life for a refinery, so it starts the battle with current life equal to
  // life.
  building->setCurrentLife(building->life);
  building->armorType = b.readByte();
  for (float& divisor : building->armorArgs) divisor = finite(b, "a refinery's armour");
  building->positionX = finite(b, "a refinery's position");
  building->positionY = finite(b, "a refinery's position");
  building->positionZ = finite(b, "a refinery's position");
  const int ships = b.readByte_();
  building->refineShips.clear();
  for (int i = 0; i < ships; ++i) {
    auto ship = rowCopy(tables.refineShipSample, b.readShort(), "refinery ship");
    // Refinery ships pass false for the current-life flag, while turrets and guards pass true.
    unitRecord(b, *ship, false, "refinery ship");
    building->refineShips.push_back(std::move(ship));
  }
  return building;
}

std::shared_ptr<Fort> readFort(ByteBuffer& b, const SampleFactory& tables) {
  auto fort = rowCopy(tables.fortSample, b.readShort(), "turret");
  fort->uid = b.readInt();
  fort->index = b.readByte();
  unitRecord(b, *fort, true, "turret");
  return fort;
}

std::shared_ptr<GuardSatellite> readGuard(ByteBuffer& b, const SampleFactory& tables) {
  auto guard = rowCopy(tables.guardSatelliteSample, b.readShort(), "guard satellite");
  guard->uid = b.readInt();
  unitRecord(b, *guard, true, "guard satellite");
  const float x = finite(b, "a guard's position");
  const float y = finite(b, "a guard's position");
  const float z = finite(b, "a guard's position");
  guard->position({x, y, z});
  return guard;
}

}  // namespace

bool fightBytesRead(ByteBuffer& b, ColonizeStation& station, bool immediate) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables) {
    KestrionDebug::LogError("station battle form: no tables");
    return false;
  }
  try {
    ColonizeStation scratch(station);
    // The map is held by a shared pointer, so a fresh one keeps the inserts below out of a map the
    // original station may still hold.
    scratch.forts = std::make_shared<ColonizeStation::FortMap>();
    scratch.buildings.clear();
    scratch.fleets.clear();
    scratch.guards.clear();
    const float life = finite(b, "the station's life");
    scratch.m_customName = b.readUTF();
    scratch.m_skinSid = b.readShort();
    scratch.armorType = b.readByte();
    // The number of values read is the size of armorArgs, not a count from the buffer.
    for (float& divisor : scratch.armorArgs) divisor = finite(b, "the station's armour");

    for (int i = 0, n = b.readByte(); i < n; ++i) {
      auto building = readRefinery(b, *tables, station.uid);
      // Taken before the move, which may leave the pointer empty; the error text needs it as well.
      const std::int8_t type = building->type;
      if (!scratch.buildings.insert(type, std::move(building))) throw Refused{fmt::format("a second refinery of type {}", type)};
    }
    for (int i = 0, n = b.readByte(); i < n; ++i) {
      auto fort = readFort(b, *tables);
      // The same order as for refineries: the slot is saved before the pointer is given away.
      const std::int8_t index = fort->index;
      if (!scratch.forts->insert(index, std::move(fort))) throw Refused{fmt::format("a second turret in slot {}", index)};
    }
    for (int i = 0, n = b.readShort(); i < n; ++i) {
      auto cell = std::make_shared<CombatUnit>();
      // One refused cell refuses the whole form, since the start of the next cell is then unknown.
      if (!cell->defendFightBytesRead(b)) throw Refused{"a fleet cell is refused"};
      scratch.fleets.push_back(std::move(cell));
    }
    // This count is unsigned: the byte 0xC8 means 200 guards here, but -56 and so no entries in
    // the signed counts of refineries and turrets.
    for (int i = 0, n = b.readByte_(); i < n; ++i) scratch.guards.push_back(readGuard(b, *tables));
    for (int i = 0, n = b.readByte(); i < n; ++i) {
      const std::int16_t sid = b.readShort();
      const std::uint8_t pos = b.readByte_();
      auto item = tables->equipmentSample.getInstance(sid);
      if (!item) {
        KestrionDebug::LogError(UnknownRowText(&tables->equipmentSample, "equipment", sid));
        // Both fields of the entry are already consumed, so the next entry is read from the right
        // place.
        continue;
      }
      item->equipPos = pos;
      // A repeated position replaces the earlier item, whereas a repeated refinery type or turret
      // slot refuses the form.
      scratch.equipments.insert_or_assign(pos, std::move(item));
    }

    // For a life of 500, immediate sets both life and current life to 500. Otherwise only curlife
    // becomes 500, and life keeps its old value until the caller supplies the maximum.
    if (immediate) {
      scratch.life = life;
      scratch.setCurrentLife(life);
    } else {
      scratch.curlife = life;
    }
    // The station is first written here, after the last read that can refuse.
    station = std::move(scratch);
    return true;
  } catch (const Refused& refused) {
    KestrionDebug::LogError(fmt::format("station {} battle form: {}", station.sid, refused.why));
    return false;
  }
}
