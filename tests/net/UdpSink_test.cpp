/*
 * Sends datagrams over a plain socket and checks that the sink records each one whole and in
 * order.
 */
#include "tests/support/UdpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using testing_support::UdpSink;

TEST(UdpSink, RecordsDatagramsWhole) {
  UdpSink sink;
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(sink.port());
  ::inet_pton(AF_INET, UdpSink::kHost, &to.sin_addr);
  // The empty datagram must give a record of its own, and the 1000 bytes must arrive as one
  // record.
  const std::vector<std::vector<std::uint8_t>> sent = {{1, 2, 3}, {}, std::vector<std::uint8_t>(1000, 7)};
  for (const auto& d : sent) {
    ASSERT_EQ(::sendto(fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
              static_cast<ssize_t>(d.size()));
  }
  ::close(fd);
  // sendto can return before the sink has read the datagram, hence the wait.
  ASSERT_TRUE(sink.waitFor(3));
  EXPECT_EQ(sink.datagrams(), sent);
  sink.drain();
  // drain leaves earlier records in place.
  EXPECT_EQ(sink.datagrams().size(), 3u);
}

}  // namespace
