#pragma once
// Sign-in and platform calls into the host application, and the host's
// answers to a platform sign-in. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Host.h"

class NativeHandler {
 public:
  explicit NativeHandler(std::shared_ptr<plat::Host> host) : host_(std::move(host)) {}

  void _getPlatForm() { host_->call("getPlatForm"); }
  void _updateUserInfo(const std::string& roleId, const std::string& roleName, const std::string& roleLevel) {
    host_->callWithArgs("updateUserInfo", {roleId, roleName, roleLevel});
  }
  void _vInitPayment() { host_->call("vInitPayment"); }
  void WeChatLogin();
  void GooglePlayServiceLogin();
  // `authenticate` asks the platform's game-centre service; it answers success or failure.
  void GameCenterLogin(const std::function<void(std::function<void(bool)>)>& authenticate,
                       std::function<void(bool)> completion);

 private:
  std::shared_ptr<plat::Host> host_;
};

struct SignInHooks {
  std::function<void(const std::string& userIdAndName)> loginSuccess;  // the login manager's LoginSuccessCallBack
  std::function<void(const std::string& key)> popWarning;
};

// Answers the host's platform sign-in callbacks while it lives.
class GoogleServiceHandle {
 public:
  GoogleServiceHandle(plat::Host& host, SignInHooks hooks);
  GoogleServiceHandle(const GoogleServiceHandle&) = delete;
  GoogleServiceHandle& operator=(const GoogleServiceHandle&) = delete;

  void GooglePlayLoginSuccessCallBack(const std::string& userIDandName);
  void GooglePlayLoginFailedCallBack(const std::string& erroCode);

 private:
  SignInHooks hooks_;
  std::vector<plat::HostSubscription> subscriptions_;
};
