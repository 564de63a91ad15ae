/*
 * Checks how a CombatUnit is filled from bytes or a saved record, when a read is refused, and
 * which changes run its sidChange callback. The wire helpers write the input, reading() turns it
 * into a fresh buffer, and the unit is compared field by field afterwards.
 */
#include "player/fleets/CombatUnit.h"

#include <gtest/gtest.h>

#include <limits>

#include "net/ByteBuffer.h"
#include "proto/saveColoFormation.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitWire.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::writeDefenceUnit;
using testing_support::writeFormationCell;

// A new buffer over the same bytes starts at the first of them, wherever writing left the old one.
ByteBuffer reading(const ByteBuffer& written) { return ByteBuffer(written.byteArry()); }

TEST(CombatUnit, FormationCellRoundTrip) {
  int changes = 0;
  CombatUnit cell;
  cell.sidChange = [&] { ++changes; };
  ByteBuffer out;
  writeFormationCell(out, 3, 75.0f);
  ByteBuffer in = reading(out);
  cell.bytesRead(in);
  EXPECT_EQ(cell.ShipType(), 3);
  // Life travels as a percentage and is kept as a fraction: 75 becomes 0.75.
  EXPECT_FLOAT_EQ(cell.curLifeRate, 0.75f);
  EXPECT_EQ(changes, 1);
  cell.ShipType(3);  // an unchanged value runs the callback too
  EXPECT_EQ(changes, 2);
  ByteBuffer written;
  cell.bytesWrite(written);
  // Only the ship type is written back, as one byte; the life rate that was read is not.
  EXPECT_EQ(written.byteArry(), std::vector<std::uint8_t>{3});
}

TEST(CombatUnit, AFormationCellWithALifeThatIsNoNumberIsRefused) {
  for (float percent : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    int changes = 0;
    CombatUnit cell;
    cell.ShipType(2);
    cell.curLifeRate = 0.5f;
    // Attached after the type is set, because the setter runs the callback and would spoil the
    // count.
    cell.sidChange = [&] { ++changes; };
    ByteBuffer out;
    writeFormationCell(out, 3, percent);
    ByteBuffer in = reading(out);
    EXPECT_THROW(cell.bytesRead(in), Corvane::Net::BufferFormatError) << percent;
    // The life is tested before anything is stored, so a refused cell keeps its old type too.
    EXPECT_EQ(cell.ShipType(), 2);
    EXPECT_FLOAT_EQ(cell.curLifeRate, 0.5f);
    EXPECT_EQ(changes, 0);
  }
}

TEST(CombatUnit, DefenceUnitsKeepTheirLifeRateUnlessSentOne) {
  CombatUnit unit;
  unit.curLifeRate = 0.4f;
  int changes = 0;
  unit.sidChange = [&] { ++changes; };
  ByteBuffer out;
  writeDefenceUnit(out, 17, {1.0f, 2.0f, 3.0f}, 5);
  writeDefenceUnit(out, 18, {4.0f, 5.0f, 6.0f}, 6, 50.0f);
  ByteBuffer in = reading(out);
  // Both units lie in one buffer, so this read must take exactly its own bytes for the next to
  // begin at unit 18.
  ASSERT_TRUE(unit.defendBytesRead(in));
  EXPECT_EQ(unit.uid, 17);
  EXPECT_EQ(unit.Position.y, 2.0f);
  EXPECT_EQ(unit.ShipType(), 5);
  EXPECT_FLOAT_EQ(unit.curLifeRate, 0.4f);
  ASSERT_TRUE(unit.defendFightBytesRead(in));
  EXPECT_EQ(unit.uid, 18);
  EXPECT_FLOAT_EQ(unit.curLifeRate, 0.5f);
  // Unlike the formation cell, neither defence read runs the callback, although the type changes.
  EXPECT_EQ(changes, 0);
}

TEST(CombatUnit, ANonFinitePositionIsRefusedAndTheReadStaysInStep) {
  testing_support::LogCapture log;
  CombatUnit unit(7, 2, {1.0f, 1.0f, 1.0f});
  ByteBuffer out;
  writeDefenceUnit(out, 9, {std::numeric_limits<float>::infinity(), 0.0f, 0.0f}, 4, 30.0f);
  // A marker behind the refused unit: it reads back as 77 only if the refusal still consumed the
  // whole record, life included.
  out.writeShort(77);
  ByteBuffer in = reading(out);
  EXPECT_FALSE(unit.defendFightBytesRead(in));
  EXPECT_EQ(unit.uid, 7);
  EXPECT_EQ(unit.ShipType(), 2);
  EXPECT_EQ(in.readShort(), 77);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "defence unit 9"), 1);
}

TEST(CombatUnit, ExchangeAndLocations) {
  int changes = 0;
  CombatUnit a(1, 3, {});
  CombatUnit b;
  a.sidChange = [&] { ++changes; };
  CombatUnit::exchange(a, b);
  EXPECT_EQ(a.ShipType(), 0);
  EXPECT_EQ(b.ShipType(), 3);
  // The types are swapped without running the callback.
  EXPECT_EQ(changes, 0);
  a.setLocation(1, 2, 0);
  EXPECT_TRUE(a.IsSameLocation(1, 2, 0));
  EXPECT_FALSE(a.IsSameLocation(b));
}

TEST(CombatUnit, LoadedDefenceUnitsRaiseTheEditorsNextUid) {
  std::int32_t next = 0;
  CombatUnit::raiseNextUid = [&](std::int32_t uid) { next = std::max(next, uid); };
  // The highest uid comes in the middle, so keeping just the last one would end at 7.
  for (int uid : {4, 9, 7}) {
    Proto::DefendObjPosInfo record;
    record.set_uid(uid);
    record.set_type(2);
    record.set_x(1.5f);
    CombatUnit unit(record);
    EXPECT_EQ(unit.uid, uid);
    EXPECT_EQ(unit.Position.x, 1.5f);
  }
  EXPECT_GE(next, 9);
  // The callback refers to a local of this test and must not outlive it.
  CombatUnit::raiseNextUid = nullptr;
}

}  // namespace
