/*
 * Feeds single messages to the dispatcher, without a network. The first two bytes of a message are
 * the reply id, low byte first; the dispatcher hides the waiting screen, crosses the id off the
 * shared wait list and passes the rest to the handler found for it. A handler that throws is
 * logged and reported, and later messages are still handled.
 */
#include "net/MessageDispatcher.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/LogCapture.h"

namespace {

using namespace Corvane::Net;
using plat::LogLevel;
using testing_support::LogCapture;
using Bytes = std::vector<std::uint8_t>;

struct Report {
  std::string text, trace;
  LogLevel level;
};

class MessageDispatcherTest : public ::testing::Test {
 protected:
  MessageDispatcherTest() {
    hooks.findHandler = [this](std::int16_t id) {
      auto it = handlers.find(id);
      return it == handlers.end() ? ReplyHandler{} : it->second;
    };
    hooks.hideServerWaiting = [this] { ++hides; };
    hooks.sendError = [this](const std::string& text, const std::string& trace, LogLevel level) {
      reports.push_back({text, trace, level});
    };
  }

  void dispatch(Bytes bytes) {
    ByteBuffer message(std::move(bytes));
    dispatcher.dispatch(message);
  }

  LogCapture log;
  NetHooks hooks;
  std::map<std::int16_t, ReplyHandler> handlers;
  std::vector<std::string> waits;
  // Must follow hooks and waits, from which it is built. The constructor body and the tests fill
  // both only afterwards, and rely on the dispatcher seeing those changes.
  MessageDispatcher dispatcher{hooks, waits};
  int hides = 0;
  std::vector<Report> reports;
};

TEST_F(MessageDispatcherTest, HandlerGetsTheIdAndTheBodyAfterIt) {
  std::vector<std::pair<int, int>> seen;  // id, value read
  handlers[1090] = [&](std::int16_t id, ByteBuffer& body) {
    // The buffer still holds the whole message; its position is past the two id bytes, so handlers
    // read on from there.
    EXPECT_EQ(body.position(), 2);
    seen.emplace_back(id, body.readShort());
  };
  // 3002 is also a main id; as a reply it is the warning push.
  handlers[3002] = [&](std::int16_t id, ByteBuffer&) { seen.emplace_back(id, 0); };
  // 0x0442 is 1090, and the body 0x0007 reads as 7.
  dispatch({0x42, 0x04, 0x07, 0x00});
  dispatch({0xBA, 0x0B});
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1090, 7}, {3002, 0}}));
  EXPECT_EQ(hides, 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MessageDispatcherTest, EveryMessageHidesTheWaitingScreenButOnlyItsIdIsCrossedOff) {
  // 1090 is listed twice, so that a single reply is seen to remove both entries.
  waits = {"1090", "1100", "1090"};
  handlers[1100] = [](std::int16_t, ByteBuffer&) {};
  dispatch({0x4C, 0x04});  // 1100
  EXPECT_EQ(waits, (std::vector<std::string>{"1090", "1090"}));
  dispatch({0x42, 0x04});  // 1090, no handler: still crossed off
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(hides, 2);
}

TEST_F(MessageDispatcherTest, AFailingHandlerIsReportedAndTheNextMessageGoesOn) {
  handlers[1090] = [](std::int16_t, ByteBuffer& body) { body.readInt(); };  // only 2 bytes left
  // Throws something that is not a std::exception, which has no text to show; the report says
  // "unknown error" instead.
  handlers[1091] = [](std::int16_t, ByteBuffer&) { throw 42; };
  int after = 0;
  handlers[1100] = [&](std::int16_t, ByteBuffer&) { ++after; };
  dispatch({0x42, 0x04, 0x01, 0x02});
  dispatch({0x43, 0x04});
  dispatch({0x4C, 0x04});
  EXPECT_EQ(after, 1);
  ASSERT_EQ(reports.size(), 2u);
  // Compares only the start, because the exception's own text follows. The length of 4 counts the
  // id as well as the two body bytes.
  EXPECT_EQ(reports[0].text.rfind("msg parser error id: 1090 len: 4  content: \n", 0), 0u) << reports[0].text;
  EXPECT_NE(reports[0].text.find("read past the end"), std::string::npos);
  EXPECT_EQ(reports[0].level, LogLevel::Exception);
  EXPECT_EQ(reports[1].text, "msg parser error id: 1091 len: 2  content: \nunknown error");
  EXPECT_EQ(log.count(LogLevel::Log, "msg parser error id: 1090 len: 4"), 1);
}

TEST_F(MessageDispatcherTest, UnknownIdsAndShortMessagesAreDropped) {
  dispatch({0xD2, 0x04});  // 1234
  dispatch({0x01});
  EXPECT_EQ(log.count(LogLevel::Error, "No handler for 1234"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "no reply id"), 1);
  // Only the message for 1234 hid the screen; the single byte is too short for an id and is
  // dropped before that step.
  EXPECT_EQ(hides, 1);
}

TEST_F(MessageDispatcherTest, ProtocolLoggingShowsIdsOnly) {
  bool logIds = false;
  // The hook is asked again for each message, so changing the flag takes effect on the next
  // dispatch.
  hooks.logProtocols = [&] { return logIds; };
  handlers[1001] = [](std::int16_t, ByteBuffer&) {};
  dispatch({0xE9, 0x03, 's', 'e', 'c', 'r', 'e', 't'});
  EXPECT_FALSE(log.contains("protocol receive"));
  logIds = true;
  dispatch({0xE9, 0x03, 's', 'e', 'c', 'r', 'e', 't'});
  // One line with nothing but the id: the body text must not reach the log.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "protocol receive 1001");
}

}  // namespace
