/*
 * Feeds raw reply bodies to the handlers that CommonManager registers and checks what they do to
 * the shared player, the manager, the events and the screens. The fixture sets up the managers and
 * a player with three mails; reply() then finds the handler for a message id through
 * GeneralManager and runs it on the body. Listeners count the events, and stubs for features and
 * screens record the calls. Some replies set absolute values while others add to what is held, and
 * several cases check that a refused body applies nothing.
 */
#include "player/CommonManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/boot/GameComponent.h"
#include "net/ProtoBody.h"
#include "proto/sendResource.pb.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/ReplyCases.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using player_tests::PlayerRig;
using testing_support::Bytes;
using player_tests::row;

// A protobuf body as the reply carries it: its size, then the message.
Bytes sized(const google::protobuf::MessageLite& message) {
  ByteBuffer b;
  Corvane::Net::ProtoBody::write(b, message);
  return Bytes().append(b.byteArry());
}

// Starts each test with registered handlers and a player that holds mails 1, 2 and 3. The player
// is the shared Player::player, so the handlers and the checks look at the same object.
class CommonManagerTest : public ::testing::Test {
 protected:
  CommonManagerTest() {
    EXPECT_TRUE(InstallCommonManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    manager = &GeneralManager::GetManager<CommonManager>();
    Player& p = rig.makePlayer();
    for (std::int32_t uid : {1, 2, 3}) {
      Bytes b;
      // Mail 1 alone has both flags set, mail 2 has neither, and mail 3 is the only one of type 3.
      // The delete and award cases depend on this mix: 1 may be deleted, 2 can still be received,
      // and 3 does not match a reply for type 1.
      testing_support::writeMail(b, uid, uid == 3 ? 3 : 1, uid != 2, uid == 1);
      ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
      p.incrMail(Mail::bytesRead(buf));
    }
  }

  // The id is written in front of the body and read off again, so the handler starts at position 2
  // of a whole message, with its body next.
  void reply(std::int16_t id, const Bytes& body) {
    Bytes whole;
    whole.i16(id).append(body.data());
    ByteBuffer b(std::vector<std::uint8_t>(whole.data()));
    b.readShort();
    GeneralManager::FindHandler(id)(id, b);
  }

  // Gives 0 for an event that was not sent, but also for one that was never passed to listen(), so
  // a check for 0 proves something only after listen().
  int heard(EGameEvent event) const {
    auto it = events.find(event);
    return it == events.end() ? 0 : it->second;
  }

  // Args are the payload types of the event. The values are ignored; only the number of calls is
  // kept.
  template <class... Args>
  void listen(EGameEvent e) {
    subs.emplace_back(Messenger::AddListener(e, Listener<Args...>(this, "ev", [this, e](const Args&...) { ++events[e]; })));
  }

  PlayerRig rig;
  CommonManager* manager = nullptr;
  std::map<EGameEvent, int> events;
  // Declared after events and so destroyed before it, as the listeners behind these subscriptions
  // write to that map.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(CommonManagerTest, RegistersEveryReplyOfItsTable) {
  for (std::int16_t id : CommonManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

TEST_F(CommonManagerTest, ReplyCases) {
  listen<>(EGameEvent::E_REFRESH_PLAYER_RESOURCE);
  listen<>(EGameEvent::E_SCV_CLOSE);
  listen<>(EGameEvent::E_PLAYER_UPGRADE);
  listen<std::int32_t>(EGameEvent::E_MailAdd);
  listen<std::int32_t>(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP);
  listen<>(EGameEvent::E_QLM_VOMIT_RSP);
  Player& p = *Player::player;
  testing_support::PlayerViewStub playerScreens;
  std::vector<std::string> shown;
  playerScreens.popWarning = [&](const std::string& text) { shown.push_back("warning " + text); };
  playerScreens.popSuccess = [&](const std::string& text) { shown.push_back("toast " + text); };
  playerScreens.queueLevelUpPop = [&] { shown.push_back("level-up"); };
  playerScreens.createEvaluationPage = [&](std::int16_t sid, const std::string& question, const std::string& url) {
    shown.push_back("rating " + std::to_string(sid) + " " + question + " " + url);
  };
  // Compares the whole list and then empties it, so an extra screen call makes a check fail and
  // the next case starts afresh.
  const auto shownOnce = [&](const std::string& what) {
    EXPECT_EQ(shown, std::vector<std::string>{what});
    shown.clear();
  };
  // The cases run in order on one player and one set of counters, so each check includes what
  // earlier cases left. The added mail makes four, the first delete leaves three, and the second
  // delete finds nothing, so its event count stays at 1. A new case in the middle can shift the
  // numbers of those after it.
  const std::vector<testing_support::ReplyCase> cases = {
      {"zero award mask changes nothing", 1233, [](Bytes& b) { b.i32(0); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_REFRESH_PLAYER_RESOURCE), 0); }},
      {"award sets absolute values", 1233, [](Bytes& b) { b.i32(Award::A_COIN | Award::A_RANKSCORE).i32(40).i16(-2).i16(5); },
       [&] {
         // The values replace what the player had and are not added. A_RANKSCORE alone brings two
         // shorts, the score and then the honor id, here -2 and 5. One refresh event covers the
         // whole award.
         EXPECT_EQ(p.Coin(), 40);
         EXPECT_EQ(p.Score(), -2);
         EXPECT_EQ(p.HonorSid(), 5);
         EXPECT_EQ(heard(EGameEvent::E_REFRESH_PLAYER_RESOURCE), 1);
       }},
      {"level-up with no pages still announces", 1234, [](Bytes& b) { b.i8(0); },
       [&] {
         EXPECT_EQ(heard(EGameEvent::E_SCV_CLOSE), 1);
         EXPECT_EQ(heard(EGameEvent::E_PLAYER_UPGRADE), 1);
         shownOnce("level-up");
       }},
      {"same page queued once", 1234, [](Bytes& b) { b.i8(2).i16(3).i32(1).i32(2).i32(3).i16(3).i32(1).i32(2).i32(3); },
       [&] {
         // Both entries carry the same numbers, so the second is dropped, and the pop-up is asked
         // for once and not per entry.
         EXPECT_EQ(manager->upgradeInfoList.size(), 1u);
         shownOnce("level-up");
       }},
      {"mail added", 1010, [](Bytes& b) { testing_support::writeMail(b, 9, 1); },
       [&] {
         EXPECT_EQ(p.Mails().size(), 4u);
         EXPECT_EQ(heard(EGameEvent::E_MailAdd), 1);
       }},
      {"delete of read and received mails", 6021, [](Bytes& b) { b.i32(1); },
       [&] {
         EXPECT_EQ(p.Mails().size(), 3u);  // mail 1 only
         EXPECT_EQ(heard(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP), 1);
       }},
      {"delete with nothing to remove is silent", 6021, [](Bytes& b) { b.i32(1); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP), 1); }},
      {"protection time restarts", 1306, [](Bytes& b) { b.i32(60); },
       [&] { EXPECT_NE(p.safeTimeEvent(), nullptr); }},
      {"share switch", 1344, [](Bytes& b) { b.b(false); }, [&] { EXPECT_FALSE(manager->canshare); }},
      {"rating toast either way", 1349, [](Bytes& b) { b.b(false).text("no"); },
       [&] {
         // The flag only chooses between the warning and the success toast; the event goes out for
         // a refusal as well.
         EXPECT_EQ(heard(EGameEvent::E_QLM_VOMIT_RSP), 1);
         shownOnce("warning no");
       }},
      {"rating thanks", 1349, [](Bytes& b) { b.b(true).text("thanks"); }, [&] { shownOnce("toast thanks"); }},
      {"rating page", 1347, [](Bytes& b) { b.i16(4).text("like it?").text("http://r"); },
       [&] { shownOnce("rating 4 like it? http://r"); }},
      {"test flight: false sets the flag", 2072, [](Bytes& b) { b.b(false); },
       [] { EXPECT_TRUE(GameComponent::isTestFly); }},
      {"test flight: true clears it", 2072, [](Bytes& b) { b.b(true); }, [] { EXPECT_FALSE(GameComponent::isTestFly); }},
      {"coin mail award", 1063, [](Bytes& b) { b.b(true).i32(12); }, [&] { EXPECT_EQ(p.Coin(), 12); }},
      {"mail list replaced by an empty one", 1063, [](Bytes& b) { b.b(false).i8(0); },
       [&] { EXPECT_TRUE(p.Mails().empty()); }},
  };
  testing_support::runReplyCases(cases, [&](std::int16_t id, const Bytes& body) { reply(id, body); });
}

TEST_F(CommonManagerTest, AnAnnouncementOfUnknownTypeIsNotQueued) {
  listen<>(EGameEvent::E_GetAnnounce_RSP);
  // Empties the list first, so the checks below see only what these two replies add.
  manager->announceList.clear();
  manager->hasAnnounce = false;
  // The body ends right after the unknown type. The handler has to stop there without an entry, an
  // event or an exception.
  reply(1254, Bytes().i8(0));
  EXPECT_TRUE(manager->announceList.empty());
  EXPECT_EQ(heard(EGameEvent::E_GetAnnounce_RSP), 0);
  reply(1254, Bytes().i8(1).i32(5).text("maintenance"));
  ASSERT_EQ(manager->announceList.size(), 1u);
  EXPECT_EQ(manager->announceList.front()->m_type, AnnounceType::StaticAnnounce);
  EXPECT_EQ(manager->announceList.front()->m_annoceText, "maintenance");
  EXPECT_EQ(heard(EGameEvent::E_GetAnnounce_RSP), 1);
}

TEST_F(CommonManagerTest, ReceivedMailAwardsReportOnlyMatchedUids) {
  std::vector<std::int32_t> got;
  auto h = Messenger::AddListener(EGameEvent::E_ONE_BTN_RECEIVE_MAILAWARD_RSP,
                                  Listener<std::int32_t, std::vector<std::int32_t>>(
                                      this, "r", [&](const std::int32_t&, const std::vector<std::int32_t>& u) { got = u; }));
  Bytes b;
  // Mail type 1, a count of 3, then the uids. No mail 7 is held, so it is left out of the report
  // without failing the reply.
  b.i32(1).i32(3).i32(7).i32(2).i32(1);
  reply(6020, b);
  // The listener writes to a local variable, so it has to be removed before the test returns.
  Messenger::RemoveListener(h);
  EXPECT_EQ(got, (std::vector<std::int32_t>{1, 2}));  // the held list's order
}

TEST_F(CommonManagerTest, ReceivedMailAwardsMarkEachNamedMailOnce) {
  std::vector<std::int32_t> got;
  auto h = Messenger::AddListener(EGameEvent::E_ONE_BTN_RECEIVE_MAILAWARD_RSP,
                                  Listener<std::int32_t, std::vector<std::int32_t>>(
                                      this, "once", [&](const std::int32_t&, const std::vector<std::int32_t>& u) { got = u; }));
  // A uid named twice is reported once: {2, 2, 1} gives {1, 2}. Mail 3 is held but has another
  // type, so naming it gives an empty report. The distance between the largest and the smallest
  // uid does not fit in 32 bits, so the matching must not depend on the span of the uids.
  const struct {
    std::vector<std::int32_t> named;
    std::vector<std::int32_t> received;
  } cases[] = {{{2, 2, 1}, {1, 2}}, {{1, 1, 1}, {1}}, {{3}, {}}, {{}, {}},
               // uids far apart, and the widest range a reply can name
               {{2, 1000000, 2, 1}, {1, 2}},
               {{std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::min()}, {1}}};
  for (const auto& c : cases) {
    Bytes b;
    b.i32(1).i32(static_cast<std::int32_t>(c.named.size()));
    for (std::int32_t uid : c.named) b.i32(uid);
    // No reply reports -1, so a handler that sent no event would fail even in the cases that
    // expect an empty list.
    got = {-1};
    reply(6020, b);
    EXPECT_EQ(got, c.received) << ::testing::PrintToString(c.named);
  }
  Messenger::RemoveListener(h);
  // Index 1 is mail 2, the one mail whose flag these replies had to change, as mail 1 counted as
  // received from the start.
  EXPECT_TRUE(Player::player->Mails()[1]->isReceive);
  EXPECT_FALSE(Player::player->Mails()[2]->isReceive);  // uid 3 is another type's mail
}

TEST_F(CommonManagerTest, ListCountsBeyondTheBytesLeftFailTheMessage) {
  auto report = std::make_shared<BattleReport>();
  report->uid = 5;
  report->shareCD = 9;
  Player::player->Reports({report});
  int heardReceive = 0;
  auto h = Messenger::AddListener(EGameEvent::E_ONE_BTN_RECEIVE_MAILAWARD_RSP,
                                  Listener<std::int32_t, std::vector<std::int32_t>>(
                                      this, "n", [&](const std::int32_t&, const std::vector<std::int32_t>&) { ++heardReceive; }));
  // The counts claim a million uids with one present, a negative number, two entries with one
  // present, and 2147483647 entries with none. They have to be checked against the bytes left
  // before anything is applied: in the third body the first entry is complete and names the held
  // report 5, yet its 9 must stay.
  const struct {
    std::int16_t id;
    Bytes body;
  } cases[] = {{6020, Bytes().i32(1).i32(1000000).i32(2)},
               {6020, Bytes().i32(1).i32(-1)},
               {1256, Bytes().i32(2).i64(5).i32(1)},
               {1256, Bytes().i32(0x7fffffff)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_THROW(reply(c.id, c.body), Corvane::Net::BufferFormatError);
  }
  Messenger::RemoveListener(h);
  EXPECT_EQ(heardReceive, 0);
  EXPECT_EQ(report->shareCD, 9);  // nothing applied from a refused list
  // The same report with a count that matches its bytes, which shows that the refusals above came
  // from the count and not from the uid.
  reply(1256, Bytes().i32(1).i64(5).i32(3));
  EXPECT_EQ(report->shareCD, 3);
}

TEST_F(CommonManagerTest, UnInitializeKeepsTheProcessValues) {
  // The share flag is reset, while the cost outlives UnInitialize, so a value found there later
  // may stem from before it.
  manager->canShareWeChat = true;
  manager->BuyRankCountCost = 5;
  manager->UnInitialize();
  EXPECT_FALSE(manager->canShareWeChat);
  EXPECT_EQ(manager->BuyRankCountCost, 5);
}

TEST_F(CommonManagerTest, HourglassCountsPutFilledEntriesFirstBySortId) {
  for (std::int16_t sid : {11, 12, 13, 14}) {
    auto h = std::make_shared<TimeHourglass>();
    h->sid = sid;
    // The sort ids run against the row ids, 9, 8, 7 and 6 for rows 11 to 14, so an order by row id
    // cannot pass for the right one.
    h->sortid = static_cast<std::int8_t>(20 - sid);
    rig.tables->timeHourglassSample.Add(h);
  }
  Bytes b;
  b.i16(3).i16(11).i16(2).i16(13).i16(5).i16(99).i16(1);  // row 99 is not held
  reply(1345, b);
  std::vector<std::int16_t> order;
  for (const auto& h : Player::player->TimeHourglassList()) order.push_back(h->sid);
  // Rows 13 and 11 have counts and come first, by sort id 7 before 9. The empty rows 14 and 12
  // follow, 6 before 8, although 14 has the smallest sort id of all.
  EXPECT_EQ(order, (std::vector<std::int16_t>{13, 11, 14, 12}));
}

TEST_F(CommonManagerTest, GainsWithAFloatThatIsNoNumberAreRefusedWhole) {
  rig.tables->guardSatelliteSample.Add(row<GuardSatellite>(42));
  rig.tables->blueMapsSample.Add(row<Blueprint>(43));
  int satellites = 0;
  int blueprints = 0;
  testing_support::PlayerFeaturesStub features;
  features.gainGuardSatellite = [&](const auto&, const Proto::GuardSatellite&) { ++satellites; };
  features.gainBlueprint = [&](const auto&, const Proto::Blueprint&) { ++blueprints; };
  Player& p = *Player::player;
  p.Coin(10);
  struct Case {
    const char* name;
    std::function<void(Proto::sendAdd&)> spoil;
    const char* field;
  };
  // NaN and infinity are both refused, at the top level of an entry and inside a nested list. The
  // field texts are paths with indexes, so the log points at the exact value.
  const Case cases[] = {
      {"satellite position NaN", [](Proto::sendAdd& g) { g.mutable_incrgs(0)->set_y(std::numeric_limits<float>::quiet_NaN()); },
       "incrGs[0].y"},
      {"blueprint value infinite",
       [](Proto::sendAdd& g) { g.mutable_incrblueprint(0)->add_attributevaluemap()->set_value(-INFINITY); },
       "incrBlueprint[0].attributeValueMap[0].value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Proto::sendAdd gains;
    // This gain is valid and would make 15 coins on its own. The coins staying at 10 shows that
    // one bad float further on holds back the whole record.
    gains.mutable_addbaseresource()->set_addcoin(5);
    gains.add_incrgs()->set_sid(42);
    gains.add_incrblueprint()->set_sid(43);
    // Runs last because the lambdas change element 0 of a list, which has to exist by then.
    c.spoil(gains);
    testing_support::LogCapture log;
    reply(1313, sized(gains));
    EXPECT_TRUE(log.contains(c.field)) << c.field;
    EXPECT_EQ(p.Coin(), 10);  // nothing of the record applied
    EXPECT_EQ(satellites, 0);
    EXPECT_EQ(blueprints, 0);
  }
}

TEST_F(CommonManagerTest, GainsAreAddedAsDeltasKindByKind) {
  // Rows 11 and 12 start with a count of 1, so a gain of 2 on row 11 has to give 3, while row 12
  // keeps its 1.
  for (std::int16_t sid : {11, 12}) {
    auto h = row<TimeHourglass>(sid);
    h->count = 1;
    rig.tables->timeHourglassSample.Add(h);
  }
  Player& p = *Player::player;
  p.TimeHourglassList();  // built from the table before row 13 exists
  auto late = row<TimeHourglass>(13);
  rig.tables->timeHourglassSample.Add(late);
  rig.tables->fortSample.Add(row<Fort>(41));
  rig.tables->guardSatelliteSample.Add(row<GuardSatellite>(42));
  rig.tables->blueMapsSample.Add(row<Blueprint>(43));
  // This stack is compared by pointer further down: a gain has to raise the number in the held
  // object and not put a new one in its place.
  auto held = row<Props>(901);
  held->number(2);
  p.PropDic(std::make_shared<Player::PropMap>(Player::PropMap{{901, held}}));
  // One short of the largest value, so a plain addition of the 5 coins would overflow.
  p.Coin(std::numeric_limits<std::int32_t>::max() - 1);
  p.Metal(30);
  p.darkMatter = 7;
  listen<std::int32_t>(EGameEvent::E_coinChange);

  std::vector<std::int32_t> forts, satellites, ships, blueprints;
  testing_support::PlayerFeaturesStub features;
  // The handler passes on a copy made from the table row along with the record, which brings the
  // uid; both must name the same row.
  features.gainFort = [&](const std::shared_ptr<Fort>& copy, const Proto::Fort& r) {
    EXPECT_EQ(copy->sid, r.sid());
    forts.push_back(r.uid());
  };
  features.gainGuardSatellite = [&](const auto&, const Proto::GuardSatellite& r) { satellites.push_back(r.uid()); };
  features.gainShip = [&](const std::shared_ptr<Ship>& copy, const Proto::Ship& r) {
    EXPECT_EQ(copy->type, 9);  // from the row
    ships.push_back(r.count());
  };
  features.gainBlueprint = [&](const auto&, const Proto::Blueprint& r) { blueprints.push_back(r.uid()); };
  int proofreads = 0;
  features.proofreadingResources = [&] { ++proofreads; };

  Proto::sendAdd gains;
  auto* base = gains.mutable_addbaseresource();
  base->set_addcoin(5);
  base->set_addmetal(-10);
  base->set_addcrystal(4);
  base->set_addtechnologyintegral(3);
  base->set_slg_crystal(6);
  // Row 999 does not exist. It costs a warning and no more, so the callback sees only uid 42,
  // which belongs to row 41.
  for (std::int32_t sid : {41, 999}) {
    auto* fort = gains.add_incrfort();
    fort->set_sid(sid);
    fort->set_uid(sid + 1);
  }
  gains.add_incrgs()->set_sid(42);
  gains.add_incrship()->set_sid(401);
  gains.mutable_incrship(0)->set_count(3);
  // The lists hold different message types that share a sid and a count, hence the generic
  // parameter.
  auto addStack = [](auto* list, std::int32_t sid, std::int32_t count) {
    auto* r = list->Add();
    r->set_sid(sid);
    r->set_count(count);
  };
  addStack(gains.mutable_incrprops(), 901, 3);      // held: added to its number
  addStack(gains.mutable_incrprops(), 902, 4);      // new stack
  // Too large for a 16-bit row id: cut down it would become 4464 and could name some other row, so
  // it has to be looked at in full width.
  addStack(gains.mutable_incrprops(), 70000, 1);    // no such row id
  // The same row id as the new prop stack above. Gear has a dictionary of its own, so the 4 and
  // the 2 must not be added together.
  addStack(gains.mutable_incrgear(), 902, 2);
  addStack(gains.mutable_time_hourglass(), 11, 2);  // held
  addStack(gains.mutable_time_hourglass(), 13, 5);  // in the table, not yet held
  addStack(gains.mutable_time_hourglass(), 14, 1);  // in neither
  // Two pieces of the same row. Equipment is kept by uid, so both stay, and the second does not
  // replace the first.
  for (std::int32_t uid : {77, 78}) {
    auto* e = gains.add_increquipment();
    e->set_sid(951);
    e->set_uid(uid);
  }
  gains.add_incrblueprint()->set_sid(43);
  gains.mutable_incrblueprint(0)->set_uid(500);

  testing_support::LogCapture log;
  reply(1313, sized(gains));

  EXPECT_EQ(p.Coin(), std::numeric_limits<std::int32_t>::max());  // stops at the top, no wrap
  EXPECT_EQ(heard(EGameEvent::E_coinChange), 1);
  // 30 - 10: a gain may be negative and then takes away.
  EXPECT_EQ(p.Metal(), 20);
  EXPECT_EQ(p.Crystal(), 4);
  // The technology integral ends up in darkMatter, 7 + 3 = 10, and slg_crystal in MatchCrystal.
  EXPECT_EQ(p.darkMatter, 10);
  EXPECT_EQ(p.MatchCrystal(), 6);
  EXPECT_EQ(forts, std::vector<std::int32_t>{42});
  // The record sets no uid for the satellite, so the protobuf default of 0 is handed on.
  EXPECT_EQ(satellites, std::vector<std::int32_t>{0});
  EXPECT_EQ(ships, std::vector<std::int32_t>{3});
  EXPECT_EQ(blueprints, std::vector<std::int32_t>{500});
  EXPECT_EQ(p.PropDic()->at(901), held);
  EXPECT_EQ(held->number(), 5);
  EXPECT_EQ(p.PropDic()->at(902)->number(), 4);
  // Only 901 and 902: the refused id leaves no empty entry behind.
  EXPECT_EQ(p.PropDic()->size(), 2u);
  ASSERT_TRUE(p.GearDic());
  EXPECT_EQ(p.GearDic()->at(902)->number(), 2);
  ASSERT_TRUE(p.EquipDic());
  EXPECT_EQ(p.EquipDic()->size(), 2u);
  EXPECT_EQ(p.GetEquipment(78)->sid, 951);
  std::vector<std::pair<std::int16_t, std::int32_t>> hourglasses;
  for (const auto& h : p.TimeHourglassList()) hourglasses.emplace_back(h->sid, h->count);
  // Row 11 has 1 + 2, row 12 is untouched, and row 13 was appended with its 5. Row 14, which is in
  // neither the list nor the table, is only logged.
  EXPECT_EQ(hourglasses, (std::vector<std::pair<std::int16_t, std::int32_t>>{{11, 3}, {12, 1}, {13, 5}}));
  EXPECT_EQ(late->count, 0);  // the appended hourglass is a copy of the row
  EXPECT_EQ(proofreads, 1);   // metal and crystal both over their (zero) caps: one request
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no turret row 999"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no props row 70000"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no hourglass row 14"), 1);
}

TEST_F(CommonManagerTest, BlueprintRevealOnlyOnTheRevealPanels) {
  rig.tables->blueMapsSample.Add(row<Blueprint>(43));
  testing_support::PlayerFeaturesStub features;
  testing_support::PlayerViewStub playerScreens;
  int added = 0;
  features.gainBlueprint = [&](const auto&, const auto&) { ++added; };
  std::vector<std::size_t> reveals;
  playerScreens.playBlueprintReveal = [&](const std::vector<std::shared_ptr<Blueprint>>& list,
                                     const std::shared_ptr<Blueprint>& old) {
    EXPECT_FALSE(old);
    reveals.push_back(list.size());
  };
  Corvane::UI::UiTag panel = Corvane::UI::UiTag::MainScreen;
  // The lambda reads the variable by reference, so assigning to panel between two replies is
  // enough to change the open screen.
  playerScreens.currentPanel = [&] { return panel; };
  Proto::sendAdd gains;
  gains.add_incrblueprint()->set_sid(43);
  gains.add_incrblueprint()->set_sid(43);
  reply(1313, sized(gains));
  // On the main screen both blueprints are gained, but no reveal is played. In the store the two
  // share one reveal with a list of 2.
  EXPECT_TRUE(reveals.empty());
  EXPECT_EQ(added, 2);
  panel = Corvane::UI::UiTag::Store;
  reply(1313, sized(gains));
  EXPECT_EQ(reveals, std::vector<std::size_t>{2});
  reply(1313, sized(Proto::sendAdd{}));  // no blueprints: nothing to reveal
  EXPECT_EQ(reveals.size(), 1u);
}

TEST_F(CommonManagerTest, AwardPanelShowsLocalisedIconsInOrder) {
  // A marked text is its key in angle brackets, so a localised string can be told from a raw key
  // that was passed straight through.
  testing_support::ScopedTexts texts(testing_support::markedTexts({"Congratulations_On_Getting", "Gold"}));
  testing_support::PlayerViewStub playerScreens;
  std::string title;
  std::vector<Proto::Icon> shown;
  playerScreens.showGetAward = [&](const std::string& t, const std::vector<Proto::Icon>& icons) {
    title = t;
    shown = icons;
  };
  Proto::LOGIC_CLIENT_POP_ICON pop;
  auto* first = pop.add_icon();
  first->set_path("Icon_Gold");
  first->set_name("Gold");
  first->set_counttip("x5");
  first->set_count(5);
  first->set_quality(3);
  first->set_tip("tip");
  pop.add_icon()->set_path("Icon_Blank");  // no name: stays empty
  reply(1530, sized(pop));
  EXPECT_EQ(title, "<Congratulations_On_Getting>");
  ASSERT_EQ(shown.size(), 2u);
  // Copies the sent icon and changes only its name, so comparing the serialized bytes shows that
  // path, tip, count and quality arrive unchanged.
  Proto::Icon expected = *first;
  expected.set_name("<Gold>");
  EXPECT_EQ(shown[0].SerializeAsString(), expected.SerializeAsString());
  EXPECT_EQ(shown[1].path(), "Icon_Blank");
  EXPECT_EQ(shown[1].name(), "");
}

TEST_F(CommonManagerTest, MalformedGainsAndAwardBodiesAreLoggedFailures) {
  testing_support::PlayerViewStub playerScreens;
  int shows = 0;
  playerScreens.showGetAward = [&](const auto&, const auto&) { ++shows; };
  // Four ways to be malformed: no size at all, a size of 9 with one byte behind it, a negative
  // size, and a size that fits around content that does not parse.
  const Bytes empty;
  const Bytes pastEnd = Bytes().i32(9).u8(0x08);
  const Bytes negative = Bytes().i32(-1);
  const Bytes garbage = Bytes().i32(2).u8(0x0A).u8(0x05);  // a record longer than the message
  for (std::int16_t id : {1313, 1530}) {
    for (const Bytes* body : {&empty, &pastEnd, &negative, &garbage}) {
      SCOPED_TRACE(::testing::Message() << id << " body of " << body->data().size() << " bytes");
      // A new capture for each body, so the single error counted below belongs to this reply
      // alone.
      testing_support::LogCapture log;
      // Unlike the list replies with a bad count, which throw to the caller, these two handlers
      // keep the failure inside and log it once with the reply id.
      EXPECT_NO_THROW(reply(id, *body));
      EXPECT_EQ(log.count(plat::LogLevel::Error, "reply " + std::to_string(id)), 1);
    }
  }
  EXPECT_EQ(shows, 0);
  // Without a player the gains have nowhere to go. Even an empty, well-formed record then has to
  // be logged and dropped, not applied through a null pointer.
  Player::player.reset();
  testing_support::LogCapture log;
  EXPECT_NO_THROW(reply(1313, sized(Proto::sendAdd{})));
  EXPECT_TRUE(log.contains("gains before the first snapshot"));
}

}  // namespace
