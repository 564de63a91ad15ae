/*
 * Tests the rating pop-up's model without a view: hooks write every outgoing request, opened page
 * and close into one log, and Messenger broadcasts play the server's part. Because all hooks share
 * that log, comparing it checks the order of effects as well as the effects themselves. The
 * destroy hook only records, so the model can still be questioned after it has closed.
 */
#include "ui/popups/RatingPopup.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

// Messenger's listeners are static, so they are cleared on both sides of each test to keep the
// listener counts free of leftovers.
class RatingTest : public ::testing::Test {
 protected:
  RatingTest() { Messenger::Cleanup(); }
  ~RatingTest() override { Messenger::Cleanup(); }

  // The hooks write into the fixture's log, so a model must not outlive the fixture; the tests
  // keep theirs in locals.
  std::unique_ptr<POP_Evaluation_Model> open(const std::string& url = "https://rate.example/x") {
    RatingPopupHooks hooks;
    hooks.sendEvalute = [this](std::uint8_t c, std::int16_t s) { log.push_back("eval " + std::to_string(c) + " " + std::to_string(s)); };
    hooks.sendVomit = [this](std::int16_t s, const std::string& t) { log.push_back("vomit " + std::to_string(s) + " " + t); };
    hooks.openUrl = [this](const std::string& u) { log.push_back("open " + u); };
    hooks.destroy = [this] { log.push_back("destroy"); };
    auto model = std::make_unique<POP_Evaluation_Model>(hooks);
    model->show(RatingQuestion{7, "Like us?", url});
    return model;
  }

  std::vector<std::string> log;
};

TEST_F(RatingTest, ChoicesSendAndAnswersDecide) {
  struct Case {
    std::uint8_t answer;
    std::vector<std::string> after;  // after the Like request
    bool closed;
    bool complaintBox;
  };
  const std::vector<Case> cases = {
      {0, {"destroy"}, true, false},
      {1, {"open https://rate.example/x", "destroy"}, true, false},
      {2, {}, false, true},
      {3, {}, false, false},
  };
  for (const auto& c : cases) {
    log.clear();
    auto model = open();
    EXPECT_EQ(model->Problem, "Like us?");
    model->Like();
    Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, c.answer);
    // Each expected log starts with the Like request for row 7. Answer 1 therefore gives "eval 1
    // 7", then the opened page, then destroy.
    std::vector<std::string> expected{"eval 1 7"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(log, expected) << int(c.answer);
    EXPECT_EQ(model->closed(), c.closed);
    EXPECT_EQ(model->ShowEmail, c.complaintBox);
  }
}

TEST_F(RatingTest, ComplaintFlowAndTwoOpenPopups) {
  auto first = open();
  auto second = open();
  first->show(std::nullopt);  // a second show keeps one listener each
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_QLM_EVALUTION_RSP), 2u);
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{2});
  EXPECT_TRUE(first->ShowEmail && second->ShowEmail);
  // The first model was shown again without a question, yet the complaint still goes out for row
  // 7. Sending does not close it: the single destroy in the log belongs to the cancelled second
  // model, and the first closes on the reply.
  first->VomitContent = "too slow";
  first->SureEmail();
  second->CancelEmail();
  EXPECT_EQ(log, (std::vector<std::string>{"vomit 7 too slow", "destroy"}));
  Messenger::Broadcast(EGameEvent::E_QLM_VOMIT_RSP);
  EXPECT_TRUE(first->closed());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_QLM_VOMIT_RSP), 0u);
}

TEST_F(RatingTest, OnlyWebAddressesAreOpened) {
  testing_support::LogCapture capture;
  auto model = open("file:///data/secret");
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{1});
  // Refusing the address skips only the opening; the pop-up closes as it does for an accepted one.
  EXPECT_EQ(log, std::vector<std::string>{"destroy"});
  EXPECT_TRUE(capture.contains("not a web address"));
}

}  // namespace
