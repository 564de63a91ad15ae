// The corps colony ships' production queue and its timers, and a tech's buff timer.
#include <string>
#include <vector>

#include "tests/player/corps/CorpsRecordRig.h"

namespace {

using testing_support::Bytes;
using testing_support::CorpsBodyWire;
using testing_support::CorpsQueueWire;

// Reads a body whose stock holds one ship each of the types 5, 6 and -2, because a queue entry of
// a type not in stock is skipped. The only member is the player "me", whose cdTime starts at
// myCdTime so that a test can see it rise or fall back to 0.
std::shared_ptr<Corps> corpsQueueing(const std::vector<CorpsQueueWire>& queue, std::int16_t myCdTime = 0) {
  CorpsBodyWire body;
  body.members = {{.userId = "me", .cdTime = myCdTime}};
  body.ships = {{.sid = 801, .count = 1}, {.sid = 802, .count = 1}, {.sid = 803, .count = 1}};
  body.queue = queue;
  Bytes b;
  testing_support::corpsBody(b, body);
  auto buffer = testing_support::over(b);
  return Corps::DoBytesReadCorps(buffer);
}

std::vector<int> enterTimes(const Corps& corps) {
  std::vector<int> times;
  for (const auto& ship : corps.produceColonShip) times.push_back(ship->enterTime);
  return times;
}

// Dereferences the found entry unchecked, so the type has to be in stock.
std::int16_t stockOf(const Corps& corps, std::int8_t type) { return (*corps.CorpShips.find(type))->Count(); }

TEST_F(CorpsRecord, QueueRunsByEnterTimeThenTheLongerRemainingTime) {
  const auto byEnter = corpsQueueing({{.shipType = 5, .enterTime = 30}, {.shipType = 6, .enterTime = 10},
                                      {.shipType = -2, .enterTime = 20}});
  ASSERT_TRUE(byEnter);
  EXPECT_EQ(enterTimes(*byEnter), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(byEnter->producingShip->type, 6);

  // Both entered at 10, and type 6 has 50 left against 30, so it goes first although the body
  // lists it second.
  const auto sameEnter = corpsQueueing({{.shipType = 5, .enterTime = 10, .remain = 30}, {.shipType = 6, .enterTime = 10, .remain = 50}});
  ASSERT_TRUE(sameEnter);
  EXPECT_EQ(sameEnter->producingShip->type, 6) << "more time left goes first";
  EXPECT_FALSE(std::static_pointer_cast<CorpsShip>(sameEnter->producingShip->Clone())->ProduceEvent())
      << "a copy has no timer of its own";

  // The two records list five timers together, 3 and 2; stopping those of the second has to leave
  // the other record's running.
  sameEnter->StopProduceTimers();
  EXPECT_EQ(timers(), 3u) << "the first record's three timers only";
}

TEST_F(CorpsRecord, FinishingTheShipInProductionStartsTheNextOnItsNewTimer) {
  const auto corps = corpsQueueing({{.shipType = 5, .enterTime = 10}, {.shipType = 6, .enterTime = 20}}, 3);
  ASSERT_TRUE(corps);
  const auto first = corps->producingShip;
  const auto second = corps->produceColonShip[1];
  // Taken before the reply, because ProduceEvent returns the new timer afterwards.
  const auto secondsOldTimer = second->ProduceEvent();
  Bytes b;
  // The reply about a finished ship carries the timer of the next one: 40 left of 80 in all.
  testing_support::produceTimer(b, 40, 80);
  auto buffer = testing_support::over(b);
  EXPECT_EQ(corps->OnShipProduced(buffer), 5);
  EXPECT_EQ(buffer.remaining(), 0);
  // The finished ship joins the stock, which goes from 1 to 2, and the player's cdTime falls from
  // 3 to 0 as the next ship takes over.
  EXPECT_EQ(stockOf(*corps, 5), 2);
  EXPECT_EQ(corps->GetMyMemberData()->cdTime, 0);
  EXPECT_EQ(corps->producingShip, second);
  EXPECT_EQ(second->ProduceEvent()->allTime, 80.0f);
  EXPECT_TRUE(listed(second));
  EXPECT_FALSE(TimeEventManager::Instance().contains(*secondsOldTimer)) << "the superseded timer is removed";
  EXPECT_EQ(timers(), 1u);

  // With no ship left to start, the bytes hold no timer, so a read here would run past their end.
  Bytes none;
  auto empty = testing_support::over(none);
  EXPECT_EQ(corps->OnShipProduced(empty), 6) << "the last ship reads nothing after it";
  EXPECT_TRUE(corps->produceColonShip.empty());
  EXPECT_FALSE(corps->producingShip);
  EXPECT_EQ(timers(), 0u);
  EXPECT_EQ(corps->OnShipProduced(empty), 0) << "nothing in production";
}

TEST_F(CorpsRecord, CancellingAQueuedShipOrTheOneInProduction) {
  const auto corps =
      corpsQueueing({{.shipType = 5, .enterTime = 10}, {.shipType = 6, .enterTime = 20}, {.shipType = -2, .enterTime = 30}}, 2);
  ASSERT_TRUE(corps);
  const auto producing = corps->producingShip;
  const auto last = corps->produceColonShip[2];
  Bytes waiting;
  // The flag tells whether the cancelled ship was in production; after false no timer follows, as
  // the ship being built goes on with its own.
  waiting.b(false);
  auto notProducing = testing_support::over(waiting);
  corps->OnCanelShipProduce(notProducing, last);
  EXPECT_EQ(notProducing.remaining(), 0);
  EXPECT_EQ(enterTimes(*corps), (std::vector<int>{10, 20}));
  EXPECT_EQ(corps->producingShip, producing);
  EXPECT_EQ(corps->GetMyMemberData()->cdTime, 2) << "the ship in production is untouched";
  EXPECT_EQ(timers(), 2u);

  Bytes inProduction;
  inProduction.b(true);
  // After true comes the timer for the ship that moves up, here the one entered at 20, with 15
  // left of 90.
  testing_support::produceTimer(inProduction, 15, 90);
  auto wasProducing = testing_support::over(inProduction);
  corps->OnCanelShipProduce(wasProducing, producing);
  EXPECT_EQ(wasProducing.remaining(), 0);
  EXPECT_EQ(enterTimes(*corps), (std::vector<int>{20}));
  EXPECT_EQ(corps->producingShip->ProduceEvent()->allTime, 90.0f);
  EXPECT_EQ(corps->GetMyMemberData()->cdTime, 0);
  EXPECT_EQ(timers(), 1u);

  // The ship in last left the queue with the first cancel, so this message is about one that is
  // already gone.
  Bytes stray;
  stray.b(false);
  auto notQueued = testing_support::over(stray);
  corps->OnCanelShipProduce(notQueued, last);
  EXPECT_EQ(corps->produceColonShip.size(), 1u) << "a ship not in the queue changes nothing";
}

TEST_F(CorpsRecord, ASpeedUpReplacesTheTimerAndAZeroOneKeepsIt) {
  const auto corps = corpsQueueing({{.shipType = 5, .enterTime = 10, .remain = 100, .total = 100}}, 1);
  ASSERT_TRUE(corps);
  const auto ship = corps->producingShip;
  const auto before = ship->ProduceEvent();
  Bytes faster;
  testing_support::produceTimer(faster, 40, 100);
  auto one = testing_support::over(faster);
  corps->BuyProduceShipCDHandler(one);
  EXPECT_EQ(corps->GetMyMemberData()->cdTime, 2);
  EXPECT_NE(ship->ProduceEvent(), before);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*before));
  EXPECT_TRUE(listed(ship));
  EXPECT_EQ(timers(), 1u);

  const auto kept = ship->ProduceEvent();
  Bytes done;
  // A remaining time of 0 puts cdTime back from 2 to 0 and leaves the ship's event as it was.
  testing_support::produceTimer(done, 0, 100);
  auto zero = testing_support::over(done);
  corps->BuyProduceShipCDHandler(zero);
  EXPECT_EQ(corps->GetMyMemberData()->cdTime, 0);
  EXPECT_EQ(ship->ProduceEvent(), kept);
  EXPECT_EQ(timers(), 1u) << "the zero timer does not stay listed";
}

TEST_F(CorpsRecord, QueueOperationsRunWithoutAMemberEntryForThePlayer) {
  const auto corps = corpsQueueing({{.shipType = 5, .enterTime = 10}, {.shipType = 6, .enterTime = 20}});
  ASSERT_TRUE(corps);
  // Without this entry there is no cdTime to change, yet each call still has to read its timer so
  // that the next one finds its own bytes.
  corps->RemoveMember("me");
  Bytes b;
  // Read in this order: a speed-up, a zero speed-up, and the timer of the type 6 ship that follows
  // the finished type 5.
  testing_support::produceTimer(b, 30, 60);
  testing_support::produceTimer(b, 0, 60);
  testing_support::produceTimer(b, 20, 60);
  auto buffer = testing_support::over(b);
  corps->BuyProduceShipCDHandler(buffer);
  corps->BuyProduceShipCDHandler(buffer);
  EXPECT_EQ(corps->OnShipProduced(buffer), 5);
  EXPECT_EQ(buffer.remaining(), 0);
  EXPECT_EQ(timers(), 1u);
}

TEST_F(CorpsRecord, RefreshingAnEntryReplacesItsTimerInPlace) {
  const auto corps = corpsQueueing({{.shipType = 5, .enterTime = 10}, {.shipType = 6, .enterTime = 20}});
  ASSERT_TRUE(corps);
  const auto entry = corps->produceColonShip[1];
  const auto old = entry->ProduceEvent();
  Bytes b;
  // Type 6 gets the enter time 5, earlier than the first entry's 10, which shows that a refresh
  // does not sort the queue again.
  b.i8(6).i32(5);
  testing_support::produceTimer(b, 70, 140);
  // Type 9 is not queued, so no enter time and no timer follow it in the bytes.
  b.i8(9);
  auto buffer = testing_support::over(b);
  corps->RefreshProduceShip(buffer);
  EXPECT_EQ(entry->enterTime, 5);
  EXPECT_EQ(entry->ProduceEvent()->allTime, 140.0f);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*old));
  EXPECT_EQ(corps->produceColonShip[1], entry) << "not reordered";
  corps->RefreshProduceShip(buffer);
  EXPECT_EQ(buffer.remaining(), 0) << "a type not queued reads nothing more";
  EXPECT_EQ(timers(), 2u);
}

TEST_F(CorpsRecord, AllocatingShipsLowersTheStockNotBelowZero) {
  const auto corps = corpsQueueing({});
  ASSERT_TRUE(corps);
  (*corps->CorpShips.find(-2))->Count(5);
  // 5 less 3 leaves 2; 9 taken from 2 would give -7 and is held at 0. Type 9 is not in stock, and
  // the last call must not add an entry for it.
  corps->OnAllocateShip(-2, 3);
  EXPECT_EQ(stockOf(*corps, -2), 2);
  corps->OnAllocateShip(-2, 9);
  EXPECT_EQ(stockOf(*corps, -2), 0);
  corps->OnAllocateShip(9, 1);
  EXPECT_EQ(corps->CorpShips.size(), 3u);
}

TEST_F(CorpsRecord, ProducingRemainTimeIsTheDurationText) {
  const auto corps = corpsQueueing({{.shipType = 5, .remain = 95, .total = 100}});
  ASSERT_TRUE(corps);
  // Dividing by ten makes 94 and 95 give the same text, so a second passing between the read and
  // the call does not change the result.
  corpsRowServices().remainTimeText = [](std::int32_t seconds) { return "t" + std::to_string(seconds / 10); };
  EXPECT_EQ(corps->GetProducingRemainTime(), "t9") << "94 or 95 seconds left";
}

TEST_F(CorpsRecord, WritingABuffTimeTwiceLeavesOneTimer) {
  // Records each event made: the second write has to set the times on the event of the first
  // instead of asking for another.
  std::vector<std::int16_t> made;
  corpsRowServices().makeBuffEvent = [&made](std::int16_t buffSid) {
    made.push_back(buffSid);
    return std::make_shared<TimeEvent>();
  };
  auto tech = SampleFactoryComponent::Tables()->corpsTechSample.getInstance(901);
  tech->WriteBuffTime(3600);
  tech->WriteBuffTime(3600);
  EXPECT_EQ(made, (std::vector<std::int16_t>{901})) << "made once, for the tech's row id";
  EXPECT_EQ(timers(), 1u);
  EXPECT_EQ(tech->TechBuffEvevt()->remainTime, 3600.0f);
  EXPECT_EQ(tech->TechBuffEvevt()->allTime, 3600.0f);
  auto copy = std::static_pointer_cast<CorpsTech>(tech->Clone());
  copy->WriteBuffTime(60);
  EXPECT_EQ(timers(), 2u) << "a copy runs its own timer";
}

}  // namespace
