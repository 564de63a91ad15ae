/*
 * Writes battle sides as bytes with the wire helpers, reads them back through the readers of
 * AtkFleet and checks the resulting ships, formations, flagship and station. What separates the
 * readers is mostly the order of their blocks and the key under which ships are stored: track,
 * ship type or row id. The station's fight block is read through a static hook that the fixture
 * supplies, since AtkFleet leaves that part to other code. A second theme is failure: a row that
 * can't be resolved throws, sends one report request and leaves the fleet with its earlier values.
 */
#include "player/fleets/AtkFleet.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Items.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

// The tests' station battle record: a life (float) and whether its rows are known.
void writeStation(ByteBuffer& b, float life, bool known = true) {
  b.writeFloat(life);
  b.writeBool(known);
}

// The rig member holds the unit tables, the log capture and the recorded requests that the checks
// look at. Building and destroying it resets the process-wide state, so each test starts from the
// same tables.
class AtkFleetRead : public ::testing::Test {
 protected:
  // The hook has to be set in the constructor body. The rig member is built before the body runs,
  // and its own constructor empties readStationFight, so a hook set any earlier would be lost.
  AtkFleetRead() {
    // As the station reader: the life read is the full and current life at once,
    // otherwise it is kept in curlife.
    AtkFleet::readStationFight = [](ByteBuffer& b, ColonizeStation& station, bool immediate) {
      const float life = b.readFloat();
      if (immediate) {
        station.life = life;
        station.setCurrentLife(life);
      } else {
        station.curlife = life;
      }
      // A false result means the station's rows aren't known, and the enclosing read then fails
      // with BufferFormatError.
      return b.readBool();
    };
  }
  FleetRig rig;
};

TEST_F(AtkFleetRead, AttackingPlayerKeysShipsByTrackAndGivesFormationsTheirBlueprint) {
  AttackPlayerLayout a;
  FleetShipEntry entry{.sid = 1001, .modelLevel = 3, .equipLevel = 40};
  // The blueprint is written with the ship, not with a formation. Formation 52 uses ship type 1,
  // which is the type of row 1001, so after the read it points at this blueprint. Formation 53 has
  // ship type 0 and gets none.
  entry.blueprint = BlueprintRecord{.sid = 701, .weaponSid = 30031};
  a.ships = {{52, entry}};
  a.formations = {FormationRecord::filled(52, 1, 4), FormationRecord::filled(53, 0, 0)};
  ByteBuffer out;
  writeAttackPlayer(out, a);
  ByteBuffer in = readable(out);
  AtkFleet fleet;
  fleet.attackBytesRead(in);
  EXPECT_EQ(in.remaining(), 0) << "a flagship row id of 0 is followed by the formation list";
  EXPECT_EQ(fleet.roleName, "Rival");
  EXPECT_EQ(fleet.level, 12);
  EXPECT_EQ(fleet.flagship, nullptr);
  auto ship = fleet.getShip(52);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->type, 1);
  EXPECT_EQ(ship->modelLevel(), 3);
  EXPECT_EQ(ship->equipLevel, 40) << "the equipment level as sent";
  EXPECT_NE(ship, *fleet.ships.find(52)) << "getShip hands out a copy";
  EXPECT_EQ(fleet.getShip(1), nullptr) << "type 1 is not a key of ships by track";
  EXPECT_TRUE(rig.log.contains("No Ship Found:1"));
  ASSERT_TRUE(fleet.formations);
  ASSERT_EQ(fleet.formations->size(), 2u);
  // The list and the dictionary hold the same Formation object, so a change made through one is
  // seen through the other.
  EXPECT_EQ((*fleet.formations)[0], *fleet.formationsDic.find(52));
  ASSERT_TRUE((*fleet.formations)[0]->useBluemap);
  EXPECT_EQ((*fleet.formations)[0]->useBluemap->weaponSid, 30031);
  EXPECT_EQ((*fleet.formations)[1]->useBluemap, nullptr);
  EXPECT_FALSE(fleet.isEmpty());
}

TEST_F(AtkFleetRead, AFlagshipCarriesItsFightRecord) {
  AttackPlayerLayout a;
  a.flagshipSid = 2001;
  ByteBuffer out;
  writeAttackPlayer(out, a);
  ByteBuffer in = readable(out);
  AtkFleet fleet;
  fleet.attackBytesRead(in);
  ASSERT_TRUE(fleet.flagship);
  EXPECT_EQ(fleet.flagship->sid, 2001);
  EXPECT_FLOAT_EQ(fleet.flagship->CurrentLife(), 1000.0f);
  // A flagship alone doesn't make the fleet count as filled.
  EXPECT_TRUE(fleet.isEmpty());
}

TEST_F(AtkFleetRead, AFleetWithUidOfNoFormationsTakesSixBytesAndARereadKeepsTheShips) {
  ByteBuffer out;
  writeFleetWithUid(out, 77, {}, 2);
  EXPECT_EQ(out.length(), 6);
  AtkFleet fleet;
  // The ships are read from a buffer of their own before the first fleet read, so the last check
  // covers two formation reads that must both leave them alone.
  ByteBuffer ships;
  writeFleetShipsByTrack(ships, {{52, FleetShipEntry{}}});
  ByteBuffer shipsIn = readable(ships);
  fleet.BytesReadShips(shipsIn);
  ByteBuffer in = readable(out);
  fleet.newAttackFleetBytesRead(in);
  EXPECT_EQ(fleet.uid, 77);
  EXPECT_EQ(fleet.formationType, 2);
  EXPECT_TRUE(fleet.formations->empty());
  ByteBuffer second;
  writeFleetWithUid(second, 77, {FormationRecord::filled(55, 1, 3)}, 1);
  ByteBuffer secondIn = readable(second);
  fleet.newAttackFleetBytesRead(secondIn);
  EXPECT_EQ(fleet.formationsDic.size(), 1u);
  EXPECT_EQ(fleet.formationType, 1);
  EXPECT_TRUE(fleet.ships.contains(52)) << "the ships stay";
}

TEST_F(AtkFleetRead, EachKeyingAndAKeyThatNarrowsOntoAnotherKeepsTheFirst) {
  {
    ByteBuffer out;
    // Ship keys are kept as signed bytes. 52 + 256 = 308 has the low byte 52, so the second entry
    // lands on the key of the first. The first stays and the second is dropped without an error.
    writeFleetShipsByTrack(out, {{52, FleetShipEntry{.sid = 1001, .modelLevel = 2}},
                                 {52 + 256, FleetShipEntry{.sid = 1002, .modelLevel = 5}}});
    ByteBuffer in = readable(out);
    AtkFleet fleet;
    fleet.BytesReadShips(in);
    ASSERT_EQ(fleet.ships.size(), 1u);
    EXPECT_EQ((*fleet.ships.find(52))->sid, 1001);
  }
  {
    ByteBuffer out;
    writeFleetShips(out, {FleetShipEntry{.sid = 1001}, FleetShipEntry{.sid = 6001}});
    ByteBuffer byType = readable(out);
    AtkFleet fleet;
    fleet.bytesReadShips(byType);
    EXPECT_TRUE(fleet.ships.contains(1));
    EXPECT_TRUE(fleet.ships.contains(6));
    // The same bytes are read again with the other keying, so both readers share one layout and
    // differ only in the key they derive from the row.
    ByteBuffer bySid = readable(out);
    fleet.ByteReadShip_Sid(bySid);
    // The row id is narrowed to a signed byte: 1001 is 0x3E9 and becomes -23, 6001 is 0x1771 and
    // becomes 113. A lookup has to apply the same cast.
    EXPECT_TRUE(fleet.ships.contains(static_cast<std::int8_t>(1001)));
    EXPECT_TRUE(fleet.ships.contains(static_cast<std::int8_t>(6001)));
  }
}

TEST_F(AtkFleetRead, AnUnknownShipRowIsReportedOnceAndTheReadFailsWithNothingChanged) {
  AtkFleet fleet;
  fleet.roleName = "before";
  ByteBuffer good;
  writeFleetShips(good, {FleetShipEntry{.sid = 1001}});
  ByteBuffer goodIn = readable(good);
  fleet.bytesReadShips(goodIn);
  ByteBuffer out;
  // The unknown row 4444 stands between two known ones. The first ship has therefore been read
  // when the failure comes, and it still must not show up in the fleet.
  writeDefendPlayer(out, DefendPlayerLayout{.ships = {FleetShipEntry{.sid = 1001}, FleetShipEntry{.sid = 4444},
                                                      FleetShipEntry{.sid = 1002}},
                                            .stationSid = 501},
                    [](ByteBuffer& b) { writeStation(b, 100.0f); });
  ByteBuffer in = readable(out);
  EXPECT_THROW(fleet.defendBytesRead(in), Corvane::Net::BufferFormatError);
  EXPECT_EQ(rig.sent.sent.size(), 1u);
  EXPECT_EQ(rig.sent.count(3006, 31), 1u);
  EXPECT_TRUE(rig.sent.sent[0].body.empty());
  EXPECT_EQ(fleet.roleName, "before");
  EXPECT_EQ(fleet.ships.size(), 1u);
}

TEST_F(AtkFleetRead, DefendingAndColonizeShipSidesCarryTheirStation) {
  ByteBuffer out;
  writeDefendPlayer(out, DefendPlayerLayout{.ships = {FleetShipEntry{.sid = 1001}}, .stationSid = 501},
                    [](ByteBuffer& b) { writeStation(b, 2500.0f); });
  ByteBuffer in = readable(out);
  AtkFleet defender;
  defender.pvpBytesRead(in);
  EXPECT_EQ(in.remaining(), 0);
  EXPECT_EQ(defender.rankSid, 3);
  EXPECT_EQ(defender.resMetal, 700);
  ASSERT_TRUE(defender.guard);
  // The rig's table row 501 has a life of 3000, so 2500 can only come from the fight block.
  EXPECT_FLOAT_EQ(defender.guard->life, 2500.0f);
  EXPECT_NE(defender.guard, rig.tables->colonizeStation.get(501)) << "a copy of the row";

  ByteBuffer col;
  writeColonizeShip(col, ColonizeShipLayout{.ships = {FleetShipEntry{.sid = 1001}}, .stationSid = 501, .stationLife = 900.0f},
                    [](ByteBuffer& b) { writeStation(b, 1200.0f); });
  ByteBuffer colIn = readable(col);
  AtkFleet attacker;
  // Put in beforehand so that the empty dictionary after the read shows that old formations are
  // cleared by this reader, although its layout brings none.
  attacker.formationsDic.insert(52, std::make_shared<Formation>());
  attacker.colonizeShipBytesRead(colIn);
  EXPECT_EQ(colIn.remaining(), 0);
  EXPECT_TRUE(attacker.formationsDic.empty());
  EXPECT_TRUE(attacker.ships.contains(static_cast<std::int8_t>(1001)));
  ASSERT_TRUE(attacker.guard);
  EXPECT_FLOAT_EQ(attacker.guard->life, 1200.0f) << "full life raised to the current life";
  EXPECT_FLOAT_EQ(attacker.guard->CurrentLife(), 1200.0f);

  // Two ways to fail: row 999 isn't in the table, while row 501 is there but its fight block
  // reports unknown rows. Each sends one report, which gives the count of 2 below.
  for (auto [sid, known] : {std::pair<std::int16_t, bool>{999, true}, {501, false}}) {
    ByteBuffer bad;
    writeDefendPlayer(bad, DefendPlayerLayout{.stationSid = sid}, [known = known](ByteBuffer& b) { writeStation(b, 1.0f, known); });
    ByteBuffer badIn = readable(bad);
    EXPECT_THROW(defender.defendBytesRead(badIn), Corvane::Net::BufferFormatError);
    EXPECT_EQ(defender.resMetal, 700) << "the snapshot stays";
  }
  EXPECT_EQ(rig.sent.count(3006, 31), 2u);
  EXPECT_TRUE(rig.log.contains("--colonizeStation-->> siderr:999"));
}

TEST_F(AtkFleetRead, SupportAndDrillLayouts) {
  ByteBuffer out;
  writeSupportPlayer(out, {FleetShipEntry{.sid = 1001}}, {FormationRecord::filled(52, 1, 2)});
  writeFormationsWithType(out, {FormationRecord::filled(56, 1, 1)}, 3);
  // One buffer holds both layouts back to back. If the support reader took a byte too many or too
  // few, the drill reader would start at the wrong place.
  ByteBuffer in = readable(out);
  AtkFleet support;
  support.supportBytesRead(in);
  EXPECT_TRUE(support.ships.contains(1));
  EXPECT_EQ(support.formationsDic.size(), 1u);
  AtkFleet drill;
  drill.AttackFleetBytesReadWithFormationType(in);
  EXPECT_EQ(drill.formationType, 3);
  EXPECT_TRUE(drill.formationsDic.contains(56));
  EXPECT_EQ(in.remaining(), 0);
}

}  // namespace
