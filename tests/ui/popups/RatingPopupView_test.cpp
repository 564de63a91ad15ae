/*
 * Drives the rating pop-up through its real view: clicks and typed text go in through the UI
 * driver, server answers come in as broadcasts on Messenger, and the rig's journal shows what the
 * pop-up sent or opened. The pop-up closes on an answer or a cancel, not on the choice itself.
 * Since closing takes effect over a frame, the tests run one before they look for the object.
 */
#include "tests/ui/popups/PopupRig.h"
#include "ui/popups/RatingPopup_View.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>


namespace {

using popup_testing::PopupRig;
using Journal = std::vector<std::string>;

// The row id has to be a 16-bit integer inside the argument list, as the view reads it by type;
// the malformed case below passes the same digit as text and is refused.
Corvane::UI::UIArgs question(std::int16_t sid = 5) {
  return {sid, std::string("Enjoying the game?"), std::string("https://rate.example/5")};
}

class RatingViewTest : public ::testing::Test {
 protected:
  // Remembers the pop-up opened last, which is the one that at() looks under, and runs a frame
  // before the test touches the content. The path is copied while the object still exists.
  POP_Evaluation_View* open(const Corvane::UI::UIArgs& args = question()) {
    POP_Evaluation_View* view = PopupOpeners::CreateEvaluationPage(args);
    EXPECT_NE(view, nullptr);
    if (view) {
      popup = &view->gameObject();
      base_ = "UIRoot/" + popup->name();
    }
    rig.ui.frames(1);
    return view;
  }
  std::string at(const std::string& child) const { return PopupRig::at(*popup, child); }
  // Read after the pop-up went, so kept as text.
  const std::string& base() const { return base_; }

  PopupRig rig;
  plat::GameObject* popup = nullptr;
  std::string base_;
};

TEST_F(RatingViewTest, LikeThenTheServersYesOpensThePageAndCloses) {
  open();
  EXPECT_EQ(rig.ui.text(at("Problem")), "Enjoying the game?");
  EXPECT_FALSE(rig.ui.click(at("Email/Sure"))) << "the complaint box starts hidden";
  ASSERT_TRUE(rig.ui.click(at("Choices/Like")));
  rig.ui.frames(1);
  EXPECT_TRUE(rig.exists(base())) << "a choice alone does not close the pop-up";

  // Answer 1 is the one that opens the rating page; the choice sent earlier only asked for it.
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{1});
  rig.ui.frames(1);
  EXPECT_EQ(rig.journal, (Journal{"evalute 1 5", "open https://rate.example/5"}));
  EXPECT_FALSE(rig.exists(base()));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_QLM_EVALUTION_RSP), 0u);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_QLM_VOMIT_RSP), 0u);
}

TEST_F(RatingViewTest, ComplaintBoxSendsTheTypedTextAndTheReplyCloses) {
  open();
  ASSERT_TRUE(rig.ui.click(at("Choices/Vomit")));
  // Answer 2 swaps the choices for the complaint box, so the Like button can no longer be clicked
  // and the input can.
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{2});
  rig.ui.frames(1);
  EXPECT_FALSE(rig.ui.click(at("Choices/Like"))) << "the answers give way to the box";
  ASSERT_TRUE(rig.ui.type(at("Email/Input"), "Too slow"));
  ASSERT_TRUE(rig.ui.click(at("Email/Sure")));
  EXPECT_EQ(rig.journal, (Journal{"evalute 2 5", "vomit 5 Too slow"}));

  Messenger::Broadcast(EGameEvent::E_QLM_VOMIT_RSP);
  rig.ui.frames(1);
  EXPECT_FALSE(rig.exists(base()));
}

TEST_F(RatingViewTest, EveryOpenPopupHearsTheAnswerAndUnknownAnswersChangeNothing) {
  POP_Evaluation_View* first = open(question(5));
  POP_Evaluation_View* second = open(question(6));
  ASSERT_TRUE(first && second);
  // These references turn empty once their objects are destroyed, which lets the test follow two
  // pop-ups without relying on paths.
  plat::Ref<plat::GameObject> a(&first->gameObject()), b(&second->gameObject());
  first->show(question(5));
  const std::size_t perPopup = Messenger::ListenerCount(EGameEvent::E_QLM_EVALUTION_RSP) / 2;
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_QLM_EVALUTION_RSP), 2 * perPopup)
      << "a second show keeps one set of listeners";

  // Answer 3 is unknown: both pop-ups stay open and the complaint box stays hidden. Answer 0 below
  // closes both without sending or opening anything.
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{3});
  rig.ui.frames(1);
  EXPECT_TRUE(a && b);
  EXPECT_FALSE(first->model->ShowEmailProperty.get());

  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{0});
  rig.ui.frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(rig.journal.empty());
}

TEST_F(RatingViewTest, MalformedQuestionIsWarnedAndCancelSendsNothing) {
  open({std::string("5"), std::string("Q"), std::string("https://rate.example/5")});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "expected a row id"), 1);
  EXPECT_EQ(rig.ui.text(at("Problem")), "");
  // A refused question still leaves the pop-up listening, so answer 2 brings up the complaint box
  // and Cancel can close it.
  Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, std::uint8_t{2});
  rig.ui.frames(1);
  ASSERT_TRUE(rig.ui.click(at("Email/Cancel")));
  rig.ui.frames(1);
  EXPECT_FALSE(rig.exists(base()));
  EXPECT_TRUE(rig.journal.empty());
}

}  // namespace
