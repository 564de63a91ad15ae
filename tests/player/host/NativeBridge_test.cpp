/*
 * Records what the bridge sends to a desktop host and injects the host's answers by name. Calls
 * must arrive in order with their arguments unchanged, and sign-in answers must be heard only
 * while their handle exists.
 */
#include "player/host/NativeBridge.h"

#include <gtest/gtest.h>

#include "platform/host/DesktopHost.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::HostCall;

TEST(NativeBridge, CallsReachTheHostByName) {
  auto host = std::make_shared<plat::DesktopHost>();
  NativeHandler native(host);
  native._getPlatForm();
  // The comma in the name stays, since these arguments travel separately and not as one joined
  // text.
  native._updateUserInfo("7", "A,ce", "12");
  native._vInitPayment();
  // Two logins reach the host under other names: WeChatLogin as startExpire and
  // GooglePlayServiceLogin as loginGoogleCenter.
  native.WeChatLogin();
  native.GooglePlayServiceLogin();
  std::optional<bool> result;
  // Leaves no host call: it runs the sign-in function it is given and passes the outcome to the
  // second function.
  native.GameCenterLogin([](std::function<void(bool)> done) { done(true); }, [&](bool ok) { result = ok; });
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"getPlatForm", {}},
                                                  {"updateUserInfo", {"7", "A,ce", "12"}},
                                                  {"vInitPayment", {}},
                                                  {"startExpire", {}},
                                                  {"loginGoogleCenter", {}}}));
  EXPECT_EQ(result, true);
}

TEST(NativeBridge, SignInCallbacksWhileTheHandlerLives) {
  auto host = std::make_shared<plat::DesktopHost>();
  std::vector<std::string> got;
  testing_support::LogCapture log;
  {
    GoogleServiceHandle handle(*host, {[&](const std::string& t) { got.push_back("login " + t); },
                                       [&](const std::string& k) { got.push_back("warning " + k); }});
    EXPECT_TRUE(host->inject("GooglePlayLoginSuccessCallBack", "u1,Ace"));
    // The host's 17 isn't passed on; the warning gets a fixed text.
    EXPECT_TRUE(host->inject("GooglePlayLoginFailedCallBack", "17"));
  }
  host->inject("GooglePlayLoginSuccessCallBack", "u2,Bee");
  EXPECT_FALSE(host->inject("LoginSuccessCallBack", "u3,Cee"));  // not an entry point
  EXPECT_EQ(got, (std::vector<std::string>{"login u1,Ace", "warning Google Center Login Failed"}));
}

}  // namespace
