/*
 * Feeds MainViewManager raw reply bodies and checks where the values land: the player, static
 * fields of other classes, and broadcasts. Bodies are written field by field in the order the
 * handlers read them, so a change to a handler's reads needs the same change here. The later tests
 * drive the pop-up queue, with hooks standing in for the real screen, and record the kinds it asks
 * to show. Player is set up by the fixture, while statics such as Slg::instance() are shared
 * between tests.
 */
#include "hub/main/MainViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/workers/SCVManager.h"
#include "battle/session/BattleManager.h"
#include "commerce/store/MonthCardData.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "hub/main/MainScreen_Model.h"
#include "login/role/Login_View.h"
#include "login/settings/GameSetting_Model.h"
#include "net/ProtoBody.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "proto/sendServerInfo.pb.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_Model.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "platform/ui/Markup.h"
#include "tests/hub/HubRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using hub_testing::HubRig;
using testing_support::Bytes;

// Writes the message through the game's own ProtoBody::write, so the body has the framing the
// handler expects without that format being repeated here.
Bytes sized(const google::protobuf::MessageLite& message) {
  Corvane::Net::ByteBuffer b;
  Corvane::Net::ProtoBody::write(b, message);
  return Bytes().append(b.byteArry());
}

// One colonize-station record as the default section reader takes it.
void station(Bytes& b, std::int32_t uid, std::int8_t state) {
  // Records follow one another with no length of their own, so a field missing or of the wrong
  // width would shift every entry after it. uid and state are the parts the tests vary; the rest
  // is filler of the right type.
  b.i32(uid).text("S").i16(0).i8(state).i32(7).b(false).i8(0).i8(0).i16(0).i16(0).u8(0).i32(0).i32(0);
}

// The hooks capture the fixture and read its flags at call time, so a test changes the manager's
// surroundings by assigning current, ready or guide. The show hook records kinds without opening
// anything. storedLevel stays at -1 until storeLevel is called, which lets a test tell "not
// stored" from a real level.
class MainViewManagerTest : public ::testing::Test {
 protected:
  MainViewManagerTest() {
    rig.makePlayer();
    manager = &rig.views();
    manager->hooks.mainScreenCurrent = [this] { return current; };
    manager->hooks.panelManagerExists = [] { return true; };
    manager->hooks.mainScreenReady = [this] { return ready; };
    manager->hooks.newPlayerGuide = [this] { return guide; };
    manager->hooks.show = [this](std::int32_t kind) { shown.push_back(kind); };
    playerServices().storeLevel = [this](std::int32_t level) { storedLevel = level; };
  }

  // Counts how often event e is broadcast. Args are the event's parameter types; the values
  // themselves are ignored.
  template <class... Args>
  void listen(EGameEvent e) {
    subs.emplace_back(Messenger::AddListener(e, Listener<Args...>(this, "ev", [this, e](const Args&...) { ++events[e]; })));
  }
  // Looks the event up without inserting it, so one that was never heard reads as 0.
  int heard(EGameEvent e) const {
    auto it = events.find(e);
    return it == events.end() ? 0 : it->second;
  }

  HubRig rig;
  MainViewManager* manager = nullptr;
  bool current = true, ready = true, guide = false;
  std::vector<std::int32_t> shown;
  std::int32_t storedLevel = -1;
  std::map<EGameEvent, int> events;
  // Declared last, so it is destroyed first: the subscriptions go before the events map their
  // listeners write to.
  std::vector<Messenger::Subscription> subs;
};

// The ids are compared as a list, so order counts as well as content, and each must also have a
// handler in GeneralManager. Adding a reply means extending this list at the same place.
TEST_F(MainViewManagerTest, RegistersTheFourteenRepliesInOrder) {
  const std::vector<std::int16_t> expected = {1323, 1152, 1055, 2054, 1049, 1061, 1193, 1217, 1280, 1281, 2069, 1294, 1305, 4516};
  EXPECT_EQ(MainViewManager::HandledReplies(), expected);
  for (std::int16_t id : expected) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

// The rows share one player and one set of event counters, and the expected counts run on from row
// to row. The row where no compensation is offered still expects 1, for example, because the row
// before it raised that event once. Moving or inserting rows can therefore change what later ones
// must expect.
TEST_F(MainViewManagerTest, ReplyTable) {
  listen<std::int32_t, std::string>(EGameEvent::E_REFRSH_CONFIG);
  listen<std::string>(EGameEvent::E_SYSTEM_NOTICE);
  listen<>(EGameEvent::E_OnMonthCardChange);
  listen<std::int32_t>(EGameEvent::E_levelChange);
  listen<bool>(EGameEvent::E_STORE_BUFF_RSP);
  listen<>(EGameEvent::E_Refresh_Pvp_Time);
  listen<>(EGameEvent::E_NEW_RANLSEASON_INFO);
  listen<std::int32_t, std::int32_t>(EGameEvent::E_ResourceCompensation);
  listen<bool>(EGameEvent::E_ResourceCompensation_RSP);
  listen<std::int32_t>(EGameEvent::E_Slg_Battle_Server_End);
  Player& p = *Player::player;
  // The numbers all differ, so a setting that lands in the wrong destination cannot pass by
  // chance.
  Proto::serverInfo info;
  info.set_globle_chat_coin(5);
  info.set_forumurl("https://forum");
  info.set_create_corps_cost(300);
  info.set_buy_corps_master_cost(40);
  info.set_corpswarmatchcondition("war");
  info.set_gift_code_exchange_function_open(true);
  info.set_group_info("group");
  info.set_show_qr_code(true);
  info.set_player_enter_slg_level(12);
  info.set_modify_role_name_cost(66);
  info.set_camp_war_need_level(20);
  info.set_platformqqgroup("123 , key");
  info.set_slg_atk_prepare_time(30);
  const std::vector<testing_support::ReplyCase> cases = {
      {"server settings reach their destinations", 1323, [&](Bytes& b) { b.append(sized(info).data()); },
       [&] {
         EXPECT_EQ(Corps_Model::creatUb, 300);
         EXPECT_EQ(Corps_Model::buyMaster, 40);
         EXPECT_EQ(Slg::instance().Notice, "war");
         EXPECT_TRUE(GameSetting_Model::showGift);
         EXPECT_EQ(GameSetting_Model::channelInfo, "group");
         EXPECT_EQ(BattleManager::slgLimitLevel, 12);
         EXPECT_EQ(Login_Model::ub, 66);
         EXPECT_EQ(GalaxyBattleManager::galaxyLimitLevel, 20);
         EXPECT_EQ(BattleManager::slgBattlePrepareTime, 30);
         EXPECT_EQ(MainScreen_Model::ChatCostProperty.get(), 5);
         EXPECT_EQ(heard(EGameEvent::E_REFRSH_CONFIG), 1);
       }},
      {"an empty notice does nothing", 1152, [](Bytes& b) { b.text(""); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_SYSTEM_NOTICE), 0); }},
      {"month card record replaces the last", 2054,
       [](Bytes& b) { b.i32(10).i32(2).i8(1).i16(901).i32(3).i32(0).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9); },
       [&] {
         // The i8 after the first two numbers counts the entries. Here one entry follows: key 901,
         // amount 3 and a further number, 0. The last i32, 9, arriving in blueprintDisplaceCoin
         // shows that the reads stayed in step to the end.
         ASSERT_TRUE(p.monthCardData);
         EXPECT_TRUE(p.hasGetMonthCard);
         EXPECT_EQ(p.monthCardData->uCoin, 10);
         EXPECT_EQ(p.monthCardData->propsDic.at(901), 3);
         EXPECT_EQ(p.monthCardData->blueprintDisplaceCoin, 9);
         EXPECT_EQ(heard(EGameEvent::E_OnMonthCardChange), 1);
       }},
      {"a level above the maximum is neither stored nor announced", 1049, [](Bytes& b) { b.i16(3).i16(2).i32(77); },
       [&] {
         // The body holds level, maximum and experience. Level 3 over a maximum of 2 is still
         // written to the player; what is held back is storing and announcing it.
         EXPECT_EQ(p.LevelSid(), 3);
         EXPECT_EQ(p.MaxLevel(), 2);
         EXPECT_EQ(p.Exp(), 77);
         EXPECT_EQ(storedLevel, -1);
         EXPECT_EQ(heard(EGameEvent::E_levelChange), 0);
       }},
      {"a level within the maximum is stored as \"Level\" and announced", 1049, [](Bytes& b) { b.i16(2).i16(2).i32(5); },
       [&] {
         // The limit is inclusive: level 2 with a maximum of 2 goes through.
         EXPECT_EQ(storedLevel, 2);
         EXPECT_EQ(heard(EGameEvent::E_levelChange), 1);
       }},
      {"worker purchase refused still applies workers and coin", 1061,
       [](Bytes& b) { b.b(false).text("no").i8(3).i8(1).i32(44); },
       [&] {
         EXPECT_EQ(SCVManager::TotalCount(), 3);
         EXPECT_EQ(SCVManager::AvaliableCount(), 1);
         EXPECT_EQ(p.Coin(), 44);
         EXPECT_EQ(testing_support::takeBannerWarning(), "no");
       }},
      {"coin resources bought", 1193, [](Bytes& b) { b.b(true).i32(50).i32(60).i32(70); },
       [&] {
         // On success the flag is followed by coin, crystal and metal. On refusal, as in the next
         // row, it is followed by a message and the coin alone, so the flag decides how the rest
         // is read.
         EXPECT_EQ(p.Coin(), 50);
         EXPECT_EQ(p.Crystal(), 60);
         EXPECT_EQ(p.Metal(), 70);
       }},
      {"coin resources refused applies the coin", 1193, [](Bytes& b) { b.b(false).text("<b>x</b>").i32(12); },
       [&] {
         EXPECT_EQ(p.Coin(), 12);
         // Text from the server is escaped before it reaches the banner, so its tags appear as
         // characters and are not taken as markup.
         EXPECT_EQ(testing_support::takeBannerWarning(), plat::ui::EscapeMarkup("<b>x</b>"));
       }},
      {"buff refused applies the coin, no broadcast", 1217, [](Bytes& b) { b.b(false).text("no").i32(8).i32(0); },
       [&] {
         EXPECT_EQ(p.Coin(), 8);
         EXPECT_EQ(heard(EGameEvent::E_STORE_BUFF_RSP), 0);
         // Taken without being compared, so that the text is not left over for a later check.
         testing_support::takeBannerWarning();
       }},
      {"PvP season time", 1280, [](Bytes& b) { b.text("S3").i16(4).text("tip").i32(90); },
       [&] {
         EXPECT_EQ(p.rankTime, "S3");
         EXPECT_EQ(p.rankID, 4);
         EXPECT_EQ(BattleManager::pvpTips, "tip");
         ASSERT_TRUE(BattleManager::pvpCountDownEvent);
         EXPECT_EQ(BattleManager::pvpCountDownEvent->allTime, 90);
         EXPECT_EQ(heard(EGameEvent::E_Refresh_Pvp_Time), 1);
       }},
      {"new season reads the text fifth and queues kind 2", 1281,
       [](Bytes& b) { b.i16(7).i16(2).i16(3).i16(3).text("Season_8").i16(150); },
       [&] {
         // The text stands between the fourth number and the last. The list keeps the five numbers
         // without it, and 150 arriving in both the list and Score shows that the text was read in
         // its place.
         EXPECT_EQ(manager->seasonList, (std::vector<std::int16_t>{7, 2, 3, 3, 150}));
         EXPECT_EQ(manager->seasonInfo, "Season_8");
         EXPECT_EQ(p.HonorSid(), 3);
         EXPECT_EQ(p.Score(), 150);
         EXPECT_EQ(heard(EGameEvent::E_NEW_RANLSEASON_INFO), 1);
       }},
      {"compensation offered", 2069, [](Bytes& b) { b.b(true).i32(100).i32(200); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_ResourceCompensation), 1); }},
      {"compensation not offered reads nothing more", 2069, [](Bytes& b) { b.b(false); },
       [&] { EXPECT_EQ(heard(EGameEvent::E_ResourceCompensation), 1); }},
      {"compensation claimed", 1294, [](Bytes& b) { b.b(true).i32(11).i32(22); },
       [&] {
         // Metal comes before crystal here, the reverse of the coin purchase reply 1193.
         EXPECT_EQ(p.Metal(), 11);
         EXPECT_EQ(p.Crystal(), 22);
         EXPECT_EQ(heard(EGameEvent::E_ResourceCompensation_RSP), 1);
       }},
      {"map war ended", 1305, [](Bytes& b) { b.b(true).i32(9).b(true).i32(0); },
       [&] {
         // The body is two pairs of a flag and a number, one pair for each of the two award flags.
         EXPECT_TRUE(manager->hasSlgAward);
         EXPECT_TRUE(manager->hasWorldSlgAward);
         EXPECT_EQ(heard(EGameEvent::E_Slg_Battle_Server_End), 1);
       }},
  };
  testing_support::runReplyCases(cases, [&](std::int16_t id, const Bytes& body) { rig.reply(id, body); });
}

TEST_F(MainViewManagerTest, TruncatedBodiesThrowTheReadErrorAndApplyNothing) {
  Player& p = *Player::player;
  p.Coin(5);
  for (std::int16_t id : {1193, 1061, 2054, 1280}) {
    SCOPED_TRACE(id);
    // A flag and an i16 are too short for each of these four replies. The handlers have to read
    // the whole body before they change anything: applying fields as they are read would leave a
    // half-updated player when the read throws.
    Bytes b;
    b.b(true).i16(1);
    EXPECT_ANY_THROW(rig.reply(id, b));
  }
  EXPECT_EQ(p.Coin(), 5);
  EXPECT_FALSE(p.monthCardData);
}

TEST_F(MainViewManagerTest, RefineryStockBroadcastsPerKnownRefineryAndSkipsUnknownKeys) {
  std::vector<std::tuple<std::int32_t, bool, bool>> seen;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_REFRESH_RES_RSP, Listener<std::int32_t, bool, bool>(this, "r",
      [&](std::int32_t u, bool k, bool a) { seen.emplace_back(u, k, a); })));
  auto s = std::make_shared<ColonizeStation>();
  s->uid = 9;
  s->state = Player::CS_DEFEND_HOME;
  // Refineries 1 and 2 get a capacity of 100 and refinery 3 gets 0. Key 7, used in the body below,
  // has no building.
  for (std::int8_t key : {1, 2, 3}) {
    auto r = std::make_shared<RefineBuilding>();
    r->resourceCap = key == 3 ? 0 : 100;
    s->buildings[key] = r;
  }
  Player::player->addColonizeStation(s);
  Bytes b;
  // Station 9 with four pairs of key and stock. Stock 30 of 100 reaches the 30 % alert and 29 does
  // not; the zero capacity must be caught before the percentage is worked out. Each broadcast
  // carries the station, whether it is known, and the alert, so the four pairs give three
  // broadcasts.
  b.i32(9).u8(4).i8(1).i32(30).i8(2).i32(29).i8(7).i32(50).i8(3).i32(5);
  rig.reply(1055, b);
  const std::vector<std::tuple<std::int32_t, bool, bool>> expected = {{9, true, true}, {9, true, false}, {9, true, false}};
  EXPECT_EQ(seen, expected) << "30 % counts, key 7 is skipped, a cap of 0 gives no alert";
  EXPECT_EQ(s->buildings[1]->ResCount(), 30);
  seen.clear();
  Bytes unknown;
  // The count says 2 but no pairs follow. The reply still succeeds with a single broadcast marked
  // unknown, so the handler stops at a station it cannot find and does not read on.
  unknown.i32(10).u8(2);
  rig.reply(1055, unknown);
  EXPECT_EQ(seen, (std::vector<std::tuple<std::int32_t, bool, bool>>{{10, false, false}}));
}

TEST_F(MainViewManagerTest, ColonizeShipsCommitOnlyAfterTheLastEntry) {
  Slg& slg = Slg::instance();
  // The body is a count, then a row id and a station record for each entry. A free station becomes
  // a march and its state changes to CS_SLGMAP, while a broken one goes to the separate break
  // list. In this reply fname follows the entry's position: "00" for the first, "01" for the
  // second.
  Bytes good;
  good.i16(2).i16(601);
  station(good, 1, Player::CS_FREE);
  good.i16(601);
  station(good, 2, Player::CS_BROKEN);
  rig.reply(4516, good);
  ASSERT_EQ(slg.slgColonMarth.size(), 1u);
  EXPECT_EQ(slg.GetColFleetMarch(1)->fname, "00");
  EXPECT_EQ(slg.GetColFleetMarch(1)->slgColonize->colonieStation->state, Player::CS_SLGMAP);
  ASSERT_EQ(slg.slgColonBreak.size(), 1u);
  EXPECT_EQ(slg.GetColBreak(2)->fname, "01");
  // Kept so that the later comparison can show the march is still the same object and was not
  // rebuilt.
  const auto kept = slg.GetColFleetMarch(1);

  int refreshed = 0;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_colonizeRefresh, Listener<>(this, "c", [&] { ++refreshed; })));
  Bytes bad;
  // The first entry is valid and the second has an unknown row id. Station 3 must not appear,
  // because the new marches replace the old ones after the whole reply has been read; no refresh
  // is broadcast either.
  bad.i16(2).i16(601);
  station(bad, 3, Player::CS_FREE);
  bad.i16(999);
  rig.reply(4516, bad);
  EXPECT_EQ(refreshed, 0);
  ASSERT_EQ(slg.slgColonMarth.size(), 1u) << "an unknown row id leaves the marches as they were";
  EXPECT_EQ(slg.GetColFleetMarch(1), kept);
  EXPECT_TRUE(rig.log.contains("ColonizeStation sid Erro:999"));

  // The march's tick is registered on this listener, so it is created before AddTimeHandler. The
  // live count of 1 then proves there is a tick for the empty reply to remove.
  auto& listener = rig.h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  kept->curState(1);
  kept->AddTimeHandler();
  ASSERT_EQ(listener.FleetDataUpdate.liveCount(), 1u);
  Bytes none;
  none.i16(0);
  rig.reply(4516, none);
  EXPECT_TRUE(slg.slgColonMarth.empty()) << "stations no longer listed leave";
  EXPECT_EQ(listener.FleetDataUpdate.liveCount(), 0u) << "with their ticks";
  // The empty reply clears the marches but leaves the break list alone, so station 2 is still
  // there.
  EXPECT_EQ(slg.slgColonBreak.size(), 1u);
  EXPECT_EQ(refreshed, 1);
}

// A negative count must act as zero in both replies. In the month card the six numbers after the
// count still have to be read as the fixed fields, so the handler skips the entries but not the
// rest of the body.
TEST_F(MainViewManagerTest, NegativeCountsReadAsNone) {
  Bytes b;
  b.i16(-4);
  rig.reply(4516, b);
  EXPECT_TRUE(Slg::instance().slgColonMarth.empty());
  Bytes card;
  card.i32(1).i32(2).i8(-3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9);
  rig.reply(2054, card);
  EXPECT_TRUE(Player::player->monthCardData->propsDic.empty());
}

TEST_F(MainViewManagerTest, QueueTable) {
  struct Case {
    const char* name;
    bool guide;
    bool ready;
    std::vector<std::int32_t> adds;
    std::vector<std::int32_t> shownAfterAdds;
    // What remains queued after the adds. A kind that has been shown has left the queue, so the
    // rows that show everything expect this to be empty.
    std::vector<std::int32_t> left;
  };
  const std::vector<Case> cases = {
      {"each add shows at once, over the pop-up on screen", false, true, {5, 1}, {5, 1}, {}},
      {"a kind is queued once", false, false, {4, 4}, {}, {4}},
      {"guide shows a level-up at the head", true, true, {3}, {3}, {}},
      {"guide holds a smaller kind before the level-up", true, true, {2, 3}, {}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the queue left by the row before, since the manager is shared by all rows.
    manager->UnInitialize();
    shown.clear();
    guide = c.guide;
    ready = c.ready;
    // Each add can show at once, which is why {5, 1} comes out in the order added and not sorted.
    // Under the guide just the head counts: 3 alone is shown, but with 2 queued first the order is
    // {2, 3}, and the 2 at the head holds back both.
    for (std::int32_t k : c.adds) manager->AddPop(k);
    EXPECT_EQ(shown, c.shownAfterAdds);
    EXPECT_EQ(manager->mainViewPopUps, c.left);
  }
}

// ready stays false for the whole test. It stops AddPop from showing a pop-up, but CreatePopUps
// and ClosePopView do not ask it. MainScreenIsReady does not follow it either: it answers whether
// the queue has nothing on screen and nothing it could show, which is why it turns true at the
// end.
TEST_F(MainViewManagerTest, ClosingShowsTheNextAndReadinessAgrees) {
  int mainReady = 0;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_WhenMainReady, Listener<>(this, "m", [&] { ++mainReady; })));
  ready = false;
  manager->AddPop(5);
  manager->AddPop(1);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(manager->mainViewPopUps, (std::vector<std::int32_t>{1, 5})) << "ascending on insert";
  EXPECT_FALSE(manager->MainScreenIsReady());
  manager->CreatePopUps();
  EXPECT_EQ(shown, (std::vector<std::int32_t>{1}));
  EXPECT_FALSE(manager->MainScreenIsReady()) << "a pop-up is on screen";
  manager->ClosePopView();
  EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 5}));
  // The queue is empty by now, so this close shows nothing and broadcasts E_WhenMainReady instead.
  manager->ClosePopView();
  EXPECT_EQ(mainReady, 1);
  EXPECT_TRUE(manager->MainScreenIsReady());

  guide = true;
  manager->AddPop(3);
  manager->AddPop(2);
  EXPECT_TRUE(manager->MainScreenIsReady()) << "the guide holds kind 2, so nothing would show";
}

TEST_F(MainViewManagerTest, AnotherPanelOrTheFestivalCloseShowNothing) {
  int mainReady = 0;
  subs.emplace_back(Messenger::AddListener(EGameEvent::E_WhenMainReady, Listener<>(this, "m", [&] { ++mainReady; })));
  current = false;
  manager->AddPop(7);
  // With another panel current, this neither shows the queued kind nor broadcasts E_WhenMainReady;
  // kind 7 stays queued until the main screen is current again.
  manager->CreatePopUps();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(mainReady, 0);
  current = true;
  manager->CreatePopUps();
  EXPECT_EQ(shown, (std::vector<std::int32_t>{7}));
  manager->AddPop(6);
  // Kind 7 was shown earlier and has left the queue, so it is accepted again. The rule against
  // duplicates covers waiting kinds, not those already shown.
  manager->AddPop(7);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{7, 6, 7}));
  current = false;
  manager->AddPop(7);
  manager->AddPop(6);
  // Takes kind 7 out of the waiting {6, 7} and lowers hasPop without moving on to kind 6, which
  // stays queued.
  manager->RemoveActivityPage();
  EXPECT_EQ(manager->mainViewPopUps, (std::vector<std::int32_t>{6}));
  EXPECT_FALSE(manager->hasPop);
  EXPECT_EQ(shown.size(), 3u) << "the festival close shows nothing";
}

TEST_F(MainViewManagerTest, RequestsAndTheirWatchFlags) {
  manager->SendEnterMainView();
  manager->SendEnterDifBuilding();
  manager->SendReceiveCompensation();
  manager->SendRefreshSlgColon();
  // rig.sent keeps the messages in call order, so each index below matches one of the four calls
  // above.
  ASSERT_EQ(rig.sent.size(), 4u);
  EXPECT_FALSE(rig.sent[0].watched);
  EXPECT_EQ(rig.sent[0].mainId, 3016);
  EXPECT_EQ(rig.sent[0].subId, 6);
  EXPECT_TRUE(rig.sent[1].watched);
  EXPECT_EQ(rig.sent[2].mainId, 3010);
  EXPECT_EQ(rig.sent[2].subId, 17);
  EXPECT_EQ(rig.sent[3].mainId, 5500);
  EXPECT_EQ(rig.sent[3].subId, 14);
  for (const auto& s : rig.sent) EXPECT_TRUE(s.body.empty());
}

}  // namespace
