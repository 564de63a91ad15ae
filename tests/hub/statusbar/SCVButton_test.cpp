/*
 * Checks what a worker slot shows, either as the offer at the end of the list or with a running
 * job, and what it does when the job's unit is gone. Time comes from a replaced timer clock and
 * ownership from the static unitOwned hook; both are shared by the whole program, so each test
 * puts its own back to empty.
 */
#include <gtest/gtest.h>

#include "base/workers/SCVManager.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "player/PlayerServices.h"

namespace {

TEST(SCVButton, SlotsShowTheirKindOrTheirJob) {
  float now = 10.0f;
  setTimerClock([&now] { return now; });
  SCVButton slot;
  slot.Refresh(SCVButton::END);
  EXPECT_TRUE(slot.CanBuyProperty.get());
  EXPECT_FALSE(slot.isUpdatingProperty.get());
  EXPECT_EQ(slot.StateIconProperty.get(), "IC_upgrade03");
  EXPECT_EQ(slot.StateTextProperty.get(), "scv_tip");

  auto timer = std::make_shared<TimeEvent>();
  // The event has 30 s left of 60. Moving the clock from 10 to 25 leaves 15 s, so the progress is
  // 1 - 15/60 = 0.75.
  timer->InitEvent(30, 60);
  auto job = std::make_shared<ScvData>(::SCVEventType::TECH_RESEARCH, timer, "123", 301, 0, 0);
  slot.Refresh(job);
  EXPECT_FALSE(slot.CanBuyProperty.get());
  EXPECT_TRUE(slot.isUpdatingProperty.get());
  EXPECT_EQ(slot.m_scvKey, "TECH_RESEARCH_301_0_0");
  EXPECT_EQ(slot.StateColorProperty.get(), "ffffff");
  EXPECT_EQ(slot.StateTextProperty.get(), "scv_tip_5");
  EXPECT_EQ(slot.StateIconProperty.get(), "IC_JPupgrading");
  now = 25.0f;
  slot.RefreshPercent();
  EXPECT_FLOAT_EQ(slot.PercentProperty.get(), 0.75f);
  EXPECT_FALSE(slot.TimeProperty.get().empty());

  EXPECT_EQ(SCVButton::GetStateIcon(0), "IC_time_02");
  EXPECT_EQ(SCVButton::GetStateIcon(8), "");
  EXPECT_FALSE(SCVButton::GetIsUpgrading(10));
  TimeEventManager::Instance().Release();
  // The clock reads the local variable now by reference, so it must be replaced before this test
  // returns.
  setTimerClock({});
}

TEST(SCVButton, AJobWhoseTurretIsGoneWarnsInsteadOfJumping) {
  std::vector<std::int32_t> asked;
  SCVButton::unitOwned = [&](::SCVEventType, std::int32_t uid) {
    asked.push_back(uid);
    return false;
  };
  SCVButton slot;
  slot.Refresh(std::make_shared<ScvData>(::SCVEventType::TURRET_UP, std::make_shared<TimeEvent>(), "EquipStorage", 2, 13, 0));
  slot.GoToWorking();
  // The uid asked for is 13, the second of the job's three numbers, and not the leading 2.
  EXPECT_EQ(asked, std::vector<std::int32_t>{13});
  SCVButton::unitOwned = {};
}

}  // namespace
