#include "net/telemetry/UdpSender.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/UdpSink.h"

namespace {

TEST(UdpSender, SendsEachDatagramWholeToTheBoundPort) {
  testing_support::UdpSink sink;
  auto sender = Corvane::Net::bindUdpSender(testing_support::UdpSink::kHost, sink.port());
  ASSERT_TRUE(sender);
  const std::string first("\x08\x01\x00tail", 7);
  EXPECT_TRUE(sender->Send(first));
  EXPECT_TRUE(sender->Send(std::string(Corvane::Net::kMaxDatagramBytes, 'x')));
  ASSERT_TRUE(sink.waitFor(2));
  EXPECT_EQ(sink.datagrams()[0], std::vector<std::uint8_t>(first.begin(), first.end()));
  EXPECT_EQ(sink.datagrams()[1].size(), Corvane::Net::kMaxDatagramBytes);
}

TEST(UdpSender, OversizeDatagramIsRefusedWithOneWarning) {
  testing_support::LogCapture log;
  testing_support::UdpSink sink;
  auto sender = Corvane::Net::bindUdpSender(testing_support::UdpSink::kHost, sink.port());
  ASSERT_TRUE(sender);
  const std::string huge(Corvane::Net::kMaxDatagramBytes + 1, 'x');
  EXPECT_FALSE(sender->Send(huge));
  EXPECT_FALSE(sender->Send(huge));
  EXPECT_TRUE(sender->Send("ok"));
  EXPECT_FALSE(sender->Send(huge));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "too large"), 2);  // once per run of failures
  ASSERT_TRUE(sink.waitFor(1));
  sink.drain();
  EXPECT_EQ(sink.datagrams().size(), 1u);
}

}  // namespace
