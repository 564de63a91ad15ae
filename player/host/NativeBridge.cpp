/*
 * Starts sign-ins through named host calls and passes the host's answers on to the hooks. Starting
 * and answering are separate: the login calls return without a result, and the outcome arrives
 * later through the subscriptions of a living GoogleServiceHandle.
 */
#include "player/host/NativeBridge.h"

#include "platform/log/Log.h"

void NativeHandler::WeChatLogin() {
  host_->call("startExpire");
  plat::log::info("channel sign-in started");
}

void NativeHandler::GooglePlayServiceLogin() {
  host_->call("loginGoogleCenter");
  plat::log::info("platform sign-in started");
}

void NativeHandler::GameCenterLogin(const std::function<void(std::function<void(bool)>)>& authenticate,
                                    std::function<void(bool)> completion) {
  plat::log::info("game-centre sign-in started");
  // Without an authenticate function the completion is dropped and never called from here.
  if (authenticate) authenticate(std::move(completion));
}

GoogleServiceHandle::GoogleServiceHandle(plat::Host& host, SignInHooks hooks) : hooks_(std::move(hooks)) {
  auto& callbacks = host.callbacks();
  // The callbacks capture this, so the subscriptions are kept as a member and end with the handle.
  subscriptions_.push_back(callbacks.on("GooglePlayLoginSuccessCallBack",
                                        [this](const std::string& s) { GooglePlayLoginSuccessCallBack(s); }));
  subscriptions_.push_back(callbacks.on("GooglePlayLoginFailedCallBack",
                                        [this](const std::string& s) { GooglePlayLoginFailedCallBack(s); }));
}

void GoogleServiceHandle::GooglePlayLoginSuccessCallBack(const std::string& userIDandName) {
  plat::log::info("platform sign-in succeeded: " + userIDandName);
  if (hooks_.loginSuccess) hooks_.loginSuccess(userIDandName);
}

// The host's error text is ignored; the warning key is the same for every failure.
void GoogleServiceHandle::GooglePlayLoginFailedCallBack(const std::string&) {
  if (hooks_.popWarning) hooks_.popWarning("Google Center Login Failed");
}
