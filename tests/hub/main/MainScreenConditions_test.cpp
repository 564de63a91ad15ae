#include "hub/main/MainScreenConditions.h"

#include <gtest/gtest.h>

#include <set>

#include "guide/trigger/Action.h"
#include "guide/trigger/Event.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "hub/scene/SceneComponents.h"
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
  MainScreen_View::Ready(false);
}

// After the client's wiring every kind number has its class, but the numbers without
// one (event 53, condition 8, action 3) and the overlay's actions, which the overlay's
// own wiring registers.
TEST(MainScreenConditions, TheWiringRegistersAClassForEveryKind) {
  RegisterSceneComponents();
  using Corvane::Trigger::ActionFactory;
  using Corvane::Trigger::ConditionFactory;
  using Corvane::Trigger::EventFactory;
  for (std::int32_t kind = 1; kind <= 90; ++kind) {
    EXPECT_EQ(EventFactory::Table().contains(kind), kind != 53) << "event " << kind;
  }
  for (std::int32_t kind = 1; kind <= 44; ++kind) {
    EXPECT_EQ(ConditionFactory::Table().contains(kind), kind != 8) << "condition " << kind;
  }
  const std::set<std::int32_t> overlayKinds = {1, 2, 5, 11, 16};
  for (std::int32_t kind = 1; kind <= 23; ++kind) {
    if (overlayKinds.contains(kind)) continue;
    EXPECT_EQ(ActionFactory::Table().contains(kind), kind != 3) << "action " << kind;
  }
}

}  // namespace
