/*
 * Shows and hides the ship screen ten thousand times and checks that event listeners, waiting
 * routines and timers return to the counts they had after the first hide. The baseline is taken
 * after one full show and hide, so whatever the first opening sets up for good is not mistaken for
 * a leak. Time is then advanced to prove that nothing started by the last show still fires.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "tests/strategy/colonize/ShipScreenRig.h"

namespace {

using colonize_tests::ShipScreenRig;

// The screen's listeners, counted over every event it hears while shown.
std::size_t screenListeners() {
  const EGameEvent events[] = {EGameEvent::E_Colonize_Upgrade,        EGameEvent::E_Colonize_UpgradeOver,
                               EGameEvent::E_Colonize_FinishUpgrade,  EGameEvent::E_Colonize_CancelUpgrade,
                               EGameEvent::E_REFRESH_RES_COLLECT_RSP, EGameEvent::E_COLLECT_HULK_RSP,
                               EGameEvent::E_COLONIZE_CHANGE,         EGameEvent::E_RefineBuilding_ResCount,
                               EGameEvent::E_ExitColonizeUpgrade,     EGameEvent::E_REFRESH_RES_RSP,
                               EGameEvent::E_colonizeStationListChange, EGameEvent::E_CollectedHulk,
                               EGameEvent::E_buySkin,                 EGameEvent::E_ChangeSkin,
                               EGameEvent::E_ChangeColonizeName_RSP};
  std::size_t n = 0;
  for (EGameEvent event : events) n += Messenger::ListenerCount(event);
  return n;
}

TEST(ColonizeScreensSoak, TenThousandShowsAndHidesOfTheShipScreenLeaveNothingRunning) {
  ShipScreenRig rig;
  rig.open({true, true});
  const std::size_t shownListeners = screenListeners();
  rig.view->hide();
  const std::size_t listeners = screenListeners();
  const std::size_t routines = rig.h.engine().routines().waitingCount();
  const std::size_t timers = TimeEventManager::Instance().count();
  // Proves that the count can see the screen at all: if showing added no listeners, the equal
  // counts below would mean nothing.
  EXPECT_GT(shownListeners, listeners);

  for (int i = 0; i < 10000; ++i) {
    rig.view->show({true, true});
    rig.view->hide();
  }
  EXPECT_EQ(screenListeners(), listeners);
  EXPECT_EQ(rig.h.engine().routines().waitingCount(), routines);
  EXPECT_EQ(TimeEventManager::Instance().count(), timers);

  // Nothing fires once hidden: no speed-up pop-up, no request, no timer.
  const std::size_t sent = rig.requests.sent.size();
  // Both arguments were true, so each show asked for the speed-up pop-up; three seconds is well
  // past its 0.1 s delay.
  rig.advance(3.0f);
  EXPECT_EQ(rig.speedUpPage(), -1);
  EXPECT_EQ(rig.requests.sent.size(), sent);
  EXPECT_FALSE(rig.view->screenTimerRunning());
  EXPECT_FALSE(rig.view->refreshTimeCostRunning());
}

}  // namespace
