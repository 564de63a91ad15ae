/*
 * Follows connection attempts from Connect through the worker to the frame that reads the result.
 * Without a failure callback a failed try warns and is repeated every five seconds; with one, the
 * callback runs once and nothing is retried. A newer attempt replaces the one under way, whose
 * success callback must then stay silent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/net/pump/PumpRig.h"
#include "tests/support/LogCapture.h"

namespace {

using pump_test::PumpRig;
using testing_support::LogCapture;
using testing_support::LoopbackPeer;

constexpr const char* kWarning = "warning:<server_disconnect>";  // translated once, here

// The listener is destroyed on return, so a connect to this port is refused.
std::string closedPort() {
  LoopbackPeer gone;
  return gone.portText();
}

// Lets the running try's worker finish (a refused connect may already have
// been read as the try started) and runs the frame that reads its result.
void finishTry(PumpRig& rig) {
  if (rig.client->connectWorker().busy()) {
    ASSERT_TRUE(rig.client->connectWorker().waitUntilFinished(LoopbackPeer::kWait));
  }
  rig.h.frames(1);
}

TEST(ConnectAttempt, AFailedTryWithoutAFailureCallbackWarnsAndRetriesEveryFiveSeconds) {
  LogCapture log;
  PumpRig rig;
  rig.client->Connect(LoopbackPeer::kHost, closedPort(), [&] { rig.note("connected"); });
  finishTry(rig);
  EXPECT_EQ(rig.count(kWarning), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 1);

  rig.h.advance(4.9f);
  EXPECT_FALSE(rig.client->connectWorker().busy());
  EXPECT_EQ(rig.count(kWarning), 1);
  // Each round crosses the five-second mark: 4.9 s and 0.2 s make 5.1 s before the second try. The
  // 4.8 s at the end of a round bring the next one close to its mark.
  for (int tries = 2; tries <= 3; ++tries) {
    rig.h.advance(0.2f);
    finishTry(rig);
    EXPECT_EQ(rig.count(kWarning), tries);
    rig.h.advance(4.8f);
  }
  // The attempt stays open between tries.
  EXPECT_TRUE(rig.client->isConnecting());
  EXPECT_EQ(rig.count("connected"), 0);
  // The pump stays idle meanwhile: no heartbeat goes out.
  rig.h.advance(31.0f);
  EXPECT_FALSE(rig.client->heartbeat().isPing);
}

TEST(ConnectAttempt, AnUnresolvableAddressWithAFailureCallbackCallsItOnceAndShowsNothing) {
  PumpRig rig;
  // An empty address fails before any socket is opened, so just the callback runs, without the
  // warning.
  rig.client->Connect("", "9806", [&] { rig.note("connected"); }, [&] { rig.note("failed"); });
  rig.h.advance(12.0f);
  EXPECT_EQ(rig.lines, std::vector<std::string>{"failed"});
  EXPECT_TRUE(rig.client->isConnecting());
  EXPECT_FALSE(rig.client->connectWorker().busy());
}

TEST(ConnectAttempt, AFailedConnectWithAFailureCallbackWarnsOnceAndDoesNotRetry) {
  LogCapture log;
  PumpRig rig;
  rig.client->Connect(LoopbackPeer::kHost, closedPort(), {}, [&] { rig.note("failed"); });
  finishTry(rig);
  rig.h.advance(12.0f);
  // A refused connect does warn, and the warning comes before the callback.
  EXPECT_EQ(rig.lines, (std::vector<std::string>{kWarning, "failed"}));
  EXPECT_FALSE(rig.client->connectWorker().busy());
}

TEST(ConnectAttempt, ANewAttemptSupersedesTheOneUnderWay) {
  PumpRig rig;
  LoopbackPeer first;
  rig.client->Connect(LoopbackPeer::kHost, first.portText(), [&] { rig.note("first"); });
  rig.client->Connect(LoopbackPeer::kHost, rig.peer.portText(), [&] { rig.note("second"); });
  // The superseded worker may have to finish first, so several rounds can be needed; the limit of
  // ten keeps a failure from looping for ever.
  for (int frames = 0; frames < 10 && rig.client->isConnecting(); ++frames) finishTry(rig);
  EXPECT_FALSE(rig.client->isConnecting());
  EXPECT_EQ(rig.lines, (std::vector<std::string>{"clearServerIp", "second"}));
  EXPECT_EQ(rig.client->GetPort(), rig.peer.portText());
  ASSERT_TRUE(rig.peer.accept());
  // The late worker of the first attempt closed the socket it opened.
  if (first.accept(std::chrono::milliseconds(0))) {
    EXPECT_TRUE(first.waitForClose());
  }
  EXPECT_TRUE(rig.client->isConnected());
}

}  // namespace
