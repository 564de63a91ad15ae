/*
 * Drives the panel that creates or renames a role: typed names, portrait and gender choice, server
 * replies sent as broadcasts, and the requests that go out. Creation runs from the name check
 * (3015, 2) through the accepted reply and the start request (3002, 5) to the start reply, which
 * leads into the station; a rename sends (3015, 13) instead. Requests are compared byte for byte
 * with rig.sent, which tests clear between steps to see only the newest. model() and at() depend
 * on view and base, so open() or the test itself must set those first.
 */
#include "login/role/Login_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "login/role/RoleServices.h"
#include "login/role/StationScene.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextInput.h"
#include "player/Player.h"
#include "proto/modifyRoleName.pb.h"
#include "tests/login/role/RoleRig.h"
#include "ui/shell/ShellServices.h"

namespace {

using role_testing::request;
using role_testing::SentRequest;

// Builds the expected name check by hand: after the ids come the name, the portrait id and the
// gender, one byte each for the last two. The order matters, since the comparison is on raw bytes.
std::vector<std::uint8_t> nameCheck(const std::string& name, std::uint8_t head, std::uint8_t gender) {
  Corvane::Net::ByteBuffer body;
  body.writeUTF(name);
  body.writeByte_(head);
  body.writeByte_(gender);
  return request(3015, 2, body.byteArry());
}

class LoginViewTest : public ::testing::Test {
 protected:
  Login_View& open(const Corvane::UI::UIArgs& args = {}) {
    plat::GameObject& object = rig.open("Login");
    base = "UIRoot/" + object.name() + "/Layout/Box/";
    view = object.GetComponent<Login_View>();
    EXPECT_NE(view, nullptr);
    view->show(args);
    rig.ui.frames(1);
    return *view;
  }
  Login_Model& model() { return *view->m_model; }
  std::string at(const std::string& child) const { return base + child; }

  void typeName(const std::string& name) { ASSERT_TRUE(rig.ui.type(at("InputBox"), name)); }

  role_testing::RoleRig rig;
  Login_View* view = nullptr;
  std::string base;
};

TEST_F(LoginViewTest, NameIsCheckedBeforeItIsSent) {
  struct Case {
    std::string name;
    std::string error;  // shown after the start button
    bool sent;
  };
  // The limit is 15, counted in 16-bit units and not in characters or bytes. Fourteen letters and
  // the rocket are 15 characters but 16 units, so they are refused, while the two Chinese
  // characters count as 2 despite their six bytes.
  const std::vector<Case> cases = {
      {"", "Enter a name", false},
      {"abcdefghijklmno", "", true},                    // 15 units
      {"abcdefghijklmnop", "Name too long", false},     // 16 units
      {"abcdefghijklmn\U0001F680", "Name too long", false},  // 14 + a pair of units
      {"\u661F\u8230", "", true},                       // two characters, six bytes
  };
  for (const Case& c : cases) {
    open();
    rig.sent.clear();
    if (!c.name.empty()) typeName(c.name);
    ASSERT_TRUE(rig.ui.click(at("NewRole/Start"))) << c.name;
    EXPECT_EQ(model().ErroMsg(), c.error) << c.name;
    EXPECT_EQ(model().InWaitProperty.get(), c.sent) << c.name;
    if (c.sent) {
      EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{nameCheck(c.name, 4, 1), 0, 0}})) << c.name;
      // The choice is written to the player record when the name is sent, before any reply; 4 and
      // 1 are the portrait and gender a new panel starts with.
      EXPECT_EQ(rig.player->iconIndex, 4);
      EXPECT_EQ(rig.player->gender, 1);
    } else {
      EXPECT_TRUE(rig.sent.empty()) << c.name;
    }
    // The panel is destroyed at once so that the next case starts from a new one, without this
    // case's name, error or waiting state.
    rig.h.engine().DestroyImmediate(view->gameObject());
  }
}

TEST_F(LoginViewTest, ForbiddenCharacterIsMarkedButTheServerDecides) {
  open();
  typeName("ab\uFF0Ccd");
  EXPECT_EQ(model().ErroMsg(), "Illegal character");
  ASSERT_TRUE(rig.ui.click(at("NewRole/Start")));
  // The mark does not hold the request back: the name goes out unchanged, with its full-width
  // comma.
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{nameCheck("ab\uFF0Ccd", 4, 1), 0, 0}}));

  // A clean name clears the mark.
  view->m_inputBox->setValue("abcd");
  EXPECT_EQ(model().ErroMsg(), "");
}

TEST_F(LoginViewTest, AcceptedNameStartsTheGameAndTheStartReplyEntersTheStation) {
  rig.addPanel("MainScreen");
  // Both functions are set before startManager(), because the start itself already shows the login
  // panel and sends the entered notice (3015, 4).
  Corvane::UI::shellServices().roleNeedsNaming = [] { return true; };
  Corvane::UI::shellServices().sendClientLogin = Login_View::sendClientLogin;
  rig.startManager();
  ASSERT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Login);
  EXPECT_EQ(Login_View::LOGIN_COUNT, 1);
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{request(3015, 4), 0, 0}}));
  view = rig.manager->GetView<Login_View>(Corvane::UI::UiTag::Login);
  ASSERT_NE(view, nullptr);
  // Here the manager created the panel, so it sits below UIManager and the path from open() does
  // not apply.
  base = "UIRoot/UIManager/Login/Layout/Box/";

  auto station = std::make_shared<ColonizeStation>();
  station->uid = 77;
  // The free station is the one expected to be prepared when the name is accepted, which is why
  // its uid 77 turns up in the list below.
  station->state = Player::CS_RANKING_Free;
  rig.player->ColonizeStationList().push_back(station);
  std::vector<std::int32_t> prepared;
  std::vector<bool> fades;
  int refreshed = 0;
  StationScene scene;
  scene.prepareColonizePort = [&](std::int32_t uid) { prepared.push_back(uid); };
  scene.refreshColonizePort = [&] { ++refreshed; };
  scene.fadeScreen = [&](bool toBlack, float, float) { fades.push_back(toBlack); };
  setStationScene(scene);

  typeName("Nova");
  ASSERT_TRUE(rig.ui.click(at("NewRole/Start")));
  // This drops the entered notice and the name check, so the next comparison sees the start
  // request alone.
  rig.sent.clear();
  Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, true, std::string());
  EXPECT_FALSE(model().InWaitProperty.get());
  EXPECT_TRUE(model().CanStartProperty.get());
  EXPECT_FALSE(view->m_inputBox->enabled());
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{request(3002, 5), 0, 0}}));
  EXPECT_EQ(prepared, std::vector<std::int32_t>{77});

  Messenger::Broadcast(EGameEvent::E_START_GAME_RSP, false);
  EXPECT_TRUE(fades.empty()) << "a refused start changes nothing";

  Messenger::Broadcast(EGameEvent::E_START_GAME_RSP, true);
  EXPECT_EQ(fades, std::vector<bool>{true});
  // The accepted start fades to black at once but changes the screen later: after 4.5 s the login
  // is still current, after 5.5 s the main screen is. The switch therefore falls between those two
  // times, and the port is refreshed once by then.
  rig.h.advance(4.5f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Login);
  rig.h.advance(1.0f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::MainScreen);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(LoginViewTest, RefusedNameShowsTheServersTextAndReopensTheInput) {
  open();
  typeName("Nova");
  ASSERT_TRUE(rig.ui.click(at("NewRole/Start")));
  // The input is closed by hand so that the enabled check below can only pass if the refusal
  // opened it again.
  view->closeInput();
  Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, false, std::string("Name taken"));
  EXPECT_EQ(model().ErroMsg(), "Name taken");
  EXPECT_FALSE(model().InWaitProperty.get());
  EXPECT_FALSE(model().CanStartProperty.get());
  EXPECT_TRUE(view->m_inputBox->enabled());
  // The single request is the name check from the start button.
  EXPECT_EQ(rig.sent.size(), 1u) << "no start request";
}

TEST_F(LoginViewTest, TheEnterButtonComesWithTheAcceptedNameAndAsksForTheStartAgain) {
  open();
  const std::string enter = "UIRoot/" + view->gameObject().name() + "/Layout/Enter";
  EXPECT_FALSE(rig.ui.click(enter)) << "hidden until the name is accepted";
  typeName("Nova");
  ASSERT_TRUE(rig.ui.click(at("NewRole/Start")));
  Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, true, std::string());
  Messenger::Broadcast(EGameEvent::E_START_GAME_RSP, false);
  rig.ui.frames(1);
  rig.sent.clear();

  // The refused start leaves the panel as it was: the player presses enter again.
  ASSERT_TRUE(rig.ui.click(enter));
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{request(3002, 5), 0, 0}}));
  // Pressing enter marks the start as requested again, so the earlier refusal must not have
  // blocked a second attempt.
  EXPECT_TRUE(model().IsStartProperty.get());
}

// The start button a name check showed belongs to the role's creation: the same panel
// shown again to rename the role does not offer it.
TEST_F(LoginViewTest, TheRenameOffersNoStartButton) {
  open();
  const std::string enter = "UIRoot/" + view->gameObject().name() + "/Layout/Enter";
  typeName("Nova");
  ASSERT_TRUE(rig.ui.click(at("NewRole/Start")));
  Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, true, std::string());
  ASSERT_TRUE(model().CanStartProperty.get());
  view->hide();
  view->show({true});
  rig.ui.frames(1);
  EXPECT_FALSE(model().CanStartProperty.get());
  rig.sent.clear();
  EXPECT_FALSE(rig.ui.click(enter));
  EXPECT_TRUE(rig.sent.empty()) << "no start request from the rename";
}

TEST_F(LoginViewTest, ShowingTwiceListensOnce) {
  open();
  view->hide();
  view->show({});
  // The second show comes without a hide in between; if it registered again, one reply would be
  // handled twice, and an accepted name would ask for the start twice.
  view->show({});
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_START_GAME_RSP), 1u);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_LOGIN_CHECK_NAME_RSP), 1u);
  view->hide();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_START_GAME_RSP), 0u);
  // An accepted name normally triggers the start request, so an empty list shows that the hidden
  // panel did not react.
  Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, true, std::string());
  EXPECT_TRUE(rig.sent.empty()) << "a hidden panel ignores the reply";
}

TEST_F(LoginViewTest, PortraitsWrapAndFollowTheGender) {
  open();
  // Males in table order: 3, 4, 6; the default portrait 4 is at position 1.
  Messenger::Broadcast(EGameEvent::E_MovieFinished);
  EXPECT_EQ(model().m_selHeadID, 4);
  EXPECT_EQ(rig.ui.text(at("Describe/Name")), "Vega");
  EXPECT_EQ(rig.ui.text(at("Describe/Describe")), "A pilot");
  // From position 1 the first step right reaches position 2 (id 6), the next wraps to position 0
  // (id 3), and one step left wraps back to position 2.
  ASSERT_TRUE(rig.ui.click(at("Right")));
  EXPECT_EQ(model().m_selHeadID, 6);
  EXPECT_EQ(rig.ui.text(at("Describe/Name")), "Rigel");
  ASSERT_TRUE(rig.ui.click(at("Right")));
  EXPECT_EQ(model().m_selHeadID, 3) << "past the last comes the first";
  ASSERT_TRUE(rig.ui.click(at("Left")));
  EXPECT_EQ(model().m_selHeadID, 6) << "before the first comes the last";
  EXPECT_FALSE(model().BoyHeads.at(0)->Toggle());
  EXPECT_TRUE(model().BoyHeads.at(2)->Toggle());

  // Females 1, 2, 5 start at row 2.
  ASSERT_TRUE(rig.ui.click(at("Gender")));
  EXPECT_EQ(model().Gender(), 2);
  EXPECT_EQ(model().m_selHeadID, 2);
  ASSERT_TRUE(rig.ui.click(at("Gender")));
  EXPECT_EQ(model().m_selHeadID, 6) << "each gender keeps its position";

  // Tapping a portrait selects it; tapping it again changes nothing.
  ASSERT_TRUE(rig.ui.selectRow(at("Head/BoyHeadList"), 0));
  EXPECT_EQ(model().m_selHeadID, 3);
  auto first = model().BoyHeads.at(0);
  // The mark is cleared by hand as a probe. Selecting the current portrait again must return
  // early; if it ran the whole selection, the mark would be set again and the check below would
  // fail.
  first->Toggle(false);
  model().SetIconSelected(3);
  EXPECT_FALSE(first->Toggle()) << "the selected portrait again is no change";
  EXPECT_EQ(model().m_boyIndex, 0u);
}

TEST_F(LoginViewTest, ChangeNameModeSelectsTheOwnPortraitAndSendsTheRename) {
  rig.player->roleName = "Old";
  rig.player->gender = 2;
  rig.player->iconIndex = 5;
  // The cost is a static that the panel takes over when shown, so it has to be set before open().
  Login_Model::ub = 300;
  open({true});
  EXPECT_TRUE(model().IsChangeName());
  EXPECT_EQ(model().useUBProperty.get(), 300);
  EXPECT_EQ(rig.ui.text(at("Rename/Cost")), "300");
  EXPECT_EQ(model().InputName(), "Old");
  // Together with the frame stepped in open() this stays below the 0.2 s delay, so the default
  // gender still shows; the next 0.2 s carries the clock past it.
  rig.h.advance(0.1f);
  EXPECT_EQ(model().Gender(), 1) << "the own portrait comes 0.2 s later";
  rig.h.advance(0.2f);
  EXPECT_EQ(model().Gender(), 2);
  EXPECT_EQ(model().m_selHeadID, 5);

  view->m_inputBox->setValue("Newer");
  ASSERT_TRUE(rig.ui.click(at("Rename/Change")));
  Proto::CLIENT_LOGIC_MODIFY_ROLENAME message;
  message.set_role_name("Newer");
  message.set_portrait(5);
  message.set_gender(2);
  Corvane::Net::ByteBuffer body;
  Corvane::Net::ProtoBody::write(body, message);
  // The rename hands its ids 3015 and 13 to the sender as well as writing them into the payload,
  // whereas the name check and the start request pass 0 and 0.
  EXPECT_EQ(rig.sent, (std::vector<SentRequest>{{request(3015, 13, body.byteArry()), 3015, 13}}));
}

// The status bar is put away while the panel shows; leaving the rename brings it back to
// the game's screen, leaving a new role's creation leaves it away for the intro.
TEST_F(LoginViewTest, LeavingTheRenameBringsTheStatusBarBack) {
  struct Case {
    Corvane::UI::UIArgs args;
    StatusBarMode last;
  };
  const std::vector<Case> cases = {{{true}, StatusBarMode::Main}, {{}, StatusBarMode::None}};
  // This is a reference to the shared scene, so assigning to a member takes effect at once for the
  // panel.
  StationScene& scene = stationScene();
  const auto kept = scene.statusBar;
  for (const Case& c : cases) {
    std::vector<StatusBarMode> modes;
    scene.statusBar = [&modes](StatusBarMode mode) { modes.push_back(mode); };
    open(c.args);
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back(), StatusBarMode::None);
    view->hide();
    EXPECT_EQ(modes.back(), c.last);
    // The recorder refers to modes, which ends with this round while the scene lives on, so the
    // kept function must be put back before the loop body is left.
    scene.statusBar = kept;
  }
}

TEST_F(LoginViewTest, PausedDuringLoadingReturnsToLogin) {
  bool needReload = true;
  int reloads = 0;
  // Starting from a copy of the current services keeps the rig's request recorder in place; a
  // fresh set would lose it.
  RoleServices services = roleServices();
  services.needReload = [&] { return needReload; };
  services.clearNeedReload = [&] { needReload = false; };
  services.reloadGame = [&] { ++reloads; };
  setRoleServices(services);
  open();
  EXPECT_EQ(reloads, 1);
  // Clearing the flag is what limits the reload to one: the second show finds it false and leaves
  // the count at 1.
  EXPECT_FALSE(needReload);
  EXPECT_TRUE(model().UIState()) << "the rest of the show still runs";
  view->show({});
  EXPECT_EQ(reloads, 1);
}

TEST_F(LoginViewTest, LaterSnapshotsRepeatTheEnteredNotice) {
  // The count decides whether a snapshot sends anything. At 0 nothing goes out; sendClientLogin()
  // makes it 1, and the same call then raises it to 2 with a second request.
  Login_View::HandlePlayerLoaded(*rig.player);
  EXPECT_TRUE(rig.sent.empty()) << "not before the first notice";
  Login_View::sendClientLogin();
  Login_View::HandlePlayerLoaded(*rig.player);
  EXPECT_EQ(Login_View::LOGIN_COUNT, 2);
  EXPECT_EQ(rig.sent.size(), 2u);
}

}  // namespace
