/*
 * Checks the report model alone, with hooks that record reports in one list and warnings, toasts
 * and exits in another. A test sets the panel name, shows the model, picks a reason and reports;
 * the server's answer comes as a Messenger broadcast. Keeping the second list in order lets a test
 * prove that the toast precedes the exit.
 */
#include "ui/popups/ReportPopup.h"

#include <gtest/gtest.h>

namespace report_popup {

// The defaulted comparison lets whole reports be compared at once, and the int fields take the
// hook's narrower reason type by widening.
struct Sent {
  std::string userId;
  int type;
  int warType;
  std::string warId;
  bool operator==(const Sent&) const = default;
};

class ReportTest : public ::testing::Test {
 protected:
  ReportTest() {
    Messenger::Cleanup();
    // Reads the fixture's field at each call, so a test can change the panel after the hooks are
    // built.
    hooks.currentPanel = [this] { return panel; };
    hooks.galaxyWarId = [] { return "W9"; };
    hooks.popWarning = [this](const std::string& k) { events.push_back("warning " + k); };
    hooks.popSuccess = [this](const std::string& k) { events.push_back("toast " + k); };
    hooks.reportOther = [this](const std::string& u, std::int8_t t, std::int32_t w, const std::string& id) {
      sent.push_back({u, t, w, id});
    };
    hooks.exitPage = [this] { events.push_back("exit"); };
  }
  ~ReportTest() override { Messenger::Cleanup(); }

  std::string panel = "MainScreen";
  ReportPopupHooks hooks;
  std::vector<std::string> events;
  std::vector<Sent> sent;
};

TEST_F(ReportTest, FirstReasonAndWarTypeFollowThePanel) {
  struct Case {
    const char* panel;
    const char* firstReason;
    Sent sent;
  };
  // Two things vary separately: both battle panels turn the first reason into type 4, but only the
  // galaxy one sends war type 2 with a war id.
  const std::vector<Case> cases = {
      {"MainScreen", "Report_Reaosn_One", {"u1", 1, 1, ""}},
      {"Matching3v3Result", "Report_Reaosn_Four", {"u1", 4, 1, ""}},
      {"GalaxyBattle_View", "Report_Reaosn_Four", {"u1", 4, 2, "W9"}},
  };
  for (const auto& c : cases) {
    panel = c.panel;
    sent.clear();
    POP_Report_Model model(hooks);
    model.show({"u1", "Ace"});
    EXPECT_EQ(model.UserId, "Ace");
    EXPECT_EQ(model.reasonOne, c.firstReason) << c.panel;
    model.SelectOneReason();
    model.Report();
    EXPECT_EQ(sent, std::vector<Sent>{c.sent}) << c.panel;
  }
}

TEST_F(ReportTest, NoReasonWarnsAndAnswerClosesOnceEvenAfterTwoShows) {
  POP_Report_Model model(hooks);
  model.show({"u1", "Ace"});
  model.show({"u1", "Ace"});
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Report_Other_RSP), 1u);
  // No reason has been chosen, so this gives a warning and sends nothing, and the page stays open
  // for the answer below.
  model.Report();
  EXPECT_TRUE(sent.empty());
  Messenger::Broadcast(EGameEvent::E_Report_Other_RSP, std::string("Thanks"));
  // After two shows a single toast and a single exit prove that the answer was handled once.
  EXPECT_EQ(events, (std::vector<std::string>{"warning Report_Type_Not_Null", "toast Thanks", "exit"}));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_Report_Other_RSP), 0u);
}

}  // namespace report_popup
