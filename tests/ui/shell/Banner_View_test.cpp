/*
 * Tests the warning banner opened through popWarning: when it appears, which text it shows and
 * what a click does. ShellRig supplies the UI, and a frame is run before texts are read or buttons
 * clicked. The banner is built by the first warning that has text and is then used again, so later
 * steps in a test work on the same object.
 */
#include "ui/shell/Banner_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/shell/ShellRig.h"

namespace {

using Corvane::UI::UITopManager;

constexpr const char* kBanner = "UIRoot/Overlay/POP_Warning(Clone)";
constexpr const char* kBannerButton = "UIRoot/Overlay/POP_Warning(Clone)/Content/Bg";
constexpr const char* kBannerText = "UIRoot/Overlay/POP_Warning(Clone)/Content/Msg";

TEST(Banner_View, BlankTextsShowNothingAndBuildNothing) {
  shell_testing::ShellRig rig;
  for (const char* blank : {"", " ", "\t \n"}) {
    SCOPED_TRACE(testing::PrintToString(blank));
    EXPECT_FALSE(UITopManager::popWarning(blank));
  }
  EXPECT_EQ(UITopManager::warningObj(), nullptr);
}

TEST(Banner_View, ShowsTheLocalisedTextOrTheTextAsGiven) {
  shell_testing::ShellRig rig;
  ASSERT_TRUE(UITopManager::popWarning("net_busy"));
  rig.frame();
  EXPECT_EQ(rig.ui.text(kBannerText), "The server is busy");
  EXPECT_EQ(UITopManager::warningView()->msgKey, "net_busy");

  plat::GameObject* banner = UITopManager::warningObj();
  // The third argument says the text is final, so the key itself appears and not its translation.
  ASSERT_TRUE(UITopManager::popWarning("net_busy", {}, true));
  rig.frame();
  EXPECT_EQ(UITopManager::warningObj(), banner) << "one banner, reused";
  EXPECT_EQ(rig.ui.text(kBannerText), "net_busy");
}

TEST(Banner_View, ClickHidesTheBannerAndThenRunsTheAction) {
  shell_testing::ShellRig rig;
  std::vector<bool> activeWhenRun;
  // Records whether the banner is active while the action runs; a single false means it was hidden
  // first.
  UITopManager::popWarning("net_busy", [&] { activeWhenRun.push_back(UITopManager::warningObj()->activeSelf()); });
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kBannerButton));
  EXPECT_EQ(activeWhenRun, std::vector<bool>{false});
  EXPECT_FALSE(UITopManager::warningView()->model->UIState());

  // Without an action the click only hides; the next warning brings it back.
  UITopManager::popWarning("net_busy");
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kBannerButton));
  EXPECT_EQ(activeWhenRun.size(), 1u);
  // Find serves as the visibility check: the hidden banner is inactive and is not found by its
  // path.
  EXPECT_EQ(rig.h.engine().Find(kBanner), nullptr);
}

}  // namespace
