/*
 * Drives the guest login popup through its buttons and through broadcast messages, and compares
 * the calls it makes on a set of replaced services. The services that act append a line to one
 * journal, so both the calls and their order are checked, while the account and the region are
 * read from fixture fields at the moment of the call. open() has to run first in a test, because
 * it sets the paths that at() and gone() work with.
 */
#include "login/popups/POP_TouristLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "platform/core/GameObject.h"
#include "tests/login/role/RoleRig.h"
#include "ui/shell/UITopManager.h"

namespace {

class TouristTest : public ::testing::Test {
 protected:
  // The rig member is fully built before this body runs, so nothing in its constructor can
  // overwrite the services set here.
  TouristTest() {
    TouristLoginServices services;
    services.sendTouristNumber = [this] { calls.push_back("tourist number"); };
    services.login = [this](const std::string& a, const std::string& p) { calls.push_back("login " + a + "/" + p); };
    services.getUrl = [this] { calls.push_back("get url"); };
    services.touristAccount = [this] { return account; };
    services.setRegisterType = [this](std::int32_t kind) { calls.push_back("type " + std::to_string(kind)); };
    services.region = [this] { return region; };
    services.showEmailLogin = [this] { calls.push_back("email login"); };
    services.loadPopPanel = [this](const std::string& name, plat::GameObject* parent, const Corvane::UI::UIArgs& args) {
      // A null result is journalled as "?", so a panel loaded without a readable mode fails the
      // comparison instead of dereferencing null.
      const std::int32_t* mode = Corvane::UI::ArgAt<std::int32_t>(args, 0);
      calls.push_back("load " + name + " " + (mode ? std::to_string(*mode) : "?") +
                      (parent == &rig.ui.root() ? " beside" : " elsewhere"));
    };
    setTouristLoginServices(std::move(services));
  }

  POP_TouristLogin& open(const Corvane::UI::UIArgs& args = {}) {
    plat::GameObject& object = rig.open("POP_TouristLogin");
    // Paths come from the created object's own name rather than the template's, so they still hold
    // if the two differ.
    root = "UIRoot/" + object.name();
    base = root + "/Content/";
    auto* view = object.GetComponent<POP_TouristLogin>();
    view->show(args);
    rig.ui.frames(1);
    return *view;
  }
  std::string at(const std::string& child) const { return base + child; }
  bool gone() {
    // The frame is stepped before the lookup, so a popup whose removal only takes effect with the
    // next frame counts as gone.
    rig.ui.frames(1);
    return rig.h.engine().Find(root) == nullptr;
  }

  role_testing::RoleRig rig;
  std::vector<std::string> calls;
  std::pair<std::string, std::string> account;
  std::int32_t region = 1;
  std::string root;
  std::string base;
};

TEST_F(TouristTest, OpenedPlainlyItWaitsForTheGuestButton) {
  POP_TouristLogin& view = open();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(view.m_model->ShowTouristPage());
  EXPECT_EQ(rig.ui.text(at("Title")), "Tips");
  EXPECT_EQ(rig.ui.text(at("FirstPage/Register/Caption")), "Phone");
  ASSERT_TRUE(rig.ui.click(at("FirstPage/Guest")));
  EXPECT_EQ(calls, std::vector<std::string>{"tourist number"});

  Messenger::Broadcast(EGameEvent::E_TouristLogin, std::string("G1001"), std::string("pw42"));
  rig.ui.frames(1);
  EXPECT_EQ(rig.ui.text(at("Title")), "Guest");
  EXPECT_EQ(rig.ui.text(at("TouristPage/UserId")), "User:G1001");
  EXPECT_EQ(rig.ui.text(at("TouristPage/Password")), "Password:pw42");

  // The login takes its account from touristAccount, so the field must be filled before the click;
  // left empty, the journal would read "login /" as in the next test.
  account = {"G1001", "pw42"};
  ASSERT_TRUE(rig.ui.click(at("TouristPage/Login")));
  EXPECT_EQ(calls, (std::vector<std::string>{"tourist number", "login G1001/pw42", "type 1"}));
  EXPECT_TRUE(gone());
  // Listeners are process-wide, so one left behind by the closed popup would still be called by
  // later broadcasts.
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TouristLogin), 0u);
}

TEST_F(TouristTest, RulesMustBeAcceptedToAskOrLogIn) {
  POP_TouristLogin& view = open({true});
  EXPECT_EQ(calls, std::vector<std::string>{"tourist number"}) << "the argument true asks at once";
  EXPECT_TRUE(view.m_model->ShowTouristPage());
  // Acceptance starts switched on, since the plain guest click above works without touching it, so
  // this first click withdraws it. Both requests after it are refused: the count stays at the one
  // call made on opening, and a warning view appears.
  view.m_model->AgreeClick();
  view.m_model->GetTouristNumber();
  view.m_model->Login();
  EXPECT_EQ(calls.size(), 1u);
  ASSERT_NE(Corvane::UI::UITopManager::warningView(), nullptr);
  view.m_model->AgreeClick();
  view.m_model->Login();
  EXPECT_EQ(calls.back(), "type 1") << "logs in with the manager's current (empty) guest account";
  EXPECT_EQ(calls[1], "login /");
}

TEST_F(TouristTest, RegisterGoesByRegionAndChannel) {
  struct Case {
    Platform platform;
    AccountPlatform channel;
    std::int32_t region;
    std::string expected;
  };
  // On iOS the region decides: 1 loads the panel, 2 goes to the email login. On Android the
  // channel decides: haiwai goes to the email login even in region 1, and the other channel loads
  // the panel even in region 2.
  const std::vector<Case> cases = {
      {Platform::IOS, AccountPlatform::Brightmoor, 1, "load POP_Registe 1 beside"},
      {Platform::IOS, AccountPlatform::Brightmoor, 2, "email login"},
      {Platform::Android, AccountPlatform::haiwai, 1, "email login"},
      {Platform::Android, AccountPlatform::Brightmoor, 2, "load POP_Registe 1 beside"},
  };
  for (const Case& c : cases) {
    GameComponent::PLATFORM_TYPE = c.platform;
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    region = c.region;
    calls.clear();
    open();
    ASSERT_TRUE(rig.ui.click(at("FirstPage/Register")));
    EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.expected;
    EXPECT_TRUE(gone());
  }
}

TEST_F(TouristTest, AgreementAddressIsAskedOnceAndOpenedAsAWebPage) {
  open();
  ASSERT_TRUE(rig.ui.click(at("FirstPage/Rules")));
  Messenger::Broadcast(EGameEvent::E_URL_RSP, false, std::string("Try later"));
  ASSERT_TRUE(rig.ui.click(at("FirstPage/Rules")));
  EXPECT_EQ(calls, (std::vector<std::string>{"get url", "get url"})) << "a refusal leaves the address unknown";
  // A successful reply opens its address on arrival, but this one is not a web address and never
  // reaches the opened list. The https address is opened once by its reply and once more by the
  // click, which gives two entries and no third "get url".
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("javascript:alert(1)"));
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("https://rules.example/guest"));
  ASSERT_TRUE(rig.ui.click(at("FirstPage/Rules")));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(rig.opened, (std::vector<std::string>{"https://rules.example/guest", "https://rules.example/guest"}));
}

}  // namespace
