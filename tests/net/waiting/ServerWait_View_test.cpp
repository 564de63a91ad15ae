#include "net/waiting/ServerWait_View.h"

#include <gtest/gtest.h>

#include "net/waiting/ServerWaitOverlay.h"

namespace server_wait_view {

struct Report {
  std::string condition;
  std::string stackTrace;
  plat::LogLevel level;
  bool operator==(const Report&) const = default;
};

class ServerWaitTest : public ::testing::Test {
 protected:
  ServerWaitTest() {
    ServerWaitHooks hooks;
    hooks.realTime = [this] { return now; };
    hooks.waitProtocals = [this] { return waits; };
    hooks.sendError = [this](const std::string& c, const std::string& t, plat::LogLevel l) {
      reports.push_back({c, t, l});
    };
    hooks.disConnect = [this] { ++disconnects; };
    hooks.loadLoginScene = [this](bool reload) { logins.push_back(reload); };
    overlay = std::make_unique<ServerWaitOverlay>(
        [] { return std::make_unique<HeadlessServerWaitPopup>(); }, std::move(hooks));
  }

  // Advances the real-time clock and lets the screen's timers run.
  void at(float seconds) {
    now = seconds;
    overlay->Tick();
  }
  HeadlessServerWaitPopup& popup() { return static_cast<HeadlessServerWaitPopup&>(*overlay->popup()); }

  float now = 0;
  std::vector<std::string> waits;
  std::vector<Report> reports;
  int disconnects = 0;
  std::vector<bool> logins;
  std::unique_ptr<ServerWaitOverlay> overlay;
};

TEST_F(ServerWaitTest, MaskEndsOneSecondAfterTheLatestWatchedRequest) {
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  overlay->PopServerWaiting(false);
  EXPECT_TRUE(popup().showsMask());
  EXPECT_FALSE(popup().stateVisible());
  at(0.5f);
  overlay->PopServerWaiting(false);  // a second request restarts the mask
  at(1.0f);
  EXPECT_TRUE(popup().showsMask());
  at(1.49f);
  EXPECT_TRUE(overlay->IsShowServerWaiting());
  at(1.5f);
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ServerWaitTest, ReplyHidesTheMaskAtOnce) {
  overlay->PopServerWaiting(false);
  at(0.3f);
  overlay->HideServerWaiting();
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  at(1.0f);  // the mask's timer finds nothing to hide
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  overlay->PopServerWaiting(false);
  EXPECT_TRUE(popup().showsMask());
}

TEST_F(ServerWaitTest, DropLineReportsTheAwaitedReplies) {
  struct Case {
    std::vector<std::string> waits;
    Report report;
  };
  const Case cases[] = {
      {{"1090", "1069"}, {"Drop line,have waitProtocals", "10901069", plat::LogLevel::Error}},
      {{}, {"Drop line,but no waitProtocals", "", plat::LogLevel::Error}},
  };
  for (const Case& c : cases) {
    waits = c.waits;
    reports.clear();
    overlay->PopServerWaiting(true);
    EXPECT_TRUE(popup().showsDropLine());
    EXPECT_EQ(reports, std::vector<Report>{c.report});
    overlay->HideServerWaiting();
  }
}

TEST_F(ServerWaitTest, MaskRequestDuringTheNoticeChangesNothing) {
  overlay->PopServerWaiting(true);
  overlay->PopServerWaiting(false);
  overlay->PopServerWaiting(true);  // still shown: no second report
  EXPECT_TRUE(popup().showsDropLine());
  EXPECT_FALSE(overlay->view()->maskTimerRunning());
  EXPECT_EQ(reports.size(), 1u);
  at(5.0f);
  EXPECT_TRUE(popup().showsDropLine());
}

TEST_F(ServerWaitTest, EarlierMaskTimerHidesTheNoticeAndThePumpShowsItAgain) {
  overlay->PopServerWaiting(false);
  at(0.6f);
  overlay->PopServerWaiting(true);
  EXPECT_TRUE(popup().showsDropLine());
  at(1.0f);
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  EXPECT_FALSE(overlay->view()->isDropLine());
  overlay->PopServerWaiting(true);  // the next frame of an unanswered heartbeat
  EXPECT_TRUE(popup().showsDropLine());
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ServerWaitTest, CloseDropsTheLineAndLoadsLoginLater) {
  overlay->PopServerWaiting(false);
  popup().PressClose();  // the mask has no button
  EXPECT_EQ(disconnects, 0);
  at(2.0f);
  overlay->PopServerWaiting(true);
  popup().PressClose();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(overlay->IsShowServerWaiting());
  EXPECT_FALSE(overlay->view()->isDropLine());
  at(2.19f);
  EXPECT_TRUE(logins.empty());
  at(2.2f);
  EXPECT_EQ(logins, std::vector<bool>{true});
  at(3.0f);
  EXPECT_EQ(logins.size(), 1u);
}

TEST_F(ServerWaitTest, HideBeforeFirstUseDoesNothing) {
  overlay->HideServerWaiting();
  overlay->Tick();
  EXPECT_EQ(overlay->popup(), nullptr);
}

}  // namespace server_wait_view
