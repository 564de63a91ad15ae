/*
 * Tests the message dialog opened through popDialog, which takes the message, the cancel and
 * confirm actions, a flag for text that is already localised, a logout flag and the two button
 * texts. The left button belongs to cancel and the right one to confirm. Where a click cannot
 * reach a state, the tests call show, start or hide on the view directly.
 */
#include "ui/shell/Dialog_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/shell/ShellRig.h"

namespace {

using Corvane::UI::UITopManager;

constexpr const char* kDialog = "UIRoot/Overlay/POP_Dialog(Clone)";
constexpr const char* kDialogMsg = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg";
constexpr const char* kLeft = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Left";
constexpr const char* kRight = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right";
constexpr const char* kLeftText = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Left/Text";
constexpr const char* kRightText = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right/Text";
constexpr const char* kLogout = "UIRoot/Overlay/POP_Dialog(Clone)/Content/LogoutTip";

TEST(Dialog_View, ButtonTextsDefaultUnlessBothAreGiven) {
  shell_testing::ShellRig rig;
  // One text alone is ignored: "Later" with an empty right text still shows Cancel and OK.
  const struct {
    std::string left, right, shownLeft, shownRight;
  } cases[] = {
      {"", "", "Cancel", "OK"},
      {"Later", "", "Cancel", "OK"},
      {"", "Go", "Cancel", "OK"},
      {"POP_Dialog_yes", "Go", "POP_Dialog_yes", "Go"},  // given texts are not looked up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left + "/" + c.right);
    UITopManager::popDialog("net_busy", {}, {}, false, false, c.left, c.right);
    rig.frame();
    EXPECT_EQ(rig.ui.text(kLeftText), c.shownLeft);
    EXPECT_EQ(rig.ui.text(kRightText), c.shownRight);
  }
}

TEST(Dialog_View, EachButtonRunsItsActionBeforeItHides) {
  shell_testing::ShellRig rig;
  std::vector<std::string> runs;
  auto record = [&](std::string name) {
    // name is captured by value because the returned function outlives this call, while runs is
    // shared by reference so that all actions write to one list.
    return [&runs, name] { runs.push_back(name + (UITopManager::DialogObj()->activeSelf() ? " shown" : " hidden")); };
  };
  UITopManager::popDialog("net_busy", record("cancel"), record("confirm"));
  rig.frame();
  EXPECT_EQ(rig.ui.text(kDialogMsg), "The server is busy");
  ASSERT_TRUE(rig.ui.click(kRight));
  EXPECT_EQ(rig.h.engine().Find(kDialog), nullptr);

  UITopManager::popDialog("already localised", record("cancel"), record("confirm"), true);
  rig.frame();
  EXPECT_EQ(rig.ui.text(kDialogMsg), "already localised");
  ASSERT_TRUE(rig.ui.click(kLeft));
  // Both actions still see the dialog active, the reverse of the warning banner, which hides
  // before its action runs.
  EXPECT_EQ(runs, (std::vector<std::string>{"confirm shown", "cancel shown"}));

  // With no actions a button only closes the dialog.
  UITopManager::popDialog("net_busy", {}, {});
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kLeft));
  EXPECT_EQ(rig.h.engine().Find(kDialog), nullptr);
  // Still two entries: the empty actions replaced the earlier ones, so nothing from the previous
  // dialog runs again.
  EXPECT_EQ(runs.size(), 2u);
}

TEST(Dialog_View, LogoutLayoutFollowsTheFirstArgumentOnly) {
  shell_testing::ShellRig rig;
  UITopManager::popDialog("net_busy", {}, {}, false, true);
  rig.frame();
  EXPECT_NE(rig.h.engine().Find(kLogout), nullptr);
  Dialog_View* dialog = UITopManager::DialogView();
  // An empty argument list must not reset the layout, so the true set by popDialog's fifth
  // argument survives.
  dialog->show({});
  EXPECT_TRUE(dialog->model->ShowLoginOut()) << "no argument leaves it as it was";
  // The first argument is read as boolean text, and the capital F is accepted without a warning.
  dialog->show({std::string("False")});
  EXPECT_FALSE(dialog->model->ShowLoginOut());
  // This text is neither true nor false: the logout layout stays off and the one expected warning
  // is logged.
  dialog->show({std::string("maybe")});
  EXPECT_FALSE(dialog->model->ShowLoginOut());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "not a boolean"), 1);
}

TEST(Dialog_View, HidingGivesTheUiCameraItsRememberedDepth) {
  shell_testing::ShellRig rig;
  UITopManager::popDialog("net_busy", {}, {});
  // The depth is moved away from 80 so that hide has something to restore. No frame runs in
  // between, so start has not remembered any other depth.
  rig.ui.camera().depth = 5;
  UITopManager::DialogView()->hide();
  EXPECT_EQ(rig.ui.camera().depth, 80.0f) << "start never ran: the default";

  rig.ui.camera().depth = 5;
  UITopManager::popDialog("net_busy", {}, {});
  // start remembers the depth the camera has at that moment, so it has to run after the 5 is set
  // and before the 30. hide then brings back the 5.
  UITopManager::DialogView()->start();
  rig.ui.camera().depth = 30;
  UITopManager::DialogView()->hide();
  EXPECT_EQ(rig.ui.camera().depth, 5.0f);
}

TEST(Dialog_View, BlankMessageShowsNothing) {
  shell_testing::ShellRig rig;
  // Two spaces count as blank, and having both actions does not change that: no dialog object is
  // built.
  UITopManager::popDialog("  ", [] {}, [] {});
  EXPECT_EQ(UITopManager::DialogObj(), nullptr);
}

}  // namespace
