/*
 * Checks how the logger hands lines to subscribers: what they receive, on which thread, when a
 * line is wanted at all, and what a change to the subscriber list does in mid-delivery. LogCapture
 * serves as an ordinary subscriber whose subscription lasts as long as the object, so its scope
 * decides what is heard. The main thread and the echo settings are shared by the whole process, so
 * tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/log/Log.h"
#include "tests/support/LogCapture.h"

using plat::LogLevel;
using testing_support::LogCapture;

TEST(Log, SubscribersReceiveLevelTextAndTrace) {
  LogCapture capture;
  plat::log::error("bad thing");
  plat::log::exception("thrown", "at frame 3");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(capture.lines()[1].trace, "at frame 3");
  EXPECT_EQ(static_cast<int>(LogLevel::Exception), 4);
}

TEST(Log, OtherThreadsAreDeliveredOnTheMainThreadAtFlush) {
  plat::log::setMainThread();
  LogCapture capture;
  std::vector<bool> queued;
  auto id = plat::log::subscribe([&](const std::string&, const std::string&, LogLevel) {
    queued.push_back(plat::log::deliveringQueuedLine());
  });
  plat::log::info("on main");
  std::thread worker([] { plat::log::warning("from worker"); });
  // Joining first means the warning has been logged before the next check, so its absence shows
  // queueing and not a slow thread.
  worker.join();
  EXPECT_FALSE(capture.contains("from worker"));
  plat::log::flushPending();
  EXPECT_EQ(capture.count(LogLevel::Warning, "from worker"), 1);
  plat::log::unsubscribe(id);
  // "on main" is delivered directly and gives false; the worker's line arrives inside flushPending
  // and gives true.
  EXPECT_EQ(queued, (std::vector<bool>{false, true}));
}

TEST(Log, WantsTellsWhetherALineWouldReachAnyone) {
  plat::log::setMainThread();
  bool echoBefore = plat::log::echo();
  plat::log::setEcho(false);
  EXPECT_FALSE(plat::log::wants(LogLevel::Log));
  EXPECT_FALSE(plat::log::wants(LogLevel::Exception));
  bool fromWorker = false;
  std::thread worker([&] { fromWorker = plat::log::wants(LogLevel::Log); });
  worker.join();
  EXPECT_TRUE(fromWorker);  // queued lines meet the subscribers of the flush
  plat::log::setEcho(true);
  plat::log::setEchoLevel(LogLevel::Warning);
  EXPECT_TRUE(plat::log::wants(LogLevel::Error));
  EXPECT_FALSE(plat::log::wants(LogLevel::Log));
  EXPECT_TRUE(plat::log::wants(LogLevel::Exception));
  plat::log::setEchoLevel(LogLevel::Log);
  plat::log::setEcho(false);
  {
    LogCapture capture;
    EXPECT_TRUE(plat::log::wants(LogLevel::Log));
  }
  EXPECT_FALSE(plat::log::wants(LogLevel::Log));
  plat::log::setEcho(echoBefore);
}

// Subscribing or unsubscribing while a line is delivered changes the next line's receivers.
TEST(Log, SubscribersChangedDuringDeliveryTakeEffectFromTheNextLine) {
  LogCapture capture;
  std::vector<std::string> got;
  // Both ids are captured by reference, because second gets its value only after the first handler
  // is subscribed.
  plat::log::SubscriptionId second = 0;
  plat::log::SubscriptionId late = 0;
  auto first = plat::log::subscribe([&](const std::string& text, const std::string&, LogLevel) {
    got.push_back("first " + text);
    if (text == "one") {
      plat::log::unsubscribe(second);
      late = plat::log::subscribe([&](const std::string& t, const std::string&, LogLevel) { got.push_back("late " + t); });
    }
  });
  second = plat::log::subscribe([&](const std::string& text, const std::string&, LogLevel) { got.push_back("second " + text); });
  plat::log::info("one");
  plat::log::info("two");
  plat::log::unsubscribe(first);
  plat::log::unsubscribe(late);
  // While "one" is delivered, the first handler removes second and adds late. Second still hears
  // "one", and late starts with "two".
  EXPECT_EQ(got, (std::vector<std::string>{"first one", "second one", "first two", "late two"}));
  EXPECT_EQ(capture.lines().size(), 2u);
}
