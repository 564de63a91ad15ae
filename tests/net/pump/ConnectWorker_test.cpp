#include "net/pump/ConnectWorker.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/GameTcpClient.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using Corvane::Net::ConnectWorker;
using Corvane::Net::GameTcpClient;
using testing_support::LoopbackPeer;

TEST(ConnectWorker, RunsOneConnectAtATimeAndHandsOverItsResult) {
  LoopbackPeer peer;
  auto connection = std::make_shared<GameTcpClient>();
  ASSERT_FALSE(connection->PreConect(LoopbackPeer::kHost, peer.portText()));
  ConnectWorker worker;
  EXPECT_FALSE(worker.busy());
  EXPECT_EQ(worker.collect(), std::nullopt);

  ASSERT_TRUE(worker.start(connection, connection->currentAttempt()));
  EXPECT_FALSE(worker.start(connection, connection->currentAttempt()));
  ASSERT_TRUE(worker.waitUntilFinished(LoopbackPeer::kWait));
  EXPECT_TRUE(worker.finished());
  EXPECT_EQ(worker.collect(), std::nullopt);
  EXPECT_FALSE(worker.busy());
  EXPECT_TRUE(connection->isConnected());
  EXPECT_TRUE(peer.accept());
  connection->DisConnect();
}

TEST(ConnectWorker, ASupersededAttemptClosesItsOwnSocketAndReportsIt) {
  LoopbackPeer peer;
  auto connection = std::make_shared<GameTcpClient>();
  ASSERT_FALSE(connection->PreConect(LoopbackPeer::kHost, peer.portText()));
  const auto stale = connection->currentAttempt();
  ASSERT_FALSE(connection->PreConect(LoopbackPeer::kHost, peer.portText()));
  ConnectWorker worker;
  ASSERT_TRUE(worker.start(connection, stale));
  ASSERT_TRUE(worker.waitUntilFinished(LoopbackPeer::kWait));
  const auto error = worker.collect();
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_FALSE(connection->isConnected());
}

TEST(ConnectWorker, ARefusedConnectIsAnErrorText) {
  auto closed = std::make_unique<LoopbackPeer>();
  const std::string port = closed->portText();
  closed.reset();
  auto connection = std::make_shared<GameTcpClient>();
  ASSERT_FALSE(connection->PreConect(LoopbackPeer::kHost, port));
  ConnectWorker worker;
  ASSERT_TRUE(worker.start(connection, connection->currentAttempt()));
  ASSERT_TRUE(worker.waitUntilFinished(LoopbackPeer::kWait));
  const auto error = worker.collect();
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
}

}  // namespace
