/*
 * Tests how refinery records are read from bytes into stations, and what happens to the ships and
 * timers that come with them when a record is refused, cut short, replaced or timed out. The
 * fixture puts one refinery row and one ship row in the tables, then collects worker jobs and
 * outgoing requests as they occur. Its helpers write entries to bytes, run them through the
 * station's reader and move the clock. The tests check timers in two shared places,
 * TimeEventManager's count and Player's table of ship upgrades, so a leftover in either shows up.
 */
#include "player/RefineryRecords.h"

#include <gtest/gtest.h>

#include "player/GameRequests.h"
#include "player/StationRecord.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/RefineryWriter.h"

namespace {

using player_tests::PlayerRig;
using testing_support::Bytes;
using testing_support::RefineEntry;
using testing_support::SnapshotTimer;

constexpr std::int32_t kStation = 42;

class RefineryRecordsTest : public ::testing::Test {
 protected:
  // Refinery 1101 and ship 2001 are the only refinery and refinery ship rows added here; the tests
  // use 555 and 999 as ids that no row has.
  RefineryRecordsTest() {
    auto r = player_tests::row<RefineBuilding>(1101);
    r->type = 31;
    rig.tables->buildingSample.Add(r);
    rig.tables->refineShipSample.Add(player_tests::row<RefineShip>(2001));
    rig.makePlayer();
    // Collects the jobs handed to the worker hook, so a test can count the upgrades that were
    // started.
    features.occupyWorker = [this](const std::shared_ptr<TimeEvent>& job) { occupied.push_back(job); };
    // Requests are kept as hex text in sending order, so assertions can compare whole messages.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
    });
  }
  // The sender lambda holds this, so it must be taken out before the fixture's members go; a later
  // request would otherwise write into a destroyed vector.
  ~RefineryRecordsTest() override { SetGameRequestSender({}); }

  // Reads one station record into the station through the station record's reader.
  void readInto(ColonizeStation& station, const std::vector<RefineEntry>& refines, Bytes after = {}) {
    // The bytes in after stand behind the record and do not belong to it. They show whether the
    // reader stops exactly at the record's end.
    Bytes b;
    testing_support::writeStation(b, 601, kStation, refines);
    b.append(after.data());
    Corvane::Net::ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
    // The leading short is taken off here, because the station's own reader starts behind it.
    buf.readShort();
    bytesRead(buf, station);
    // Zero means the record was used up exactly; with extra bytes appended, it must equal their
    // number. When bytesRead throws, this line is not reached and rest keeps its old value.
    rest = static_cast<std::size_t>(buf.remaining());
  }
  std::shared_ptr<ColonizeStation> readStation(const std::vector<RefineEntry>& refines, Bytes after = {}) {
    auto station = rig.tables->colonizeStation.getInstance(601);
    readInto(*station, refines, std::move(after));
    return station;
  }

  // Moves the rig's clock and then runs one scan by hand, so all timers that ended within the step
  // are handled in that single scan.
  void passTime(float seconds) {
    rig.now += seconds;
    TimeEventManager::Instance().scan();
  }

  PlayerRig rig;
  testing_support::PlayerFeaturesStub features;
  std::vector<std::shared_ptr<TimeEvent>> occupied;
  std::vector<std::string> sent;
  std::size_t rest = 0;
};

TEST_F(RefineryRecordsTest, StationRecordCarriesItsRefineries) {
  // Ship 7 has no timer and ship 8 has one. Together with the refinery's own upgrade, that makes
  // the two worker jobs expected below.
  RefineEntry r{.sid = 1101, .type = 31, .x = 4, .ships = {{2001, 7, std::nullopt}, {2001, 8, SnapshotTimer{10, 20}}},
                .state = 3, .upgrade = SnapshotTimer{50, 90}, .damaged = true};
  auto station = readStation({r});
  EXPECT_EQ(rest, 0u);
  auto refine = station->GetRefineByType(31);
  ASSERT_TRUE(refine);
  EXPECT_EQ(refine->colonizeShipUid, kStation);
  EXPECT_FLOAT_EQ(refine->position().x, 4.0f);
  EXPECT_EQ(refine->state, 3);
  EXPECT_TRUE(refine->isDamage);
  ASSERT_EQ(refine->refineShips.size(), 2u);
  EXPECT_EQ(refine->getRefineShip(8), refine->refineShips[1]);
  ASSERT_EQ(occupied.size(), 2u);  // the ship's upgrade and the refinery's
  auto upgrade = std::dynamic_pointer_cast<RefineBuildingEvent>(refine->upgradeEvent);
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->colonizeShipUid, kStation);
  EXPECT_EQ(upgrade->buildingType, 31);
  // The player's table finds a ship's upgrade by ship uid, station uid and refinery type together.
  EXPECT_TRUE(Player::GetRefineShipUpgradeEvent(8, kStation, 31));
}

TEST_F(RefineryRecordsTest, AnUnknownShipRowIsLeftOutWithItsBytesAndAnUnknownRefineryRowRefusesTheRecord) {
  testing_support::LogCapture log;
  // The unknown ship comes first and carries a timer, so leaving it out must also read past the
  // timer's bytes; otherwise ship 6 would be read from the wrong place.
  RefineEntry unknownShip{.sid = 1101, .type = 31, .ships = {{999, 5, SnapshotTimer{10, 20}}, {2001, 6, std::nullopt}}};
  Bytes after;
  after.i32(1234);
  auto station = readStation({unknownShip}, after);
  EXPECT_EQ(rest, 4u);  // the next record starts where it should
  auto refine = station->GetRefineByType(31);
  ASSERT_TRUE(refine);
  ASSERT_EQ(refine->refineShips.size(), 1u);
  EXPECT_EQ(refine->refineShips[0]->uid, 6);
  EXPECT_TRUE(log.contains("refineShipSample sid readerro=999"));

  // A refinery row the tables lack: the whole record is refused and nothing of it is kept.
  RefineEntry unknownRefine{.sid = 555, .type = 33, .upgrade = SnapshotTimer{5, 9}, .speedUp = SnapshotTimer{1, 2}};
  // The good refinery stands before the bad one and has a running upgrade, so the refusal comes
  // after a valid entry with a timer has already gone by.
  RefineEntry known{.sid = 1101, .type = 31, .upgrade = SnapshotTimer{50, 90}};
  auto fresh = rig.tables->colonizeStation.getInstance(601);
  const std::int32_t uidBefore = fresh->uid;
  EXPECT_THROW(readInto(*fresh, {known, unknownRefine}), Corvane::Net::BufferFormatError);
  EXPECT_EQ(fresh->uid, uidBefore);
  EXPECT_FALSE(fresh->GetRefineByType(31));
  EXPECT_FALSE(fresh->GetRefineByType(33));
  // The first half leaves no jobs either: ship 999 was dropped with its timer and ship 6 has none.
  // So these empty tables speak for both reads.
  EXPECT_TRUE(occupied.empty());
  EXPECT_TRUE(Player::RefineShipUpEvents().empty());
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

TEST_F(RefineryRecordsTest, ShortRecordStopsWhatItStarted) {
  Bytes b;
  // The ship's timer and the refinery's upgrade both lie before the cut, so the reader has met
  // them by the time the bytes run out.
  testing_support::writeRefine(b, kStation, {.sid = 1101, .type = 31, .ships = {{2001, 7, SnapshotTimer{10, 20}}},
                                             .upgrade = SnapshotTimer{5, 9}});
  std::vector<std::uint8_t> bytes = b.data();
  bytes.resize(bytes.size() - 3);  // the speed-up flag and the damage flag are cut
  Corvane::Net::ByteBuffer buf(std::move(bytes));
  // The entry is read directly, without a station around it, so the clean-up has to happen within
  // the entry's own reading.
  EXPECT_THROW(ReadRefineEntry(buf, kStation), Corvane::Net::ByteBufferError);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
  EXPECT_TRUE(Player::RefineShipUpEvents().empty());
}

TEST_F(RefineryRecordsTest, SpeedUpFlagFollowsItsTimer) {
  // The first number of the timer decides its end: {2, 4} is over after a step of 3, although the
  // second number is 4.
  auto station = readStation({{.sid = 1101, .type = 31, .speedUp = SnapshotTimer{2, 4}}});
  auto refine = station->GetRefineByType(31);
  ASSERT_TRUE(refine);
  std::vector<bool> changes;
  // Set only after the record is read, so the start of the speed-up is not recorded and the end
  // gives the single false.
  refine->speedUpChange = [&](bool on) { changes.push_back(on); };
  EXPECT_TRUE(refine->InSpeedUp());
  passTime(3);
  EXPECT_FALSE(refine->InSpeedUp());
  EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(RefineryRecordsTest, SpeedUpOfADroppedRefineryTouchesNothing) {
  // The test holds the event itself, so it outlives the refinery destroyed at the end of the block
  // and still runs out in the scan.
  auto event = std::make_shared<RefineSpeedUpEvent>();
  {
    auto refine = std::make_shared<RefineBuilding>();
    refine->SpeedupEvent(event);
    event->InitEvent(1, 1);
  }
  passTime(2);  // the row is gone: the timer's end must not reach it
  EXPECT_FALSE(TimeEventManager::Instance().contains(*event));
}

TEST_F(RefineryRecordsTest, TimeOverRequests) {
  // Both timers, with first numbers 1 and 2, end within the one step of 3, so a single scan sends
  // both requests, the ship's before the refinery's.
  auto station = readStation({{.sid = 1101, .type = 31, .ships = {{2001, 8, SnapshotTimer{1, 20}}}, .upgrade = SnapshotTimer{2, 9}}});
  passTime(3);
  ASSERT_EQ(sent.size(), 2u);
  // Numbers go out low byte first: C1 0B is 0x0BC1 = 3009, 1C is 28, 2A 00 00 00 is station 42, 1F
  // is type 31 in one byte and 08 00 00 00 is ship 8.
  EXPECT_EQ(sent[0], "C1 0B 1C 2A 00 00 00 1F 08 00 00 00");  // 3009/28 station, type, ship
  EXPECT_EQ(sent[1], "C1 0B 1B 2A 00 00 00 1F");              // 3009/27 station, type
  EXPECT_TRUE(Player::RefineShipUpEvents().empty());
}

TEST_F(RefineryRecordsTest, SameShipKeyTwiceKeepsTheLater) {
  readStation({{.sid = 1101, .type = 31, .ships = {{2001, 8, SnapshotTimer{10, 20}}}}});
  // Keeping a pointer to the first event makes it possible to ask later whether the manager still
  // runs it.
  auto first = Player::GetRefineShipUpgradeEvent(8, kStation, 31);
  readStation({{.sid = 1101, .type = 31, .ships = {{2001, 8, SnapshotTimer{30, 40}}}}});
  auto second = Player::GetRefineShipUpgradeEvent(8, kStation, 31);
  // The second read files a new event under the same key (8, 42, 31). The table stays at one entry
  // and the first event must leave the manager too, or it would still run out on its own.
  EXPECT_NE(first, second);
  EXPECT_EQ(Player::RefineShipUpEvents().size(), 1u);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
  // The replaced ship's timer leaves the table with the ship.
  auto refine = readStation({})->GetRefineByType(31);
  EXPECT_FALSE(refine);
}

TEST_F(RefineryRecordsTest, ReplacingARefineryStopsItsTimersAndShips) {
  ColonizeStation station;
  station.uid = kStation;
  auto station2 = readStation({{.sid = 1101, .type = 31, .upgrade = SnapshotTimer{5, 9}, .speedUp = SnapshotTimer{5, 9}}});
  auto old = station2->GetRefineByType(31);
  // Counts the timers the record started, as the baseline for putting the same object back.
  const std::size_t running = TimeEventManager::Instance().count();
  station2->replaceBuilding(old);
  EXPECT_EQ(TimeEventManager::Instance().count(), running) << "the same refinery keeps its timers";
  // A different object of the same type takes the old one's place, and the old upgrade and
  // speed-up timers stop with it.
  auto copy = RefineRowCopy(1101);
  station2->replaceBuilding(copy);
  EXPECT_EQ(station2->GetRefineByType(31), copy);
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
  // A ship replaced in its refinery takes its timer out of the player's table.
  readStation({{.sid = 1101, .type = 31, .ships = {{2001, 8, SnapshotTimer{10, 20}}}}});
  auto refine = readStation({{.sid = 1101, .type = 31, .ships = {{2001, 8, SnapshotTimer{10, 20}}}}})->GetRefineByType(31);
  auto ship = std::make_shared<RefineShip>();
  // The new ship takes the uid of the one it replaces but has no upgrade of its own, so the
  // player's table must end up empty.
  ship->uid = 8;
  ReplaceRefineShip(*refine, ship);
  EXPECT_EQ(refine->refineShips[0], ship);
  EXPECT_TRUE(Player::RefineShipUpEvents().empty());
}

TEST_F(RefineryRecordsTest, CopiesShareNoShipsOrTimers) {
  auto refine = RefineRowCopy(1101);
  refine->refineShips.push_back(std::make_shared<RefineShip>());
  refine->SpeedupEvent(std::make_shared<RefineSpeedUpEvent>());
  // Clone() runs on a refinery that already has a ship and a speed-up, and the copy must start
  // without either. Otherwise two refineries would act on the same objects.
  auto copy = std::static_pointer_cast<RefineBuilding>(refine->Clone());
  EXPECT_TRUE(copy->refineShips.empty());
  EXPECT_FALSE(copy->SpeedupEvent());
  EXPECT_EQ(copy->buildLocation, RefineBuilding::LOCATION_COLONIZE);
  EXPECT_EQ(copy->sortIndex, 1101);
}

TEST_F(RefineryRecordsTest, BattleForm) {
  testing_support::LogCapture log;
  Bytes b;
  // Order on the wire: life, armour type, three armour arguments, three more floats, a ship count,
  // then a row id and a repair value for each ship.
  b.f32(500).i8(2).f32(0.1f).f32(0.2f).f32(0.3f).f32(1).f32(2).f32(3).u8(2).i16(2001).i16(12).i16(999).i16(5);
  Corvane::Net::ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
  RefineBuilding refine;
  ReadRefineBattleForm(buf, refine);
  // Nothing may be left over, which also shows that unknown ship 999 was passed over together with
  // its repair value 5.
  EXPECT_EQ(buf.remaining(), 0);
  EXPECT_FLOAT_EQ(refine.CurrentLife(), 500.0f);
  EXPECT_EQ(refine.armorType, 2);
  EXPECT_FLOAT_EQ(refine.armorArgs[2], 0.3f);
  ASSERT_EQ(refine.refineShips.size(), 1u);
  EXPECT_EQ(refine.refineShips[0]->repairValue, 12);
  EXPECT_TRUE(log.contains("refineShipSample sid readerro=999"));
}

}  // namespace
