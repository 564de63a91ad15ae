/*
 * Tests the flags RedPointManager keeps for each type and the event it sends for every set it
 * accepts. The fixture listens through the Messenger and turns events into short texts, so their
 * order and values can be compared as one list. The Messenger is static and shared, so it is reset
 * both before the listener is added and after each test.
 */
#include "ui/shell/RedPointManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "tests/support/LogCapture.h"

namespace {


class RedPointManagerTest : public ::testing::Test {
 protected:
  RedPointManagerTest() {
    Messenger::ResetForTests();
    listening = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_RedPoint, Listener<RedPointType, bool>(this, "dots", [this](const RedPointType& t, const bool& v) {
          // Type number and sign: AchieveNew set to true is written "3+", MissionNew set to false
          // "1-".
          heard.push_back(std::to_string(static_cast<int>(t)) + (v ? "+" : "-"));
        })));
  }
  ~RedPointManagerTest() override { Messenger::ResetForTests(); }

  testing_support::LogCapture log;
  RedPointManager manager;
  std::vector<std::string> heard;
  // Declared after heard, so it is destroyed first and the listener cannot outlive the list it
  // writes to.
  Messenger::Subscription listening;
};

TEST_F(RedPointManagerTest, EverySetIsAnnouncedAlsoWhenUnchanged) {
  manager.Initialize();
  manager.SetRedPoint(RedPointType::AchieveNew, true);
  manager.SetRedPoint(RedPointType::AchieveNew, true);
  manager.SetRedPoint(RedPointType::MissionNew, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"3+", "3+", "1-"}));
  EXPECT_EQ(manager.redPoints(), (RedPointManager::Flags{false, false, false, true}));
}

TEST_F(RedPointManagerTest, FlagsStartFalseAfterUnInitializeAndBeforeInitialize) {
  EXPECT_EQ(manager.redPoints(), RedPointManager::Flags{});
  manager.SetRedPoint(RedPointType::DailyMissionNew, true);
  EXPECT_TRUE(manager.redPoints()[2]);
  manager.UnInitialize();
  EXPECT_EQ(manager.redPoints(), RedPointManager::Flags{});
  manager.SetRedPoint(RedPointType::DailyMissionNew, true);
  // Initialize clears the flags as well, so a value set before it is lost.
  manager.Initialize();
  EXPECT_EQ(manager.redPoints(), RedPointManager::Flags{});
}

TEST_F(RedPointManagerTest, TypesOutsideTheSlotsAreRefusedWithAWarning) {
  // These lie at the end marker, below zero and far above the slots. Each must be refused before
  // it is used as an index, so no event goes out and no flag changes.
  for (auto type : {RedPointType::End, static_cast<RedPointType>(-1), static_cast<RedPointType>(99)}) {
    manager.SetRedPoint(type, true);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no red point"), 3);
  EXPECT_EQ(manager.redPoints(), RedPointManager::Flags{});
}

}  // namespace
