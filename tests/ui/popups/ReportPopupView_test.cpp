/*
 * Exercises the report page through its view, from the panel it was opened over to the report that
 * leaves it. The rig's panel name decides the first reason and the war type, clicks choose a
 * reason and send, and the journal holds what went out. The server's answer or the Close button
 * then ends the page, which must also drop its listener.
 */
#include "ui/popups/ReportPopup_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "tests/ui/popups/PopupRig.h"

namespace {

using popup_testing::PopupRig;
using Journal = std::vector<std::string>;

class ReportViewTest : public ::testing::Test {
 protected:
  POP_Report_View* open(Corvane::UI::UIArgs args) {
    POP_Report_View* view = PopupOpeners::CreateReportPage(args);
    EXPECT_NE(view, nullptr);
    if (view) popup = &view->gameObject();
    rig.ui.frames(1);
    return view;
  }
  std::string at(const std::string& child) const { return PopupRig::at(*popup, child); }
  // A missing mark, a mark without a sprite and a disabled sprite all read as not marked, so a
  // true result also proves that the mark exists.
  bool marked(const std::string& reason) {
    plat::GameObject* mark = rig.h.engine().Find(at(reason + "/Chosen"));
    auto* sprite = mark ? mark->GetComponent<plat::ui::Sprite>() : nullptr;
    return sprite && sprite->enabled();
  }

  PopupRig rig;
  plat::GameObject* popup = nullptr;
};

TEST_F(ReportViewTest, MatchListReportsTheFourthReasonAndTheAnswerClosesThePage) {
  // The panel is set before opening because the reason texts read right afterwards already depend
  // on it.
  rig.panel = "Matching3v3Result";
  open({std::string("u1"), std::string("Ace")});
  EXPECT_EQ(rig.ui.text(at("UserName")), "Ace");
  EXPECT_EQ(rig.ui.text(at("ReasonOne/Text")), "Report_Reaosn_Four");
  EXPECT_EQ(rig.ui.text(at("ReasonThree/Text")), "Report_Reaosn_Three");

  ASSERT_TRUE(rig.ui.click(at("ReasonTwo")));
  ASSERT_TRUE(rig.ui.click(at("ReasonOne")));
  EXPECT_TRUE(marked("ReasonOne"));
  EXPECT_FALSE(marked("ReasonTwo")) << "one reason is marked at a time";
  ASSERT_TRUE(rig.ui.click(at("Report")));
  // The entry reads user, reason type, war type and war id. Row one sends type 4 here, matching
  // its changed text, and the trailing blank is the empty war id.
  EXPECT_EQ(rig.journal, Journal{"report u1 4 1 "});

  // The path is copied now because popup points at an object that the answer is about to destroy.
  const std::string base = "UIRoot/" + popup->name();
  Messenger::Broadcast(EGameEvent::E_Report_Other_RSP, std::string("Thanks"));
  rig.ui.frames(1);
  EXPECT_EQ(rig.journal.back(), "toast Thanks");
  EXPECT_FALSE(rig.exists(base));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Report_Other_RSP), 0u);
}

TEST_F(ReportViewTest, GalaxyBattleReportCarriesItsWarId) {
  rig.panel = "GalaxyBattle_View";
  open({std::string("u2"), std::string("Bee")});
  // Row three keeps its own type 3 over this panel too; the galaxy battle changes the war type to
  // 2 and adds the war id.
  ASSERT_TRUE(rig.ui.click(at("ReasonThree")));
  ASSERT_TRUE(rig.ui.click(at("Report")));
  EXPECT_EQ(rig.journal, Journal{"report u2 3 2 W9"});
}

TEST_F(ReportViewTest, NoReasonWarnsASecondShowSubscribesOnceAndCloseUnsubscribes) {
  POP_Report_View* view = open({std::string("u1"), std::string("Ace")});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(rig.ui.text(at("ReasonOne/Text")), "Report_Reaosn_One");
  ASSERT_TRUE(rig.ui.click(at("Report")));
  EXPECT_EQ(rig.journal, Journal{"warning Report_Type_Not_Null"});

  // Showing the open page again must not add a second listener, or one answer would be handled
  // twice.
  view->show({std::string("u1"), std::string("Ace")});
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Report_Other_RSP), 1u);

  const std::string base = "UIRoot/" + popup->name();
  ASSERT_TRUE(rig.ui.click(at("Close")));
  rig.ui.frames(1);
  EXPECT_FALSE(rig.exists(base));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Report_Other_RSP), 0u);
  EXPECT_EQ(rig.journal.size(), 1u) << "closing sends nothing";
}

TEST_F(ReportViewTest, ArgumentsWithoutTextAreRefusedWithAWarning) {
  // The first argument is a list of numbers instead of a text. The page still opens, but the name
  // stays empty even though the second argument was valid.
  open({std::vector<int>{1}, std::string("Ace")});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "are not texts"), 1);
  EXPECT_EQ(rig.ui.text(at("UserName")), "");
}

}  // namespace
