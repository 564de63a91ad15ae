/*
 * Enters the rules screen from the store, counts the requests for the status bar and goes back
 * again.
 */
#include "ui/shell/Rules_View.h"

#include <gtest/gtest.h>

#include "tests/ui/shell/ShellRig.h"
#include "ui/shell/ShellServices.h"

namespace {

using Corvane::UI::UiTag;

TEST(Rules_View, ShowsBesideTheStatusBarAndGoesBack) {
  shell_testing::ShellRig rig;
  rig.addPanel("MainScreen");
  rig.addPanel("Store");
  int statusBars = 0;
  // Only one call is expected over both Enter steps below.
  Corvane::UI::shellServices().showStatusBar = [&] { ++statusBars; };
  Corvane::UI::UIManager& manager = rig.startManager();
  manager.Enter(UiTag::Store);
  manager.Enter(UiTag::Rules);
  EXPECT_EQ(statusBars, 1);
  auto* rules = manager.GetView<Rules_View>(UiTag::Rules);
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->model->UIState());
  rules->back();
  EXPECT_EQ(manager.currentTag, UiTag::Store);
  // Going back deactivates the rules object but keeps it, so the manager can still return it.
  EXPECT_FALSE(manager.GetUIObject(UiTag::Rules)->activeSelf());
}

}  // namespace
