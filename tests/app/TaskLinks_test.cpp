// Task links followed in the running client: the store page and the corps panel
// a link names open, a computer-battle link reaches the star map, and error
// reports carry the player's id.
#include <gtest/gtest.h>

#include <string>

#include "app/HubRun.h"
#include "core/boot/ProcessServices.h"
#include "tests/hub/HubRoadRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

TEST(TaskLinks, TheRunningClientFollowsStoreCorpsAndBattleLinks) {
  hub_testing::HubRoad r(true);
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  ASSERT_TRUE(HubRun::MainScreenFirst());
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  ASSERT_NE(ui, nullptr);

  struct Case {
    const char* link;
    UiTag opens;
  };
  // The sample player is in no corps: the corps link opens the corps finder.
  for (const Case& c : {Case{"Store:RES", UiTag::Store}, Case{"Corps", UiTag::NoCorps},
                        Case{"StarMap:PVE:1", UiTag::StarMap}}) {
    SCOPED_TRACE(c.link);
    ui->Enter(UiTag::MainScreen);
    ui->JumpToOtherPage(c.link);
    r.pace();
    EXPECT_EQ(ui->currentTag, c.opens);
  }

  ASSERT_TRUE(processServices().userId);
  EXPECT_EQ(processServices().userId(), "u-1");
}

}  // namespace
