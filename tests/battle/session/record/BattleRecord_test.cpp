/*
 * Checks the byte layout of a battle record and how the reader copes with bad input. A record is a
 * four-byte count followed by entries, each with a type byte, a float time offset, a four-byte
 * frame and then the fields of its type. Most tests build a record or raw bytes, pass them through
 * written() and read(), and compare the resulting actions, bytes and log warnings. The last test
 * covers how added actions are stamped and mirrored into a second list for the computer side.
 */
#include "battle/session/BattleRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "net/ByteBuffer.h"
#include "tests/support/LogCapture.h"

namespace battle_record_test {

using Corvane::Net::ByteBuffer;
using plat::Vector3;
using WireBytes = std::vector<std::uint8_t>;

WireBytes written(const BattleRecord& record) {
  ByteBuffer out;
  record.bytesWrite(out);
  return out.byteArry();
}

std::shared_ptr<BattleRecord> read(WireBytes bytes) {
  ByteBuffer in(std::move(bytes));
  return BattleRecord::bytesRead(in);
}

// Appends the raw memory of a value, in the byte order of the machine that runs the test.
void put(WireBytes& out, const void* value, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(value);
  out.insert(out.end(), p, p + size);
}
template <class T>
void put(WireBytes& out, T value) {
  // The width written is that of T, so callers spell the type out: std::uint8_t{1} adds one byte,
  // std::int32_t{1} four.
  put(out, &value, sizeof value);
}

// One entry of every type, with values in every field.
std::shared_ptr<BattleRecord> everyType() {
  // Frames run from 10 to 20 and then jump to 50 for the end marker. The time offset follows from
  // the frame, so frame 10 gets 0.2.
  auto record = std::make_shared<BattleRecord>();
  auto add = [&](std::shared_ptr<ReAction> a, std::int32_t frame) {
    a->frame = frame;
    a->timeOffset = float(frame) * 0.02f;
    record->actions.push_back(std::move(a));
  };
  add(std::make_shared<FleetJumpReAction>(3, true, Vector3{1.5f, -2.0f, 300.25f}), 10);
  add(std::make_shared<PointFireReAction>(77), 11);
  // 260 does not fit in one byte, and the guard uid -4 and the attacker value -1 are negative. A
  // field stored too narrow or read back unsigned would therefore show.
  add(std::make_shared<FormationShipDestoryAction>(4, 1, 2, 3, 260, true), 12);
  add(std::make_shared<ShipDestoryAction>(31, false), 13);
  add(std::make_shared<BuildDestoryAction>(5, true), 14);
  add(std::make_shared<FortDestoryAction>(2, false), 15);
  add(std::make_shared<ColDestoryAction>(9001, true), 16);
  add(std::make_shared<GuardDestoryAction>(-4, false), 17);
  add(std::make_shared<UseAmmoAction>(std::int16_t{30001}, Vector3{0, 50, -10}, Vector3{0, -0.6f, 0.8f}, Vector3{0, 1, 0}),
      18);
  add(std::make_shared<FormationTypeAction>(std::int8_t{2}, std::int8_t{-1}), 19);
  add(std::make_shared<ReleaseBlueMapAction>(6), 20);
  add(std::make_shared<ReplayEnd>(), 50);
  return record;
}

class BattleRecordTest : public ::testing::Test {
 protected:
  // Both are static, so the values set by the stamping test would otherwise carry over into other
  // tests.
  void TearDown() override {
    BattleRecord::recordComputerAction = false;
    BattleSceneBehaviour::battleFrame = 0;
  }
  testing_support::LogCapture log;
};

TEST_F(BattleRecordTest, AJumpAndTheEndMarkerAreWrittenFieldByField) {
  BattleRecord record;
  auto jump = std::make_shared<FleetJumpReAction>(2, true, Vector3{1.0f, 2.0f, 3.0f});
  jump->frame = 120;
  jump->timeOffset = 2.4f;
  auto end = std::make_shared<ReplayEnd>();
  end->frame = 1500;
  end->timeOffset = 30.0f;
  record.actions = {jump, end};

  // The expected bytes are built by hand and not by the writer, so a change of layout made to both
  // writer and reader is still noticed here.
  WireBytes expected;
  put(expected, std::int32_t{2});
  put(expected, std::uint8_t{2});
  put(expected, 2.4f);
  put(expected, std::int32_t{120});
  // The master flag comes before the fleet index on the wire, the reverse of the constructor's
  // order.
  put(expected, std::uint8_t{1});  // isMaster
  put(expected, std::uint8_t{2});  // fleetIndex
  put(expected, 1.0f);
  put(expected, 2.0f);
  put(expected, 3.0f);
  // The end marker is type 1 and has no fields of its own, so it is nine bytes: type, time offset
  // and frame.
  put(expected, std::uint8_t{1});
  put(expected, 30.0f);
  put(expected, std::int32_t{1500});
  EXPECT_EQ(written(record), expected);
  EXPECT_EQ(record.actions.size(), 2u);  // writing keeps the queue
}

TEST_F(BattleRecordTest, EveryTypeReadsBackToTheSameBytesAndValues) {
  const WireBytes first = written(*everyType());
  auto again = read(first);
  ASSERT_EQ(again->actions.size(), 12u);
  // Comparing the bytes covers every written field at once. The value checks further down catch
  // fields swapped in the same way by writer and reader, which equal bytes would hide.
  EXPECT_EQ(written(*again), first);
  const std::vector<int> types{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(again->actions[i]->type, types[i]) << i;
    // Entry i carries frame 10 + i, so index 10 has frame 20. The last entry is the end marker at
    // frame 50.
    EXPECT_EQ(again->actions[i]->frame, i + 1 < types.size() ? std::int32_t(10 + i) : 50) << i;
  }
  // A cast to a reference throws when the object is of another class, so this also checks which
  // class the reader created.
  auto& jump = dynamic_cast<FleetJumpReAction&>(*again->actions[0]);
  EXPECT_EQ(jump.fleetIndex, 3);
  EXPECT_TRUE(jump.isMaster);
  EXPECT_EQ(jump.jumpPosition(), (Vector3{1.5f, -2.0f, 300.25f}));
  auto& cell = dynamic_cast<FormationShipDestoryAction&>(*again->actions[2]);
  EXPECT_EQ(cell.buildingType, 4);
  EXPECT_EQ(cell.H, 1);
  EXPECT_EQ(cell.L, 2);
  EXPECT_EQ(cell.W, 3);
  EXPECT_EQ(cell.shipType, 260);
  EXPECT_TRUE(cell.isAttacker);
  EXPECT_EQ(dynamic_cast<GuardDestoryAction&>(*again->actions[7]).uid, -4);
  auto& shot = dynamic_cast<UseAmmoAction&>(*again->actions[8]);
  EXPECT_EQ(shot.weaponSid, 30001);
  EXPECT_EQ(shot.dir, (Vector3{0, -0.6f, 0.8f}));
  EXPECT_EQ(shot.up, (Vector3{0, 1, 0}));
  EXPECT_EQ(dynamic_cast<FormationTypeAction&>(*again->actions[9]).m_attacker, -1);
  EXPECT_EQ(dynamic_cast<ReleaseBlueMapAction&>(*again->actions[10]).m_bindBldType, 6);
}

TEST_F(BattleRecordTest, WireWidthsGiveFleetIndex255AndCellMinusOneBack) {
  BattleRecord record;
  // 255 is the highest value of an unsigned byte. Read as a signed byte it would come back as -1.
  record.actions.push_back(std::make_shared<FleetJumpReAction>(255, false, Vector3{}));
  // Here the opposite holds: -1 must keep its sign in all five numbers, whatever width each has on
  // the wire.
  record.actions.push_back(std::make_shared<FormationShipDestoryAction>(-1, -1, -1, -1, -1, false));
  auto again = read(written(record));
  ASSERT_EQ(again->actions.size(), 2u);
  EXPECT_EQ(dynamic_cast<FleetJumpReAction&>(*again->actions[0]).fleetIndex, 255);
  auto& cell = dynamic_cast<FormationShipDestoryAction&>(*again->actions[1]);
  EXPECT_EQ(cell.buildingType, -1);
  EXPECT_EQ(cell.H, -1);
  EXPECT_EQ(cell.L, -1);
  EXPECT_EQ(cell.W, -1);
  EXPECT_EQ(cell.shipType, -1);
}

TEST_F(BattleRecordTest, AnUnknownTypeEndsTheRecordWithTheEntriesBeforeIt) {
  // The known types are 1 to 12, so 0 and 13 lie just outside at either end, and 255 is the
  // largest type byte.
  for (std::uint8_t unknown : {std::uint8_t{0}, std::uint8_t{13}, std::uint8_t{255}}) {
    WireBytes bytes = written(*everyType());
    // The count says two more entries: the unknown type and an end marker.
    std::int32_t count = 14;
    // Overwrites the count at the front of the bytes, 12 until now, to cover the two entries added
    // below.
    std::memcpy(bytes.data(), &count, 4);
    for (std::uint8_t type : {unknown, std::uint8_t{1}}) {
      bytes.push_back(type);
      put(bytes, 0.0f);
      put(bytes, std::int32_t{9});
    }
    log.clear();
    auto record = read(bytes);
    // The end marker behind the unknown entry is valid but is not read, because the reader stops
    // at the first type it does not know.
    EXPECT_EQ(record->actions.size(), 12u) << int(unknown);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "unknown action type " + std::to_string(unknown)), 1);
  }
}

TEST_F(BattleRecordTest, ACutShortEntryEndsTheRecordWithoutAThrow) {
  const WireBytes whole = written(*everyType());
  // Entry boundaries: after the count, then after each entry.
  std::vector<std::size_t> ends{4};
  {
    auto record = everyType();
    for (const auto& a : record->actions) {
      ByteBuffer one;
      // An action writes its own type, time offset and frame as well as its fields, so the length
      // is that of the whole entry.
      a->bytesWrite(one);
      ends.push_back(ends.back() + std::size_t(one.length()));
    }
  }
  ASSERT_EQ(ends.back(), whole.size());
  // Starts at 4 so that the count itself is always whole and only entries are cut.
  for (std::size_t cut = 4; cut < whole.size(); ++cut) {
    // Counts the entries that end at or before the cut. The jump takes 23 bytes, so its end is at
    // 27: a cut at 26 gives 0 complete entries, a cut at 27 gives 1.
    std::size_t complete = 0;
    while (complete + 1 < ends.size() && ends[complete + 1] <= cut) ++complete;
    std::shared_ptr<BattleRecord> record;
    log.clear();
    ASSERT_NO_THROW(record = read(WireBytes(whole.begin(), whole.begin() + std::ptrdiff_t(cut)))) << cut;
    EXPECT_EQ(record->actions.size(), complete) << cut;
    // The count still says 12, so a cut exactly between two entries is reported as well.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "cut short"), 1) << cut;
  }
}

TEST_F(BattleRecordTest, CountsOutsideTheLimitsAreRefused) {
  struct Case {
    std::int32_t count;
    std::size_t entries;  // end markers present
    std::size_t read;
    const char* logged;
  };
  // A negative count reads nothing even though entries follow. A huge count reads the entries that
  // exist and then reports the cut, and one above the limit is lowered to the limit.
  const Case cases[] = {
      {-1, 3, 0, "negative action count"},
      {std::numeric_limits<std::int32_t>::min(), 1, 0, "negative action count"},
      {std::numeric_limits<std::int32_t>::max(), 2, 2, "cut short"},
      {BattleRecord::kMaxActions + 1, std::size_t(BattleRecord::kMaxActions) + 1,
       std::size_t(BattleRecord::kMaxActions), "cut to 100000"},
  };
  for (const Case& c : cases) {
    WireBytes bytes;
    // The claimed count is written independently of how many entries really follow.
    put(bytes, c.count);
    for (std::size_t i = 0; i < c.entries; ++i) {
      put(bytes, std::uint8_t{1});
      put(bytes, 0.0f);
      put(bytes, std::int32_t(i));
    }
    log.clear();
    ByteBuffer in(std::move(bytes));
    auto record = BattleRecord::bytesRead(in);
    EXPECT_EQ(record->actions.size(), c.read) << c.count;
    EXPECT_EQ(log.count(plat::LogLevel::Warning, c.logged), 1) << c.count;
  }
}

TEST_F(BattleRecordTest, ANonFiniteJumpPointOrRayDropsThatActionAndReadingGoesOn) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float value : bad) {
    BattleRecord record;
    // The bad value moves between components and actions: the jump's y, the shot's origin x, then
    // the direction's z.
    record.actions.push_back(std::make_shared<FleetJumpReAction>(1, false, Vector3{0, value, 0}));
    record.actions.push_back(std::make_shared<UseAmmoAction>(std::int16_t{1}, Vector3{value, 0, 0}, Vector3{0, 0, 1}, Vector3{}));
    record.actions.push_back(std::make_shared<UseAmmoAction>(std::int16_t{1}, Vector3{}, Vector3{0, 0, value}, Vector3{}));
    // The camera's up is carried only: a bad one keeps the shot.
    record.actions.push_back(std::make_shared<UseAmmoAction>(std::int16_t{2}, Vector3{}, Vector3{0, 0, 1}, Vector3{value, 0, 0}));
    record.actions.push_back(std::make_shared<ReplayEnd>());
    log.clear();
    auto again = read(written(record));
    // The shot with weapon 2 and the end marker are left. Both still read correctly, so a dropped
    // action's bytes must be consumed in full before the next entry.
    ASSERT_EQ(again->actions.size(), 2u) << value;
    EXPECT_EQ(dynamic_cast<UseAmmoAction&>(*again->actions[0]).weaponSid, 2);
    EXPECT_EQ(again->actions[1]->type, ReplayEnd::kType);
    // One warning each for the jump, the origin and the direction; the bad up vector causes none.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "non-finite"), 3) << value;
  }
}

TEST_F(BattleRecordTest, AddingStampsTheNextFrameAndMirrorsJumpsAndBlueprintsForTheComputerSide) {
  BattleSceneBehaviour::battleFrame = 41;
  BattleRecord record;
  record.addReAction(std::make_shared<FleetJumpReAction>(0, false, Vector3{}));
  // An action is stamped with the frame after the current one, so 41 gives 42.
  EXPECT_EQ(record.actions.back()->frame, 42);
  EXPECT_TRUE(record.computerActions.empty());

  BattleRecord::recordComputerAction = true;
  auto jump = std::make_shared<FleetJumpReAction>(1, false, Vector3{});
  auto release = std::make_shared<ReleaseBlueMapAction>(3);
  record.addReAction(jump);
  record.addReAction(std::make_shared<PointFireReAction>(5));
  record.addReAction(release);
  record.addReAction(std::make_shared<ShipDestoryAction>(5, true));
  EXPECT_EQ(record.actions.size(), 5u);
  // Of the four actions added with the flag on, only the jump and the release are mirrored. The
  // point fire and the ship death go to the main list alone.
  ASSERT_EQ(record.computerActions.size(), 2u);
  // One object in both lists.
  EXPECT_EQ(record.computerActions[0], jump);
  EXPECT_EQ(record.computerActions[1], release);

  // The computer list has the record's layout and is read onto the existing list.
  ByteBuffer out;
  record.BytesWriteComputerAction(out);
  BattleRecord other;
  // One entry is placed beforehand to show that reading appends: one existing plus two read makes
  // three.
  other.AddComputerAction(std::make_shared<ReplayEnd>());
  ByteBuffer in(out.byteArry());
  other.BytesReadComputerAction(in);
  ASSERT_EQ(other.computerActions.size(), 3u);
  EXPECT_EQ(other.computerActions[1]->type, FleetJumpReAction::kType);
  EXPECT_EQ(other.computerActions[2]->type, ReleaseBlueMapAction::kType);
}

}  // namespace battle_record_test
