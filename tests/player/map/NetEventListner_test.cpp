/*
 * Checks, on an engine the test steps by hand, how the listener component ticks its three update
 * lists and runs its map timers. Each test builds a ListenerRig first, because the rig's
 * constructor and destructor reset the shared singletons, Slg among them. The rig replaces the
 * request sender with one that records ids, so a timer is judged by the values left in Slg and by
 * the requests sent. Time is advanced through the harness, which lets a test stop just before or
 * after a second boundary.
 */
#include "player/map/NetEventListner.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/BootComponents.h"
#include "player/GameRequests.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "tests/support/Harness.h"

namespace {

using Corvane::Net::NetEventListner;

struct Recorder {
  std::vector<std::string>* calls;
  std::string name;
  void OnUpdate(float) { calls->push_back(name); }
};

// A listener on the boot object of an engine stepped by the test, the map
// manager registered and its requests recorded.
struct ListenerRig {
  testing_support::Harness h;
  NetEventListner* listener = nullptr;
  std::vector<std::pair<int, int>> sent;

  ListenerRig() {
    // Resetting comes first because it also clears the request sender; after SetGameRequestSender
    // it would drop the recording lambda.
    reset();
    InstallSlgManager();
    GeneralManager::InitManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      // Reading starts at the front of the payload: a short, then a byte. The attack refill is
      // therefore recorded as {5501, 19}.
      payload.setPosition(0);
      const int main = payload.readShort();
      sent.emplace_back(main, payload.readByte());
    });
    listener = &h.engine().CreateObject("Boot").AddComponent<NetEventListner>();
  }
  // The sender lambda captures this rig, so it is replaced here before `sent` is destroyed.
  ~ListenerRig() { reset(); }
  static void reset() {
    Slg::ResetForTests();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    BootComponents::ResetForTests();
    SetGameRequestSender({});
  }
  std::size_t count(int main, int sub) const {
    std::size_t n = 0;
    for (const auto& ids : sent) n += ids == std::pair{main, sub};
    return n;
  }
};

TEST(NetEventListner, EachStepTicksMarchesThenRadarsThenGatesAndARemovedTickStillRunsThatStep) {
  ListenerRig rig;
  std::vector<std::string> calls;
  auto march = std::make_shared<Recorder>(Recorder{&calls, "march"});
  auto radar = std::make_shared<Recorder>(Recorder{&calls, "radar"});
  auto gate = std::make_shared<Recorder>(Recorder{&calls, "gate"});
  // The lists are filled in the reverse of the expected order, so the order seen cannot come from
  // the order of registration.
  rig.listener->StarGateUpdate.Add<&Recorder::OnUpdate>(gate);
  rig.listener->RadarUpdate.Add<&Recorder::OnUpdate>(radar);
  rig.listener->FleetDataUpdate.Add<&Recorder::OnUpdate>(march);
  EXPECT_FALSE(rig.listener->FleetDataUpdate.Add<&Recorder::OnUpdate>(march)) << "once per owner and operation";
  rig.h.fixedSteps(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"march", "radar", "gate"}));

  rig.listener->Release();
  calls.clear();
  rig.h.fixedSteps(1);
  EXPECT_EQ(calls, std::vector<std::string>{"march"}) << "Release leaves the march list";
}

TEST(NetEventListner, ACooldownOfFiveReachesZeroInFiveSeconds) {
  ListenerRig rig;
  Slg& slg = Slg::instance();
  slg.UseRadarCD(5);
  // Four whole seconds pass within 4.5 s, so 5 - 4 leaves 1.
  rig.h.advance(4.5f);
  EXPECT_EQ(slg.UseRadarCD(), 1);
  slg.UseRadarCD(4);  // a push while it runs does not restart it
  // At 5.1 s in total the tick due at 5.0 s has taken the pushed 4 down to 3. A countdown
  // restarted at 4.5 s would still show 4.
  rig.h.advance(0.6f);
  EXPECT_EQ(slg.UseRadarCD(), 3);
  rig.h.advance(10.0f);
  EXPECT_EQ(slg.UseRadarCD(), 0);
}

TEST(NetEventListner, TheAttackRefillAsksForTheCountWhenItRunsOut) {
  struct Case {
    std::int32_t time;
    float before;  // no request yet after this long
    float at;      // the request after this long
  };
  // A negative `before` skips the waiting phase: for times 1 and 0 the request must already be out
  // when StartSlgATKTimerCount returns.
  const Case cases[] = {{5, 3.9f, 4.1f}, {1, -1.0f, 0.0f}, {0, -1.0f, 0.0f}};
  for (const Case& c : cases) {
    ListenerRig rig;
    Slg::instance().Atk_time(c.time);
    rig.listener->StartSlgATKTimerCount();
    if (c.before >= 0.0f) {
      rig.h.advance(c.before);
      EXPECT_EQ(rig.count(5501, 19), 0u) << c.time;
      rig.h.advance(c.at - c.before);
    }
    EXPECT_EQ(rig.count(5501, 19), 1u) << c.time;
    rig.h.advance(3.0f);
    EXPECT_EQ(rig.count(5501, 19), 1u) << "the routine ended";
  }
}

TEST(NetEventListner, OneRemainingTimeCounterAtATimeAndLeavingTheMapStopsBoth) {
  ListenerRig rig;
  Slg& slg = Slg::instance();
  slg.LeftTime(100);
  rig.listener->StartSlgTimerCount();
  rig.listener->StartSlgRemainTimerCount();
  // The extra 0.05 s puts the clock clearly past the third tick. One counter gives 100 - 3 = 97,
  // where two would give 94.
  rig.h.advance(3.05f);
  EXPECT_EQ(slg.LeftTime(), 97) << "one a second, not two";
  rig.listener->StartSlgTimerCount();
  rig.h.advance(2.0f);
  EXPECT_EQ(slg.LeftTime(), 95);
  slg.CurSlgType = SlgType::CorpsWar;
  SlgManager::Find()->ExitSLG();
  rig.h.advance(3.0f);
  EXPECT_EQ(slg.LeftTime(), 95);
}

TEST(NetEventListner, TheOpenCountdownAtZeroOffTheReadyScreenSendsNothing) {
  ListenerRig rig;
  Slg::instance().Begintime = 2;
  rig.listener->StartSlgOpenTimerCount();
  rig.h.advance(3.0f);
  EXPECT_EQ(Slg::instance().Begintime, 0);
  EXPECT_EQ(Slg::instance().PushBegintime, 0);
  EXPECT_TRUE(rig.sent.empty());
}

}  // namespace
