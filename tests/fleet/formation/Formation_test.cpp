/*
 * Encodes formation records with the rig's writers, decodes them with Formation::bytesRead or
 * ReadFormationList, and checks the resulting grid, counts and map. A failed read must leave the
 * earlier state in place, so several tests read a good record or list first and a bad one over it.
 * The last fixture passes decoded formations to CheckFull under varying buildings, stock,
 * population and war state.
 */
#include "player/fleets/Formation.h"

#include <gtest/gtest.h>

#include "fleet/formation/FormationRules.h"
#include "tests/fleet/formation/FleetRig.h"

namespace {

using namespace fleet_tests;

ByteBuffer recordBytes(const FormationRecord& r) {
  ByteBuffer out;
  writeFormationRecord(out, r);
  return readable(out);
}

TEST(FormationRecord, CellsFollowHeightThenLengthThenWidthWithLifeAsAFraction) {
  FormationRecord r;
  r.track = 54;
  r.shipType = 2;
  r.name = "Lance";
  r.remainPopulation = 40;
  // The remainder is 3 for i = 3, 7, 11, 15, 19 and 23, so six of the 27 cells are empty and 21
  // hold a ship. The other types are i + 1, which lets a cell's type reveal its place in the
  // record.
  for (int i = 0; i < 27; ++i) r.cells.emplace_back(static_cast<std::int8_t>(i % 4 == 3 ? -1 : i + 1), 100.0f);
  r.cells[0].second = 37.5f;
  ByteBuffer in = recordBytes(r);
  EXPECT_EQ(in.length(), 1 + 1 + (1 + 5) + 2 + 3 + 27 * 5) << "seven header fields (a 5-byte name) and 27 cells of 5 bytes";
  Formation f;
  f.bytesRead(in);
  EXPECT_EQ(f.bindBldType, 54);
  EXPECT_EQ(f.useShipType, 2);
  EXPECT_EQ(f.name, "Lance");
  EXPECT_EQ(f.remainPopulation, 40);
  // In this 3 by 3 by 3 grid, cell [h,l,w] is entry 9h + 3l + w. For example [1,0,0] is entry 9,
  // whose type is 10.
  EXPECT_EQ(f.Cell(0, 0, 1)->ShipType(), 2) << "the second cell is [0,0,1]";
  EXPECT_EQ(f.Cell(0, 1, 0)->ShipType(), -1) << "the fourth cell is [0,1,0]";
  EXPECT_EQ(f.Cell(1, 0, 0)->ShipType(), 10);
  EXPECT_FLOAT_EQ(f.Cell(0, 0, 0)->curLifeRate, 0.375f);
  EXPECT_EQ(f.Cell(2, 2, 2)->formationIndex, 54);
  EXPECT_EQ(f.Cell(3, 0, 0), nullptr);
  // Negative types are empty cells for every count.
  EXPECT_EQ(f.getUnitCount(), 21);
  EXPECT_EQ(f.totalShipCount, 21);
  EXPECT_EQ(f.GetRemainShipCount(), 21);
  f.DecreseShip(5);
  EXPECT_EQ(f.GetRemainShipCount(), 16);
  // Only 16 ships remain, so taking 200 must stop at zero and not go negative.
  f.DecreseShip(200);
  EXPECT_EQ(f.GetRemainShipCount(), 0);
}

TEST(FormationRecord, AGridOfHeightZeroHasNoCells) {
  FormationRecord r = FormationRecord::filled(52, 1, 0);
  // A zero height makes the cell count zero whatever the other two sizes are, so the read must end
  // right after the header.
  r.h = 0;
  ByteBuffer in = recordBytes(r);
  Formation f;
  f.bytesRead(in);
  EXPECT_TRUE(f.units.empty());
  EXPECT_EQ(f.getUnitCount(), 0);
  EXPECT_EQ(f.totalShipCount, 0);
  EXPECT_EQ(f.remainShipCount, 0);
  EXPECT_EQ(in.remaining(), 0);
}

TEST(FormationRecord, AFailedReadLeavesTheFormationAsItWas) {
  struct Case {
    const char* what;
    std::function<std::vector<std::uint8_t>()> bytes;
  };
  // A cell takes five bytes, so dropping three leaves a whole header and a last cell of only two
  // bytes.
  auto cut = [] {
    ByteBuffer out;
    writeFormationRecord(out, FormationRecord::filled(53, 2, 27));
    auto bytes = out.byteArry();
    bytes.resize(bytes.size() - 3);
    return bytes;
  };
  // The 100 bytes appended here keep the buffer from simply being empty after the header, so the
  // negative length itself has to be refused.
  auto negative = [] {
    FormationRecord r = FormationRecord::filled(53, 2, 0);
    r.l = -3;
    ByteBuffer out;
    writeFormationRecord(out, r);
    out.writeBytes(std::vector<std::uint8_t>(100, 0));
    return out.byteArry();
  };
  // With height 0 the record ends at its three size bytes, which are then patched. They announce
  // 127 * 127 * 127 = 2048383 cells with no byte left to fill them.
  auto huge = [] {
    ByteBuffer out;
    writeFormationRecord(out, FormationRecord{.track = 53, .shipType = 2, .h = 0});
    auto bytes = out.byteArry();
    bytes[bytes.size() - 3] = 127;
    bytes[bytes.size() - 2] = 127;
    bytes[bytes.size() - 1] = 127;
    return bytes;
  };
  for (const Case& c : {Case{"cut", cut}, Case{"negative length", negative}, Case{"more cells than bytes", huge}}) {
    SCOPED_TRACE(c.what);
    // A good record goes in first so that the failed read has something to overwrite: track 52,
    // type 1 and five ships must all survive it.
    ByteBuffer first = recordBytes(FormationRecord::filled(52, 1, 5));
    Formation f;
    f.bytesRead(first);
    const auto cells = f.units;
    ByteBuffer in(c.bytes());
    EXPECT_THROW(f.bytesRead(in), Corvane::Net::ByteBufferError);
    EXPECT_EQ(f.bindBldType, 52);
    EXPECT_EQ(f.useShipType, 1);
    EXPECT_EQ(f.units, cells);
    EXPECT_EQ(f.totalShipCount, 5);
  }
}

TEST(FormationRecord, AListKeysByTrackWithPositionsAndRefusesATrackTwice) {
  ByteBuffer out;
  writeFormationList(out, {FormationRecord::filled(54, 1, 2), FormationRecord::filled(52, 2, 1)});
  ByteBuffer in = readable(out);
  FormationMap map;
  std::vector<std::shared_ptr<Formation>> ordered;
  ReadFormationList(in, map, &ordered);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.begin()->first, 54) << "walked in list order";
  EXPECT_EQ((*map.find(52))->index, 1);
  ASSERT_EQ(ordered.size(), 2u);
  // Comparing shared pointers shows that the list and the map hold the same Formation object, not
  // two copies.
  EXPECT_EQ(ordered[0], *map.find(54));

  ByteBuffer dup;
  writeFormationList(dup, {FormationRecord::filled(53, 1, 2), FormationRecord::filled(53, 2, 1)});
  ByteBuffer again = readable(dup);
  // Both outputs still hold the first list here. For them to survive, the new list must be read to
  // the end before either one is replaced.
  EXPECT_THROW(ReadFormationList(again, map, &ordered), Corvane::Net::BufferFormatError);
  EXPECT_EQ(map.size(), 2u) << "the list read before stays";
  EXPECT_TRUE(map.contains(54));
  EXPECT_EQ(ordered.size(), 2u);
}

class FormationFull : public ::testing::Test {
 protected:
  // A formation of the population ship type on track 52 with `placed` ships.
  static Formation placed(int ships, std::int8_t type = kPopShipType) {
    ByteBuffer in = recordBytes(FormationRecord::filled(52, type, ships));
    Formation f;
    f.bytesRead(in);
    return f;
  }
  FleetRig rig;
};

TEST_F(FormationFull, CapacityStockFreePopulationAndTheMapWarDecide) {
  // Eleven ships use 88 population. A hangar of 85 gives a cap of 95 and leaves 7, one short of a
  // ship; 86 leaves 8, which is enough. The first row is full despite stock and population to
  // spare, so capacity alone can decide, and the last shows that a solo war lifts the need for
  // free population.
  struct Case {
    const char* what;
    std::int32_t popNum;
    int ships;
    std::int16_t stock;
    std::int32_t hangar;  // max ship cap = 10 + hangar
    bool soloWar;
    bool full;
  };
  // Ships in stock take 8 each; the formation's own ships count in use through the hook.
  const Case cases[] = {
      {"at capacity 100/8 = 12", 100, 12, 5, 1000, false, true},
      {"room and stock", 100, 11, 1, 1000, false, false},
      {"room, no stock, free population 7", 100, 11, 0, 88 + 7 - 10, false, true},
      {"room, no stock, free population 8", 100, 11, 0, 88 + 8 - 10, false, false},
      {"room, no stock, no population, solo war", 100, 11, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.buildings(c.popNum, c.hangar);
    rig.own(3001, c.stock);
    // The singleton keeps its value between rows, so the type is set for both outcomes and not
    // only for the solo war.
    Slg::instance().CurSlgType = c.soloWar ? SlgType::SoloWar : SlgType::None;
    const Formation f = placed(c.ships);
    ShipFactoryManager::formationsPopulation = [&] { return getTotalUnitsPop(f); };
    EXPECT_EQ(getTotalUnitsPop(f), c.ships * 8);
    EXPECT_EQ(CheckFull(f), c.full);
  }
}

TEST_F(FormationFull, NoShipRecordIsNotFullAndNoTrackIsFull) {
  rig.buildings(100, 1000);
  // Twelve ships already meet the capacity of 100/8 = 12, so a false result means the missing ship
  // record is decided before capacity is.
  EXPECT_FALSE(CheckFull(placed(12))) << "no owned record of the type";
  rig.own(3001, 3);
  // The building now serves track 53 while the formation sits on 52. With capacity 0, even a
  // formation without ships counts as full.
  rig.buildings(100, 1000, 53);
  EXPECT_TRUE(CheckFull(placed(0))) << "no transport track of the formation's type: capacity 0";
}

}  // namespace
