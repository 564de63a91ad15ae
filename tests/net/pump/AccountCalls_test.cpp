/*
 * Exercises the account side of the client pump: calls injected by the host, logout and exit
 * dialogs, the delayed quick-login check, and requests sent while disconnected. PumpRig supplies
 * the scene, the switches and the hooks; what the hooks do is collected in rig.lines, and calls
 * out to the host in host->calls(). The tests compare both lists exactly, so order matters as much
 * as content. Dialogs are not answered by themselves: the test invokes their stored confirm and
 * cancel callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/host/HostRouter.h"
#include "tests/net/pump/PumpRig.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::HostCall;
using pump_test::PumpRig;
using Lines = std::vector<std::string>;
using Calls = std::vector<HostCall>;

const Calls kSetLogout = {{"SetLogout", {}}};
// These three lines are logged, in this order, when universe is left for login.
const Lines kReturn = {"panels", "timers", "triggers"};

Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct HostCase {
  const char* entryPoint;
  const char* argument;
  const char* scene;
  Lines lines;
  Calls calls;
  bool connectedAfter;
  const char* sceneAfter;
};

TEST(AccountCalls, TheHostsCallsByName) {
  // In universe a logout or account change also runs the return steps and calls SetLogout; in
  // login, where there is nothing to return from, both are absent. DoLogout drops the connection
  // and reloads with false, while QuickChangeAcountSuc keeps the connection and reloads with true.
  const HostCase cases[] = {
      {"DoLogout", "", "universe", concat({"loginState:0", "clearChannel"}, concat(kReturn, {"reload:false"})),
       kSetLogout, false, "login"},
      {"DoLogout", "", "login", {"loginState:0", "clearChannel"}, {}, false, "login"},
      {"QuickChangeAcountSuc", "1,2,3", "universe", concat({"quickChange:1,2,3"}, concat(kReturn, {"reload:true"})),
       kSetLogout, true, "login"},
      {"QuickChangeAcountSuc", "1,2,3", "login", {"quickChange:1,2,3"}, {}, true, "login"},
      {"PopWarning", "hello", "universe", {"warning?:hello"}, {}, true, "universe"},
      {"ClearBattleSrc", "", "universe", {"clearBattle"}, {}, true, "universe"},
      {"HideInputKey", "", "universe", {"hideInput"}, {}, true, "universe"},
      // The quit that follows drops the connection and saves the chat.
      {"DoExitGame", "", "universe", {"saveChat"}, kSetLogout, false, "universe"},
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(std::string(c.entryPoint) + " in " + c.scene);
    PumpRig rig(c.scene);
    HostRouter router(rig.host);
    // The router finds the method by name on the registered object, so the pump's object has to be
    // added before inject.
    router.addTarget(rig.client->gameObject());
    rig.connect();
    // Connecting logs lines of its own, which would upset the exact comparison below.
    rig.lines.clear();
    EXPECT_TRUE(rig.host->inject(c.entryPoint, c.argument));
    // A requested scene change or quit gets a frame to take effect before it is checked.
    rig.h.frames(1);
    EXPECT_EQ(rig.lines, c.lines);
    EXPECT_EQ(rig.host->calls(), c.calls);
    EXPECT_EQ(rig.connection->isConnected(), c.connectedAfter);
    EXPECT_EQ(rig.scene(), c.sceneAfter);
    EXPECT_EQ(rig.h.engine().application().isQuitting(), std::string(c.entryPoint) == "DoExitGame");
  }
}

TEST(AccountCalls, AVerificationCodeReportGoesOutOnTheEventBus) {
  PumpRig rig;
  std::vector<std::pair<bool, std::string>> heard;
  auto subscription = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Verification_RSP,
      Listener<bool, std::string>(&heard, "verification", [&](const bool& ok, const std::string& text) {
        heard.emplace_back(ok, text);
      })));
  // The argument does not reach the listener, which hears true and a fixed text key instead.
  rig.client->GetVerifySuccuess_RSP("ignored");
  EXPECT_EQ(heard, (std::vector<std::pair<bool, std::string>>{{true, "<get_verification_success>"}}));
}

TEST(AccountCalls, LeavingAsksForConfirmation) {
  PumpRig rig;
  rig.client->ExitGame();
  ASSERT_EQ(rig.dialogs.size(), 1u);
  EXPECT_EQ(rig.dialogs[0].key, "exitGame_confirm");
  EXPECT_FALSE(rig.dialogs[0].cancel);
  EXPECT_FALSE(rig.dialogs[0].logoutForm);
  // The host hears nothing until the dialog is confirmed.
  EXPECT_TRUE(rig.host->calls().empty());
  rig.dialogs[0].confirm();
  EXPECT_EQ(rig.host->calls(), kSetLogout);
  EXPECT_TRUE(rig.h.engine().application().isQuitting());
}

TEST(AccountCalls, WithTheChannelsOwnLoginTheHostHandlesLeavingAndLoggingOut) {
  PumpRig quick;
  // With this switch on, no dialog is shown and both requests go straight to the host.
  quick.quick = true;
  quick.client->ExitGame();
  quick.client->Logout();
  EXPECT_TRUE(quick.dialogs.empty());
  EXPECT_EQ(quick.host->calls(), (Calls{{"quickExit", {}}, {"quickLogOut", {}}}));
}

TEST(AccountCalls, LogoutOffersTheBindingChangeWhenAllowed) {
  for (bool canChange : {true, false}) {
    PumpRig rig("login");
    rig.canChangeBind = canChange;
    rig.client->Logout();
    ASSERT_EQ(rig.dialogs.size(), 1u);
    const pump_test::Dialog& dialog = rig.dialogs[0];
    EXPECT_EQ(dialog.key, "logout_confirm");
    EXPECT_EQ(dialog.logoutForm, canChange);
    // A cancel callback exists just when the binding may be changed, because cancel is what starts
    // that change.
    EXPECT_EQ(static_cast<bool>(dialog.cancel), canChange);
    if (dialog.cancel) dialog.cancel();
    dialog.confirm();
    // Cancel ran first, so changeBind:0 comes before the two logout lines; confirm still logs out
    // afterwards.
    EXPECT_EQ(rig.lines, concat(canChange ? Lines{"changeBind:0"} : Lines{}, {"loginState:0", "clearChannel"}));
  }
}

TEST(AccountCalls, ADialogAnsweredAfterThePumpIsGoneDoesNothing) {
  PumpRig rig;
  rig.client->Logout();
  ASSERT_EQ(rig.dialogs.size(), 1u);
  // The dialog and its callbacks outlive the pump here, so confirm has to notice that the pump is
  // gone.
  plat::DestroyImmediate(*rig.client);
  rig.dialogs[0].confirm();
  EXPECT_TRUE(rig.lines.empty());
}

struct QuickCase {
  bool quick;
  const char* scene;
  std::int32_t loginState;
  const char* channelInfo;
  Lines lines;
  Calls calls;
  int quickSteps;  // "quick step" lines logged
};

TEST(AccountCalls, TheQuickLoginCheckRunsAFifthOfASecondLater) {
  // Three step lines mean the check went through to the login itself; one means it stopped because
  // of the scene or the login state. Without the quick switch no step is logged, and the email
  // login starts if the login state is 0.
  const QuickCase cases[] = {
      {true, "login", 0, "", {}, {{"quickLogin", {}}}, 3},
      {true, "login", 0, "c,u,t", {"quickLoginSuc:c,u,t"}, {}, 3},
      {true, "universe", 0, "", {}, {}, 1},
      {true, "login", 1, "", {}, {}, 1},
      {false, "login", 0, "", {"loginState:1", "emailLogin"}, {}, 0},
      {false, "login", 1, "", {}, {}, 0},
  };
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " quick " + std::to_string(c.quick) + " state " + std::to_string(c.loginState));
    testing_support::LogCapture log;
    PumpRig rig(c.scene);
    rig.quick = c.quick;
    rig.loginState = c.loginState;
    rig.channelInfo = c.channelInfo;
    rig.client->CheckQuickLogin();
    // The check is due after 0.2 s: at 0.1 s a scan must do nothing, and a further 0.12 s makes
    // 0.22 s.
    rig.h.advance(0.1f);
    TimeEventManager::Instance().scan();
    EXPECT_TRUE(rig.lines.empty());
    EXPECT_EQ(log.count(plat::LogLevel::Log, "quick step"), 0);
    rig.h.advance(0.12f);
    TimeEventManager::Instance().scan();
    EXPECT_EQ(rig.lines, c.lines);
    EXPECT_EQ(rig.host->calls(), c.calls);
    EXPECT_EQ(log.count(plat::LogLevel::Log, "quick step"), c.quickSteps);
  }
}

TEST(AccountCalls, AQuickLoginCheckDueAfterThePumpIsGoneDoesNothing) {
  PumpRig rig("login");
  rig.client->CheckQuickLogin();
  plat::DestroyImmediate(*rig.client);
  rig.h.advance(0.3f);
  TimeEventManager::Instance().scan();
  EXPECT_TRUE(rig.lines.empty());
  // The timer entry is gone as well, not merely without effect.
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

TEST(AccountCalls, ARequestWhileDisconnectedReconnectsOnlyInLoginWithEmailLogin) {
  struct Case {
    const char* scene;
    bool emailLogin;
    bool quick;
    Lines lines;
  };
  // Both the login scene and email login are needed for a reconnect; with the quick switch the
  // login state is set to 0 first.
  const Case cases[] = {
      {"login", true, false, {"certify"}},
      {"login", true, true, {"loginState:0", "certify"}},
      {"login", false, false, {}},
      {"universe", true, false, {}},
  };
  for (const Case& c : cases) {
    PumpRig rig(c.scene);
    rig.emailLogin = c.emailLogin;
    rig.quick = c.quick;
    Corvane::Net::ByteBuffer request;
    request.writeShort(3016);
    request.writeByte(1);
    // The rig was not connected, so Send takes its disconnected path.
    rig.connection->Send(request, 3016, 1);
    EXPECT_EQ(rig.lines, c.lines) << c.scene << " " << c.emailLogin << " " << c.quick;
  }
}

}  // namespace
