/*
 * Shows the upgrade popup from its packaged template in a test engine and checks its labels, its
 * close button and its behaviour without hooks. open() creates the object, attaches hooks that
 * feed it pages and record events, then shows it and runs a frame. Attaching has to come before
 * show(), and one test leaves it out to see the view warn and stay hidden.
 */
#include "player/popups/UpgradePopup_View.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/Template.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiDriver.h"

namespace {

std::shared_ptr<const plat::ui::Template> upgradeTemplate() {
  const std::string path = std::string(CORVANE_TEST_DATA_DIR) + "/package/ui/POP_Upgrade.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return plat::ui::Template::Parse(text.str(), path);
}

class UpgradeViewTest : public ::testing::Test {
 protected:
  UpgradeViewTest() : ui(h) { POP_Upgrade_View::Register(); }

  POP_Upgrade_View& open(std::vector<UpgradeInfo> list) {
    // Kept in a member because the pages hook returns a reference to it, which the view can use
    // after open() has returned.
    pages = std::move(list);
    auto pattern = upgradeTemplate();
    EXPECT_NE(pattern, nullptr);
    plat::GameObject& object = ui.show(*pattern);
    // The path is stored as text, so a test can look the popup up again after it has been closed
    // and its object is gone.
    base = "UIRoot/" + object.name();
    auto* view = object.GetComponent<POP_Upgrade_View>();
    EXPECT_NE(view, nullptr);
    UpgradePopupHooks hooks;
    hooks.pages = [this]() -> std::vector<UpgradeInfo>& { return pages; };
    hooks.playerLevel = [] { return 7; };
    hooks.broadcast = [this](const std::string& e) { events.push_back(e); };
    hooks.closePopView = [this] { events.push_back("ClosePopView"); };
    view->attach(std::move(hooks));
    view->show({});
    ui.frames(1);
    return *view;
  }

  std::string at(const std::string& child) const { return base + "/Content/" + child; }

  // A missing object or label counts as not shown, so a false result does not prove that the label
  // exists.
  bool labelShown(const std::string& path) {
    plat::GameObject* object = h.engine().Find(path);
    auto* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
    return label && label->enabled();
  }

  // Members are built in this order: the log capture is running before the engine starts, and ui
  // needs h.
  testing_support::LogCapture log;
  testing_support::Harness h;
  testing_support::UiDriver ui;
  std::vector<UpgradeInfo> pages;
  std::vector<std::string> events;
  std::string base;
};

TEST_F(UpgradeViewTest, ShowsLevelAndOnlyTheRewardsGiven) {
  // Level 12, crystal 0, metal 300 and a third reward of 50. Slots fill without gaps, so the
  // absent crystal moves metal into slot 1 and 50 into slot 2.
  open({{12, 0, 300, 50}});
  EXPECT_EQ(ui.text(at("Level")), "12");
  EXPECT_TRUE(labelShown(at("Level")));
  EXPECT_EQ(ui.text(at("Award1/Value")), "300");  // metal comes first
  EXPECT_EQ(ui.text(at("Award2/Value")), "50");
  EXPECT_TRUE(labelShown(at("Award2/Value")));
  EXPECT_FALSE(labelShown(at("Award3/Value"))) << "no crystal, so no third slot";
}

TEST_F(UpgradeViewTest, CloseButtonIsBarredForASecondThenCloses) {
  open({{3, 10, 20, 30}});
  // The click itself lands, as the ASSERT shows; it is the closing that is held back, with no
  // event raised.
  ASSERT_TRUE(ui.click(at("Close")));
  EXPECT_NE(h.engine().Find(base), nullptr) << "closing is barred at first";
  EXPECT_TRUE(events.empty());

  // 1.1 seconds takes the clock just past the one-second bar.
  h.advance(1.1f);
  ASSERT_TRUE(ui.click(at("Close")));
  ui.frames(1);
  EXPECT_EQ(h.engine().Find(base), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"E_LevelChangeEffect", "ClosePopView", "E_Close_PlayerUpPage"}));
}

TEST_F(UpgradeViewTest, ShownBeforeAttachWarnsAndStaysHidden) {
  auto pattern = upgradeTemplate();
  ASSERT_NE(pattern, nullptr);
  plat::GameObject& object = ui.show(*pattern);
  object.GetComponent<POP_Upgrade_View>()->show({});
  ui.frames(1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "before its hooks"), 1);
  base = "UIRoot/" + object.name();
  EXPECT_FALSE(labelShown(at("Level")));
  EXPECT_FALSE(ui.click(at("Close")));
}

}  // namespace
