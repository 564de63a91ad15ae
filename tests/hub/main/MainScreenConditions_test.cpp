/*
 * Checks two conditions against one rig: AboutAnnounce needs the ready flag up and an empty pop-up
 * queue, while MainScreenIsReady depends on the queue and not on that flag. Both are built before
 * a manager exists and answer false until the rig supplies one.
 */
#include "hub/main/MainScreenConditions.h"

#include <gtest/gtest.h>

#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "tests/hub/HubRig.h"

namespace {

TEST(MainScreenConditions, TheQueueAndTheMainScreenDecide) {
  AboutAnnounce announce;
  MainScreenIsReady ready;
  EXPECT_FALSE(announce.checkCondition()) << "no main view manager";
  EXPECT_FALSE(ready.checkCondition()) << "no main view manager";

  hub_testing::HubRig rig;
  rig.makePlayer();
  MainViewManager& views = rig.views();
  // With another panel current, the pop-up added later stays queued.
  views.hooks.mainScreenCurrent = [] { return false; };
  views.hooks.newPlayerGuide = [] { return false; };
  MainScreen_View::Ready(false);
  EXPECT_FALSE(announce.checkCondition()) << "the main screen is not ready";
  EXPECT_TRUE(ready.checkCondition()) << "nothing queued";
  MainScreen_View::Ready(true);
  EXPECT_TRUE(announce.checkCondition());
  views.AddPop(MainViewManager::Type_Upgrade);
  EXPECT_FALSE(announce.checkCondition()) << "a pop-up waits";
  EXPECT_FALSE(ready.checkCondition()) << "a pop-up waits";
  // The flag is static and outlives the rig.
  MainScreen_View::Ready(false);
}

}  // namespace
