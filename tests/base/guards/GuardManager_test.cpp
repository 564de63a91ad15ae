/*
 * Checks the guard service from three sides: the bytes of its requests, the effect of each reply
 * by id, and the end of timed jobs as the rig's clock moves on. The fixture counts the guard
 * events heard, and those counts add up over a whole test. Each running production or upgrade
 * takes one from SCVManager::AvaliableCount(), which is 4 with no job running, and gives it back
 * when it ends or is dropped. Idle guards live in the manager's list, while placed ones belong to
 * their station.
 */
#include "base/guards/GuardManager.h"

#include <gtest/gtest.h>

#include "tests/base/turrets/DefenceRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using base_tests::DefenceRig;
using testing_support::Bytes;
using testing_support::GuardEntry;
using testing_support::ReplyCase;
using testing_support::writeGuards;
using testing_support::writeUnitTimers;

using GuardPtr = std::shared_ptr<GuardSatellite>;

class GuardServiceTest : public ::testing::Test {
 protected:
  // The type arguments spell out each event's payload, and an empty list marks an event without
  // one. An event has to be registered here before heard() can count it.
  GuardServiceTest() {
    rig.count<std::shared_ptr<GuardProduceEvent>, GuardPtr>(EGameEvent::E_Guard_BUILD_RSP);
    rig.count<GuardPtr>(EGameEvent::E_Guard_ADD);
    rig.count<std::int32_t, std::int32_t>(EGameEvent::E_Guard_Sell_RSP);
    rig.count<std::shared_ptr<GuardUpgradeEvent>, std::int32_t>(EGameEvent::E_Guard_Upgrade_RSP);
    rig.count<GuardPtr>(EGameEvent::E_Guard_Upg_Done_RSP);
    rig.count<>(EGameEvent::E_Guard_Bld_Done_RSP);
    rig.count<std::int32_t>(EGameEvent::E_Guard_Bld_Done);
    rig.count<bool>(EGameEvent::E_Guard_Bld_Finish_RSP);
    rig.count<bool>(EGameEvent::E_Guard_Bld_Cancel_RSP);
  }
  GuardManager& m() { return rig.guards(); }
  int heard(EGameEvent e) { return rig.heard[e]; }
  // Keeps the list's own order, so comparisons with the result check the order of the guards as
  // well as which ones are there.
  std::vector<std::int32_t> idleUids() {
    std::vector<std::int32_t> out;
    for (const auto& g : m().GuardList()) out.push_back(g->uid);
    return out;
  }
  // Delivers an accepted production with 100 seconds to run. The uid follows the row id directly,
  // while the upgrade reply has two other numbers before it.
  void produced(std::int32_t uid) {
    Bytes b;
    b.b(true).i16(4001).i32(uid).timer(100, 100).i32(700);
    DefenceRig::reply(GuardManager::GUARD_PRODUCE_RSP, b);
  }
  // Delivers an accepted upgrade with 60 seconds to run, shorter than the production above, so of
  // two jobs started together this one ends first.
  void upgrading(std::int32_t uid) {
    Bytes b;
    b.b(true).i32(0).i32(650).i32(uid).timer(60, 60);
    DefenceRig::reply(GuardManager::GUARD_UPGRADE_RSP, b);
  }

  DefenceRig rig;
};

// A request is a two-byte main id, a one-byte sub id and the argument. Producing sends the row id
// in two bytes (A1 0F is 4001), the others a four-byte uid. Selling and the one-button upgrade are
// the two sent unwatched.
TEST_F(GuardServiceTest, RequestBytesAndWatchedFlags) {
  m().SendProduceGuard(4001);
  m().SendSell(7);
  m().SendUpgradeGuard(7);
  m().SendOneBtnUpgradeGuard(7);
  m().SendCancelBuild(7);
  m().SendFinishUpgrade(7);
  m().SendCancelUpgrade(7);
  m().SendFinishBuild(7);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"E1 0B 01 A1 0F", true},        {"E1 0B 02 07 00 00 00", false}, {"E1 0B 03 07 00 00 00", true},
      {"E1 0B 04 07 00 00 00", false}, {"C1 0B 2A 07 00 00 00", true},  {"C1 0B 2C 07 00 00 00", true},
      {"C1 0B 2D 07 00 00 00", true},  {"C1 0B 2F 07 00 00 00", true}};
  // An ASSERT, because the loop below indexes rig.sent by the expected count.
  ASSERT_EQ(rig.sent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rig.sent[i].hex, expected[i].first) << i;
    EXPECT_EQ(rig.sent[i].watched, expected[i].second) << i;
  }
}

TEST_F(GuardServiceTest, JobsEndWithTheirOwnTimeOvers) {
  produced(40);
  upgrading(41);
  EXPECT_EQ(SCVManager::AvaliableCount(), 2);
  EXPECT_EQ(heard(EGameEvent::E_Guard_BUILD_RSP), 1);
  // The steps reach 61, 101 and 141 seconds. The upgrade of 41 (29 in hex) ends in the first and
  // the production of 40 (28) in the second; the third shows that neither sends its time-over
  // twice.
  rig.passTime(61.0f);
  rig.passTime(40.0f);
  rig.passTime(40.0f);
  EXPECT_EQ(rig.sentHex(), (std::vector<std::string>{"C1 0B 2B 29 00 00 00", "C1 0B 2E 28 00 00 00"}));
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
  EXPECT_EQ(heard(EGameEvent::E_Guard_Bld_Done), 1);
}

// The cases run in order on one rig and build on each other: guards, jobs, money and event counts
// carry over. Moving, adding or removing a case changes what later ones expect.
TEST_F(GuardServiceTest, EveryReplyById) {
  m().AddGuard(DefenceRig::guard(4001, 1));
  auto placed = DefenceRig::guard(4001, 3);
  rig.stationOf(11)->guards.push_back(placed);
  std::vector<std::string> order;
  auto cancel = Messenger::AddListener(EGameEvent::E_Guard_Upgrade_Cancel_RSP,
                                       Listener<bool, std::int32_t>(this, "cancel", [&](bool ok, std::int32_t station) {
                                         // Records the crystal at the moment the event fires,
                                         // which is how the last 1269 case can tell whether the
                                         // event or the new amount came first.
                                         order.push_back(fmt::format("event {} {} crystal {}", ok, station,
                                                                     rig.p().Crystal()));
                                       }));
  const std::vector<ReplyCase> cases = {
      {"1258 refused", 1258, [](Bytes& b) { b.b(false).text("no").i32(5); },
       [&] {
         // A refusal still carries the current crystal and it is taken over. Here it follows the
         // text, while in the refused 1261 it comes before.
         EXPECT_EQ(rig.p().Crystal(), 5);
         EXPECT_EQ(rig.warnings.back(), "server:no");
       }},
      {"1259 reads exactly the pairs", 1259, [](Bytes& b) { b.u8(2).i16(4001).i32(20).i16(4002).i32(21).i8(99); },
       [&] {
         // The leading count of 2 limits the reading, so the extra byte 99 at the end must not
         // turn into a third guard.
         EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{1, 20, 21}));
         EXPECT_EQ(m().GuardList()[2]->sid, 4002);
         EXPECT_TRUE(m().GuardList()[2]->isNew);
         EXPECT_EQ(m().GuardList()[2]->position(), plat::Vector3::zero);
         EXPECT_EQ(heard(EGameEvent::E_Guard_ADD), 2);
       }},
      {"1260 placed sold", 1260, [](Bytes& b) { b.b(true).i32(11).i32(3).i32(90); },
       [&] {
         // The first number is the station: 11 removes guard 3 from that station, and 0 in the
         // next case removes guard 20 from the idle list.
         EXPECT_TRUE(rig.stationOf(11)->guards.empty());
         EXPECT_EQ(rig.p().Crystal(), 90);
         EXPECT_EQ(heard(EGameEvent::E_Guard_Sell_RSP), 1);
       }},
      {"1260 idle sold", 1260, [](Bytes& b) { b.b(true).i32(0).i32(20).i32(91); },
       [&] { EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{1, 21})); }},
      {"1261 refused", 1261, [](Bytes& b) { b.b(false).i32(44).text("up_no"); },
       [&] {
         EXPECT_EQ(rig.p().Crystal(), 44);
         EXPECT_EQ(rig.warnings.back(), "server:up_no");
       }},
      {"1261 ok", 1261, [](Bytes& b) { b.b(true).i32(0).i32(43).i32(1).timer(10, 20); },
       [&] {
         EXPECT_TRUE(m().GetGuardtUpgradeEvent(1));
         EXPECT_EQ(heard(EGameEvent::E_Guard_Upgrade_RSP), 1);
       }},
      {"1267 refused re-reads the upgrades", 1267,
       [](Bytes& b) {
         b.b(false);
         writeUnitTimers(b, {{0, 21, 10, 20}}, false);
       },
       [&] {
         // The list in the refusal replaces the running upgrades and does not add to them: the job
         // of guard 1 goes and the one of 21 comes, so one job is running and 3 remain available.
         EXPECT_FALSE(m().GetGuardtUpgradeEvent(1));
         EXPECT_TRUE(m().GetGuardtUpgradeEvent(21));
         EXPECT_EQ(SCVManager::AvaliableCount(), 3);
       }},
      {"1267 ok", 1267, [](Bytes& b) { b.b(true).i32(0); }, [&] { EXPECT_TRUE(m().GetGuardtUpgradeEvent(21)); }},
      {"1262 upgraded idle", 1262,
       [](Bytes& b) {
         b.i32(0);
         writeGuards(b, {{4002, 21, 1.0f, 2.0f, 3.0f, false}});
       },
       [&] {
         EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{1, 21}));
         EXPECT_EQ(m().GuardList()[1]->sid, 4002);
         // The guard is replaced at its old place in the list and takes the position from the
         // reply, where it stood at zero before.
         EXPECT_EQ(m().GuardList()[1]->position(), plat::Vector3(1, 2, 3));
         EXPECT_EQ(heard(EGameEvent::E_Guard_Upg_Done_RSP), 1);
       }},
      {"1268 refused", 1268,
       [](Bytes& b) {
         b.b(false).text("fin_no").i32(12);
         writeUnitTimers(b, {}, false);
       },
       [&] {
         EXPECT_EQ(rig.p().Coin(), 12);
         // The refusal came with an empty list, which clears the upgrade of 21 left by the earlier
         // cases.
         EXPECT_TRUE(m().GuardUpgradeEvents().empty());
       }},
      {"1268 ok", 1268, [](Bytes& b) { b.b(true).i32(0).i32(13); }, [&] { EXPECT_EQ(rig.p().Coin(), 13); }},
      {"1264 refused restarts the productions", 1264,
       [](Bytes& b) {
         b.b(false).text("wait");
         writeUnitTimers(b, {{4001, 30, 10, 20}}, true);
       },
       [&] {
         EXPECT_TRUE(m().GetGuardProduceEvent(30));
         EXPECT_EQ(heard(EGameEvent::E_Guard_Bld_Done_RSP), 1);
       }},
      {"1265 refused carries no coin", 1265,
       [](Bytes& b) {
         b.b(false).text("fin_no");
         writeUnitTimers(b, {{4001, 30, 10, 20}}, true);
       },
       [&] {
         // Still the 13 from the accepted 1268 before it. Reading a coin here would take bytes
         // from the timers that follow the text.
         EXPECT_EQ(rig.p().Coin(), 13);
         EXPECT_EQ(heard(EGameEvent::E_Guard_Bld_Finish_RSP), 1);
       }},
      {"1265 ok", 1265, [](Bytes& b) { b.b(true).i32(14); }, [&] { EXPECT_EQ(rig.p().Coin(), 14); }},
      {"1266 ok", 1266, [](Bytes& b) { b.b(true).i32(333); },
       [&] {
         EXPECT_EQ(rig.p().Crystal(), 333);
         EXPECT_EQ(heard(EGameEvent::E_Guard_Bld_Cancel_RSP), 1);
       }},
      {"1269 refused sets the crystal silently", 1269, [](Bytes& b) { b.b(false).i32(222); },
       [&] {
         EXPECT_EQ(rig.p().Crystal(), 222);
         EXPECT_TRUE(order.empty());
       }},
      {"1269 ok: the event before the crystal", 1269, [](Bytes& b) { b.b(true).i32(11).i32(111); },
       [&] {
         // The event saw 222, the amount left by the refusal before, although this reply brings
         // 111. A listener that reads the crystal during this event gets the old value.
         EXPECT_EQ(order, std::vector<std::string>{"event true 11 crystal 222"});
         EXPECT_EQ(rig.p().Crystal(), 111);
       }},
      {"1318 appends new guards", 1318,
       [](Bytes& b) {
         b.i16(1);
         writeGuards(b, {{4001, 50, 0, 0, 0, true}});
       },
       [&] {
         EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{1, 21, 50}));
         EXPECT_TRUE(m().GuardList()[2]->isNew);
         EXPECT_TRUE(m().GuardList()[2]->isDamage);
       }},
  };
  testing_support::runReplyCases(cases, [](std::int16_t id, const Bytes& body) { DefenceRig::reply(id, body); });
}

// A caller drops the job before it asks to cancel, which frees its place at once (back to 4). The
// service must remember the job, since the refusal carries no uid or timer to rebuild it from.
TEST_F(GuardServiceTest, ARefusedCancelGivesBackWhatTheCallerDropped) {
  upgrading(5);
  m().RemoveGuardUpgradeEvent(5);  // the caller drops the job, then cancels
  m().SendCancelUpgrade(5);
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
  Bytes refused;
  refused.b(false).i32(10);
  DefenceRig::reply(GuardManager::GUARD_UPGRADE_CANCEL_RSP, refused);
  auto job = m().GetGuardtUpgradeEvent(5);
  ASSERT_TRUE(job) << "the upgrade runs on";
  EXPECT_EQ(SCVManager::AvaliableCount(), 3);
  rig.passTime(61.0f);
  EXPECT_EQ(rig.sentHex().back(), "C1 0B 2B 05 00 00 00") << "and ends with its time-over";

  // A production has a guard in the idle list as well as a job. Both are gone before the reply,
  // and the refusal has to bring both back.
  produced(6);
  m().AddGuard(DefenceRig::guard(4001, 6));
  m().RemoveGuardProduceEvent(6);
  m().SendCancelBuild(6);
  EXPECT_TRUE(m().GuardList().empty());
  DefenceRig::reply(GuardManager::GUARD_PRODUCE_CANCEL_RSP, refused);
  EXPECT_TRUE(m().GetGuardProduceEvent(6));
  EXPECT_EQ(idleUids(), std::vector<std::int32_t>{6});
  EXPECT_TRUE(rig.warnings.empty()) << "a refused cancel shows nothing";

  // The same steps with an accepted reply: what was set aside is given up, and neither the job nor
  // the guard returns.
  m().RemoveGuardProduceEvent(6);
  m().SendCancelBuild(6);
  Bytes ok;
  ok.b(true).i32(10);
  DefenceRig::reply(GuardManager::GUARD_PRODUCE_CANCEL_RSP, ok);
  EXPECT_FALSE(m().GetGuardProduceEvent(6));
  EXPECT_TRUE(m().GuardList().empty());
}

// Idle guards come first and then those on stations, each group sorted by itself. Guard 9 leads
// through its sortId of 1, and 7 comes before 8 by uid. Each guard is also marked with its
// station's uid, 0 when idle.
TEST_F(GuardServiceTest, GetGuadsSortsTheContainersInPlace) {
  auto low = DefenceRig::guard(4001, 9);
  low->sortId = 1;
  m().AddGuard(DefenceRig::guard(4001, 8));
  m().AddGuard(low);
  m().AddGuard(DefenceRig::guard(4001, 7));
  auto& placed = rig.stationOf(12)->guards;
  placed = {DefenceRig::guard(4002, 5), DefenceRig::guard(4001, 4)};
  std::vector<std::int32_t> order, stations;
  for (const auto& g : m().GetGuads()) {
    order.push_back(g->uid);
    stations.push_back(g->colonizeUid);
  }
  EXPECT_EQ(order, (std::vector<std::int32_t>{9, 7, 8, 4, 5}));
  EXPECT_EQ(stations, (std::vector<std::int32_t>{0, 0, 0, 12, 12}));
  // The lists themselves are reordered, not a copy, so a caller must not count on indexes or
  // insertion order after GetGuads.
  EXPECT_EQ(idleUids(), (std::vector<std::int32_t>{9, 7, 8}));
  EXPECT_EQ(placed[0]->uid, 4);
}

// Without a factory two idle guards are full. GuardFull also shows a warning each time it answers
// true, with a different text once the factory stands, so calling it is not a silent query.
TEST_F(GuardServiceTest, GuardFullCountsIdleGuardsAgainstTheFactory) {
  m().AddGuard(DefenceRig::guard(4001, 1));
  EXPECT_FALSE(m().GuardFull());
  m().AddGuard(DefenceRig::guard(4001, 2));
  EXPECT_TRUE(m().GuardFull());
  rig.factory(7202);
  m().AddGuard(DefenceRig::guard(4001, 3));
  EXPECT_TRUE(m().GuardFull());
  EXPECT_EQ(rig.warnings, (std::vector<std::string>{"GuardMaxCountLimit", "GuardMaxCountLimit2"}));
}

TEST_F(GuardServiceTest, LogoutForgetsGuardsAndStopsJobs) {
  produced(40);
  m().AddGuard(DefenceRig::guard(4001, 1));
  m().UnInitialize();
  EXPECT_TRUE(m().GuardList().empty());
  EXPECT_TRUE(m().GuardProduceEvents().empty());
  // Well past the 100 seconds of the production: a job that survived the logout would have sent
  // its time-over by now.
  rig.passTime(200.0f);
  EXPECT_TRUE(rig.sent.empty());
}

}  // namespace
