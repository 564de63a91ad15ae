/*
 * Checks the colonize manager from outside: requests are compared byte by byte, and replies are
 * built as raw bodies, delivered, and judged by the events, resources, station list and timers
 * they leave behind. A fixture puts recorders in place of the hooks, the request sender and the
 * worker features, and a listener object turns broadcasts into strings that can be compared in
 * order. Manager, player, timers and tables are process-wide, so the constructor sets them up and
 * the destructor takes them down, while reset() rebuilds the player between the rows of a
 * table-driven test. Time stands still until a test changes the clock value and scans the timers.
 */
#include "strategy/colonize/ColonizeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "proto/Write.h"
#include "proto/colonizeshipChangeName.pb.h"
#include "strategy/colonize/InstallColonize.h"
#include "base/refinery/RefineryScene.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/core/GameObject.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/StationRecordWire.h"
#include "tests/support/TableRows.h"

namespace {

using namespace testing_support;
using StationPtr = std::shared_ptr<ColonizeStation>;

// Row ids the fixture puts into the station table. A record naming an id outside these two, such
// as 777 below, makes its reply throw.
constexpr std::int16_t kLevel1 = 501, kLevel2 = 502;

// Every colonize event heard, as "name args", each listened to with the
// argument types its screens take (a broadcast of other types throws).
class HeardEvents {
 public:
  HeardEvents() {
    none(EGameEvent::E_COLONIZE_PRODUCE, "Produce");
    none(EGameEvent::E_COLONIZE_PRODUCE_CANCEL, "ProduceCancel");
    none(EGameEvent::E_COLONIZE_PRODUCED, "Produced");
    none(EGameEvent::E_Colonize_Delete, "Delete");
    // These events share one payload, the station uid as int32, so one loop can subscribe them. An
    // event with another payload needs its own add() call with matching types.
    const std::pair<EGameEvent, const char*> byUid[] = {
        {EGameEvent::E_Colonize_Upgrade, "Upgrade"},         {EGameEvent::E_Colonize_UpgradeOver, "UpgradeOver"},
        {EGameEvent::E_Colonize_FinishUpgrade, "FinishUpgrade"}, {EGameEvent::E_Colonize_CancelUpgrade, "CancelUpgrade"},
        {EGameEvent::E_COLONIZE_FIX, "Fix"},                 {EGameEvent::E_COLONIZE_FIX_EXECUTE, "FixExecute"},
        {EGameEvent::E_COLONIZE_FIX_FINISH, "FixFinish"},    {EGameEvent::E_COLONIZE_FIX_CANCEL, "FixCancel"},
        {EGameEvent::E_COLONIZE_TURRET_FIX, "TurretFix"},    {EGameEvent::E_COLONIZE_DEFENSE_FIX, "DefenseFix"},
        {EGameEvent::E_ChangeColonizeName_RSP, "NameChanged"}};
    for (const auto& entry : byUid) {
      // Copied into the lambda as a pointer to a string literal, so it stays valid after this
      // array is gone.
      const char* name = entry.second;
      add(entry.first, Listener<std::int32_t>(this, name, [this, name](const std::int32_t& uid) { say(name, uid); }));
    }
    add(EGameEvent::E_REFRESH_RES_COLLECT_RSP,
        Listener<std::int8_t>(this, "collect", [this](const std::int8_t& t) { say("ResCollect", int{t}); }));
    add(EGameEvent::E_ChangeColonize_Name,
        Listener<std::int8_t>(this, "kind", [this](const std::int8_t& k) { say("ChangeKind", int{k}); }));
    add(EGameEvent::E_COLLECT_HULK_RSP, Listener<std::int32_t, std::int32_t>(this, "hulk", [this](const auto& m, const auto& c) {
          heard.push_back(fmt::format("Hulk {} {}", m, c));
        }));
    // A null station is written as 0, which lets a refused change be expected as "Change false 0
    // 0".
    add(EGameEvent::E_COLONIZE_CHANGE,
        Listener<bool, StationPtr, StationPtr>(this, "change", [this](const bool& ok, const StationPtr& a, const StationPtr& b) {
          heard.push_back(fmt::format("Change {} {} {}", ok, a ? a->uid : 0, b ? b->uid : 0));
        }));
    add(EGameEvent::E_ChangeColonize,
        Listener<StationPtr>(this, "editor", [this](const StationPtr& s) { say("ChangeColonize", s ? s->uid : 0); }));
  }

  std::vector<std::string> heard;

 private:
  template <class... Args>
  void add(EGameEvent event, Listener<Args...> listener) {
    subscriptions.emplace_back(Messenger::AddListener(event, std::move(listener)));
  }
  void none(EGameEvent event, const char* name) {
    add(event, Listener<>(this, name, [this, name] { heard.emplace_back(name); }));
  }
  void say(const char* name, int value) { heard.push_back(fmt::format("{} {}", name, value)); }
  // Declared after heard, so it is destroyed first and the listeners' handles go before the vector
  // their callbacks write to.
  std::vector<Messenger::Subscription> subscriptions;
};

// One station as single-station replies carry it: the row id as int16, then the record. Apart from
// the uid, the record keeps the defaults of StationRecord.
Bytes stationRecord(std::int16_t sid, std::int32_t uid) {
  Bytes b;
  b.i16(sid);
  StationRecord r;
  r.uid = uid;
  return writeStationRecord(b, r);
}

// A station list of the reply bodies: int8 count, then row id and record each.
Bytes stationList(const std::vector<std::int32_t>& uids) {
  Bytes b;
  // The count is one signed byte, so a list built here must stay at 127 stations or fewer.
  b.i8(static_cast<std::int8_t>(uids.size()));
  for (std::int32_t uid : uids) {
    b.i16(kLevel1);
    StationRecord r;
    r.uid = uid;
    writeStationRecord(b, r);
  }
  return b;
}

// Appends the bytes of one body to another. Member calls bind tighter than <<, so
// b.b(true).i32(80) << stationRecord(...) writes the flag and the number first and the record
// after them.
Bytes& operator<<(Bytes& to, const Bytes& from) {
  for (std::uint8_t v : from.data()) to.u8(v);
  return to;
}

// Owns the replaced global state for one test. Hooks, clock and recorders capture this, so they
// must be gone before the fixture is, which the destructor sees to.
class ColonizeManagerTest : public ::testing::Test {
 protected:
  ColonizeManagerTest() {
    GeneralManager::ResetForTests();
    // InstallColonize stands between the reset and InitManager, and handlers are registered after
    // both; deliverReply depends on that registration having happened.
    InstallColonize();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    for (std::int16_t sid : {kLevel1, kLevel2}) tables->colonizeStation.Add(row<ColonizeStation>(sid));
    SampleFactoryComponent::setTables(tables);
    // The clock reads the member at each call, so assigning now is enough to move game time.
    setTimerClock([this] { return now; });
    sent.install();
    auto& hooks = ColonizeManager::hooks;
    hooks.warning = [this](const std::string& t) { warnings.push_back(t); };
    hooks.success = [this](const std::string& t) { successes.push_back(t); };
    hooks.playSound = [this](const std::string& t) { sounds.push_back(t); };
    hooks.freeUpgradeWorker = [this](std::int32_t uid) { freed.push_back(uid); };
    // Returns the list as it is at the time of the call, so a test can fill onMap after the hook
    // is set.
    hooks.marchStations = [this] { return onMap; };
    features.occupyWorker = [this](const std::shared_ptr<TimeEvent>& job) { occupied.push_back(job); };
    reset();
  }
  ~ColonizeManagerTest() override {
    // Cleared before the harness goes, since it points at a component that lives in the harness's
    // engine and would dangle otherwise.
    ColonizeShipBehaviour::current = {};
    harness.reset();
    TimeEventManager::Instance().Release();
    Slg::ResetForTests();
    // These statics outlive the fixture. Stale hooks would call into a destroyed object, and a
    // leftover m_collectCount would break the exact counts expected by the hulk test.
    ColonizeManager::hooks = {};
    ColonizeManager::openedPages.clear();
    ColonizeManager::m_collectCount = 0;
    Player::player.reset();
    setTimerClock({});
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  // A player holding stations 11 (defending home) and 12 (broken), and 300 of each resource.
  void reset() {
    // Timers of the previous row are released first, so counts and running() checks start from
    // none.
    TimeEventManager::Instance().Release();
    Player::player = std::make_shared<Player>();
    auto list = std::make_shared<Player::StationList>();
    for (std::int32_t uid : {11, 12}) {
      auto s = row<ColonizeStation>(kLevel1);
      s->uid = uid;
      list->push_back(s);
    }
    list->at(0)->state = ColonizeStation::DEFEND_HOME;
    list->at(1)->state = ColonizeStation::BROKEN;
    Player::player->ColonizeStationList(list);
    Player::player->Crystal(300);
    Player::player->Metal(300);
    Player::player->Coin(300);
    // Recorders are emptied here, but events.heard, now and model are not. Tests that depend on
    // those set them themselves, as the frame test does with now = 0.
    warnings.clear();
    successes.clear();
    sounds.clear();
    freed.clear();
    occupied.clear();
    onMap.clear();
    sent.sent.clear();
  }

  Player& p() { return *Player::player; }
  // Looks the station up at each call, so after a reply that swaps the object for a new one this
  // gives the new one. The result is used unchecked, so the uid must be one the player holds.
  StationPtr station(std::int32_t uid) { return p().getColonizeStationNotInSLGByUID(uid); }
  // Keeps the list order, because tests rely on it: an upgraded station moves from the front to
  // the end, giving {12, 11}.
  std::vector<std::int32_t> uids() {
    std::vector<std::int32_t> out;
    for (const auto& s : p().ColonizeStationList()) out.push_back(s->uid);
    return out;
  }
  // Gives a held station an upgrade timer without delivering a reply, so no worker is recorded in
  // occupied. Reading the event from bytes is also what starts it: nothing here adds it to
  // TimeEventManager, yet running() finds it there.
  std::shared_ptr<TimeEvent> upgradeTimer(std::int32_t uid, std::int32_t remain) {
    Bytes b;
    b.i32(uid).timer(remain, remain);
    std::vector<std::uint8_t> bytes = b.data();
    Corvane::Net::ByteBuffer in(std::move(bytes));
    auto event = ColonizeShipUpgradeEvent::Read(in);
    station(uid)->colonizeUpgradeEvent = event;
    return event;
  }
  // The 3D ship in focus, made on first use, showing the station.
  ColonizeShipBehaviour& showModel(const StationPtr& s) {
    if (!model) {
      harness = std::make_unique<Harness>();
      // The engine in the harness owns the component; model and current merely point at it.
      model = &harness->engine().CreateObject("colonizeShip").AddComponent<ColonizeShipBehaviour>();
      ColonizeShipBehaviour::current = model;
    }
    model->colonizeStation = s;
    return *model;
  }
  // Null until showModel has been called in this test.
  StationPtr shownStation() const { return model ? model->colonizeStation : nullptr; }
  // A null event counts as not running, so a check that a timer was stopped means something only
  // if the pointer was filled beforehand.
  bool running(const std::shared_ptr<TimeEvent>& e) { return e && TimeEventManager::Instance().contains(*e); }
  // Runs frames of 0.1 s; the frame (from 1) at which the first request of the ids was sent, or 0.
  int framesUntil(std::int16_t mainId, std::uint8_t subId, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      // Computed from the frame number rather than summed up, so rounding errors do not pile up
      // and a 2 s timer is due at frame 20 exactly. It also overwrites now, so timers must have
      // been started at time 0.
      now = static_cast<float>(frame) / 10.0f;
      TimeEventManager::Instance().scan();
      // Requests recorded before the first frame count too, so sent has to hold none of these ids
      // when the run starts.
      if (sent.count(mainId, subId) > 0) return frame;
    }
    return 0;
  }

  // Game time in seconds, as the timer clock returns it.
  float now = 0.0f;
  std::shared_ptr<SampleFactory> tables;
  RequestRecorder sent;
  HeardEvents events;
  std::vector<std::string> warnings, successes, sounds;
  std::vector<std::int32_t> freed;
  std::vector<std::shared_ptr<TimeEvent>> occupied;
  testing_support::PlayerFeaturesStub features;
  // Stations on the map as the marchStations hook reports them, apart from the player's own list.
  std::vector<StationPtr> onMap;
  std::unique_ptr<Harness> harness;
  ColonizeShipBehaviour* model = nullptr;
  LogCapture log;
};

TEST_F(ColonizeManagerTest, RegistersEveryReply) {
  // A new handler needs this number raised and a row in EachReply, whose table names 21 distinct
  // ids as well.
  EXPECT_EQ(ColonizeManager::HandledReplies().size(), 21u);
  for (std::int16_t id : ColonizeManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

TEST_F(ColonizeManagerTest, RequestBytes) {
  struct Case {
    std::function<void()> send;
    std::int16_t mainId;
    std::uint8_t subId;
    std::vector<std::uint8_t> body;
  };
  // Numbers go out with the low byte first: 42 is 0x2A, hence 2A 00 00 00. In the same way row id
  // 501, or 0x01F5, becomes F5 01.
  const std::vector<std::uint8_t> uid = {0x2A, 0, 0, 0};
  // The trailing byte is the bool argument of the two part repairs, 1 for true; the SendFixRefine
  // row passes false and ends in 0.
  const std::vector<std::uint8_t> uidOnMap = {0x2A, 0, 0, 0, 1};
  const Case cases[] = {
      {[] { ColonizeManager::SendProduceColonize(kLevel1); }, 3012, 16, {0xF5, 0x01}},
      {[] { ColonizeManager::SendFinishProduce(42); }, 3009, 32, uid},
      {[] { ColonizeManager::SendCancelProduce(42); }, 3009, 33, uid},
      {[] { ColonizeManager::sendUpgarde(42); }, 3012, 8, uid},
      {[] { ColonizeManager::sendFinishUpgrade(42); }, 3009, 20, uid},
      {[] { ColonizeManager::sendCancelUpgrade(42); }, 3009, 22, uid},
      {[] { ColonizeManager::SendFixColoize(42); }, 3012, 18, uid},
      {[] { ColonizeManager::SendFinishFix(42); }, 3009, 36, uid},
      {[] { ColonizeManager::SendCancelFix(42); }, 3009, 37, uid},
      {[] { ColonizeManager::SendFixTurret(42, true); }, 3012, 20, uidOnMap},
      {[] { ColonizeManager::SendFixRefine(42, false); }, 3012, 21, {0x2A, 0, 0, 0, 0}},
      {[] { ColonizeManager::SendDelete(42); }, 3012, 19, uid},
      {[] { ColonizeManager::sendCollectSpaceHulk(); }, 3012, 13, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}/{}", c.mainId, c.subId));
    // Emptied for each row so that the size check below proves one call sends exactly one request.
    sent.sent.clear();
    c.send();
    ASSERT_EQ(sent.sent.size(), 1u);
    EXPECT_EQ(sent.sent[0].mainId, c.mainId);
    EXPECT_EQ(sent.sent[0].subId, c.subId);
    // Requests made by the player are watched for an answer, unlike the time-over requests checked
    // further down.
    EXPECT_TRUE(sent.sent[0].watched);
    EXPECT_EQ(sent.sent[0].body, c.body);
  }
  // sounds is not cleared inside the loop, so this covers the whole table: the thirteen calls
  // together play a single sound.
  EXPECT_EQ(sounds, std::vector<std::string>{"SE_DestroyCol"});

  sent.sent.clear();
  // This request carries a protobuf message instead of plain fields, framed as an int32 length
  // followed by that many bytes. The expected body is built with the same serializer, so it does
  // not spell out the field encoding by hand.
  ColonizeManager::SendChangeName(42, "Ark");
  Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME m;
  m.set_colonizeuid(42);
  m.set_colonizename("Ark");
  const std::string proto = Proto::serialize(m);
  Bytes expected;
  expected.i32(static_cast<std::int32_t>(proto.size()));
  for (char ch : proto) expected.u8(static_cast<std::uint8_t>(ch));
  // Stops the test here if nothing was recorded, since the next line dereferences the pointer.
  ASSERT_NE(sent.last(3012, 25), nullptr);
  EXPECT_EQ(sent.last(3012, 25)->body, expected.data());
}

// Runs each row against a fresh player: optional preparation, one reply, then events, resources
// and the row's own check. Rows may repeat an id to cover success, refusal and special cases.
TEST_F(ColonizeManagerTest, EachReply) {
  struct Case {
    std::int16_t id;
    std::function<void(Bytes&)> body;
    // The full list in order, so an additional broadcast fails the row just as a missing one does.
    std::vector<std::string> events;
    // Crystal, metal and coin after the reply (each starts at 300).
    std::array<std::int32_t, 3> resources;
    std::function<void()> check;
    // Runs after reset(), and may deliver replies itself. Those pass crystal as 300 so that the
    // resource comparison still starts from the usual amounts.
    std::function<void()> before = {};
  };
  Proto::LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP renamed;
  renamed.mutable_result_info()->set_is_success(true);
  renamed.mutable_result_info()->set_err_info("Renamed");
  renamed.set_colonizeuid(12);
  renamed.set_colonizename("Ark");
  const std::string renamedBody = Proto::serialize(renamed);
  // Carries the timer made by a row's before to its check. It lives outside the table because the
  // lambdas capture it by reference, and it keeps the event object alive after the player drops
  // it.
  std::shared_ptr<TimeEvent> old;
  // The order of the amounts differs between replies. In 1075 the values 100 and 200 become metal
  // 100 and crystal 200, while in 1141 the values 310 and 320 become crystal 310 and metal 320. In
  // 1101 the 999 ahead of the two amounts changes none of the three resources.
  const Case cases[] = {
      {1137, [](Bytes& b) { b.b(true).i16(kLevel2).i32(0).timer(30, 60).i32(250); }, {"Produce"}, {250, 300, 300},
       [&] {
         // A failed ASSERT leaves just this lambda, so the remaining rows still run.
         ASSERT_TRUE(p().ColonizeShipProduceEvent());
         EXPECT_EQ(p().ColonizeShipProduceEvent()->shipSid, kLevel2);
         EXPECT_EQ(sounds, std::vector<std::string>{"SE_Produce"});
       }},
      {1137, [](Bytes& b) { b.b(true).i16(kLevel2).i32(0).timer(0, 60).i32(250); }, {}, {250, 300, 300},
       [&] { EXPECT_TRUE(p().ColonizeShipProduceEvent()) << "no time left: set, not announced"; }},
      {1137, [](Bytes& b) { b.b(false).text("no_crystal").i32(7); }, {}, {7, 300, 300},
       [&] { EXPECT_EQ(warnings, std::vector<std::string>{"no_crystal"}); }},
      {1138, [](Bytes& b) { b.b(false).text("late"); }, {}, {300, 300, 300},
       [&] { EXPECT_EQ(warnings, std::vector<std::string>{"late"}); }},
      {1139, [](Bytes& b) { b.b(true).i32(400); }, {"ProduceCancel"}, {400, 300, 300},
       [&] { EXPECT_FALSE(p().ColonizeShipProduceEvent()); }},
      {1140, [](Bytes& b) { b.b(true).i32(90); }, {}, {300, 300, 90}, [&] { EXPECT_FALSE(p().ColonizeShipProduceEvent()); }},
      {1140, [](Bytes& b) { b.b(false).text("coin").i32(90).i16(kLevel1).i32(0).timer(20, 60); }, {}, {300, 300, 90},
       [&] {
         // The player starts without a production, so this timer must come from the refusal
         // itself, which sends row id and timer after the coin amount.
         ASSERT_TRUE(p().ColonizeShipProduceEvent());
         EXPECT_EQ(p().ColonizeShipProduceEvent()->shipSid, kLevel1) << "the server's timer";
       }},
      {1142, [](Bytes& b) { b << stationRecord(kLevel2, 13); }, {"Produced"}, {300, 300, 300},
       [&] { EXPECT_EQ(uids(), (std::vector<std::int32_t>{11, 12, 13})); }},
      {1075, [](Bytes& b) { b.b(true).i32(100).i32(200).i32(11).i32(11).timer(30, 60); }, {"Upgrade 11"}, {200, 100, 300},
       [&] {
         ASSERT_TRUE(running(station(11)->colonizeUpgradeEvent));
         ASSERT_EQ(occupied.size(), 1u);
         // Compares pointers: the job handed to the worker is the same object the station holds,
         // not a second timer.
         EXPECT_EQ(occupied[0], station(11)->colonizeUpgradeEvent);
         EXPECT_EQ(sounds, std::vector<std::string>{"SE_Upgrade"});
       }},
      {1077, [](Bytes& b) { b.b(true) << stationRecord(kLevel2, 11); }, {"UpgradeOver 11"}, {300, 300, 300},
       [&] {
         EXPECT_EQ(uids(), (std::vector<std::int32_t>{12, 11})) << "the next level at the end";
         EXPECT_EQ(station(11)->sid, kLevel2);
         // The upgraded station is a new object, so a ship left pointing at the old one would show
         // the previous level.
         EXPECT_EQ(shownStation(), station(11)) << "the 3D ship shows the new object";
         EXPECT_FALSE(running(old));
         // Ending an upgrade has two halves, stopping the timer and giving the worker back; the
         // rows for 1076, 1077 and 1078 check both.
         EXPECT_EQ(freed, std::vector<std::int32_t>{11});
       },
       [&] { old = upgradeTimer(11, 50); showModel(station(11)); }},
      {1076, [](Bytes& b) { b.b(true).i32(80) << stationRecord(kLevel2, 11); }, {"FinishUpgrade 11"}, {300, 300, 80},
       [&] {
         EXPECT_EQ(uids(), (std::vector<std::int32_t>{12, 11}));
         EXPECT_FALSE(running(old));
         EXPECT_EQ(freed, std::vector<std::int32_t>{11});
       },
       [&] { old = upgradeTimer(11, 50); }},
      {1078, [](Bytes& b) { b.b(true).i32(11).i32(350).i32(360); }, {"CancelUpgrade 11"}, {360, 350, 300},
       [&] {
         EXPECT_FALSE(station(11)->colonizeUpgradeEvent);
         // Dropping the station's pointer is not enough, as a timer still in TimeEventManager
         // would go on to send its time-over request.
         EXPECT_FALSE(running(old));
         EXPECT_EQ(freed, std::vector<std::int32_t>{11});
       },
       [&] { old = upgradeTimer(11, 50); }},
      {1141, [](Bytes& b) { b.b(true).i32(310).i32(320); }, {"Delete"}, {310, 320, 300}, [] {}},
      {1159, [](Bytes& b) { b.b(true).i32(12).timer(40, 40).i32(260); }, {"Fix 12"}, {260, 300, 300},
       [&] {
         // Station 12 starts out BROKEN, so this row shows the step from BROKEN to REPAIRING; the
         // rows for 1160 and 1161 show the step on to FREE.
         EXPECT_EQ(station(12)->state, ColonizeStation::REPAIRING);
         EXPECT_TRUE(running(p().ColonizeShipFixEvent()));
       }},
      {1160, [](Bytes& b) { b.b(true).i32(12); }, {"FixExecute 12"}, {300, 300, 300},
       [&] {
         EXPECT_EQ(station(12)->state, ColonizeStation::FREE);
         EXPECT_FALSE(p().ColonizeShipFixEvent());
       },
       [&] { deliverReply(1159, Bytes().b(true).i32(12).timer(40, 40).i32(300)); }},
      {1160, [](Bytes& b) { b.b(false).text("busy").u8(9).i32(12).timer(15, 40); }, {}, {300, 300, 300},
       [&] {
         ASSERT_TRUE(p().ColonizeShipFixEvent());
         // Replaces the 40 s left by the preparing reply. The clock has not moved since the timer
         // was read, so the full 15 s remain.
         EXPECT_FLOAT_EQ(p().ColonizeShipFixEvent()->RemainTime(), 15.0f) << "the server's repair timer";
         EXPECT_FALSE(running(old));
       },
       [&] {
         deliverReply(1159, Bytes().b(true).i32(12).timer(40, 40).i32(300));
         old = p().ColonizeShipFixEvent();
       }},
      {1161, [](Bytes& b) { b.b(true).i32(70).i32(12); }, {"FixFinish 12"}, {300, 300, 70},
       [&] { EXPECT_EQ(station(12)->state, ColonizeStation::FREE); },
       [&] { deliverReply(1159, Bytes().b(true).i32(12).timer(40, 40).i32(300)); }},
      {1162, [](Bytes& b) { b.b(true); }, {"FixCancel 12"}, {300, 300, 300},
       [&] { EXPECT_FALSE(p().ColonizeShipFixEvent()); },
       [&] { deliverReply(1159, Bytes().b(true).i32(12).timer(40, 40).i32(300)); }},
      {1302, [](Bytes& b) { b.b(true).i32(270).b(false).i32(11); }, {"TurretFix 11"}, {270, 300, 300},
       [&] { EXPECT_EQ(successes, std::vector<std::string>{"Repair_Successful"}); }},
      {1303, [](Bytes& b) { b.b(true).i32(270).b(true).i32(40); }, {"DefenseFix 40"}, {270, 300, 300},
       [&] { EXPECT_EQ(successes, std::vector<std::string>{"Repair_Successful"}) << "found among the marches"; },
       [&] {
         // Uid 40 is missing from the player's list. The reply's second bool is true here, and the
         // station is found through the marchStations hook; the row for 1302 passes false and
         // names a station the player holds.
         auto s = row<ColonizeStation>(kLevel1);
         s->uid = 40;
         onMap = {s};
       }},
      {1101, [](Bytes& b) { b.i8(31).i32(999).i32(40).i32(70); }, {"ResCollect 31"}, {40, 70, 300}, [] {}},
      {1111, [](Bytes& b) { b.i32(5).i32(305).i32(2).i32(302); }, {"Hulk 5 2"}, {300, 305, 302}, [] {}},
      {1158, [](Bytes& b) { b.b(true).i32(12); }, {"Change true 11 12"}, {300, 300, 300},
       [&] {
         // The event gives the old defender before the new one, and the two states move together
         // so that one station defends home.
         EXPECT_EQ(station(12)->state, ColonizeStation::DEFEND_HOME);
         EXPECT_EQ(station(11)->state, ColonizeStation::FREE);
       }},
      {1158, [](Bytes& b) { b.b(true).i32(11); }, {"Change true 11 11"}, {300, 300, 300},
       [&] { EXPECT_EQ(station(11)->state, ColonizeStation::DEFEND_HOME) << "the defender stays"; }},
      {1158, [](Bytes& b) { b.b(false).text("no"); }, {"Change false 0 0"}, {300, 300, 300},
       [&] { EXPECT_EQ(warnings, std::vector<std::string>{"no"}); }},
      {1544, [](Bytes& b) { b.b(true).i32(12); }, {"ChangeColonize 12", "ChangeKind 3"}, {300, 300, 300}, [] {},
       [&] { station(12)->type = 3; }},
      {1544, [](Bytes& b) { b.b(false); }, {}, {300, 300, 300}, [] {}},
      {1366,
       [&](Bytes& b) {
         // Same framing as the rename request: an int32 length, then the protobuf bytes.
         b.i32(static_cast<std::int32_t>(renamedBody.size()));
         for (char ch : renamedBody) b.u8(static_cast<std::uint8_t>(ch));
       },
       {"NameChanged 12"}, {300, 300, 300},
       [&] {
         EXPECT_EQ(station(12)->m_customName, "Ark");
         // On success the text in err_info is shown as a success message.
         EXPECT_EQ(successes, std::vector<std::string>{"Renamed"});
       }},
  };
  for (const Case& c : cases) {
    reset();
    if (c.before) c.before();
    // Cleared after the preparation, because a repair started there has already broadcast "Fix
    // 12".
    events.heard.clear();
    SCOPED_TRACE(c.id);
    Bytes b;
    c.body(b);
    deliverReply(c.id, b);
    EXPECT_EQ(events.heard, c.events);
    EXPECT_EQ((std::array<std::int32_t, 3>{p().Crystal(), p().Metal(), p().Coin()}), c.resources);
    c.check();
  }
}

// A reply that cannot be read to its end, or that names something unknown, must throw before it
// touches the player. Handlers therefore have to read and look up the whole body first and apply
// it afterwards.
TEST_F(ColonizeManagerTest, RepliesNamingAnUnknownStationOrCutShortChangeNothing) {
  // The first five rows name station 99 or table row 777, neither of which the fixture has. In the
  // 1077 row the listed timer belongs to station 12, which exists, yet the unknown station ahead
  // of it still rejects the whole reply.
  const std::pair<std::int16_t, std::function<void(Bytes&)>> cases[] = {
      {1075, [](Bytes& b) { b.b(true).i32(1).i32(2).i32(99).i32(99).timer(30, 60); }},
      {1076, [](Bytes& b) { b.b(true).i32(3) << stationRecord(kLevel2, 99); }},
      {1077, [](Bytes& b) { b.b(false).text("x").i32(99).u8(1).i32(12).timer(30, 60); }},
      {1078, [](Bytes& b) { b.b(true).i32(99).i32(1).i32(2); }},
      {1142, [](Bytes& b) { b << stationRecord(777, 13); }},
      // A failure list whose second record names no row: the held list stays.
      {1075, [](Bytes& b) { b.b(false).text("x").i8(2) << stationRecord(kLevel1, 11) << stationRecord(777, 12); }},
      // Refusals whose repair or production timer is cut short: no warning, no coin.
      {1161, [](Bytes& b) { b.b(false).text("x").i32(5).u8(0).i32(12).i32(3); }},
      {1160, [](Bytes& b) { b.b(false).text("x").u8(0).i32(12); }},
      {1140, [](Bytes& b) { b.b(false).text("x").i32(5).i16(kLevel1).i32(0).i32(3); }},
  };
  for (const auto& [id, body] : cases) {
    reset();
    // A running upgrade on station 11 makes damage visible: its object, its place in the manager
    // and the number of timers are compared after the throw.
    auto timer = upgradeTimer(11, 50);
    const std::size_t timers = TimeEventManager::Instance().count();
    SCOPED_TRACE(id);
    Bytes b;
    body(b);
    EXPECT_THROW(deliverReply(id, b), Corvane::Net::ByteBufferError);
    EXPECT_EQ(uids(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(station(11)->colonizeUpgradeEvent, timer);
    EXPECT_TRUE(running(timer));
    // Timers start as they are read, so a handler that gives up later in the body has to stop
    // those it has already read.
    EXPECT_EQ(TimeEventManager::Instance().count(), timers) << "no timer of the reply is left running";
    // Several bodies hold an amount that was readable before the error, such as coin 5 in the rows
    // for 1076 cut short by other data or 1161; it must not be applied either.
    EXPECT_EQ((std::array<std::int32_t, 3>{p().Crystal(), p().Metal(), p().Coin()}), (std::array<std::int32_t, 3>{300, 300, 300}));
    EXPECT_TRUE(events.heard.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(freed.empty());
  }
}

TEST_F(ColonizeManagerTest, RepairRepliesWithoutTheirStationOrTimerOnlyLog) {
  // This reply carries no uid: the station comes from the running repair, so without a repair
  // there is nothing to announce and the handler logs instead of throwing.
  deliverReply(1162, Bytes().b(true));
  EXPECT_TRUE(events.heard.empty());
  EXPECT_TRUE(log.contains("without a repair timer"));

  deliverReply(1159, Bytes().b(true).i32(12).timer(40, 40).i32(300));
  auto repair = p().ColonizeShipFixEvent();
  events.heard.clear();
  // Station 99 is neither held nor on the map, so this one brings neither an event nor a success
  // message.
  deliverReply(1302, Bytes().b(true).i32(290).b(false).i32(99));
  deliverReply(1160, Bytes().b(true).i32(99));
  EXPECT_EQ(p().ColonizeShipFixEvent(), repair) << "a completion for another station keeps the timer";
  EXPECT_EQ(station(12)->state, ColonizeStation::REPAIRING);
  EXPECT_TRUE(successes.empty());
  // The completion is still broadcast with the uid the server sent, though no state changes for
  // it.
  EXPECT_EQ(events.heard, std::vector<std::string>{"FixExecute 99"});
}

// Starts each kind of job through its reply and lets time run until the job reports to the server
// that it is over.
TEST_F(ColonizeManagerTest, EachJobSendsItsTimeOverAtItsFrame) {
  struct Flow {
    const char* name;
    std::int16_t reply;
    Bytes body;
    std::uint8_t timeOverSub;
    int frame;
  };
  // The first timer value is the time left and decides the frame: 2 s left of 60 at 0.1 s per
  // frame gives frame 20, not 600.
  const Flow flows[] = {
      {"production", 1137, Bytes().b(true).i16(kLevel2).i32(13).timer(3, 3).i32(0), 31, 30},
      {"upgrade", 1075, Bytes().b(true).i32(0).i32(0).i32(11).i32(11).timer(2, 60), 21, 20},
      {"repair", 1159, Bytes().b(true).i32(12).timer(4, 40).i32(0), 35, 40},
  };
  for (const Flow& f : flows) {
    SCOPED_TRACE(f.name);
    reset();
    // Must come before the reply, because the timer is measured from the clock value at which it
    // is read and framesUntil counts from 0.
    now = 0.0f;
    deliverReply(f.reply, f.body);
    EXPECT_EQ(framesUntil(3009, f.timeOverSub, 60), f.frame);
    const RecordedRequest* r = sent.last(3009, f.timeOverSub);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->watched) << "time-over requests name no ids";
    // Production reports the number sent after the row id in its reply, here 13; upgrade and
    // repair report their station's uid.
    const std::uint8_t uid = f.timeOverSub == 31 ? 13 : f.timeOverSub == 21 ? 11 : 12;
    EXPECT_EQ(r->body, (std::vector<std::uint8_t>{uid, 0, 0, 0}));
    EXPECT_EQ(sent.count(3009, f.timeOverSub), 1u);
  }
  // The repair flow ran last, so its player is still in place.
  EXPECT_FALSE(p().ColonizeShipFixEvent() == nullptr) << "the repair timer waits for the server's answer";
}

TEST_F(ColonizeManagerTest, TheProductionTimeOverClearsTheTimerFirst) {
  // One second left, so the request is due at frame 10.
  deliverReply(1137, Bytes().b(true).i16(kLevel2).i32(13).timer(1, 1).i32(0));
  EXPECT_EQ(framesUntil(3009, 31, 20), 10);
  // No reply has been delivered since the start, so expiry alone removed the timer. A repair
  // timer, by contrast, stays until the server answers.
  EXPECT_FALSE(p().ColonizeShipProduceEvent());
}

TEST_F(ColonizeManagerTest, ACancelledUpgradeSendsNoTimeOver) {
  deliverReply(1075, Bytes().b(true).i32(0).i32(0).i32(11).i32(11).timer(2, 60));
  deliverReply(1078, Bytes().b(true).i32(11).i32(0).i32(0));
  // Sixty frames cover 6 s, well past the 2 s the upgrade had left; 0 means no request was sent.
  EXPECT_EQ(framesUntil(3009, 21, 60), 0);
}

// A refusal may bring the server's full station list, which replaces the player's. Running
// upgrades must survive that for stations in both lists and end for stations that are gone.
TEST_F(ColonizeManagerTest, FailureListsKeepTheRunningUpgradesOfTheirStations) {
  struct Case {
    std::int16_t id;
    // Writes what precedes the list; the reply 1076 also has a coin amount there.
    std::function<void(Bytes&)> head;
    std::array<std::int32_t, 3> resources;
  };
  const Case cases[] = {
      {1075, [](Bytes& b) { b.b(false).text("x"); }, {300, 300, 300}},
      {1076, [](Bytes& b) { b.b(false).text("x").i32(5); }, {300, 300, 5}},
      {1078, [](Bytes& b) { b.b(false).text("x"); }, {300, 300, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    reset();
    auto kept = upgradeTimer(11, 50);
    auto vanished = upgradeTimer(12, 50);
    Bytes b;
    c.head(b);
    // Station 11 is in both lists, 12 disappears and 13 is new.
    b << stationList({11, 13});
    deliverReply(c.id, b);
    EXPECT_EQ(uids(), (std::vector<std::int32_t>{11, 13}));
    EXPECT_EQ(station(11)->colonizeUpgradeEvent, kept) << "the new object takes the old one's timer";
    EXPECT_TRUE(running(kept));
    EXPECT_FALSE(running(vanished));
    // Station 11 keeps its worker, so freeing it as part of the swap would be wrong.
    EXPECT_EQ(freed, std::vector<std::int32_t>{12});
    EXPECT_EQ(warnings, std::vector<std::string>{"x"});
    EXPECT_EQ((std::array<std::int32_t, 3>{p().Crystal(), p().Metal(), p().Coin()}), c.resources);
  }
}

TEST_F(ColonizeManagerTest, AFailedUpgradeOverEndsTheNamedUpgradeThenAppliesTheServersTimers) {
  auto named = upgradeTimer(11, 50);
  // Names station 11 as the failed upgrade, then lists three timers: 9 s for 11, 8 s for 12 and 7
  // s for 99. An unknown station in this list is skipped, whereas an unknown one in the named
  // position makes the reply throw.
  deliverReply(1077, Bytes().b(false).text("x").i32(11).u8(3).i32(11).timer(9, 60).i32(12).timer(8, 60).i32(99).timer(7, 60));
  EXPECT_FALSE(running(named));
  EXPECT_EQ(freed, std::vector<std::int32_t>{11});
  ASSERT_TRUE(station(11)->colonizeUpgradeEvent);
  // The old 50 s timer was ended first, so this is the server's new one and not the old one
  // adjusted.
  EXPECT_FLOAT_EQ(station(11)->colonizeUpgradeEvent->RemainTime(), 9.0f);
  EXPECT_TRUE(running(station(12)->colonizeUpgradeEvent));
  // Workers are taken for stations 11 and 12, but not for 99.
  EXPECT_EQ(occupied.size(), 2u);
  EXPECT_EQ(TimeEventManager::Instance().count(), 2u) << "the timer of a station the player lacks is stopped";
  EXPECT_EQ(events.heard, std::vector<std::string>{"UpgradeOver 11"});
}

TEST_F(ColonizeManagerTest, HulksAndTheFactoryListAndTheRenamePage) {
  // A null hulk is still counted as collected.
  ColonizeManager::CollectHulk(nullptr);
  EXPECT_EQ(ColonizeManager::m_collectCount, 1);
  // An emptied hulk leaves the shown ship's hulks; the dredgers reach the manager
  // through the refinery scene while collection is on.
  ColonizeShipBehaviour& ship = showModel(station(11));
  plat::GameObject& kept = harness->engine().CreateObject("hulk");
  plat::GameObject& emptied = harness->engine().CreateObject("hulk");
  auto& emptiedHulk = emptied.AddComponent<DebrisBehaviour>();
  ship.debrisList = {plat::Ref<plat::GameObject>(&kept), plat::Ref<plat::GameObject>(&emptied)};
  RefineryScene& scene = RefineryScene::hooks();
  // The fixture's destructor does not reset this static, so the test turns it off again itself.
  ColonizeManager::m_incollect = true;
  // Installed by the manager's setup; checked first because calling an empty std::function would
  // throw.
  ASSERT_TRUE(scene.collectingHulks && scene.collectHulk);
  EXPECT_TRUE(scene.collectingHulks());
  scene.collectHulk(emptiedHulk);
  ColonizeManager::m_incollect = false;
  EXPECT_FALSE(scene.collectingHulks());
  ASSERT_EQ(ship.debrisList.size(), 1u);
  EXPECT_EQ(ship.debrisList[0].get(), &kept);
  EXPECT_EQ(ColonizeManager::m_collectCount, 2);

  auto copy = ColonizeManager::GetColonizeInColonizeFactory();
  ASSERT_TRUE(copy);
  // Emptying the returned list must leave the player's own list whole, so callers may change what
  // they get.
  copy->clear();
  EXPECT_EQ(uids(), (std::vector<std::int32_t>{11, 12})) << "a new list";
  // From here on p(), station() and uids() must not be used, as they dereference the player.
  Player::player.reset();
  EXPECT_FALSE(ColonizeManager::GetColonizeInColonizeFactory());

  ColonizeManager::CreateChangeNamePage({});
  EXPECT_EQ(ColonizeManager::openedPages, std::vector<std::string>{"POP_ChangeColoNmae"});
  EXPECT_TRUE(log.contains("POP_ChangeColoNmae"));
}

TEST_F(ColonizeManagerTest, TheFactoryListsOnAndOffTheMap) {
  Slg& slg = Slg::instance();
  slg.basePosition = GridPostion(3, 4);
  // The fortress value is null: its position key is enough for a march to count as starting from
  // there.
  slg.slgFortress.insert_or_assign(GridPostion::KeyOf(7, 7), nullptr);
  // Builds a march at a map position whose uid is also its station's uid, so the lists below can
  // be read by uid.
  auto march = [&](std::int32_t uid, std::int32_t x, std::int32_t y, std::int32_t slgType) {
    auto s = row<ColonizeStation>(kLevel1);
    s->uid = uid;
    s->slgType = slgType;
    auto m = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(s, ColonizeStation::SLGMAP), uid);
    m->starX = x;
    m->starY = y;
    return m;
  };
  // March 20 stands at the base and 21 at the fortress; 22 and the broken 23 share a position that
  // is neither.
  slg.slgColonMarth.insert_or_assign(20, march(20, 3, 4, 0));
  slg.slgColonMarth.insert_or_assign(21, march(21, 7, 7, 0));
  slg.slgColonMarth.insert_or_assign(22, march(22, 5, 5, 0));
  slg.slgColonBreak.insert_or_assign(23, march(23, 5, 5, 0));
  station(12)->state = ColonizeStation::SLGMAP;
  auto ids = [](const std::vector<StationPtr>& list) {
    std::vector<std::int32_t> out;
    for (const auto& s : list) out.push_back(s->uid);
    return out;
  };
  // March 22 is left out because of its position, while 23 is listed from the same spot because it
  // is broken.
  EXPECT_EQ(ids(ColonizeManager::GetColonizeShipShow(true)), (std::vector<std::int32_t>{20, 21, 23}))
      << "from the base or a fortress, then the broken";
  // With false, position no longer matters and 22 is listed, the broken 23 is not, and the
  // player's own stations follow the marches.
  EXPECT_EQ(ids(ColonizeManager::GetColonizeShipShow(false)), (std::vector<std::int32_t>{20, 21, 22, 11, 12}));
  // Listing has a side effect: station 12 was marked SLGMAP above, is not among the marches, and
  // has been set to FREE.
  EXPECT_EQ(station(12)->state, ColonizeStation::FREE);
  // Changing slgType on march 20 alone removes 21 and 22 from the result as well, leaving the
  // player's own stations.
  slg.slgColonMarth.find(20)->get()->slgColonize->colonieStation->slgType = 1;
  EXPECT_EQ(ids(ColonizeManager::GetColonizeShipShow(false)), (std::vector<std::int32_t>{11, 12})) << "map use 1 first";

  // Repaired at once, a broken march leaves the map.
  deliverReply(1161, Bytes().b(true).i32(70).i32(23));
  EXPECT_FALSE(slg.slgColonBreak.contains(23));
}

}  // namespace
