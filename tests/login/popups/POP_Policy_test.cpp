/*
 * Opens the consent pop-up through UITopManager::popPolicy and follows it until it is destroyed.
 * The buttons run the two actions passed in, which the fixture records in events. The links open
 * pages, and E_URL_RSP broadcasts bring further addresses while the pop-up is listening.
 */
#include "login/popups/POP_Policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "tests/login/role/RoleRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

class PolicyTest : public ::testing::Test {
 protected:
  // Opens the pop-up the way the login panel's consent gate does.
  POP_Policy& pop() {
    // The cancel action comes first, the accept action second; swapped, they would still compile.
    UITopManager::popPolicy([this] { events.push_back("cancel"); }, [this] { events.push_back("accept"); },
                            &rig.ui.root());
    rig.ui.frames(1);
    plat::GameObject* object = UITopManager::policyObj();
    EXPECT_NE(object, nullptr);
    // The paths used by at() hang on the name of the current object, so pop() has to run before
    // at().
    base = "UIRoot/" + object->name() + "/Content/";
    // The reference is good only until the pop-up is destroyed.
    return *object->GetComponent<POP_Policy>();
  }
  std::string at(const std::string& child) const { return base + child; }
  plat::Color labelColor(const std::string& path) {
    return rig.h.engine().Find(path)->GetComponent<plat::ui::Label>()->color;
  }

  role_testing::RoleRig rig;
  std::vector<std::string> events;
  std::string base;
};

TEST_F(PolicyTest, EitherButtonRunsItsActionAndDestroysThePopup) {
  // The second round also shows that a new pop-up starts without consent and with a single
  // listener.
  for (const char* button : {"Accept", "Refuse"}) {
    events.clear();
    POP_Policy& view = pop();
    EXPECT_FALSE(view.m_model->Agree());
    EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_URL_RSP), 1u);
    ASSERT_TRUE(rig.ui.click(at(button))) << button;
    rig.ui.frames(1);
    // The comparison goes through std::string because button is a bare pointer, and comparing two
    // of those would compare addresses.
    EXPECT_EQ(events, std::vector<std::string>{button == std::string("Accept") ? "accept" : "cancel"});
    EXPECT_EQ(UITopManager::policyObj(), nullptr) << "the next call makes it anew";
    // A listener left behind would be called for a destroyed pop-up at the next broadcast.
    EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_URL_RSP), 0u);
  }
}

TEST_F(PolicyTest, LinksOpenTheirPagesAndStayMarked) {
  POP_Policy& view = pop();
  ASSERT_TRUE(rig.ui.click(at("Agree")));
  EXPECT_TRUE(view.m_model->Agree());
  ASSERT_TRUE(rig.ui.click(at("Link1")));
  ASSERT_TRUE(rig.ui.click(at("Link2")));
  // A marked link still opens its page, hence three entries below.
  ASSERT_TRUE(rig.ui.click(at("Link1")));
  const std::string host = POP_Policy_Model::PageHost();
  EXPECT_EQ(rig.opened, (std::vector<std::string>{host + "/agreements/", host + "/policy/", host + "/agreements/"}));
  EXPECT_TRUE(view.m_model->Agree1());
  EXPECT_TRUE(view.m_model->Agree2());
  EXPECT_EQ(labelColor(at("Link1/hp1")), plat::Color::grey);
  EXPECT_EQ(labelColor(at("Link2/hp2")), plat::Color::grey);
}

TEST_F(PolicyTest, ServerAddressesOpenOnlyAsWebPages) {
  pop();
  // The false flag means failure: its text goes into a warning and is not opened.
  Messenger::Broadcast(EGameEvent::E_URL_RSP, false, std::string("No address"));
  EXPECT_TRUE(rig.opened.empty());
  EXPECT_NE(UITopManager::warningObj(), nullptr);
  // A true flag is not enough, as the address must also be a web address. Only the next one is
  // opened.
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("file:///etc/passwd"));
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("https://pages.example/rules"));
  EXPECT_EQ(rig.opened, std::vector<std::string>{"https://pages.example/rules"});
}

}  // namespace
