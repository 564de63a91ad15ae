/*
 * Writes a StationRecord to bytes, reads it into a live ColonizeStation and checks what arrived.
 * The fixture provides the table rows that the record's ids name, and read() turns the outcome
 * into one number. Together the cases fix two rules. A read is all or nothing, so a refused record
 * leaves the station as it was; and it works in place, keeping the station and its turret map as
 * objects while their contents are replaced.
 */
#include "player/StationRecord.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "player/fleets/CombatUnit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StationRecordWire.h"
#include "tests/support/TableRows.h"

namespace {

using namespace testing_support;
using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

constexpr std::int16_t kFort = 601, kGuard = 651, kEquip = 951, kRefinery = 1501;

// The table set and the fleetCellPop hook are shared by the whole process, so the destructor
// clears both again and no later test sees them.
class ColonizeStationRecord : public ::testing::Test {
 protected:
  ColonizeStationRecord() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    auto fort = row<Fort>(kFort);
    // The needPop values feed the population checks: two turrets at 2 give 4, and one guard
    // satellite at 3 gives 3.
    fort->needPop = 2;
    tables->fortSample.Add(fort);
    auto guard = row<GuardSatellite>(kGuard);
    guard->needPop = 3;
    tables->guardSatelliteSample.Add(guard);
    tables->equipmentSample.Add(row<Equipment>(kEquip));
    auto refinery = row<RefineBuilding>(kRefinery);
    // The type, not the row id, is the key in station->buildings, which is why the section test
    // looks for 12.
    refinery->type = 12;
    tables->buildingSample.Add(refinery);
    station = row<ColonizeStation>(501);
    // A cell of ship type 1 costs 5 and any other costs 0. full() has one cell of type 1 and one
    // of type 9, so its fleet comes to 5.
    ColonizeStation::fleetCellPop = [](const CombatUnit& cell) { return cell.ShipType() == 1 ? 5 : 0; };
  }
  ~ColonizeStationRecord() override {
    ColonizeStation::fleetCellPop = {};
    SampleFactoryComponent::setTables(nullptr);
  }

  // Reads the record; the bytes it left unread, or -1 when it failed.
  int read(const StationRecord& record) {
    Bytes out;
    writeStationRecord(out, record);
    ByteBuffer in(std::vector<std::uint8_t>(out.data()));
    // Only a format error becomes -1; any other exception leaves this helper and fails the test.
    try {
      bytesRead(in, *station);
    } catch (const BufferFormatError&) {
      return -1;
    }
    return in.remaining();
  }

  // A valid record with entries in its lists, known row ids and no slot used twice. It is returned
  // by value, so a case can spoil its own copy.
  static StationRecord full() {
    StationRecord r;
    r.uid = 31;
    r.name = "Bastion";
    r.skin = 4;
    r.state = 1;
    r.planet = 88;
    r.refineries = {{.sid = kRefinery, .type = 12}};
    // The slots come as 2 and then 0 on purpose: a map sorted by key would put 0 first, while the
    // station has to keep 2 in front. The equipment positions 4 and 1 do the same.
    r.forts = {{.sid = kFort, .uid = 9, .index = 2}, {.sid = kFort, .uid = 10, .index = 0, .damaged = true}};
    r.fleets = {{.uid = 70, .position = {1, 0, 5}, .shipType = 1}, {.uid = 71, .shipType = 9}};
    r.equipments = {{kEquip, 500, 4}, {kEquip, 501, 1}};
    r.guards = {{.sid = kGuard, .uid = 44, .x = 4, .z = -4, .damaged = true}};
    r.slgType = 3;
    r.shape = 1;
    return r;
  }

  std::shared_ptr<SampleFactory> tables;
  std::shared_ptr<ColonizeStation> station;
  LogCapture log;
};

TEST_F(ColonizeStationRecord, AnEmptyRecordIs28BytesAndTheBrokenFlagWinsOverTheState) {
  StationRecord r;
  r.state = ColonizeStation::FREE;
  r.broken = true;
  Bytes out;
  writeStationRecord(out, r);
  EXPECT_EQ(out.data().size(), 28u);
  ASSERT_EQ(read(r), 0);
  EXPECT_EQ(station->state, ColonizeStation::BROKEN);
  EXPECT_TRUE(station->forts->empty());
}

TEST_F(ColonizeStationRecord, EverySectionLandsInTheStationAndThePopulationIsRecounted) {
  ASSERT_EQ(read(full()), 0);
  EXPECT_EQ(station->uid, 31);
  EXPECT_EQ(station->m_customName, "Bastion");
  EXPECT_EQ(station->m_skinSid, 4);
  EXPECT_EQ(station->state, ColonizeStation::DEFEND_HOME);
  EXPECT_EQ(station->planetId, 88);
  EXPECT_EQ(station->slgType, 3);
  EXPECT_EQ(station->colonizeState, 1);
  ASSERT_TRUE(station->buildings.contains(12));
  // The refinery entry sets no owner; the building gets the uid of the station it was read into,
  // 31.
  EXPECT_EQ((*station->buildings.find(12))->colonizeShipUid, 31);
  ASSERT_EQ(station->forts->size(), 2u);
  EXPECT_EQ(station->forts->begin()->first, 2) << "wire order";
  EXPECT_TRUE((*station->forts->find(0))->isDamage);
  ASSERT_EQ(station->fleets.size(), 2u);
  EXPECT_EQ(station->fleets[0]->uid, 70);
  ASSERT_EQ(station->equipments.size(), 2u);
  EXPECT_EQ(station->equipments.begin()->first, 4);
  EXPECT_EQ((*station->equipments.find(1))->UID, 501);
  ASSERT_EQ(station->guards.size(), 1u);
  EXPECT_TRUE(station->guards[0]->isDamage);
  EXPECT_EQ(station->guards[0]->position().z, -4.0f);
  EXPECT_EQ(station->currentFleetPopNum(), 5) << "a cell of a type without a ship row adds nothing";
  EXPECT_EQ(station->currentFortPopNum(), 4);
  EXPECT_EQ(station->currentGuardPopNum(), 3);
  // 5 for the fleet, 2 x 2 for the turrets and 3 for the satellite make 12.
  EXPECT_EQ(station->currentPopNum(), 12);
}

TEST_F(ColonizeStationRecord, NegativeCountsReadNoEntriesAndTheSectionsAfterThemStillRead) {
  StationRecord r;
  // A negative count reads as zero entries and skips no bytes. The guard and the shape set below
  // come out right only if the reader is still aligned after four such counts.
  r.refineryCount = -1;
  r.fortCount = -3;
  r.fleetCount = -1;
  r.equipCount = -2;
  r.guards = {{.sid = kGuard, .uid = 44}};
  r.shape = 1;
  ASSERT_EQ(read(r), 0);
  EXPECT_TRUE(station->buildings.empty());
  EXPECT_TRUE(station->forts->empty());
  EXPECT_TRUE(station->fleets.empty());
  EXPECT_TRUE(station->equipments.empty());
  EXPECT_EQ(station->guards.size(), 1u);
  EXPECT_EQ(station->colonizeState, 1);
}

TEST_F(ColonizeStationRecord, EachMissOrBadValueFailsTheReadAndLeavesTheStationWhole) {
  ASSERT_EQ(read(full()), 0);
  // Holds the map itself, so that the loop can check that it is still the same object and not
  // merely an equal one.
  const auto forts = station->forts;
  struct Case {
    const char* name;
    // Null means that the record stays valid and its bytes are cut instead.
    void (*spoil)(StationRecord&);
  };
  const Case cases[] = {
      {"refinery row", [](StationRecord& r) { r.refineries[0].sid = 999; }},
      {"turret row", [](StationRecord& r) { r.forts[1].sid = 999; }},
      {"equipment row", [](StationRecord& r) { r.equipments[1].sid = 999; }},
      {"guard row", [](StationRecord& r) { r.guards[0].sid = 999; }},
      {"two turrets in one slot", [](StationRecord& r) { r.forts[1].index = 2; }},
      {"two pieces at one position", [](StationRecord& r) { r.equipments[1].pos = 4; }},
      {"guard position", [](StationRecord& r) { r.guards[0].y = std::numeric_limits<float>::infinity(); }},
      {"fleet position", [](StationRecord& r) { r.fleets[1].position[0] = std::numeric_limits<float>::quiet_NaN(); }},
      {"cut short", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationRecord r = full();
    // The name and the uid change in each case as well, so a reader that stored them before it met
    // the bad entry would be caught.
    r.name = "Changed";
    r.uid = 32;
    if (c.spoil) {
      c.spoil(r);
      EXPECT_EQ(read(r), -1);
    } else {
      Bytes out;
      writeStationRecord(out, r);
      std::vector<std::uint8_t> cut(out.data().begin(), out.data().end() - 3);
      ByteBuffer in(std::move(cut));
      // Any exception will do here, as running out of bytes need not raise the BufferFormatError
      // that read() looks for.
      EXPECT_ANY_THROW(bytesRead(in, *station));
    }
    EXPECT_EQ(station->uid, 31);
    EXPECT_EQ(station->m_customName, "Bastion");
    EXPECT_EQ(station->forts, forts);
    EXPECT_EQ(station->forts->size(), 2u);
    EXPECT_EQ(station->fleets.size(), 2u);
    EXPECT_EQ(station->equipments.size(), 2u);
    EXPECT_EQ(station->guards.size(), 1u);
    EXPECT_EQ(station->buildings.size(), 1u);
  }
}

TEST_F(ColonizeStationRecord, ReadingInPlaceKeepsTheStationAndItsTurretMapAndRefillsTheContainers) {
  ASSERT_EQ(read(full()), 0);
  const ColonizeStation* before = station.get();
  const auto forts = station->forts;
  // Apart from the uid and one turret this record holds defaults, so the other containers must end
  // up empty and not keep entries from the first read.
  StationRecord smaller;
  smaller.uid = 31;
  smaller.forts = {{.sid = kFort, .uid = 11, .index = 5}};
  ASSERT_EQ(read(smaller), 0);
  EXPECT_EQ(station.get(), before);
  EXPECT_EQ(station->forts, forts) << "the stages that share the map see the new turrets";
  ASSERT_EQ(forts->size(), 1u);
  EXPECT_EQ((*forts->find(5))->uid, 11);
  EXPECT_TRUE(station->fleets.empty());
  EXPECT_TRUE(station->equipments.empty());
  EXPECT_TRUE(station->guards.empty());
  EXPECT_TRUE(station->buildings.empty());
  // One turret at 2 is all that remains of the earlier 12, so the total is counted afresh and not
  // added to.
  EXPECT_EQ(station->currentPopNum(), 2);
}

}  // namespace
