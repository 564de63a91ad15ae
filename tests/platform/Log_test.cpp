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
  worker.join();
  EXPECT_FALSE(capture.contains("from worker"));
  plat::log::flushPending();
  EXPECT_EQ(capture.count(LogLevel::Warning, "from worker"), 1);
  plat::log::unsubscribe(id);
  EXPECT_EQ(queued, (std::vector<bool>{false, true}));
}
