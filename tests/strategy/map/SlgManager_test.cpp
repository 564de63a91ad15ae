/*
 * Drives SlgManager from both ends: request tests call a manager method and read the decoded
 * messages in rig.sent, while reply tests deliver an encoded message under its protocol number and
 * read what became of the Slg model, the messenger events or the view stubs. The helper functions
 * build a successful reply that a test then alters in one respect. Replies depend on the state
 * already held: an entry for the war in the model refreshes it in place, one for another war
 * clears it and is applied later, so the entry tests deliver "w1" first. Tables of cases build a
 * new rig per row, because requests and model values would otherwise pile up.
 */
#include "player/map/SlgManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "proto/SlgClient.pb.h"
#include "player/map/NetEventListner.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/Harness.h"
#include "tests/support/MainViewAwardsStub.h"
#include "tests/support/MapViewStub.h"

namespace map_tests {
namespace {

using Body = MapRequest::Body;
using testing_support::MapTail;
using testing_support::mapReply;
using testing_support::plainReply;

// One row of the request table. The send function also gets the model, because the exit rows must
// set the war type before the call; ids doubles as the expected number of requests.
struct RequestCase {
  const char* name;
  std::function<void(SlgManager&, Slg&)> send;
  std::vector<std::pair<int, int>> ids;  // main/sub of each request, in order
  Body kind;
  // Compared only when kind is Body::Flag; the rows with a bare body fill it with false, which
  // says nothing about the request.
  bool flag;
  bool watched;
};

// One call may send several requests: "reports" expects 5500/5, 5500/6 and 5500/7 in that order.
// The three exit rows show that the request id follows the war type, sub 2 for a corps war and sub
// 12 for a solo or camp war. Among these rows only "apply" is expected to be watched.
TEST(SlgManager, RequestsCarryTheirIdsBodiesAndWatchFlags) {
  const RequestCase cases[] = {
      {"enter world", [](SlgManager& m, Slg&) { m.SlgInfo(true); }, {{5500, 1}}, Body::Flag, true, false},
      {"state", [](SlgManager& m, Slg&) { m.GetSlgState(false); }, {{5500, 9}}, Body::Flag, false, false},
      {"end info", [](SlgManager& m, Slg&) { m.GetSlgEndInfo(true); }, {{5500, 10}}, Body::Flag, true, false},
      {"award", [](SlgManager& m, Slg&) { m.GetAward(true); }, {{5500, 8}}, Body::Flag, true, false},
      {"apply", [](SlgManager& m, Slg&) { m.ApplySlg(false); }, {{5500, 15}}, Body::Flag, false, true},
      {"apply list", [](SlgManager& m, Slg&) { m.SendGetSlgApplyList(true); }, {{5500, 16}}, Body::Flag, true, false},
      {"reports", [](SlgManager& m, Slg&) { m.GetPersonalReport(); }, {{5500, 5}, {5500, 6}, {5500, 7}}, Body::Bare, false, false},
      {"energy", [](SlgManager& m, Slg&) { m.GetEnergy(); }, {{5501, 14}}, Body::Bare, false, false},
      {"attack count", [](SlgManager& m, Slg&) { m.GETATKCOUNT(); }, {{5501, 19}}, Body::Bare, false, false},
      {"our view", [](SlgManager& m, Slg&) { m.SendGetOurView(); }, {{5504, 3}}, Body::Bare, false, false},
      {"countdown", [](SlgManager& m, Slg&) { m.SendGetStartBattleCountdown(); }, {{3048, 2}}, Body::Bare, false, false},
      {"exit corps war", [](SlgManager& m, Slg& s) { s.CurSlgType = SlgType::CorpsWar; m.ExitSLG(); }, {{5500, 2}}, Body::Bare, false, false},
      {"exit solo war", [](SlgManager& m, Slg& s) { s.CurSlgType = SlgType::SoloWar; m.ExitSLG(); }, {{5500, 12}}, Body::Bare, false, false},
      {"exit camp war", [](SlgManager& m, Slg& s) { s.CurSlgType = SlgType::CampBattle; m.ExitSLG(); }, {{5500, 12}}, Body::Bare, false, false},
  };
  for (const RequestCase& c : cases) {
    MapRig rig;
    c.send(rig.manager(), rig.slg());
    // Stops the test on a wrong count, since the loop below indexes rig.sent by the positions of
    // c.ids.
    ASSERT_EQ(rig.sent.size(), c.ids.size()) << c.name;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      const MapRequest& r = rig.sent[i];
      EXPECT_EQ(r.main, c.ids[i].first) << c.name;
      EXPECT_EQ(r.sub, c.ids[i].second) << c.name;
      EXPECT_EQ(r.kind, c.kind) << c.name;
      EXPECT_EQ(r.watched, c.watched) << c.name;
      if (c.kind == Body::Flag) {
        EXPECT_EQ(r.flag, c.flag) << c.name;
      }
    }
  }
}

// The first leave takes its id from the drill war type (sub 12), yet the type reads None once the
// call is back. The second leave therefore falls to sub 2. Code that needs the type of the war
// being left has to read it before ExitSLG.
TEST(SlgManager, LeavingResetsTheWarTypeBeforeTheRequestAndASecondLeaveUsesTheCorpsId) {
  MapRig rig;
  rig.slg().CurSlgType = SlgType::Slg3V3War;
  rig.manager().ExitSLG();
  EXPECT_EQ(rig.slg().CurSlgType, SlgType::None);
  rig.manager().ExitSLG();
  ASSERT_EQ(rig.sent.size(), 2u);
  EXPECT_EQ(rig.sent[0].sub, 12);
  EXPECT_EQ(rig.sent[1].sub, 2) << "the type was reset, so the second leave is no drill war's";
}

TEST(SlgManager, ShipTypeAndMarkRequestsCarryTheirMessages) {
  MapRig rig;
  rig.manager().UpdateATK(7, 52, 3);
  rig.manager().CancelMark(4, 5);  // no mark held: nothing
  // Marks are keyed by x * 100 + y, so 405 is the cell (4, 5). Holding this mark is the one thing
  // that differs between the two CancelMark calls, and the total of two requests below proves that
  // the first call sent none.
  rig.slg().slgMark.insert_or_assign(405, std::make_shared<SlgMark>());
  rig.manager().CancelMark(4, 5);
  ASSERT_EQ(rig.sent.size(), 2u);
  EXPECT_EQ(rig.sent[0].main, 5501);
  EXPECT_EQ(rig.sent[0].sub, 3);
  EXPECT_TRUE(rig.sent[0].watched);
  // Of the arguments 7, 52 and 3, the first must arrive as the uid and the last as the ship type;
  // swapped arguments would show here.
  const auto ship = rig.sent[0].as<Proto::CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE>();
  EXPECT_EQ(ship.uid(), 7);
  EXPECT_EQ(ship.ship_type(), 3);
  EXPECT_EQ(rig.sent[1].main, 5502);
  EXPECT_EQ(rig.sent[1].sub, 3);
  const auto mark = rig.sent[1].as<Proto::CLIENT_LOGIC_MARK>();
  EXPECT_EQ(mark.x(), 4);
  EXPECT_EQ(mark.y(), 5);
  // The request names the cell and says with is_add false that the mark is taken off.
  EXPECT_FALSE(mark.is_add());
}

TEST(SlgManager, BindsItsThirtyThreeRepliesInOrder) {
  MapRig rig;
  const std::vector<std::int16_t> order = {2051, 2047, 2043, 4009, 4025, 4013, 4014, 4008, 4005, 1163, 4001,
                                           4002, 4012, 4015, 4016, 4017, 4018, 4019, 4006, 4007, 4020, 4022,
                                           4023, 4024, 4021, 1304, 4026, 4518, 4520, 4519, 1365, 1367, 1351};
  EXPECT_EQ(SlgManager::BoundReplies(), order) << "the table the registration walks";
  // The rig has not been told to register here, so finding the handlers shows that they are bound
  // as soon as it is built.
  for (const std::int16_t id : order) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
  // The registry keeps the last binding: a binding made before the manager's is replaced.
  bool stale = false;
  // Takes 4009 away from the manager. Registering again must put the manager's handler back, so
  // the stale flag stays false and the mode event is heard instead.
  GeneralManager::RegistProtocal(4009, [&](std::int16_t, Corvane::Net::ByteBuffer&) { stale = true; });
  rig.manager().RegistNetHandler();
  // Left at its defaults, so the result does not report success. The manager answers such a march
  // reply with E_SetCurModeNONE carrying true, which is the sign that its own handler ran.
  Proto::LOGIC_CLIENT_SLG_MARCH failed;
  std::vector<bool> modes;
  auto heard = Messenger::AddListener(EGameEvent::E_SetCurModeNONE, Listener<bool>(&rig, "mode", [&](bool f) { modes.push_back(f); }));
  rig.deliver(mapReply(4009, failed));
  EXPECT_FALSE(stale);
  EXPECT_EQ(modes, std::vector<bool>{true});
}

// Fills the sub-results of all return types at once, with different numbers in each, so a test can
// tell which one was read: an opening time of 90 belongs to type 0 and 500 to type 3, a rank of 4
// to type 2 and 2 to type 3.
Proto::LOGIC_CLIENT_LOGIN_SLG_WAR warState(std::int32_t type) {
  Proto::LOGIC_CLIENT_LOGIN_SLG_WAR m;
  m.mutable_result_info()->set_is_success(true);
  m.set_return_type(type);
  m.set_apply(true);
  m.set_all_count(30);
  m.set_apply_count(12);
  m.mutable_not_beginning_result()->set_slg_open_time(90);
  m.mutable_not_beginning_result()->set_slg_next_open_time_notice("next");
  m.mutable_corp_out_result()->set_slg_last_time(40);
  m.mutable_corp_out_result()->set_corpsrank(4);
  m.mutable_settlement_result()->set_slg_open_time(500);
  m.mutable_settlement_result()->set_corpsrank(2);
  return m;
}

// The return type selects what is applied. Type 0 takes the opening time and raises the apply
// event, 1 asks to enter the world, 2 takes the remaining time and rank, 3 asks for the end info
// and takes the settlement. The values -1 and 7 stand for types without a branch of their own:
// they reset the battle mode and leave the times at 0.
TEST(SlgManager, WarStateAppliesPerReturnType) {
  struct Case {
    std::int32_t type;
    std::vector<std::pair<int, int>> requests;
    int applyEvents;
    // Expected in both Begintime and PushBegintime, which have to agree after this reply.
    std::int32_t begin;
    std::int32_t left;
    std::int32_t index;
    bool resetMode;
  };
  const Case cases[] = {
      {0, {}, 1, 90, 0, 0, false},
      {1, {{5500, 1}}, 0, 0, 0, 0, false},
      {2, {}, 0, 0, 40, 4, false},
      {3, {{5500, 10}}, 1, 500, 0, 2, false},
      {-1, {}, 0, 0, 0, 0, true},
      {7, {}, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    MapRig rig;
    // Set to true so that the flag in the follow-up requests can be told from a default false; it
    // must be copied from the model.
    rig.slg().isWorldSLG = true;
    int applied = 0;
    bool reset = false;
    testing_support::MapViewStub view;
    view.resetBattleMode = [&] { reset = true; };
    auto heard = Messenger::AddListener(
        EGameEvent::E_SLG_APPLY, Listener<bool, std::int32_t, std::int32_t>(&rig, "apply", [&](bool, std::int32_t all, std::int32_t count) {
          EXPECT_EQ(all, 30);
          EXPECT_EQ(count, 12);
          ++applied;
        }));
    rig.deliver(mapReply(4023, warState(c.type)));
    // An empty request list is a check too: types 0, 2, -1 and 7 must send nothing.
    ASSERT_EQ(rig.sent.size(), c.requests.size()) << c.type;
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
      EXPECT_EQ(rig.sent[i].main, c.requests[i].first);
      EXPECT_EQ(rig.sent[i].sub, c.requests[i].second);
      EXPECT_TRUE(rig.sent[i].flag) << "the model's world-war flag";
    }
    EXPECT_EQ(applied, c.applyEvents) << c.type;
    EXPECT_EQ(rig.slg().Begintime, c.begin) << c.type;
    EXPECT_EQ(rig.slg().PushBegintime, c.begin) << c.type;
    EXPECT_EQ(rig.slg().LeftTime(), c.left) << c.type;
    EXPECT_EQ(rig.slg().SlgIndex, c.index) << c.type;
    EXPECT_EQ(reset, c.resetMode) << c.type;
    // The status and the apply flag are stored for each type in the table, even for -1 and 7.
    EXPECT_EQ(static_cast<std::int32_t>(rig.slg().CurStatus), c.type);
    EXPECT_TRUE(rig.slg().IsApply);
  }
}

// Uses type 1 because an accepted reply of that type sends 5500/1 and sets IsApply. Both checks
// would fail if the refusal were noticed only after the model had been touched.
TEST(SlgManager, RefusedWarStateChangesNothing) {
  MapRig rig;
  auto m = warState(1);
  m.mutable_result_info()->set_is_success(false);
  m.mutable_result_info()->set_err_info("Slg_Not_Open");
  rig.deliver(mapReply(4023, m));
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_FALSE(rig.slg().IsApply);
}

Proto::SlgGrid cell(std::int32_t x, std::int32_t y, const std::string& corps, std::int32_t type = 0) {
  Proto::SlgGrid g;
  g.set_x(x);
  g.set_y(y);
  g.set_corps_id(corps);
  g.set_type(type);
  return g;
}

// A war with one player and one cell for each side. War type 2 becomes SlgType::SoloWar, where the
// corps of both sides come from the player list: "A" from the entry named "me" and "B" from the
// other. Position 1 makes the own player commander.
Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG entry(const std::string& war) {
  Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG m;
  m.mutable_result_info()->set_is_success(true);
  m.set_slg_warid(war);
  m.set_slg_wartype(2);
  m.set_max_x(9);
  m.set_max_y(9);
  m.set_born_x(1);
  m.set_born_y(1);
  m.set_left_time(300);
  auto* self = m.add_player();
  self->set_user_name("me");
  self->set_corps_id("A");
  self->set_role_name("Pilot");
  self->set_position(1);
  auto* enemy = m.add_player();
  enemy->set_user_name("you");
  enemy->set_corps_id("B");
  enemy->set_role_name("Rival");
  *m.add_grid() = cell(1, 1, "A", 1);
  *m.add_grid() = cell(2, 2, "B");
  return m;
}

// A second entry with the same war id must not rebuild the model: views and other holders keep
// pointers to the cells. Listed cells get new data in the same object, cells that are no longer
// listed are dropped, and the player's own values are worked out anew.
TEST(SlgManager, EntryForTheHeldWarRefreshesCellsInPlaceAndDropsUnlistedOnes) {
  MapRig rig;
  rig.deliver(mapReply(4001, entry("w1")));
  Slg& slg = rig.slg();
  EXPECT_EQ(slg.CurSlgType, SlgType::SoloWar);
  EXPECT_EQ(slg.selfCorpsID, "A");
  EXPECT_EQ(slg.enemyCorpsID, "B");
  EXPECT_EQ(slg.enemyName, "Rival");
  EXPECT_TRUE(slg.isCommander);
  EXPECT_EQ(slg.basePosition.key(), 101);
  // Kept to compare identity, not content. A rebuilt cell would also sit under key 101 (1 * 100 +
  // 1), but it would be another object, and this pointer would not see type 3.
  const auto kept = slg.GetGridInfo(101);
  ASSERT_TRUE(kept);

  auto again = entry("w1");
  again.clear_grid();
  *again.add_grid() = cell(1, 1, "A", 3);
  again.mutable_player(0)->set_position(0);
  // With the name changed, no entry of the list is the player's own, so the name and the commander
  // flag from the first entry must not linger.
  again.mutable_player(0)->set_user_name("someone else");
  rig.deliver(mapReply(4001, again));
  EXPECT_EQ(slg.GetGridInfo(101), kept) << "the cell object survives";
  EXPECT_EQ(kept->data->type(), 3);
  EXPECT_FALSE(slg.GetGridInfo(202)) << "a cell the reply does not list leaves";
  EXPECT_FALSE(slg.isCommander) << "a list without the player resets the own values";
  EXPECT_TRUE(slg.selfName.empty());
}

// Switching wars has two stages. On delivery the score and the cells go, but WarID still reads
// "w1"; the new frame is kept and applied between 0.3 s and 0.6 s later. Code that runs in between
// sees an empty model under the old id.
TEST(SlgManager, EntryForAnotherWarClearsAtOnceAndAppliesTheKeptFrameHalfASecondLater) {
  MapRig rig;
  rig.deliver(mapReply(4001, entry("w1")));
  rig.slg().KillScore = 9;
  auto other = entry("w2");
  // Differs from the 9 of the first war, so MaxX() shows that the kept frame is the second one.
  other.set_max_x(29);
  rig.deliver(mapReply(4001, other));
  EXPECT_EQ(rig.slg().KillScore, 0) << "cleared at once";
  EXPECT_TRUE(rig.slg().SlgAllGrid.empty());
  EXPECT_EQ(rig.slg().WarID, "w1");
  rig.advance(0.3f);
  EXPECT_EQ(rig.slg().WarID, "w1");
  rig.advance(0.3f);
  EXPECT_EQ(rig.slg().WarID, "w2");
  EXPECT_EQ(rig.slg().MaxX(), 29);
  EXPECT_EQ(rig.slg().SlgAllGrid.size(), 2u);
}

// Fleets and stations come in two parts: the message holds ids, show ids and cells, and the bytes
// after it hold one body per entry, fleets before stations. The show id becomes a two-digit name,
// so uid 12 with show id 2 is named "02", and its cell (3, 4) has the key 304.
TEST(SlgManager, EntryTailGivesTwoFleetsAndAStation) {
  MapRig rig;
  auto m = entry("w1");
  for (const int uid : {11, 12}) {
    auto* f = m.add_slg_formation();
    f->set_uid(uid);
    f->set_corps_id("A");
    f->set_show_id(uid - 10);
    f->set_x(3);
    f->set_y(4);
  }
  auto* c = m.add_colonize_station();
  c->set_show_id(3);
  c->set_x(1);
  c->set_y(1);
  const auto tail = MapTail().fleet(11).fleet(12).station(601, 77).bytes();
  rig.deliver(mapReply(4001, m, tail));
  Slg& slg = rig.slg();
  ASSERT_EQ(slg.slgAtkMarth.size(), 2u);
  ASSERT_TRUE(slg.GetAtkFleetMarch(12));
  EXPECT_EQ(slg.GetAtkFleetMarch(12)->fname, "02");
  EXPECT_EQ(slg.GetAtkFleetMarch(12)->startKey(), 304);
  EXPECT_EQ(slg.GetAtkFleetMarch(12)->state, 0);
  // The station's march is found under 77, the second number of its tail body, and not under its
  // show id.
  ASSERT_TRUE(slg.GetColFleetMarch(77));
  EXPECT_EQ(slg.GetColFleetMarch(77)->fname, "03");
  EXPECT_EQ(slg.GetColFleetMarch(77)->state, 0) << "standing on the base cell";
  EXPECT_EQ(slg.GetColFleetMarch(77)->slgColonize->colonieStation->state, Player::CS_SLGMAP);
  ASSERT_EQ(slg.GetColonizeStationListInSlg().size(), 1u);
  ASSERT_TRUE(slg.GetFleetColon(77));
  // The fleet and the station list must share one object; with two copies, a change of state would
  // reach only one of them.
  EXPECT_EQ(slg.GetFleetColon(77)->colonieStation, slg.GetColonizeStationListInSlg()[0]);
}

// The message announces a station but the bytes end after the fleet, so reading throws. The type,
// the war id and the cells are then still as in a new model, which means the tail has to be read
// to its end before anything is stored.
TEST(SlgManager, ACutTailChangesNothing) {
  MapRig rig;
  auto m = entry("w1");
  m.add_slg_formation()->set_uid(11);
  m.add_colonize_station();
  const auto tail = MapTail().fleet(11).bytes();  // the station is missing
  EXPECT_THROW(rig.deliver(mapReply(4001, m, tail)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(rig.slg().CurSlgType, SlgType::None);
  EXPECT_TRUE(rig.slg().WarID.empty());
  EXPECT_TRUE(rig.slg().SlgAllGrid.empty());
}

TEST(SlgManager, ACorpsWarTakesTheOwnSideFromThePlayersCorpsAndLeavesItEmptyWithout) {
  MapRig rig;
  auto m = entry("w1");
  // In a war of type 1 the own side comes from CorpsManager::myCorp, although the player list says
  // "A".
  m.set_slg_wartype(1);
  rig.deliver(mapReply(4001, m));
  EXPECT_TRUE(rig.slg().selfCorpsID.empty()) << "no corps: empty, logged";
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->uid = "corps-9";
  // The same war id again, so the entry is applied at once and no time has to pass before the
  // check.
  rig.deliver(mapReply(4001, m));
  EXPECT_EQ(rig.slg().selfCorpsID, "corps-9");
}

// Corps A awards the items A and B, while its player "me" holds only A, so a merge has to add to
// one item and append the other. The player "you" names corps Z, which has no award entry.
Proto::LOGIC_CLIENT_GET_SLG_WAR_END_INFO endInfo(const std::string& corpsCount, const std::string& playerCount) {
  Proto::LOGIC_CLIENT_GET_SLG_WAR_END_INFO m;
  m.mutable_result_info()->set_is_success(true);
  auto* corps = m.add_corpsinfo();
  corps->set_corps_id("A");
  auto* a = corps->add_props();
  a->set_name("A");
  a->set_counttip(corpsCount);
  auto* b = corps->add_props();
  b->set_name("B");
  b->set_counttip("2");
  auto* mine = m.add_playerinfo();
  mine->set_player_id("me");
  mine->set_corps_id("A");
  auto* own = mine->add_props();
  own->set_name("A");
  own->set_counttip(playerCount);
  auto* stranger = m.add_playerinfo();
  stranger->set_player_id("you");
  stranger->set_corps_id("Z");
  return m;
}

// Counts are texts. "5" and "3" add up to "8"; a player's count that is no number, "x3", stays as
// it is; and a sum beyond the largest 64-bit value stays at that value where plain addition would
// overflow.
TEST(SlgManager, WarResultsMergeTheCorpsAwardsIntoItsPlayers) {
  struct Case {
    const char* corps;
    const char* player;
    const char* merged;
  };
  const Case cases[] = {
      {"5", "3", "8"},
      {"5", "x3", "x3"},
      {"9223372036854775807", "3", "9223372036854775807"},
  };
  for (const Case& c : cases) {
    MapRig rig;
    rig.deliver(mapReply(4024, endInfo(c.corps, c.player)));
    const auto& players = rig.slg().PersonEndInfos;
    ASSERT_EQ(players.size(), 2u);
    ASSERT_EQ(players[0].props_size(), 2) << "B appended";
    EXPECT_EQ(players[0].props(0).counttip(), c.merged) << c.corps << "+" << c.player;
    EXPECT_EQ(players[0].props(1).name(), "B");
    EXPECT_EQ(players[1].props_size(), 0) << "another corps' player keeps its own items";
  }
}

TEST(SlgManager, AClaimedAwardMarksTheOwnResultAndClearsThePendingFlag) {
  MapRig rig;
  // The award reply marks the player's entry in the end info, so that entry has to be there first.
  rig.deliver(mapReply(4024, endInfo("1", "1")));
  int cleared = 0;
  testing_support::MainViewAwardsStub main;
  main.clearPendingAward = [&] { ++cleared; };
  Proto::LOGIC_CLIENT_GET_PLAYER_AWARD award;
  award.mutable_result_info()->set_is_success(true);
  award.set_total_coin(-40);
  rig.deliver(mapReply(4021, award));
  ASSERT_TRUE(rig.slg().GetMyEndInfo());
  EXPECT_TRUE(rig.slg().GetMyEndInfo()->is_receive());
  EXPECT_EQ(cleared, 1);
}

TEST(SlgManager, PlainRepliesCarryTheCountdownAndTheCorpsStock) {
  MapRig rig;
  std::int32_t galaxy = 0;
  testing_support::MapViewStub view;
  view.galaxyNextOpenTime = [&](std::int32_t s) { galaxy = s; };
  // These replies are bare fields read in order, with no message around them: the first number is
  // the war's countdown, the second the galaxy's.
  rig.deliver(plainReply(1351, MapTail().i32(3600).i32(120)));
  EXPECT_EQ(rig.slg().PushBegintime, 3600);
  EXPECT_EQ(galaxy, 120);

  rig.deliver(plainReply(1163, MapTail().flag(true).i32(1).i32(2).i32(3)));  // no corps: logged
  CorpsManager::myCorp = std::make_shared<Corps>();
  // After a false flag comes a text instead of the three numbers, and the stock must stay
  // untouched.
  rig.deliver(plainReply(1163, MapTail().flag(false).text("Corps_Sign_Fail")));
  EXPECT_EQ(CorpsManager::myCorp->stockMetal, 0);
  // The order on the wire is crystal, metal, coin; three different values expose a swap.
  rig.deliver(plainReply(1163, MapTail().flag(true).i32(1).i32(2).i32(3)));
  EXPECT_EQ(CorpsManager::myCorp->stockCrystal, 1);
  EXPECT_EQ(CorpsManager::myCorp->stockMetal, 2);
  EXPECT_EQ(CorpsManager::myCorp->StockCoin, 3);
}

}  // namespace
}  // namespace map_tests

namespace map_tests {
namespace {

// Unlike the cells, marches are replaced even when the same war is entered again, so the old
// record must leave the tick as the new one joins. Were it left subscribed, the count would be 2
// and the old march would go on advancing for whoever still holds it.
TEST(SlgManager, EnteringAgainReplacesTheMarchesAndOnlyTheNewOnesTick) {
  testing_support::Harness h;
  MapRig rig;
  // Made before the reply is delivered, so that the marches built from it find a listener to
  // register with.
  auto& listener = h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  auto m = entry("w1");
  auto* f = m.add_slg_formation();
  f->set_uid(11);
  f->mutable_march()->set_end_x(4);
  f->mutable_march()->set_total_time(30);
  const auto tail = MapTail().fleet(11).bytes();
  rig.deliver(mapReply(4001, m, tail));
  const std::shared_ptr<FleetMarch> first = rig.slg().GetAtkFleetMarch(11);
  ASSERT_TRUE(first);
  EXPECT_EQ(listener.FleetDataUpdate.liveCount(), 1u) << "a marching fleet ticks";
  rig.deliver(mapReply(4001, m, tail));
  EXPECT_NE(rig.slg().GetAtkFleetMarch(11), first);
  EXPECT_EQ(listener.FleetDataUpdate.liveCount(), 1u);
  h.fixedSteps(5);
  EXPECT_FLOAT_EQ(first->pastTime(), 0.0f) << "the replaced record held elsewhere stays still";
  EXPECT_GT(rig.slg().GetAtkFleetMarch(11)->pastTime(), 0.0f);
}

}  // namespace
}  // namespace map_tests
