/*
 * Runs the client pump frame by frame on the rig's clock and checks what it sends, shows and logs.
 * Covered are start-up, the heartbeat, message dispatch, pause and resume, quitting, the battle
 * countdown and the return to login. Incoming messages are pushed by the rig and reach handlers
 * registered with GeneralManager; outgoing requests are read back as raw bytes. Many expectations
 * depend on the scene, as universe and login treat silence and time away differently.
 */
#include "net/pump/Client.h"

#include <gtest/gtest.h>

#include "net/Protocol.h"
#include "tests/net/pump/PumpRig.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Net::Client;
using pump_test::Bytes;
using pump_test::PumpRig;

// Ids are written low byte first: 3001 is 0x0BB9, so it goes out as B9 0B. A ping has no sub byte.
const Bytes kPing = {0xB9, 0x0B};
const Bytes kBackGame = {0xC7, 0x0B, 0x0B};   // 3015, sub 11
const Bytes kStoreOrder = {0xCA, 0x0B, 0x12};  // 3018, sub 18

// Counts its registrations in an int owned by the test, which must outlive the manager, and
// registers id 1234 so that the test can look the handler up.
class CountingManager final : public IManager {
 public:
  explicit CountingManager(int& registered) : registered_(registered) {}
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override {
    ++registered_;
    GeneralManager::RegistProtocal(1234, [](std::int16_t, Corvane::Net::ByteBuffer&) {});
  }

 private:
  int& registered_;
};

// Has a heartbeat reply reset the pump. The pump is looked up at the time of the reply, and a
// reply without a pump is ignored.
void answerHeartbeats() {
  GeneralManager::RegistProtocal(Corvane::Net::Protocol::PING_RSP, [](std::int16_t, Corvane::Net::ByteBuffer&) {
    if (Client* pump = Client::Instance()) pump->ResetPing();
  });
}

TEST(ClientInit, CreatesTheManagersRegistersTheirRepliesAndKeepsTheScreenAwake) {
  int registered = 0;
  PumpRig rig("login", [&] {
    // The factory is set in the rig's setup callback so that it is in place when the pump creates
    // its managers.
    GeneralManager::SetFactory("LoginManager", [&] { return std::make_unique<CountingManager>(registered); });
  });
  EXPECT_EQ(registered, 1);
  EXPECT_TRUE(GeneralManager::FindHandler(1234));
  EXPECT_NE(dynamic_cast<CountingManager*>(GeneralManager::FindManager("LoginManager")), nullptr);
  EXPECT_TRUE(rig.h.engine().application().screenNeverSleeps());

  // A second copy removes itself without initialising.
  plat::GameObject& other = rig.h.engine().CreateObject("Other");
  other.AddComponent<Client>();
  // One frame is enough for the copy to be gone; the unchanged count shows that it registered
  // nothing.
  rig.h.frames(1);
  EXPECT_EQ(other.GetComponent<Client>(), nullptr);
  EXPECT_EQ(Client::Instance(), rig.client);
  EXPECT_EQ(registered, 1);
}

TEST(ClientHeartbeat, InUniverseAnUnansweredHeartbeatHoldsTheNextAndRaisesTheDropLine) {
  PumpRig rig("universe");
  rig.connect();
  answerHeartbeats();
  GeneralManager::RegistProtocal(1234, [&](std::int16_t, Corvane::Net::ByteBuffer&) { rig.note("push"); });

  // The period is 30 s, so 30.1 s lets exactly one heartbeat fall due.
  rig.h.advance(30.1f);
  EXPECT_EQ(rig.requestsSoFar(), std::vector<Bytes>{kPing});
  EXPECT_TRUE(rig.client->heartbeat().isPing);
  EXPECT_FALSE(rig.showsDropLine());

  rig.h.advance(30.1f);
  EXPECT_TRUE(rig.showsDropLine());
  EXPECT_EQ(rig.count("report:Drop line,but no waitProtocals"), 1);

  // A push hides the notice; the pump raises it again, with a new report.
  rig.push(1234);
  rig.h.frames(2);
  EXPECT_EQ(rig.count("push"), 1);
  EXPECT_TRUE(rig.showsDropLine());
  EXPECT_EQ(rig.count("report:Drop line,but no waitProtocals"), 2);
  // requestsSoFar returns what came since its last call, so an empty list means no second
  // heartbeat went out while the first was unanswered.
  EXPECT_TRUE(rig.requestsSoFar().empty());

  // The reply clears it, and the next heartbeat is due a period after the reply.
  rig.push(Corvane::Net::Protocol::PING_RSP);
  rig.h.frames(1);
  EXPECT_FALSE(rig.showsDropLine());
  EXPECT_FALSE(rig.client->heartbeat().isPing);
  // 29.9 s after the reply nothing is due; 0.2 s more crosses the 30 s period, which now counts
  // from the reply.
  rig.h.advance(29.9f);
  EXPECT_TRUE(rig.requestsSoFar().empty());
  rig.h.advance(0.2f);
  EXPECT_EQ(rig.requestsSoFar(), std::vector<Bytes>{kPing});
}

TEST(ClientHeartbeat, InLoginAHeartbeatGoesOutEveryPeriodAndNoDropLineShows) {
  PumpRig rig("login");
  rig.connect();
  rig.h.advance(90.5f);
  // Heartbeats fall due at 30, 60 and 90 s. None is answered, yet in login that does not hold back
  // the next.
  EXPECT_EQ(rig.requestsSoFar(), (std::vector<Bytes>{kPing, kPing, kPing}));
  EXPECT_FALSE(rig.showsDropLine());
  EXPECT_EQ(rig.count("report:Drop line,but no waitProtocals"), 0);
}

TEST(ClientPump, DispatchesOneMessagePerFrame) {
  PumpRig rig;
  rig.connect();
  int handled = 0;
  GeneralManager::RegistProtocal(1234, [&](std::int16_t, Corvane::Net::ByteBuffer&) { ++handled; });
  for (int i = 0; i < 3; ++i) rig.push(1234);
  for (int frame = 1; frame <= 3; ++frame) {
    rig.h.frames(1);
    // All three messages were pushed beforehand, so equal counts show that a frame takes one and
    // leaves the rest queued.
    EXPECT_EQ(handled, frame);
  }
}

struct ResumeCase {
  const char* scene;
  float awaySeconds;
  bool purchasePending;
  std::vector<Bytes> requests;  // when still connected
  bool connected;
  const char* sceneAfter;
  int certifyConnects;
};

class ClientResume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(ClientResume, FollowsTheWallClockThresholds) {
  const ResumeCase& c = GetParam();
  PumpRig rig(c.scene);
  rig.connect();
  // A stored order under this key is what makes a purchase count as pending on resume.
  if (c.purchasePending) rig.prefs->SetString("PURCHASE_ORDER", "order-1");
  rig.h.pause(c.awaySeconds);
  rig.h.frames(1);
  EXPECT_EQ(rig.connection->isConnected(), c.connected);
  // The request list is compared only while the line is up.
  if (c.connected) {
    EXPECT_EQ(rig.requestsSoFar(), c.requests);
  }
  EXPECT_EQ(rig.scene(), c.sceneAfter);
  EXPECT_EQ(rig.count("certify"), c.certifyConnects);
  EXPECT_EQ(rig.count("saveChat"), 1);
  EXPECT_FALSE(rig.client->heartbeat().isPing);
}

// In universe 19 s changes nothing, 25 s and 59.9 s send kBackGame, and 61 s drops the line and
// returns to login. A pending purchase sends kStoreOrder instead and keeps the line even after 61
// s. In login a resume starts a certify connect after a short absence too; at 61 s the connection
// is dropped and certify is logged twice.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ClientResume,
    ::testing::Values(ResumeCase{"universe", 19, false, {}, true, "universe", 0},
                      ResumeCase{"universe", 25, false, {kBackGame}, true, "universe", 0},
                      ResumeCase{"universe", 59.9f, false, {kBackGame}, true, "universe", 0},
                      ResumeCase{"universe", 61, false, {}, false, "login", 0},
                      ResumeCase{"universe", 61, true, {kStoreOrder}, true, "universe", 0},
                      ResumeCase{"login", 25, true, {kStoreOrder}, true, "login", 1},
                      ResumeCase{"login", 61, false, {}, false, "login", 2},
                      ResumeCase{"login", 19, false, {}, true, "login", 1}));

TEST(ClientResume, PendingPurchasesOverADroppedLineLogInAgain) {
  PumpRig rig("universe");
  rig.connect();
  rig.prefs->SetString("PURCHASE_ORDER", "order-1");
  // The line is cut before the pause: with it up, a pending purchase would ask for the store state
  // and stay in universe.
  rig.connection->DisConnect();
  rig.h.pause(25);
  rig.h.frames(1);
  EXPECT_EQ(rig.scene(), "login") << "the store state cannot be asked over a dropped line";
}

TEST(ClientResume, OnTheHuaweiChannelOrWithALoginUnderWayLoginResumesStayPut) {
  // Either condition is enough by itself: the first pair has the channel with login state 0, the
  // second another channel with login state 2.
  for (auto [channel, state] : {std::pair{AccountPlatform::huawei, 0}, std::pair{AccountPlatform::Brightmoor, 2}}) {
    PumpRig rig("login");
    rig.channel = channel;
    rig.loginState = state;
    rig.h.pause(5);
    EXPECT_EQ(rig.count("certify"), 0) << static_cast<int>(channel) << " " << state;
  }
}

TEST(ClientPause, MarksAReloadDuringLoadingAndSavesTheChat) {
  PumpRig rig("login");
  rig.loadingItem = true;
  rig.h.frames(1);
  rig.h.engine().application().QueuePause(true);
  rig.h.frames(1);
  // The reload mark comes before the chat is saved.
  EXPECT_EQ(rig.lines, (std::vector<std::string>{"needReload", "saveChat"}));
  // The pause is stamped with wall time, the clock by which the time away is judged.
  EXPECT_EQ(rig.client->mPauseTime(), rig.h.engine().time().wallNow());
}

TEST(ClientQuit, DropsTheConnectionThenSavesTheChat) {
  PumpRig rig;
  rig.connect();
  rig.h.engine().application().Quit();
  rig.h.frames(1);
  EXPECT_FALSE(rig.connection->isConnected());
  // The peer must see the close from its own end; the local flag alone would not prove that.
  EXPECT_TRUE(rig.peer.waitForClose());
  EXPECT_EQ(rig.count("saveChat"), 1);
}

struct CountdownCase {
  bool start;
  float remain;
  bool paused;
  float after;  // after 10 steps of 0.02 s
};

TEST(ClientBattle, CountsDownOncePerPhysicsStep) {
  // Ten steps of 0.02 s take 0.2 s, so 1.0 becomes 0.8. From 0.03 the value goes to 0.01 and then
  // -0.01, where it stops because it is no longer above zero. Not started, paused or already at
  // zero, it stays as it is.
  const CountdownCase cases[] = {
      {true, 1.0f, false, 0.8f}, {true, 1.0f, true, 1.0f}, {false, 1.0f, false, 1.0f},
      {true, 0.0f, false, 0.0f}, {true, 0.03f, false, -0.01f},
  };
  for (const CountdownCase& c : cases) {
    PumpRig rig;
    float remain = c.remain;
    auto& battle = rig.client->hooks().battle;
    // The countdown reads and writes the time through these hooks, so remain in this test holds
    // the result.
    battle.startRemainTime = [&] { return c.start; };
    battle.battleRemainTime = [&] { return remain; };
    battle.setBattleRemainTime = [&](float value) { remain = value; };
    battle.pauseTime = [&] { return c.paused; };
    rig.h.fixedSteps(10);
    EXPECT_NEAR(remain, c.after, 1e-4f) << c.start << " " << c.remain << " " << c.paused;
  }
}

TEST(ClientLoginReturn, BeforeUniverseWasEnteredOnlyResetsTheHeartbeatAndTheWaitingScreen) {
  PumpRig rig("login");
  // Missing panels are how the pump sees that universe has not been entered yet.
  rig.panelsExist = false;
  rig.connect();
  rig.h.advance(30.1f);
  ASSERT_TRUE(rig.client->heartbeat().isPing);
  // The mask is raised, like the unanswered heartbeat before it, so that the reset has something
  // to clear.
  rig.waiting->PopServerWaiting(false);
  ASSERT_TRUE(rig.showsMask());

  rig.client->LoadLoginScene(true);
  EXPECT_FALSE(rig.client->heartbeat().isPing);
  EXPECT_FALSE(rig.showsMask());
  // Both lines come from connect; the return itself adds none.
  EXPECT_EQ(rig.lines, (std::vector<std::string>{"clearServerIp", "connected"}));
  EXPECT_TRUE(rig.host->calls().empty());
}

TEST(ClientLoginReturn, FromUniverseRunsEveryStepAndLoadsLogin) {
  PumpRig rig("universe");
  rig.channel = AccountPlatform::haiwai;
  rig.client->LoadLoginScene(true);
  rig.h.frames(1);
  EXPECT_EQ(rig.lines, (std::vector<std::string>{"panels", "timers", "triggers", "reload:true"}));
  // On this channel SetLogout is followed by SignOut.
  EXPECT_EQ(rig.host->calls(), (std::vector<plat::HostCall>{{"SetLogout", {}}, {"SignOut", {}}}));
  EXPECT_EQ(rig.scene(), "login");
}

}  // namespace
