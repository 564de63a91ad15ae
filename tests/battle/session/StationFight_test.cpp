/*
 * Writes a station's fight block to bytes, reads it back into a live station and checks what
 * arrived, what was replaced and what was left alone. The fixture installs sample tables, because
 * the reader looks up rows by sid, and holds one station whose state carries over from one read to
 * the next within a test. The tests separate two kinds of bad input: a bad turret, guard or
 * refinery row or a non-finite number refuses the whole block, while an unknown equipment row
 * costs one entry.
 */
#include "battle/session/station/StationFight.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/tables/rows/Refinery.h"
#include "player/fleets/CombatUnit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StationFightWire.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace {

using namespace testing_support;
using Corvane::Net::ByteBuffer;

class StationFightRead : public ::testing::Test {
 protected:
  StationFightRead() {
    tables = unitTables();
    // These sids are the ones fullBlock names; without the rows a full block would be refused.
    tables->fortSample.Add(row<Fort>(601));
    tables->guardSatelliteSample.Add(row<GuardSatellite>(651));
    tables->refineShipSample.Add(row<RefineShip>(681));
    auto refinery = row<RefineBuilding>(1501);
    // The station files a refinery under its row's type, so the tests look it up by 12 and not by
    // its sid 1501.
    refinery->type = 12;
    tables->buildingSample.Add(refinery);
    station = row<ColonizeStation>(501);
    station->uid = 31;
    station->life = 3000.0f;
    station->setCurrentLife(3000.0f);
  }
  // The tables are reached through a static pointer, which is cleared so that later tests do not
  // find this fixture's rows.
  ~StationFightRead() override { SampleFactoryComponent::setTables(nullptr); }

  bool read(const StationFightBlock& block, bool immediate) {
    ByteBuffer out;
    writeStationFight(out, block);
    ByteBuffer in(out.byteArry());
    const bool ok = fightBytesRead(in, *station, immediate);
    // A complete read must use up the block to its last byte; a refused one may stop part way, so
    // its remainder is not checked.
    if (ok) {
      EXPECT_EQ(in.remaining(), 0);
    }
    return ok;
  }

  static StationFightBlock fullBlock() {
    StationFightBlock block;
    block.life = 4200.0f;
    block.skin = 3;
    block.armor = {2.0f, 3.0f, 4.0f};
    block.refineries = {{.sid = 1501, .life = 800.0f, .position = {1, 2, 3}, .ships = {{681, UnitStats{}}}}};
    // Index 2 comes before index 0, which lets a test tell arrival order from sorted order.
    block.forts = {{.sid = 601, .uid = 9, .index = 2}, {.sid = 601, .uid = 10, .index = 0}};
    block.fleets = {{.uid = 70, .position = {0, 0, 5}, .shipType = 1, .lifePercent = 50.0f}};
    block.guards = {{.sid = 651, .uid = 44, .position = {4, 0, -4}}};
    block.equipments = {{951, 1}, {952, 4}};
    return block;
  }

  std::shared_ptr<SampleFactory> tables;
  std::shared_ptr<ColonizeStation> station;
  LogCapture log;
};

TEST_F(StationFightRead, TheWholeBlockGoesIntoTheStationAndItsLifeIsKeptUnlessImmediate) {
  ASSERT_TRUE(read(fullBlock(), false));
  EXPECT_FLOAT_EQ(station->curlife, 4200.0f);
  EXPECT_FLOAT_EQ(station->life, 3000.0f) << "kept for the caller to apply";
  EXPECT_EQ(station->armorArgs[2], 4.0f);
  ASSERT_TRUE(station->buildings.contains(12));
  const RefineBuilding& refinery = **station->buildings.find(12);
  // The 31 is the station's own uid from the fixture; the block does not carry it.
  EXPECT_EQ(refinery.colonizeShipUid, 31);
  EXPECT_FLOAT_EQ(refinery.CurrentLife(), 800.0f);
  EXPECT_EQ(refinery.positionY, 2.0f);
  EXPECT_EQ(refinery.refineShips.size(), 1u);
  EXPECT_EQ(station->m_customName, "Outpost");
  EXPECT_EQ(station->m_skinSid, 3);
  ASSERT_EQ(station->forts->size(), 2u);
  EXPECT_EQ(station->forts->begin()->first, 2) << "turrets keep the order they came in";
  EXPECT_EQ((*station->forts->find(0))->uid, 10);
  ASSERT_EQ(station->fleets.size(), 1u);
  // The block holds a percentage and the fleet a fraction: 50 becomes 0.5.
  EXPECT_FLOAT_EQ(station->fleets[0]->curLifeRate, 0.5f);
  ASSERT_EQ(station->guards.size(), 1u);
  EXPECT_EQ(station->guards[0]->uid, 44);
  EXPECT_EQ(station->guards[0]->position().z, -4.0f);
  EXPECT_EQ(station->equipments.size(), 2u);

  // A block with empty lists replaces the lists of the earlier read instead of adding to them, and
  // immediate now moves life along with curlife.
  StationFightBlock lifeOnly;
  lifeOnly.life = 2500.0f;
  ASSERT_TRUE(read(lifeOnly, true));
  EXPECT_FLOAT_EQ(station->life, 2500.0f);
  EXPECT_FLOAT_EQ(station->CurrentLife(), 2500.0f);
  EXPECT_TRUE(station->buildings.empty());
  EXPECT_TRUE(station->forts->empty());
  EXPECT_TRUE(station->fleets.empty());
}

TEST_F(StationFightRead, AnUnknownRowOrANonFiniteNumberRefusesTheBlockAndChangesNothing) {
  // This good read sets what each refused block must leave behind: life 3000, curlife 4200, two
  // turrets and one guard.
  ASSERT_TRUE(read(fullBlock(), false));
  struct Case {
    const char* name;
    void (*spoil)(StationFightBlock&);
  };
  const Case cases[] = {
      {"turret row", [](StationFightBlock& b) { b.forts[0].sid = 999; }},
      {"guard row", [](StationFightBlock& b) { b.guards[0].sid = 999; }},
      {"refinery row", [](StationFightBlock& b) { b.refineries[0].sid = 998; }},
      {"life", [](StationFightBlock& b) { b.life = std::numeric_limits<float>::quiet_NaN(); }},
      {"guard position", [](StationFightBlock& b) { b.guards[0].position[0] = std::numeric_limits<float>::infinity(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationFightBlock block = fullBlock();
    // 100 differs from both 3000 and 4200, and the read below is immediate, so a block applied up
    // to its bad row would show in either field.
    block.life = 100.0f;
    c.spoil(block);
    EXPECT_FALSE(read(block, true));
    EXPECT_FLOAT_EQ(station->life, 3000.0f);
    EXPECT_FLOAT_EQ(station->curlife, 4200.0f);
    EXPECT_EQ(station->m_customName, "Outpost");
    EXPECT_EQ(station->forts->size(), 2u);
    EXPECT_EQ(station->guards.size(), 1u);
  }
  EXPECT_GE(log.count(plat::LogLevel::Error, "battle form"), 5);
}

TEST_F(StationFightRead, AnEmptyFormIs26BytesWithItsThreeArmourFloatsAndEndsAfterTheGuards) {
  StationFightBlock empty;
  // A default block already carries a name, so it is cleared to get the shortest form.
  empty.name.clear();
  ByteBuffer out;
  writeStationFight(out, empty);
  // Three floats of 4 bytes make 12, and 14 + 12 = 26.
  EXPECT_EQ(out.byteArry().size(), 26u) << "14 bytes and three armour floats";
  ASSERT_TRUE(read(empty, true));
  EXPECT_EQ(station->m_customName, "");
}

TEST_F(StationFightRead, AnUnknownEquipmentRowSkipsItsEntryAndTheReadGoesOn) {
  StationFightBlock block = fullBlock();
  // Of the two entries 999 and 952 the second survives.
  block.equipments[0].first = 999;
  ASSERT_TRUE(read(block, true));
  EXPECT_EQ(station->equipments.size(), 1u);
  EXPECT_EQ(station->m_customName, "Outpost");
}

}  // namespace
