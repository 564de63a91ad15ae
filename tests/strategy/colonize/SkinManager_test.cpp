/*
 * Checks how the skin manager builds its requests, applies the replies to its static skin list,
 * the player's balance and the stations, and reports the outcome. The fixture supplies a table of
 * three skins and two stations, then records notices, messenger events and outgoing requests, so a
 * test can deliver a reply and compare all its effects. Replies fall into three sorts that must
 * stay apart: successes change state, refusals just warn, and replies without a result throw.
 * Nothing is taken from the player when a purchase is asked for; the balance follows from the
 * reply. The static state is cleared in the destructor, as the tests share one process.
 */
#include "strategy/colonize/SkinManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "proto/Client.pb.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/TableRows.h"
#include "ui/shell/ShellServices.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using namespace testing_support;

// The three sids that have a table row. The others used below, such as 777, 888, 999 and 1500,
// have none.
constexpr std::int16_t kDefault = 1001, kCoin = 1002, kRare = 1003;

// Values are derived from the sid so that their source can be recognised: 1003 gives the name
// "name1003", unlike the table's "table name", and a cost of 1003 % 100 = 3.
Proto::Skin entry(std::int32_t sid, std::int32_t maxCount = 0, std::int32_t leftCount = 0) {
  Proto::Skin s;
  s.set_sid(sid);
  s.set_skin_name("name" + std::to_string(sid));
  s.set_ub_cost(sid % 100);
  s.set_cost_type(1);
  s.set_max_count(maxCount);
  s.set_left_count(leftCount);
  return s;
}

// Touching mutable_result also makes the result present. A reply built without this helper or
// failed() lacks it, and the handlers treat that as malformed.
template <class Reply>
Reply succeeded() {
  Reply r;
  r.mutable_result()->set_is_success(true);
  return r;
}

// Setting the error makes the result present while the success flag stays unset, so this is a
// proper refusal and not a malformed reply.
template <class Reply>
Reply failed() {
  Reply r;
  r.mutable_result()->set_err_info("busy");
  return r;
}

class SkinManagerTest : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  // Managers are reset, installed and initialised before their reply handlers are registered. The
  // table and the player come next, since the handlers look up skins in the one and stations in
  // the other.
  SkinManagerTest() {
    GeneralManager::ResetForTests();
    InstallColonize();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    for (std::int16_t sid : {kDefault, kCoin, kRare}) {
      auto skin = row<Skin>(sid);
      skin->defaultSkin = kDefault;
      skin->path = "mat" + std::to_string(sid);
      skin->effectPath = "fx" + std::to_string(sid);
      // The same text in each row, so a name that came over the wire can be told from one that
      // came from the table.
      skin->skinName = "table name";
      tables->skinSameple.Add(skin);
    }
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    auto list = std::make_shared<Player::StationList>();
    for (std::int32_t uid : {11, 12}) {
      auto s = row<ColonizeStation>(501);
      s->uid = uid;
      // Both stations start out wearing the coin skin, so a change made to the wrong one is
      // noticed, and so is a reset to 0.
      s->m_skinSid = kCoin;
      list->push_back(s);
    }
    Player::player->ColonizeStationList(list);
    SkinManager::Skins.clear();
    // The prefix records the channel and whether the text still has to be looked up, so one list
    // can check kind, text and order together.
    SkinManager::hooks.warning = [this](const std::string& text, bool translated) {
      notices.push_back((translated ? "warn:" : "warn-key:") + text);
    };
    SkinManager::hooks.success = [this](const std::string& text) { notices.push_back("toast:" + text); };
    // The missing-coin dialog is raised through the player screens' stub and not through the
    // manager's hooks, but it lands in the same list.
    playerScreens.notEnoughCoinDialog = [this](const std::string& key) { notices.push_back("dialog:" + key); };
    // Both events are written to one list, which lets the purchase test check that "buy" comes
    // before "change".
    listeners.emplace_back(Messenger::AddListener(
        EGameEvent::E_buySkin,
        Listener<std::int16_t>(this, "buy", [this](const std::int16_t& sid) { events.push_back("buy " + std::to_string(sid)); })));
    listeners.emplace_back(Messenger::AddListener(EGameEvent::E_ChangeSkin,
                                                  Listener<>(this, "change", [this] { events.push_back("change"); })));
    sent.install();
  }
  ~SkinManagerTest() override {
    // The listeners capture this fixture, so they go first, before the shared state is taken
    // apart.
    listeners.clear();
    SkinManager::hooks = {};
    SkinManager::Skins.clear();
    ColonizeShipBehaviour::current = {};
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  std::shared_ptr<ColonizeStation> station(std::int32_t uid) { return Player::player->getColonizeStationByUID(uid); }
  // Keeps the order in which Skins holds its keys, because the tests compare that order with the
  // order on the wire.
  std::vector<std::int16_t> skinSids() const {
    std::vector<std::int16_t> out;
    for (std::int16_t sid : SkinManager::Skins.keys()) out.push_back(sid);
    return out;
  }
  // The sid must be in Skins, as the result of the lookup is dereferenced without a check.
  const Skin& skin(std::int16_t sid) { return **SkinManager::Skins.find(sid); }

  // Every table skin known, in the order rare, default, coin, with counts (max, left) 1, 1.
  void knowAll() {
    // One reply carries two lists: the first makes the skins known and the second fills in the
    // counts of those the first has offered.
    auto all = succeeded<Proto::LOGIC_CLIENT_GET_ALL_SKIN>();
    for (std::int16_t sid : {kRare, kDefault, kCoin}) *all.add_skin_list() = entry(sid);
    for (std::int16_t sid : {kRare, kDefault, kCoin}) *all.add_player_skin_list() = entry(sid, 1, 1);
    deliverReply(SkinManager::SKIN_GET_ALL, sizedMessage(all));
  }

  std::shared_ptr<SampleFactory> tables;
  std::vector<std::string> notices, events;
  std::vector<Messenger::Subscription> listeners;
  RequestRecorder sent;
  LogCapture log;
};

TEST_F(SkinManagerTest, RequestsCarryTheirMessageAndOnlyTheChangesAreWatched) {
  // The arguments are cost type, sid and station uid. The expected message below sets the three
  // from different values, so a mix-up would show.
  SkinManager::SendBuySkin(4, kCoin, 11);
  SkinManager::UseSkin(kRare, 12);
  SkinManager::ReverseSkin(11);
  SkinManager::SendHaveSkin();
  SkinManager::SendAllSkin();
  Proto::CLIENT_LOGIC_PLAYER_BUY_SKIN buy;
  buy.set_sid(kCoin);
  buy.set_cost_type(4);
  buy.set_uid(11);
  Proto::CLIENT_LOGIC_PLAYER_PUT_ON_SKIN on;
  on.set_sid(kRare);
  on.set_colo_uid(12);
  Proto::CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN down;
  down.set_colo_uid(11);
  struct Case {
    std::uint8_t sub;
    bool watched;
    std::vector<std::uint8_t> body;
  };
  // The first three requests change something and are watched. The last two merely ask for lists
  // and carry no fields, so their expected body is spelled out.
  const Case cases[] = {{1, true, sizedMessage(buy).data()},
                        {2, true, sizedMessage(on).data()},
                        {3, true, sizedMessage(down).data()},
                        {4, false, {0, 0, 0, 0}},
                        {5, false, {0, 0, 0, 0}}};
  ASSERT_EQ(sent.sent.size(), 5u);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.sub));
    const RecordedRequest* r = sent.last(4010, c.sub);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->watched, c.watched);
    EXPECT_EQ(r->body, c.body);
  }
}

TEST_F(SkinManagerTest, AllSkinsKeepTheWireOrderTheFirstOfASidAndTheTablesOwnFields) {
  auto all = succeeded<Proto::LOGIC_CLIENT_GET_ALL_SKIN>();
  // Five entries, of which two survive, in wire order: 999 has no table row, the second 1003 is a
  // repeat and 70000 does not fit a 16-bit sid. Cut down to 16 bits it would have become 4464, so
  // the range has to be checked before narrowing.
  for (std::int32_t sid : {std::int32_t{kRare}, 999, std::int32_t{kDefault}, std::int32_t{kRare}, 70000}) *all.add_skin_list() = entry(sid);
  // Index 3 is the repeated rare skin. Finding "name1003" below proves that the first entry was
  // kept.
  all.mutable_skin_list(3)->set_skin_name("second of its sid");
  auto rare = entry(kRare, 3, 2);
  *all.add_player_skin_list() = rare;
  *all.add_player_skin_list() = entry(kCoin, 9, 9);  // not offered: ignored
  deliverReply(SkinManager::SKIN_GET_ALL, sizedMessage(all));

  EXPECT_EQ(skinSids(), (std::vector<std::int16_t>{kRare, kDefault}));
  EXPECT_TRUE(log.contains("skin table has no row 999"));
  EXPECT_TRUE(log.contains("skin sid 70000 out of range"));
  const Skin& r = skin(kRare);
  EXPECT_EQ(r.skinName, "name1003");
  // Name, price and cost type come from the offered entry, here 1003 % 100 = 3, while the counts 3
  // and 2 come from the player's own list.
  EXPECT_EQ(r.needUb, 3);
  EXPECT_EQ(r.costType, 1);
  EXPECT_EQ(r.MaxCount, 3);
  EXPECT_EQ(r.LeftCount, 2);
  // The wire entry has no value for these three set by entry(); they come from the table row.
  EXPECT_EQ(r.defaultSkin, kDefault);
  EXPECT_EQ(r.path, "mat1003");
  EXPECT_EQ(r.effectPath, "fx1003");
  EXPECT_EQ(tables->skinSameple.get(kRare)->skinName, "table name") << "the table's row stays as loaded";
  EXPECT_TRUE(events.empty());

  deliverReply(SkinManager::SKIN_GET_ALL, sizedMessage(failed<Proto::LOGIC_CLIENT_GET_ALL_SKIN>()));
  EXPECT_EQ(skinSids(), (std::vector<std::int16_t>{kRare, kDefault})) << "a failed reply keeps the skins";
  EXPECT_EQ(notices, std::vector<std::string>{"warn-key:busy"});

  // A later success replaces the list as a whole: the rare skin, no longer offered, is gone.
  auto fewer = succeeded<Proto::LOGIC_CLIENT_GET_ALL_SKIN>();
  *fewer.add_skin_list() = entry(kDefault);
  deliverReply(SkinManager::SKIN_GET_ALL, sizedMessage(fewer));
  EXPECT_EQ(skinSids(), std::vector<std::int16_t>{kDefault});
}

TEST_F(SkinManagerTest, OwnedSkinsUpdateCountsAndAddWhatTheTableHas) {
  auto all = succeeded<Proto::LOGIC_CLIENT_GET_ALL_SKIN>();
  *all.add_skin_list() = entry(kDefault);
  deliverReply(SkinManager::SKIN_GET_ALL, sizedMessage(all));

  // This reply adds to the list where the full one replaces it. The default skin just gets new
  // counts, the rare skin is appended with its table fields, and 888 is logged and dropped for
  // want of a row.
  auto have = succeeded<Proto::LOGIC_CLIENT_GET_PLAYER_SKIN>();
  *have.add_player_skin_list() = entry(kDefault, 4, 3);
  *have.add_player_skin_list() = entry(kRare, 2, 1);
  *have.add_player_skin_list() = entry(888, 1, 1);
  deliverReply(SkinManager::SKIN_GET_HAVE, sizedMessage(have));
  EXPECT_EQ(skinSids(), (std::vector<std::int16_t>{kDefault, kRare}));
  EXPECT_EQ(skin(kDefault).MaxCount, 4);
  EXPECT_EQ(skin(kDefault).LeftCount, 3);
  EXPECT_EQ(skin(kRare).LeftCount, 1);
  EXPECT_EQ(skin(kRare).path, "mat1003");
  EXPECT_TRUE(log.contains("skin table has no row 888"));
  EXPECT_TRUE(events.empty());

  deliverReply(SkinManager::SKIN_GET_HAVE, sizedMessage(failed<Proto::LOGIC_CLIENT_GET_PLAYER_SKIN>()));
  EXPECT_EQ(skin(kDefault).MaxCount, 4);
  EXPECT_EQ(notices, std::vector<std::string>{"warn-key:busy"});
}

// A skin reply without its result is malformed: it throws (the dispatch logs it),
// shows nothing and changes no skin, count or station.
TEST_F(SkinManagerTest, RepliesWithoutTheirResultFailAndChangeNothing) {
  // Known skins with counts of 1 give a wrongly applied reply something to change.
  knowAll();
  Proto::LOGIC_CLIENT_GET_ALL_SKIN all;
  Proto::LOGIC_CLIENT_GET_PLAYER_SKIN have;
  *have.add_player_skin_list() = entry(kCoin, 9, 9);
  Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN buy;
  buy.set_sid(kCoin);
  Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN on;
  on.set_sid(kRare);
  on.set_colo_uid(11);
  Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN down;
  down.set_colo_uid(12);
  // Each message but the first is filled with values that would leave a trace if applied: counts
  // of 9 for the coin skin, the rare skin on station 11, station 12 undressed.
  const std::pair<std::int16_t, const google::protobuf::Message*> replies[] = {
      {SkinManager::SKIN_GET_ALL, &all},    {SkinManager::SKIN_GET_HAVE, &have},
      {SkinManager::SKIN_BUY_RSP, &buy},    {SkinManager::SKIN_USE_RSP, &on},
      {SkinManager::SKIN_REVERSE_RSP, &down}};
  for (const auto& [id, message] : replies) {
    EXPECT_THROW(deliverReply(id, sizedMessage(*message)), Corvane::Net::BufferFormatError) << id;
  }
  EXPECT_EQ(skinSids(), (std::vector<std::int16_t>{kRare, kDefault, kCoin}));
  EXPECT_EQ(skin(kCoin).MaxCount, 1);
  EXPECT_EQ(skin(kCoin).LeftCount, 1);
  EXPECT_EQ(station(11)->m_skinSid, kCoin);
  EXPECT_EQ(station(12)->m_skinSid, kCoin);
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(events.empty());
}

// A refusal's error is a localisation key: each skin reply shows it looked up, as a
// warning, and changes nothing.
TEST_F(SkinManagerTest, ARefusedReplyShowsItsErrorLookedUp) {
  knowAll();
  const auto buy = failed<Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN>();
  const auto on = failed<Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN>();
  const auto down = failed<Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN>();
  const auto have = failed<Proto::LOGIC_CLIENT_GET_PLAYER_SKIN>();
  const auto all = failed<Proto::LOGIC_CLIENT_GET_ALL_SKIN>();
  const std::pair<std::int16_t, const google::protobuf::Message*> replies[] = {
      {SkinManager::SKIN_BUY_RSP, &buy},   {SkinManager::SKIN_USE_RSP, &on}, {SkinManager::SKIN_REVERSE_RSP, &down},
      {SkinManager::SKIN_GET_HAVE, &have}, {SkinManager::SKIN_GET_ALL, &all}};
  for (const auto& [id, message] : replies) {
    // Cleared for each reply, so each of the five must produce exactly one warning by itself.
    notices.clear();
    deliverReply(id, sizedMessage(*message));
    EXPECT_EQ(notices, std::vector<std::string>{"warn-key:busy"}) << id;
  }
  EXPECT_EQ(skinSids(), (std::vector<std::int16_t>{kRare, kDefault, kCoin}));
  EXPECT_EQ(skin(kCoin).MaxCount, 1);
  EXPECT_EQ(station(11)->m_skinSid, kCoin);
  EXPECT_TRUE(events.empty());
}

TEST_F(SkinManagerTest, ABoughtSkinCountsOneMoreAndTheReplySetsTheBalanceItPaid) {
  knowAll();
  Player::player->Coin(500);
  Player::player->Contribute(80);
  struct Case {
    const char* name;
    std::int32_t costType, sid, resourceLast;
    std::int32_t coin, contribution, maxCount;
    std::vector<std::string> events;
  };
  // The expected values build on each other from 500 coins, 80 contribution and a count of 1, so
  // the rows cannot be reordered. Cost type 1 sets the coins to 120, type 4 sets the contribution
  // to 7, and type 2 changes neither. The unknown sid 1500 still sets the coins to 7 and sends
  // both events, but raises no count.
  const Case cases[] = {
      {"coin", 1, kCoin, 120, 120, 80, 2, {"buy 1002", "change"}},
      {"contribution", 4, kCoin, 7, 120, 7, 3, {"buy 1002", "change"}},
      {"real money", 2, kCoin, 1, 120, 7, 4, {"buy 1002", "change"}},
      {"unknown skin", 1, 1500, 7, 7, 7, 4, {"buy 1500", "change"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto m = succeeded<Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN>();
    m.set_cost_type(c.costType);
    m.set_sid(c.sid);
    // More than either balance, so a handler that subtracted the price would miss the expected
    // values. The balance has to be copied from the remaining amount instead.
    m.set_cost_num(999);
    m.set_cost_resource_last(c.resourceLast);
    deliverReply(SkinManager::SKIN_BUY_RSP, sizedMessage(m));
    EXPECT_EQ(Player::player->Coin(), c.coin);
    EXPECT_EQ(Player::player->Contribute(), c.contribution);
    EXPECT_EQ(skin(kCoin).MaxCount, c.maxCount);
    // Both counts started at 1 and rise together with each purchase, so one expected number serves
    // for both.
    EXPECT_EQ(skin(kCoin).LeftCount, c.maxCount);
    EXPECT_EQ(events, c.events);
  }
  EXPECT_EQ(notices.front(), "toast:buy_suc");

  notices.clear();
  events.clear();
  auto refused = failed<Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN>();
  refused.set_sid(kCoin);
  refused.set_cost_type(1);
  // The refusal names a remaining balance of 0; reading it before the success flag would wipe out
  // the 7 coins.
  refused.set_cost_resource_last(0);
  deliverReply(SkinManager::SKIN_BUY_RSP, sizedMessage(refused));
  EXPECT_EQ(notices, std::vector<std::string>{"warn-key:busy"});
  EXPECT_EQ(skin(kCoin).MaxCount, 4);
  EXPECT_EQ(Player::player->Coin(), 7);
  EXPECT_TRUE(events.empty());
}

TEST_F(SkinManagerTest, PuttingOnAndTakingOffChangeOnlyTheNamedStation) {
  knowAll();
  auto on = succeeded<Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN>();
  on.set_sid(kRare);
  on.set_colo_uid(12);
  *on.add_player_skin_list() = entry(kRare, 1, 0);
  *on.add_player_skin_list() = entry(777, 5, 5);
  deliverReply(SkinManager::SKIN_USE_RSP, sizedMessage(on));
  EXPECT_EQ(station(11)->m_skinSid, kCoin);
  EXPECT_EQ(station(12)->m_skinSid, kRare);
  EXPECT_EQ(skin(kRare).LeftCount, 0);
  EXPECT_FALSE(SkinManager::Skins.contains(777));

  auto down = succeeded<Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN>();
  down.set_colo_uid(12);
  *down.add_player_skin_list() = entry(kRare, 1, 1);
  deliverReply(SkinManager::SKIN_REVERSE_RSP, sizedMessage(down));
  // Taking a skin off stores 0 and not the default skin's sid; the skin list's rows read 0 as the
  // default one.
  EXPECT_EQ(station(12)->m_skinSid, 0);
  EXPECT_EQ(skin(kRare).LeftCount, 1);

  // The same reply for a station the player lacks. No station changes, but the toast and the
  // change event still come, which is why three of each are expected.
  down.set_colo_uid(99);
  deliverReply(SkinManager::SKIN_REVERSE_RSP, sizedMessage(down));
  EXPECT_EQ(station(11)->m_skinSid, kCoin) << "a station the player lacks changes none";
  EXPECT_EQ(notices, (std::vector<std::string>{"toast:equip_suc", "toast:unsal_skin", "toast:unsal_skin"}));
  EXPECT_EQ(events, (std::vector<std::string>{"change", "change", "change"}));

  notices.clear();
  events.clear();
  auto refusedOn = failed<Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN>();
  refusedOn.set_sid(kRare);
  refusedOn.set_colo_uid(11);
  // The rare skin is named for station 11, which wears the coin skin, so applying the refused
  // reply would be visible.
  deliverReply(SkinManager::SKIN_USE_RSP, sizedMessage(refusedOn));
  auto refusedDown = failed<Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN>();
  refusedDown.set_colo_uid(11);
  deliverReply(SkinManager::SKIN_REVERSE_RSP, sizedMessage(refusedDown));
  EXPECT_EQ(station(11)->m_skinSid, kCoin);
  EXPECT_EQ(notices, (std::vector<std::string>{"warn-key:busy", "warn-key:busy"}));
  EXPECT_TRUE(events.empty());
}

TEST_F(SkinManagerTest, TheBuyButtonAsksOnlyWhatThePlayerCanPayAndNeedsAShownShip) {
  Harness h;
  auto& ship = h.engine().CreateObject("colony").AddComponent<ColonizeShipBehaviour>();
  // The request carries the uid of the shown ship's station, so 12 is expected in the message even
  // though the buy call is given just a skin.
  ship.colonizeStation = station(12);
  Player::player->Coin(50);
  Player::player->Contribute(30);
  struct Case {
    const char* name;
    std::int32_t costType, needUb, needContribution;
    bool shown;
    std::vector<std::string> notices;
    bool sends;
  };
  // The price may equal the balance: 50 of 50 coins is sent, while 51 opens the dialog. The same
  // limit holds for contribution at 30, where the refusal is a warning. Cost types 0, 3, 5 and 9
  // do nothing at all, and type 2 without goods to order stays silent too.
  const Case cases[] = {
      {"coin, exactly enough", 1, 50, 0, true, {}, true},
      {"coin, one less", 1, 51, 0, true, {"dialog:not_enough_ucoin"}, false},
      {"contribution, exactly enough", 4, 0, 30, true, {}, true},
      {"contribution, one less", 4, 0, 31, true, {"warn-key:not_enough_contribution"}, false},
      {"no ship shown", 1, 10, 0, false, {}, false},
      {"not for sale", 0, 0, 0, true, {}, false},
      {"military rank", 3, 0, 0, true, {}, false},
      {"described only", 5, 0, 0, true, {}, false},
      {"unknown cost type", 9, 0, 0, true, {}, false},
      {"real money without goods", 2, 0, 0, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    sent.sent.clear();
    // An empty reference stands for no ship shown. That case could pay its 10 coins, so the
    // missing ship is what stops it, with a log line and no notice.
    ColonizeShipBehaviour::current = c.shown ? plat::Ref<ColonizeShipBehaviour>(&ship) : plat::Ref<ColonizeShipBehaviour>();
    Skin s;
    s.sid = kCoin;
    s.costType = c.costType;
    s.needUb = c.needUb;
    s.needContribution = c.needContribution;
    SkinManager::BuySkin(s);
    EXPECT_EQ(notices, c.notices);
    ASSERT_EQ(sent.sent.size(), c.sends ? 1u : 0u);
    // The body can be compared just for the cases that send; the count above has already settled
    // the others.
    if (!c.sends) continue;
    Proto::CLIENT_LOGIC_PLAYER_BUY_SKIN buy;
    buy.set_sid(kCoin);
    buy.set_cost_type(c.costType);
    buy.set_uid(12);
    EXPECT_EQ(sent.sent[0].body, sizedMessage(buy).data());
  }
  EXPECT_TRUE(log.contains("skin 1002 not bought: no colonize ship shown"));
  EXPECT_EQ(Player::player->Coin(), 50) << "nothing is taken before the reply";
}

TEST_F(SkinManagerTest, ARealMoneySkinIsPaidOnlyThroughTheStoresPaymentPopUp) {
  // Left empty on purpose of the check: what matters is that this very object, found by the skin's
  // sid, reaches the store.
  auto goods = std::make_shared<Goods>();
  std::vector<std::int32_t> asked;
  SkinManager::hooks.skinGoods = [&](std::int32_t sid) {
    asked.push_back(sid);
    return goods;
  };
  // The platform type is a static that other tests read too, so it is saved here and put back
  // right after the call, ahead of the checks.
  const AccountPlatform channel = GameComponent::AccountPLATFORM_TYPE;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  std::vector<std::shared_ptr<Goods>> ordered;
  // The order arrives as std::any and must hold exactly a shared pointer to Goods; any other type
  // would make the cast throw.
  Corvane::UI::shellServices().storeOrder = [&](Corvane::UI::StoreOrder, const std::any& paid) {
    ordered.push_back(std::any_cast<std::shared_ptr<Goods>>(paid));
  };
  Skin s;
  s.sid = kRare;
  s.costType = Skin::ByMoney;
  SkinManager::BuySkin(s);
  GameComponent::AccountPLATFORM_TYPE = channel;
  // The handler refers to the local list of orders, so it must be gone before the test returns.
  Corvane::UI::shellServices().storeOrder = {};
  EXPECT_EQ(asked, std::vector<std::int32_t>{kRare});
  EXPECT_EQ(ordered, std::vector<std::shared_ptr<Goods>>{goods});
  EXPECT_TRUE(sent.sent.empty()) << "no skin request for real money";
}

}  // namespace
