/*
 * Checks port parsing, then a connect, write and close against a loopback listener, and last the
 * error for a port nobody listens on.
 */
#include "net/TcpSocket.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackPeer.h"

namespace {

using namespace Corvane::Net;

TEST(TcpSocket, PortsAreStrictDecimal) {
  struct Case {
    const char* text;
    std::optional<std::uint16_t> port;
  };
  // 0 and 65536 sit just outside the accepted range of 1 to 65535; a sign, a leading space or a
  // trailing letter rejects the whole text.
  const Case cases[] = {{"9806", 9806}, {"1", 1},          {"65535", 65535}, {"0", std::nullopt},
                        {"65536", std::nullopt}, {"-1", std::nullopt}, {"98x", std::nullopt}, {"", std::nullopt},
                        {" 80", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TcpSocket::parsePort(c.text), c.port);
  }
}

TEST(TcpSocket, ConnectsToALoopbackListenerAndReportsARefusal) {
  const auto loopback = *IpAddress::parse(testing_support::LoopbackPeer::kHost);
  // Declared outside the block because it is used after the peer has been destroyed and its port
  // released.
  std::uint16_t closedPort = 0;
  {
    testing_support::LoopbackPeer peer;
    const auto opened = TcpSocket::connect(loopback, peer.port(), {});
    ASSERT_GE(opened.fd, 0) << opened.error;
    ASSERT_TRUE(peer.accept());
    const std::uint8_t bytes[] = {1, 2, 3};
    const auto written = TcpSocket::writeSome(opened.fd, bytes);
    EXPECT_EQ(written.written, 3u);
    EXPECT_EQ(written.error, "");
    TcpSocket::close(opened.fd);
    closedPort = peer.port();
  }
  // The listener is gone: nothing answers on that port now.
  const auto refused = TcpSocket::connect(loopback, closedPort, {});
  EXPECT_LT(refused.fd, 0);
  EXPECT_EQ(refused.error, "Connection refused");
}

}  // namespace
