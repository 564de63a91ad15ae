/*
 * Feeds hand-written flagship replies to the shipyard and checks the player's coin, the repair
 * timer of the flagship and the announcements made. The rows share one rig, one player and running
 * counters, so their order matters: the second row, for instance, compares against the timer that
 * the first one kept. A row writes a reply body, the reply is delivered, and the row's check then
 * reads totals since the start of the test, not differences.
 */
#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/base/shipyard/ShipyardRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using namespace shipyard_tests;

// The flagship repair answers: finished for coin, repair started, and the pushed record.
constexpr std::int16_t FLAGSHIP_FINISH_RSP = 1065, FLAGSHIP_REPAIR_RSP = 1079, FLAGSHIP_REPAIR_EVENT_ADD = 1080;

// A flagship record of row 2001 (ship type 9), under repair when remain is given.
Bytes& flagship(Bytes& b, std::optional<std::int32_t> remain) {
  // Type and timer follow the flag and are written only when it is set. With remain 40 the body is
  // 2001, true, 9 and a timer of 40; without it, 2001 and false.
  b.i16(2001).b(remain.has_value());
  if (remain) b.i8(9).timer(*remain, 50);
  return b;
}

TEST(FlagshipRepairReplies, EachReplyAsATableRow) {
  ShipyardRig rig;
  Player& p = *Player::player;
  int finishes = 0, repairs = 0, adds = 0;
  std::vector<Messenger::Subscription> subs;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_FLAGSHIP_FINISH_RSP, Listener<>(&rig, "f", [&] { ++finishes; })));
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_FLAGSHIP_REPAIR_RSP, Listener<>(&rig, "r", [&] { ++repairs; })));
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD, Listener<>(&rig, "a", [&] { ++adds; })));
  // Null covers three cases: no flagships at all, none of type 9, or one of type 9 without a
  // repair timer.
  auto repairTimer = [&] { return p.FlagShips() && p.FlagShips()->count(9) ? p.FlagShips()->at(9)->repairEvent : nullptr; };
  // Kept past its row so that the first timer's address stays in use; otherwise a new timer could
  // be allocated there and compare equal.
  std::shared_ptr<TimeEvent> first;
  const std::vector<ReplyCase> cases = {
      {"a pushed repair stores the flagship with its timer", FLAGSHIP_REPAIR_EVENT_ADD,
       [](Bytes& b) { flagship(b, 40); },
       [&] {
         first = repairTimer();
         ASSERT_TRUE(first);
         EXPECT_TRUE(TimeEventManager::Instance().contains(*first));
         EXPECT_EQ(adds, 1);
       }},
      {"a second push replaces the flagship and stops the old timer", FLAGSHIP_REPAIR_EVENT_ADD,
       [](Bytes& b) { flagship(b, 30); },
       [&] {
         EXPECT_NE(repairTimer(), first);
         EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
       }},
      {"a push for no ship row changes nothing", FLAGSHIP_REPAIR_EVENT_ADD,
       [](Bytes& b) { b.i16(4321).b(false); }, [&] { EXPECT_EQ(adds, 2); }},
      {"a finished repair sets the coin", FLAGSHIP_FINISH_RSP, [](Bytes& b) { b.b(true).i32(30); },
       [&] {
         EXPECT_EQ(p.Coin(), 30);
         EXPECT_EQ(finishes, 1);
       }},
      {"an accepted repair only announces", FLAGSHIP_REPAIR_RSP, [](Bytes& b) { b.b(true); },
       [&] { EXPECT_EQ(repairs, 1); }},
      {"a refused repair replaces the flagships, whose timer then reports", FLAGSHIP_REPAIR_RSP,
       [](Bytes& b) { flagship(b.b(false).text("no").i32(12).i8(1), 0); },
       [&] {
         EXPECT_EQ(p.Coin(), 12);
         // The refusal announces as well, on top of the accepted repair's 1.
         EXPECT_EQ(repairs, 2);
         EXPECT_EQ(TimeEventManager::Instance().count(), 1u);  // the pushed one stopped
         // The record came with 0 seconds left, so a short step ends the timer and sends the
         // report, whose body is just the ship type.
         rig.pass(0.1f);
         ASSERT_TRUE(rig.sent.last(3009, 24));
         EXPECT_EQ(rig.sent.last(3009, 24)->body, std::vector<std::uint8_t>{9});
       }},
      {"a refused finish replaces the flagships", FLAGSHIP_FINISH_RSP,
       [](Bytes& b) { flagship(b.b(false).text("no").i32(3).i8(1), std::nullopt); },
       [&] {
         EXPECT_EQ(p.Coin(), 3);
         EXPECT_FALSE(repairTimer());
         EXPECT_EQ(finishes, 2);
       }},
  };
  runReplyCases(cases, [](std::int16_t id, const Bytes& body) { ShipyardRig::reply(id, body); });
}

}  // namespace
