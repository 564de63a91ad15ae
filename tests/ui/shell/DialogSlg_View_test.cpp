/*
 * Takes one dialog of the UI manager through its life: refused for a blank message, built,
 * clicked, reused, destroyed and built again. The steps build on each other, and DialogSlgObj
 * reads as empty whenever no dialog object exists.
 */
#include "ui/shell/DialogSlg_View.h"

#include <gtest/gtest.h>

#include "tests/ui/shell/ShellRig.h"

namespace {

constexpr const char* kMsg = "UIRoot/UIManager/POP_SLG_Dialog(Clone)/Content/Msg";
constexpr const char* kInfo = "UIRoot/UIManager/POP_SLG_Dialog(Clone)/Content/Info";
constexpr const char* kButton = "UIRoot/UIManager/POP_SLG_Dialog(Clone)/Content/Left";

TEST(DialogSlg_View, BuiltOnceRunsCancelAndIsRebuiltAfterItWasDisabled) {
  shell_testing::ShellRig rig;
  rig.addPanel("MainScreen");
  Corvane::UI::UIManager& manager = rig.startManager();
  manager.popDialogSlg("  ", "rule_title", [] {});
  EXPECT_FALSE(manager.DialogSlgObj);

  int cancels = 0;
  manager.popDialogSlg("net_busy", "rule_title", [&] { ++cancels; });
  rig.frame();
  plat::GameObject* first = manager.DialogSlgObj.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rig.ui.text(kMsg), "The server is busy");
  EXPECT_EQ(rig.ui.text(kInfo), "Rules");
  EXPECT_TRUE(manager.DialogSlgView->InfoVisible());
  // The click runs the cancel action and hides the content, but the object stays active, so it is
  // not destroyed as it is when disabled further down.
  ASSERT_TRUE(rig.ui.click(kButton));
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(manager.DialogSlgView->InfoVisible());
  EXPECT_TRUE(first->activeSelf()) << "hidden, still there";

  manager.popDialogSlg("net_busy", "", {});
  EXPECT_EQ(manager.DialogSlgObj.get(), first);
  first->SetActive(false);  // disabled: it destroys itself
  // The destroyed object is gone only after a frame has run.
  rig.frame();
  EXPECT_FALSE(manager.DialogSlgObj);
  manager.popDialogSlg("net_busy", "", {});
  ASSERT_TRUE(manager.DialogSlgObj);
  // Only the address kept in first is compared here, since its object no longer exists.
  EXPECT_NE(manager.DialogSlgObj.get(), first);
  manager.DialogSlgView->back();
  rig.frame();
  EXPECT_FALSE(manager.DialogSlgObj);
}

}  // namespace
