// The corps stock, tech, ship and store replies: what each changes, the events in
// their typed signatures and order, the mended faults, and bodies that fail whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsReaders.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "proto/CorpsClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/CorpsViewStub.h"
#include "tests/support/CorpsWire.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using testing_support::Bytes;
using testing_support::CorpsBodyWire;

// Ship types of the fixture's corps ship rows 801, 802, 803.
constexpr std::int8_t kTypeA = 5, kTypeB = 6, kTypeNeg = -2;

// Starts a body with its two-byte id. Tests chain the fields behind it in the order the handler
// reads them, since nothing in the bytes marks where a field begins.
Bytes reply(std::int16_t id) {
  Bytes b;
  b.i16(id);
  return b;
}

// Frames a protobuf reply: id, four-byte size, message bytes. The size counts the message alone,
// not the id or itself.
Bytes protoReply(std::int16_t id, const google::protobuf::MessageLite& message) {
  const std::string bytes = message.SerializeAsString();
  Bytes b = reply(id);
  b.i32(static_cast<std::int32_t>(bytes.size()));
  return b.append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Runs the registered handlers against process-wide state: CorpsManager's statics, Player::player,
// the messenger and the timer list. A test usually calls makeCorps, passes bodies to deliver, then
// compares fields and the journal, where events and success popups share one list so that their
// relative order is checked too. Whatever SetUp installs globally, TearDown has to undo.
class CorpsStockReplies : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  void SetUp() override {
    testing_support::installCorpsTables();
    // Tests compare timer counts, so timers left by an earlier test must not linger.
    TimeEventManager::Instance().Release();
    setTimerClock([this] { return now; });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    corpsRowServices().userId = [] { return std::string("me"); };
    playerScreens.popSuccess = [this](const std::string& text) { journal.push_back("success " + text); };
    // This manager is gone when SetUp returns, while its handlers stay registered with
    // GeneralManager, where deliver looks them up. What the replies change is kept in statics, not
    // in this object.
    CorpsManager manager;
    manager.RegistNetHandler();
    // The template arguments are the event's payload types, in order; the string is the name its
    // journal lines start with.
    listen<>(EGameEvent::E_CORPS_REFRESH_TAX, "tax");
    listen<bool>(EGameEvent::E_CORPS_TAX_RSP, "taxRsp");
    listen<std::int32_t>(EGameEvent::E_CORPS_DONATE_RSP, "donate");
    listen<std::int32_t>(EGameEvent::E_Player_Contribute_Change, "contribute");
    listen<>(EGameEvent::E_CORPS_FEE_RSP, "fee");
    listen<>(EGameEvent::E_CORPS_ALLOCATE_RSP, "allocate");
    listen<std::int32_t>(EGameEvent::E_CORPS_ALLOCATE_MINERAL_RSP, "mineral");
    listen<>(EGameEvent::E_CORPS_REFRESH_CORPSSTORAGE, "storage");
    listen<std::uint8_t, std::string>(EGameEvent::E_CORPS_REFRESH_RESOURCE, "resource");
    listen<std::shared_ptr<CorpsTech>>(EGameEvent::E_CORPS_TECH_UPGRAGE_RSP, "upgrade");
    listen<std::shared_ptr<CorpsTech>, std::string, std::int32_t>(EGameEvent::E_CORPS_TECH_CHANGE_RSP, "techChange");
    listen<std::shared_ptr<CorpsTech>>(EGameEvent::E_CORPS_REFRESH_CORPSTECH, "refreshTech");
    listen<>(EGameEvent::E_GET_TECHLASTTIME, "lasted");
    listen<std::int32_t>(EGameEvent::E_CORPS_BUYBUFF_RSP, "buff");
    listen<>(EGameEvent::E_CORPS_PRODUCE_RSP, "produce");
    listen<>(EGameEvent::E_CORPS_REFRESH_PRODUCE_SHIP, "refreshProduce");
    listen<>(EGameEvent::E_CORPS_BUY_PRODUCE_CD_RSP, "cd");
    listen<>(EGameEvent::E_CORPS_REFRESH_CD_CORPSSHIP, "refreshCd");
    listen<std::int8_t>(EGameEvent::E_CORPS_SHIP_PRODUCED_RSP, "produced");
    listen<>(EGameEvent::E_CORPS_CANCEL_PRODUCE_RSP, "cancel");
    listen<>(EGameEvent::E_CORPS_REFRESH_CANCEL_PRODUCE, "refreshCancel");
    listen<std::int32_t, std::vector<Proto::CorpsStoreGoods>>(EGameEvent::E_REFRESH_CORPS_STORE, "store");
    listen<std::int32_t, std::int32_t>(EGameEvent::E_BUY_CORPS_GOODS_RSP, "goods");
  }
  void TearDown() override {
    // Some tests never make a corps, hence the check. The timers are stopped while the corps still
    // exists, before the pointer to it is dropped.
    if (CorpsManager::myCorp) CorpsManager::myCorp->StopProduceTimers();
    CorpsManager::myCorp.reset();
    // The allocation table, the delete index and the pending cancel are static and outlive the
    // corps, so each needs its own reset.
    CorpsManager::ResetAllocate();
    CorpsManager::DeleteIndex = 0;
    CorpsManager::pendingCancel.reset();
    Player::player.reset();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    corpsRowServices() = {};
    TimeEventManager::Instance().Release();
    SampleFactoryComponent::setTables(nullptr);
    // The clock installed in SetUp captures this fixture and must be replaced before the fixture
    // is destroyed.
    setTimerClock({});
  }

  template <class... Args>
  void listen(EGameEvent event, std::string name) {
    // The fold adds a space and the described value for each payload, left to right. An event
    // without payload journals its bare name, and a resource event with 1 and an empty string
    // becomes "resource 1 ''".
    Messenger::AddListener(event, Listener<Args...>(this, name, [this, name](const Args&... args) {
                             std::string line = name;
                             ((line += " " + describe(args)), ...);
                             journal.push_back(line);
                           }));
  }
  static std::string describe(bool v) { return v ? "true" : "false"; }
  static std::string describe(std::int8_t v) { return std::to_string(v); }
  static std::string describe(std::uint8_t v) { return std::to_string(v); }
  static std::string describe(std::int32_t v) { return std::to_string(v); }
  // The quotes keep an empty string visible in a journal line.
  static std::string describe(const std::string& v) { return "'" + v + "'"; }
  static std::string describe(const std::shared_ptr<CorpsTech>& t) { return t ? std::to_string(t->sid) : "none"; }
  // Writes the sids in list order, so goods 3 and 1 give "[3;1;]" and a reordered list would fail
  // the comparison.
  static std::string describe(const std::vector<Proto::CorpsStoreGoods>& goods) {
    std::string s = "[";
    for (const auto& g : goods) s += std::to_string(g.sid()) + ";";
    return s + "]";
  }

  // A corps with techs 901 (type 9) and 1901 (type 19), the player as leader, ships
  // of the three types and the queue given.
  void makeCorps(std::vector<testing_support::CorpsQueueWire> queue = {}) {
    CorpsBodyWire body;
    body.techs = {901, 1901};
    body.members = {{.userId = "me", .position = 1, .weekContribution = 1}, {.userId = "other", .position = 0}};
    body.ships = {{.sid = 801, .count = 4}, {.sid = 802, .count = 3}, {.sid = 803, .count = 2}};
    body.queue = std::move(queue);
    Bytes b;
    testing_support::corpsBody(b, body);
    Corvane::Net::ByteBuffer buffer = testing_support::over(b);
    // The corps goes through the real reader instead of being filled by hand, so its queue entries
    // and timers are set up as for a received record. The stock of 300 mineral and 400 coin that
    // tests expect is not set here but comes with the default body.
    CorpsManager::myCorp = Corps::DoBytesReadCorps(buffer);
    // A fatal assertion leaves this helper, not the calling test, which goes on with the failure
    // recorded.
    ASSERT_TRUE(CorpsManager::myCorp);
  }
  Corps& corps() { return *CorpsManager::myCorp; }

  static void deliver(const Bytes& body) {
    Corvane::Net::ByteBuffer buffer = testing_support::over(body);
    // Reading the id picks the handler and leaves the position at 2, so the handler starts at the
    // first field. Exceptions from the handler pass straight through, which the EXPECT_THROW tests
    // rely on.
    const std::int16_t id = buffer.readShort();
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << "no handler for " << id;
    handler(id, buffer);
  }
  // Empties the journal as it returns it, so the next call reports just the events raised since.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
  std::vector<std::string> queueText() const {
    std::vector<std::string> out;
    for (const auto& ship : CorpsManager::myCorp->produceColonShip) {
      // Type and enter time together name a queue entry: type 5 entered at 10 reads "5@10".
      // Entries are listed from the head.
      out.push_back(std::to_string(ship->type) + "@" + std::to_string(ship->enterTime));
    }
    return out;
  }
  // The result of find is dereferenced unchecked, so the type must be one makeCorps supplies: 5, 6
  // or -2.
  std::int16_t shipCount(std::int8_t type) const { return (*CorpsManager::myCorp->CorpShips.find(type))->Count(); }

  // No test moves this clock, so timers do not run out by themselves while counts are compared.
  float now = 100.0f;
  std::vector<std::string> journal;
};

TEST_F(CorpsStockReplies, DonationSetsMineSilentlyAndAnnouncesContributionFirst) {
  makeCorps();
  Bytes b = reply(1156);
  // After the flag come the player's mine 70, the corps stock 900, the contribution 55 and the
  // week's contribution 12.
  b.b(true).i32(70).i32(900).i32(55).i32(12).i32(0);
  deliver(b);
  EXPECT_EQ(Player::player->Mine(), 70);
  EXPECT_EQ(corps().StockMineral, 900);
  EXPECT_EQ(Player::player->Contribute(), 55);
  EXPECT_EQ(corps().getMember("me")->weekContribution, 12);
  // The donate event carries the contribution, 55, and not the week's 12.
  EXPECT_EQ(take(), (std::vector<std::string>{"contribute 55", "success Donate_Success", "donate 55"}));
}

TEST_F(CorpsStockReplies, StockTaxFeeAndResourceReplies) {
  makeCorps();
  // One debt lets the first fee bring the count to 0 and the second show that it does not go to
  // -1.
  corps().debtTimes = 1;
  struct Case {
    const char* what;
    Bytes body;
    std::vector<std::string> events;
    std::int32_t mineral, coin, debt;
  };
  Proto::LOGIC_CLIENT_ALLOCATE_MINERAL handedOut;
  handedOut.set_issuccess(true);
  handedOut.set_mineral(123);
  // The rows share one corps and build on each other, so their order matters: the refused fee
  // expects 11 and 21 because the fee before it left them. The numbers are totals after the reply,
  // not differences.
  const Case cases[] = {
      {"refused tax still announced", reply(1155).b(false).text("no_tax"), {"taxRsp false"}, 300, 400, 1},
      {"tax push", reply(1211).u8(25), {"tax"}, 300, 400, 1},
      {"fee lowers the debt", reply(1170).b(true).i32(10).i32(20), {"fee"}, 10, 20, 0},
      {"fee at no debt stays at 0", reply(1170).b(true).i32(11).i32(21), {"fee"}, 11, 21, 0},
      {"refused fee changes nothing", reply(1170).b(false).text("x"), {}, 11, 21, 0},
      {"allocation", reply(1154).b(true).i32(12).i32(22), {"allocate"}, 12, 22, 0},
      {"storage push", reply(1208).i32(13).i32(23), {"storage"}, 13, 23, 0},
      {"mineral handed out", protoReply(1289, handedOut), {"success Successful_Ore_Distribution", "mineral 123"}, 123, 23, 0},
      {"resource kind 1", reply(4000).u8(1).i32(14).i32(24).i32(3), {"resource 1 ''"}, 14, 24, 0},
      {"resource kind 2", reply(4000).u8(2).text("other").i32(40), {"resource 2 'other'"}, 14, 24, 0},
      {"resource kind 2 of no member", reply(4000).u8(2).text("ghost").i32(41), {"resource 2 'ghost'"}, 14, 24, 0},
      {"resource kind 3 reads nothing more", reply(4000).u8(3), {"resource 3 ''"}, 14, 24, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deliver(c.body);
    EXPECT_EQ(take(), c.events);
    EXPECT_EQ(corps().StockMineral, c.mineral);
    EXPECT_EQ(corps().StockCoin, c.coin);
    EXPECT_EQ(corps().debtTimes, c.debt);
  }
  EXPECT_EQ(corps().taxRatio, 25);
  EXPECT_EQ(corps().SLGStar, 3);
  // The 40 for "other" is still there after the reply for "ghost", which was announced but altered
  // no known member.
  EXPECT_EQ(corps().getMember("other")->weekContribution, 40);
}

TEST_F(CorpsStockReplies, PushesWithoutPlayerOrCorpsReadNothing) {
  // Bodies cut short: a handler that read anything would throw.
  const std::vector<Bytes> pushes = {reply(1211), reply(1208), reply(1210), reply(1212), reply(1209), reply(1213), reply(1167)};
  // SetUp has loaded a player, so this pass lacks the corps alone. The pass after makeCorps has
  // the corps but no player.
  for (const Bytes& push : pushes) deliver(push);
  deliver(reply(4000));
  makeCorps();
  Player::player.reset();
  for (const Bytes& push : pushes) deliver(push);
  EXPECT_TRUE(take().empty());
}

TEST_F(CorpsStockReplies, TechRepliesReplaceByTypeAndOnlyOwnContributionCounts) {
  makeCorps();
  Player::player->Contribute(5);
  // Setting the contribution raises an event of its own, which is dropped here so the final
  // comparison starts with the replies.
  take();
  // Techs are keyed by type, and 1902 shares type 19 with 1901, so it takes over that slot instead
  // of being added beside it.
  deliver(reply(1123).b(true).i16(1902).i32(1).i32(2).i32(7));
  EXPECT_EQ((*corps().techMap.find(19))->sid, 1902);
  EXPECT_EQ(corps().allTechLevel, 7);
  EXPECT_EQ(corps().StockCoin, 2);
  // Another member's change still updates the corps experience to 40 and announces 99, but the
  // player keeps 5. That is why the journal below holds a single contribute line, for the 60 sent
  // to "me".
  deliver(reply(1129).i16(1901).text("other").i32(99).i32(40));
  EXPECT_EQ(Player::player->Contribute(), 5);
  EXPECT_EQ(corps().currentExp, 40);
  deliver(reply(1129).i16(901).text("me").i32(60).i32(41));
  EXPECT_EQ(Player::player->Contribute(), 60);
  deliver(reply(1210).u8(0).i16(1902).i32(8).i32(9));
  EXPECT_EQ(corps().StockMineral, 8);
  EXPECT_EQ(take(), (std::vector<std::string>{"upgrade 1902", "techChange 1901 'other' 99", "contribute 60",
                                              "techChange 901 'me' 60", "refreshTech 1902"}));
}

TEST_F(CorpsStockReplies, UnknownTechRowFailsTheReplyWithTheStateKept) {
  makeCorps();
  const Bytes bodies[] = {reply(1123).b(true).i16(4242).i32(1).i32(2).i32(7), reply(1129).i16(4242).text("me").i32(60).i32(41),
                          reply(1210).u8(0).i16(4242).i32(8).i32(9)};
  // The unknown sid must be found out before anything is stored. The stock values 1 and 8, the
  // level 7 and the contribution 60 in these bodies would otherwise show up in the checks below.
  for (const Bytes& body : bodies) EXPECT_THROW(deliver(body), CorpsRowError);
  EXPECT_EQ((*corps().techMap.find(19))->sid, 1901);
  EXPECT_EQ(corps().StockMineral, 300);
  EXPECT_EQ(corps().allTechLevel, 3);
  EXPECT_EQ(Player::player->Contribute(), 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(CorpsStockReplies, BuffTimesSkipTypesOutsideAByte) {
  makeCorps();
  Proto::LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME times;
  // Cut down to a byte, 265 - 256 and -247 + 256 both give 9, so a narrowing lookup would put 1 or
  // 2 seconds on tech 9. Type 17 fits a byte but the corps has no such tech, so it is passed over
  // as well.
  for (auto [type, seconds] : {std::pair{265, 1}, {-247, 2}, {19, 30}, {17, 40}}) {
    auto* buff = times.add_corps_tech_buff();
    buff->set_type(type);
    buff->set_lasted_time(seconds);
  }
  deliver(protoReply(1300, times));
  EXPECT_EQ((*corps().techMap.find(9))->lastedTime, 0) << "265 and -247 are not tech 9";
  EXPECT_EQ((*corps().techMap.find(19))->lastedTime, 30);
  EXPECT_EQ(take(), std::vector<std::string>{"lasted"});
}

TEST_F(CorpsStockReplies, BuffPurchaseAndStoreReplies) {
  // No corps is made here: these replies must work without one.
  Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH bought;
  bought.set_issuccess(true);
  bought.set_buf_sid(901);
  bought.set_contribute(8);
  deliver(protoReply(1287, bought));
  EXPECT_EQ(Player::player->Contribute(), 8);
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE store;
  store.set_next_refresh_time(77);
  store.add_corps_store_goods()->set_sid(3);
  store.add_corps_store_goods()->set_sid(1);
  deliver(protoReply(1340, store));
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE exchange;
  exchange.set_sid(3);
  exchange.set_count(2);
  deliver(protoReply(1341, exchange));  // no result: refused
  exchange.mutable_result_info()->set_is_success(true);
  deliver(protoReply(1341, exchange));
  EXPECT_EQ(take(), (std::vector<std::string>{"contribute 8", "buff 901", "store 77 [3;1;]", "goods 3 2"}));
  Bytes oversized = reply(1340);
  // The size claims 50 bytes where four follow, so the read has to fail.
  oversized.i32(50).i32(0);
  EXPECT_ANY_THROW(deliver(oversized));
}

TEST_F(CorpsStockReplies, ProduceReadsStockFirstAndThePushReadsItLast) {
  makeCorps();
  // Here the stock, 1 and 2, comes ahead of the queue entry; in the 1212 body below, 3 and 4 come
  // after it. Reading either in the other's order would mix up stock, type and enter time.
  deliver(reply(1190).b(true).i32(1).i32(2).i8(kTypeA).i32(10).timer(60, 60));
  EXPECT_EQ(corps().StockMineral, 1);
  deliver(reply(1212).i8(kTypeNeg).i32(11).timer(60, 60).i32(3).i32(4));
  EXPECT_EQ(corps().StockMineral, 3);
  EXPECT_EQ(corps().StockCoin, 4);
  EXPECT_EQ(queueText(), (std::vector<std::string>{"5@10", "-2@11"}));
  EXPECT_EQ(take(), (std::vector<std::string>{"produce", "refreshProduce"}));
}

TEST_F(CorpsStockReplies, ShortBodiesApplyNothing) {
  makeCorps({{.shipType = kTypeA, .enterTime = 10}});
  // Counted after makeCorps, so the timers of the corps itself are included and a difference can
  // come only from the replies.
  const std::size_t timersBefore = TimeEventManager::Instance().count();
  const Bytes bodies[] = {
      reply(1190).b(true).i32(1).i32(2).i8(kTypeA).i32(10),        // queue entry cut
      reply(1212).i8(kTypeA).i32(11).timer(60, 60).i32(3),         // stock cut
      reply(1192).b(true).i32(999).i32(5),                         // timer cut
      reply(1156).b(true).i32(70).i32(900).i32(55),                // donation cut
      reply(4000).u8(2).text("other"),                             // week contribution missing
  };
  // Each body breaks off after some usable fields, so a handler that stored values while still
  // reading would leave traces such as mineral 1 or mine 70. The whole body has to be read before
  // the first change.
  for (const Bytes& body : bodies) EXPECT_THROW(deliver(body), Corvane::Net::ByteBufferError);
  EXPECT_EQ(corps().StockMineral, 300);
  EXPECT_EQ(Player::player->Coin(), 0);
  EXPECT_EQ(Player::player->Mine(), 0);
  EXPECT_EQ(queueText(), std::vector<std::string>{"5@10"});
  EXPECT_EQ(TimeEventManager::Instance().count(), timersBefore);
  EXPECT_TRUE(take().empty());
}

TEST_F(CorpsStockReplies, CancelFindsTheSentShipAfterTheQueueShifted) {
  makeCorps({{.shipType = kTypeA, .enterTime = 10}, {.shipType = kTypeB, .enterTime = 20}, {.shipType = kTypeNeg, .enterTime = 30}});
  // None pending: the stock changes, the queue stays.
  CorpsManager::DeleteIndex = 2;
  // The index alone removes nothing; without a pending cancel the reply has no ship to take out.
  deliver(reply(1167).b(true).i32(5).i32(6).b(false));
  EXPECT_EQ(corps().StockMineral, 5);
  EXPECT_EQ(queueText(), (std::vector<std::string>{"5@10", "6@20", "-2@30"}));
  // The panel picks the third ship; the head finishes before the answer.
  {
    // Catches the outgoing request; the recorder is needed just while DeleteCorpsShip sends.
    testing_support::SentRequests sent;
    CorpsManager::DeleteIndex = 3;
    CorpsManager::DeleteCorpsShip(kTypeNeg, 30);
  }
  // The head, 5@10, is finished, raising type 5 from 4 to 5 ships and moving the picked ship from
  // third to second place.
  deliver(reply(1175).timer(50, 60));
  EXPECT_EQ(shipCount(kTypeA), 5);
  // Index 3 now points past the two remaining entries. The cancel remembers type -2 and enter time
  // 30 instead, so -2@30 goes and 6@20 stays.
  deliver(reply(1167).b(true).i32(7).i32(8).b(false));
  EXPECT_EQ(queueText(), std::vector<std::string>{"6@20"});
  EXPECT_FALSE(CorpsManager::pendingCancel);
  EXPECT_EQ(CorpsManager::DeleteIndex, 0);
  // Answered once: a second answer touches nothing.
  deliver(reply(1167).b(true).i32(9).i32(9).b(false));
  EXPECT_EQ(queueText(), std::vector<std::string>{"6@20"});
  EXPECT_EQ(take(), (std::vector<std::string>{"cancel", "produced 5", "cancel", "cancel"}));
}

TEST_F(CorpsStockReplies, CancelPushMatchesANegativeType) {
  // Both entries share enter time 10, so the type has to decide. It must stay signed: read as an
  // unsigned byte, -2 would be 254 and match nothing.
  makeCorps({{.shipType = kTypeA, .enterTime = 10}, {.shipType = kTypeNeg, .enterTime = 10}});
  deliver(reply(1213).i8(kTypeNeg).i32(10).i32(1).i32(2).b(false));
  EXPECT_EQ(queueText(), std::vector<std::string>{"5@10"});
  EXPECT_EQ(corps().StockCoin, 2);
  EXPECT_EQ(take(), std::vector<std::string>{"refreshCancel"});
}

TEST_F(CorpsStockReplies, ProducedShipReplacesTheTimerOfTheNextOne) {
  makeCorps({{.shipType = kTypeA, .enterTime = 10}, {.shipType = kTypeB, .enterTime = 20}});
  const std::size_t timersBefore = TimeEventManager::Instance().count();
  // The finished ship's timer goes, and the next ship's timer is replaced by the one in the body,
  // for a net loss of one. Had the old one stayed beside the new, the count would be unchanged.
  deliver(reply(1175).timer(40, 60));
  EXPECT_EQ(TimeEventManager::Instance().count(), timersBefore - 1);
  deliver(reply(1175));  // the last one: no timer follows
  EXPECT_EQ(TimeEventManager::Instance().count(), timersBefore - 2);
  // With an empty queue the event is still raised, with type 0.
  deliver(reply(1175));  // nothing in production
  EXPECT_EQ(take(), (std::vector<std::string>{"produced 5", "produced 6", "produced 0"}));
}

TEST_F(CorpsStockReplies, ShipAllocationEmptiesTableAndTotal) {
  makeCorps();
  // The corps starts with 4 ships of type 5 and 2 of type -2; handing out 3 and 1 leaves one of
  // each.
  CorpsManager::ChangeAllocateNumber(1, kTypeA, 3);
  CorpsManager::ChangeAllocateNumber(1, kTypeNeg, 1);
  deliver(reply(1191).b(true));
  EXPECT_EQ(shipCount(kTypeA), 1);
  EXPECT_EQ(shipCount(kTypeNeg), 1);
  EXPECT_EQ(CorpsManager::allocateDic.size(), 0u);
  EXPECT_EQ(CorpsManager::allocateShipNumber, 0);
  CorpsManager::ChangeAllocateNumber(1, kTypeB, 2);
  // A refusal leaves all 3 ships of type 6 in the corps, yet the table and the total are cleared
  // just as after a success.
  deliver(reply(1191).b(false).text("no"));
  EXPECT_EQ(shipCount(kTypeB), 3);
  EXPECT_EQ(CorpsManager::allocateDic.size(), 0u);
  EXPECT_EQ(CorpsManager::allocateShipNumber, 0);
}

TEST_F(CorpsStockReplies, OwnShipListGoesToTheRegisteredViewAndLeavesTheCorps) {
  makeCorps();
  deliver(reply(1199).u8(0));  // no view registered: skipped
  std::int32_t readFrom = -1;
  {
    // The stub serves as the registered view for this block, so the delivery before it finds none.
    testing_support::CorpsViewStub view;
    view.readOwnShips = [&readFrom](Corvane::Net::ByteBuffer& b) { readFrom = b.position(); };
    deliver(reply(1199).u8(0));
  }
  // The view receives the buffer right behind the two-byte id and reads the list itself; -1 would
  // mean it was never called.
  EXPECT_EQ(readFrom, 2);
  EXPECT_EQ(shipCount(kTypeA), 4);
  EXPECT_TRUE(take().empty());
}

TEST_F(CorpsStockReplies, BuffTimeWrittenTwiceRunsOneTimer) {
  auto tech = SampleFactoryComponent::Tables()->corpsTechSample.getInstance(901);
  const std::size_t before = TimeEventManager::Instance().count();
  CorpsManager::WriteBuffTime(tech, 3600);
  // The second write replaces the first timer of the same tech, so the count rises by one and not
  // two.
  CorpsManager::WriteBuffTime(tech, 3600);
  EXPECT_EQ(TimeEventManager::Instance().count(), before + 1);
  // A null tech has to be accepted; returning without an exception is the whole check.
  CorpsManager::WriteBuffTime(nullptr, 3600);
}

}  // namespace
