/*
 * Checks how the shell is wired into the rest of the client: the red point manager through
 * InstallShell, and the network pump's UI hooks through WireClientUiHooks. The hook tests wire a
 * fresh set of hooks and call them once without a panel manager and once with one.
 */
#include "ui/shell/ShellWiring.h"

#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "net/pump/ClientHooks.h"
#include "platform/ui/TextInput.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/shell/ShellRig.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/RedPointManager.h"

namespace {

using Corvane::UI::UITopManager;

TEST(ShellWiring, RegistersTheRedPointManagerBeforeTheManagersAreMade) {
  testing_support::LogCapture log;
  // The managers are process-wide, so they are reset before and after. InstallShell has to run
  // before InitManager; called afterwards it returns false.
  GeneralManager::ResetForTests();
  ASSERT_TRUE(Corvane::UI::InstallShell());
  GeneralManager::InitManager();
  auto& redPoints = GeneralManager::GetManager<RedPointManager>();
  redPoints.SetRedPoint(RedPointType::MissionNew, true);
  EXPECT_TRUE(redPoints.redPoints()[1]);
  EXPECT_FALSE(Corvane::UI::InstallShell()) << "too late once the managers exist";
  GeneralManager::ResetForTests();
}

TEST(ShellWiring, ThePumpsUiHooksReachTheOverlayAndThePanelManager) {
  shell_testing::ShellRig rig;
  Corvane::Net::UiHooks hooks;
  Corvane::UI::WireClientUiHooks(hooks);
  hooks.popWarning("net_busy", false);
  EXPECT_EQ(UITopManager::warningView()->model->Msg(), "The server is busy");
  // With true the text is shown as it stands; with false, as above, it is a key looked up in the
  // rig's table.
  hooks.popWarning("net_busy", true);
  EXPECT_EQ(UITopManager::warningView()->model->Msg(), "net_busy");
  int confirms = 0;
  // The final true turns up as ShowLoginOut on the dialog's model, and the callback runs when the
  // right button is pressed.
  hooks.popDialog("net_busy", {}, [&] { ++confirms; }, true);
  Dialog_View* dialog = UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->model->ShowLoginOut());
  dialog->model->rightButton();
  EXPECT_EQ(confirms, 1);
  EXPECT_FALSE(hooks.releasePanels()) << "no panel manager yet";
  hooks.hideInputKey();

  rig.addPanel("MainScreen");
  rig.startManager();
  EXPECT_TRUE(hooks.releasePanels());
}

TEST(ShellWiring, TheHostsHideKeyboardDeselectsTheFieldBeingEdited) {
  shell_testing::ShellRig rig;
  Corvane::Net::UiHooks hooks;
  Corvane::UI::WireClientUiHooks(hooks);
  auto& input = rig.h.engine().CreateObject("Input").AddComponent<plat::ui::TextInput>();
  input.setSelected(true);
  hooks.hideInputKey();
  EXPECT_TRUE(input.isSelected()) << "no panel manager in this scene";

  rig.addPanel("MainScreen");
  rig.startManager();
  hooks.hideInputKey();
  EXPECT_FALSE(input.isSelected());
  EXPECT_EQ(plat::ui::TextInput::selection(), nullptr);
}

}  // namespace
