// The applicant pop-up: its lines only for a member who may check applications,
// the first-match removal on a check or reject, accepting, and its listeners
// gone after Close and after its object was destroyed some other way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "social/corps/POP_ApplyList.h"
#include "tests/social/corps/CorpsMemberRig.h"
#include "tests/support/BindingCheck.h"

namespace {

using corps_screen_tests::CorpsMemberRig;
using corps_screen_tests::member;
using Ids = std::vector<std::string>;

// The pop-up is a child of the manager's game object and is looked up there by name, so a
// reference from open() holds only until the pop-up is closed or destroyed and a frame has run.
class POP_ApplyListTest : public ::testing::Test {
 protected:
  // A corps of five with the applicants, the player at the position, and the pop-up open.
  POP_ApplyList& open(std::int16_t myPosition, const Ids& applicants) {
    Corps& corps = rig.makeFive(myPosition);
    // An empty id puts a null entry into applyList, which lets a test leave a hole between two
    // applicants.
    for (const std::string& id : applicants) corps.applyList.push_back(id.empty() ? nullptr : member(id, 0));
    // Cleared before the pop-up is created, so a later count covers only what opening it sends.
    rig.requests.sent.clear();
    CorpsManager::CreateApplyList();
    POP_ApplyList* popup = find();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  POP_ApplyList* find() {
    plat::GameObject& root = rig.manager->gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      plat::GameObject* child = root.GetChild(i);
      // An object marked for destruction can still be among the children, so it is passed over;
      // otherwise a closed pop-up could be found in place of the next one.
      if (child->name() == "POP_ApplyList(Clone)" && !child->destroying()) return child->GetComponent<POP_ApplyList>();
    }
    return nullptr;
  }
  static Ids lines(const POP_ApplyList& popup) {
    Ids ids;
    for (const auto& line : popup.m_model->ApplyNoticeList.items()) ids.push_back(line->member->userId);
    return ids;
  }

  CorpsMemberRig rig;
};

TEST_F(POP_ApplyListTest, ShowAsksForTheListAndOnlyAMemberWhoMayCheckSeesTheApplicants) {
  struct Case {
    std::int16_t position;
    Ids shown;
  };
  // The assistant's row grants accepting members; the commander's does not.
  for (const Case& c : {Case{CorpsPosition::ASSISTANT, {"a1", "a2", "a3"}}, Case{CorpsPosition::COMMANDER, {}}}) {
    SCOPED_TRACE(c.position);
    // Four entries go in, one of them null: the assistant sees the three real applicants in their
    // order and the commander sees none.
    POP_ApplyList& popup = open(c.position, {"a1", "", "a2", "a3"});
    EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 12), 1u);
    EXPECT_FALSE(popup.m_model->UIState()) << "the base show is not run";
    EXPECT_TRUE(lines(popup).empty()) << "the lines wait for the list";
    Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
    EXPECT_EQ(lines(popup), c.shown);
    // The corps data has not changed between the two broadcasts, so a handler that appended
    // without emptying first would show six lines here.
    Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
    EXPECT_EQ(lines(popup), c.shown) << "a second list replaces the lines";
    if (!c.shown.empty()) {
      const auto& line = *popup.m_model->ApplyNoticeList.at(0);
      EXPECT_EQ(line.NorticeTypeProperty.get(), CorpsNoticeItem::NOTICE_APPLY);
      EXPECT_EQ(line.MsgProperty.get(), "");
      EXPECT_EQ(testing_support::UnresolvedBindings(popup.gameObject()), std::vector<std::string>{});
    }
    popup.m_model->Close();
    rig.frame();
  }
}

TEST_F(POP_ApplyListTest, ChecksAndRejectsRemoveTheFirstMatchingLineAndAgreeSendsTheCheck) {
  POP_ApplyList& popup = open(CorpsPosition::ASSISTANT, {"a1", "a2", "a1", "a3"});
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
  // "a1" applied twice and only its first line goes. The flag is false here and the line is still
  // removed.
  Messenger::Broadcast(EGameEvent::E_CORPS_CHECK_RSP, std::string("a1"), false);
  EXPECT_EQ(lines(popup), (Ids{"a2", "a1", "a3"}));
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_REJECT, std::string("a3"));
  // An id without a line leaves the list as it is.
  Messenger::Broadcast(EGameEvent::E_CORPS_CHECK_RSP, std::string("nobody"), true);
  EXPECT_EQ(lines(popup), (Ids{"a2", "a1"}));

  // The request of a direct SendAgree serves as the expected value, so the test does not spell out
  // its bytes.
  const std::string agree = rig.sentBy([] { CorpsManager::SendAgree("a2"); });
  EXPECT_EQ(rig.sentBy([&] { popup.m_model->ApplyNoticeList.at(0)->Agree(); }), agree);
  EXPECT_EQ(lines(popup), (Ids{"a2", "a1"})) << "the line waits for the reply";
}

// Mended: a pop-up destroyed without Close (a scene change) left its listeners on the bus.
TEST_F(POP_ApplyListTest, TheListenersGoWithCloseAndWithTheObject) {
  for (const bool byClose : {true, false}) {
    SCOPED_TRACE(byClose ? "Close" : "destroyed");
    POP_ApplyList& popup = open(CorpsPosition::ASSISTANT, {"a1"});
    // This shared pointer keeps the model alive after its object is gone, so its listeners and
    // lines can still be checked.
    std::shared_ptr<POP_ApplyList_Model> model = popup.m_model;
    EXPECT_TRUE(model->listening());
    if (byClose) {
      model->Close();
    } else {
      plat::Destroy(popup.gameObject());
    }
    rig.frame();
    EXPECT_EQ(find(), nullptr);
    EXPECT_FALSE(model->listening());
    // The corps still holds "a1", and no refresh has filled the list yet, so a listener left on
    // the bus would add a line here.
    Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
    EXPECT_EQ(model->ApplyNoticeList.size(), 0u);
  }
}

}  // namespace
