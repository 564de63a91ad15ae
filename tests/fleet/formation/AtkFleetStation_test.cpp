// The sides that carry a colonize station, read with the battle's station record reader.
#include <gtest/gtest.h>

#include "battle/session/station/StationFight.h"
#include "player/fleets/AtkFleet.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

constexpr std::int16_t kStationRow = 501, kFort = 601, kGuard = 651;

class AtkFleetStation : public ::testing::Test {
 protected:
  // The rig member is built before this body runs, so its tables exist. The station reader is a
  // static hook and has to be set before a side reads a station.
  AtkFleetStation() {
    rig.tables->fortSample.Add(row<Fort>(kFort));
    rig.tables->guardSatelliteSample.Add(row<GuardSatellite>(kGuard));
    AtkFleet::readStationFight = fightBytesRead;
  }

  // One turret, one ship, one guard and one equipment, with uids that can be told apart after
  // reading. The life is a parameter so that two records can be distinguished.
  static StationFightBlock block(float life) {
    StationFightBlock b;
    b.life = life;
    b.name = "Bastion";
    b.forts = {{.sid = kFort, .uid = 9, .index = 2}};
    b.fleets = {{.uid = 70, .position = {0, 0, 5}, .shipType = 1, .lifePercent = 50.0f}};
    b.guards = {{.sid = kGuard, .uid = 44, .position = {4, 0, -4}}};
    b.equipments = {{951, 1}};
    return b;
  }

  // The station record is passed as a separate part, which lets the cut test write the same player
  // part with an empty record.
  static ByteBuffer defender(const StationFightBlock& station) {
    ByteBuffer out;
    writeDefendPlayer(out, DefendPlayerLayout{.ships = {FleetShipEntry{.sid = 1001}}, .stationSid = kStationRow},
                      stationRecord(station));
    return out;
  }

  FleetRig rig;
};

TEST_F(AtkFleetStation, TheRecordIsReadWholeIntoACopyOfTheStationRow) {
  ByteBuffer out = defender(block(4200.0f));
  ByteBuffer in = readable(out);
  AtkFleet side;
  side.defendBytesRead(in);
  // Leftover bytes would mean the reader and the layout disagree on the record's length.
  EXPECT_EQ(in.remaining(), 0);
  ASSERT_TRUE(side.guard);
  EXPECT_NE(side.guard, rig.tables->colonizeStation.get(kStationRow)) << "a copy of the row";
  EXPECT_FLOAT_EQ(side.guard->life, 4200.0f) << "a defender's station takes its life at once";
  EXPECT_FLOAT_EQ(side.guard->CurrentLife(), 4200.0f);
  const ColonizeStation& record = *side.guard;
  EXPECT_EQ(record.m_customName, "Bastion");
  ASSERT_EQ(record.forts->size(), 1u);
  // The key is the slot index from the record, not the turret's sid or uid.
  EXPECT_EQ((*record.forts->find(2))->uid, 9);
  ASSERT_EQ(record.fleets.size(), 1u);
  // The record carries a percentage and the unit keeps a fraction: 50 becomes 0.5.
  EXPECT_FLOAT_EQ(record.fleets[0]->curLifeRate, 0.5f);
  ASSERT_EQ(record.guards.size(), 1u);
  EXPECT_EQ(record.guards[0]->uid, 44);
  EXPECT_EQ(record.equipments.size(), 1u);
  EXPECT_TRUE(rig.sent.sent.empty());

  // An attacking colonize ship keeps the record's life as the current life; the life
  // after the record is the full life, raised to the current one when lower.
  struct Case {
    float recordLife, stationLife, life, current;
  };
  // First case: the record says 1200 and the later life 900, so the full life is raised to 1200.
  // Second case: 800 and 2000 stay apart, giving 800 current out of 2000.
  for (const Case& c : {Case{1200.0f, 900.0f, 1200.0f, 1200.0f}, Case{800.0f, 2000.0f, 2000.0f, 800.0f}}) {
    SCOPED_TRACE(c.recordLife);
    ByteBuffer col;
    writeColonizeShip(col, ColonizeShipLayout{.stationSid = kStationRow, .stationLife = c.stationLife},
                      stationRecord(block(c.recordLife)));
    ByteBuffer colIn = readable(col);
    AtkFleet attacker;
    attacker.colonizeShipBytesRead(colIn);
    EXPECT_EQ(colIn.remaining(), 0);
    ASSERT_TRUE(attacker.guard);
    EXPECT_FLOAT_EQ(attacker.guard->life, c.life);
    EXPECT_FLOAT_EQ(attacker.guard->CurrentLife(), c.current);
  }
}

TEST_F(AtkFleetStation, ACutRecordIsRefusedWithTheBufferAndTheSideUnchanged) {
  ByteBuffer first = defender(block(4200.0f));
  // A good read first gives the side a station that a refused read could spoil. Its life is 4200
  // and the cut record says 100, so even a write into the held station would show.
  ByteBuffer firstIn = readable(first);
  AtkFleet side;
  side.defendBytesRead(firstIn);
  const auto held = side.guard;
  const std::vector<std::uint8_t> whole = defender(block(100.0f)).byteArry();
  ByteBuffer head;
  writeDefendPlayer(head, DefendPlayerLayout{.ships = {FleetShipEntry{.sid = 1001}}, .stationSid = kStationRow}, {});
  // The same player part with an empty record ends where the real record begins, so the cuts below
  // are counted from there.
  const std::size_t recordStart = head.byteArry().size();
  // Cut in the life, after the name, inside the turret, and before the equipment's position.
  for (std::size_t keep : {recordStart + 2, recordStart + 12, recordStart + 40, whole.size() - 1}) {
    SCOPED_TRACE(keep);
    ByteBuffer in{std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep))};
    // Running out of data throws a different type from the BufferFormatError used for an unknown
    // row.
    EXPECT_THROW(side.defendBytesRead(in), Corvane::Net::EndOfDataError);
    EXPECT_EQ(in.position(), 0) << "a refused read leaves the buffer where it was";
    EXPECT_EQ(side.guard, held);
    EXPECT_FLOAT_EQ(side.guard->life, 4200.0f);
  }
  EXPECT_TRUE(rig.sent.sent.empty()) << "a cut record is no unknown row: nothing is reported";
}

TEST_F(AtkFleetStation, AnUnknownRowIsLoggedAndReportedOnceAndTheReadRefused) {
  struct Case {
    const char* name;
    void (*spoil)(StationFightBlock&);
  };
  const Case cases[] = {
      {"turret", [](StationFightBlock& b) { b.forts[0].sid = 999; }},
      {"guard satellite", [](StationFightBlock& b) { b.guards[0].sid = 999; }},
  };
  // Both cases use this one side, so the second also starts from whatever the first refused read
  // left behind.
  AtkFleet side;
  side.roleName = "before";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationFightBlock spoilt = block(100.0f);
    c.spoil(spoilt);
    ByteBuffer out = defender(spoilt);
    ByteBuffer in = readable(out);
    // The recorder lives through both cases, so the check compares with the count before the read
    // instead of expecting 1.
    const std::size_t sentBefore = rig.sent.count(3006, 31);
    EXPECT_THROW(side.defendBytesRead(in), Corvane::Net::BufferFormatError);
    EXPECT_EQ(rig.sent.count(3006, 31), sentBefore + 1);
    // The case name doubles as the row kind in the log text, for example "unknown turret row 999".
    EXPECT_TRUE(rig.log.contains(std::string("unknown ") + c.name + " row 999"));
    // The whole defender read is undone, not just the station part: the position returns to the
    // start and the role name keeps its old value.
    EXPECT_EQ(in.position(), 0);
    EXPECT_EQ(side.roleName, "before");
    EXPECT_EQ(side.guard, nullptr);
  }
}

}  // namespace
