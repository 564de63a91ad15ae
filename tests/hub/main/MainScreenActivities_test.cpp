// The main screen's activity and novice buttons on the activities manager as
// the game wires it: both lists asked for once the screen is ready (unwatched),
// the buttons and their dots following the replies and pushes, and the
// activities page queued by the server.
#include <gtest/gtest.h>

#include "commerce/activity/FestivalActivityManager.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainScreen_View.h"
#include "tests/hub/HubRig.h"
#include "tests/support/ActivityWire.h"

namespace {

using Corvane::UI::UiTag;
using FAM = FestivalActivityManager;
using testing_support::sizedBody;

TEST(MainScreenActivities, ButtonsFollowTheRepliesAndTheServerQueuesThePage) {
  hub_testing::HubRig rig;
  MainScreen_View& view = rig.openMain();
  rig.advance(4.5f);
  ASSERT_TRUE(MainScreen_View::Ready());
  ASSERT_NE(rig.last(3060, 1), nullptr);
  EXPECT_FALSE(rig.last(3060, 1)->watched);
  ASSERT_NE(rig.last(3060, 4), nullptr);
  EXPECT_FALSE(rig.last(3060, 4)->watched);

  MainScreen_Model& m = *view.model;
  rig.reply(FAM::FES_GET_ALL, sizedBody(testing_support::festivalList()));
  EXPECT_TRUE(m.ShowActivityIconProperty.get());
  EXPECT_EQ(m.ActivityNameProperty.get(), "Festival");
  EXPECT_TRUE(m.HasOverActivityProperty.get()) << "spring's task 1 is claimable";
  rig.reply(FAM::FES_PUSH_ACTIVITY_TASK,
            sizedBody(testing_support::taskPush({{"spring", testing_support::actTask(1, 2, "2")}})));
  EXPECT_FALSE(m.HasOverActivityProperty.get()) << "claimed: the dot goes";

  rig.reply(FAM::GET_ALL_NOVICE_ACTIVITY_RSP, sizedBody(testing_support::noviceList()));
  EXPECT_EQ(m.NoviceActivityNameProperty.get(), "Novice");
  EXPECT_TRUE(m.HasOverNoviceActivityProperty.get());

  rig.reply(FAM::OPEN_ACTIVITY_PAGE_RSP, testing_support::Bytes{});
  rig.advance(0.5f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::FestivalActivity);
}

}  // namespace
