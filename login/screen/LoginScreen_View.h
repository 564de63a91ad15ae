#pragma once
// The login panel, the one screen of the "login" scene: starts the login road,
// shows version, tips, language flag and country list, the login buttons, the
// queue countdown and the announcement, runs the loading queue into
// "universe", and receives the host application's login callbacks while it
// lives. The login manager and the other services come in through
// LoginScreenHooks (SetHooks).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "login/screen/LoginScreenHooks.h"
#include "login/screen/LoginScreen_Model.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/host/HostCallbacks.h"
#include "ui/shell/UIInterface.h"

class AudioAdapter;

namespace plat::ui {
class Typewriter;
}

class LoginScreen_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kFadeInSeconds = 3.0f;
  static constexpr float kCountdownStepSeconds = 1.0f;
  static constexpr const char* kPolicyKey = "Policy";

  // The login panel of the current "login" scene; null when there is none.
  static LoginScreen_View* ins() { return ins_.get(); }

  static void SetHooks(LoginScreenHooks hooks);
  static LoginScreenHooks& hooks();
  // Registers the component names of the panel's template. Idempotent.
  static void Register();

  LoginScreen_View() = default;
  // A copy keeps the template's references only.
  LoginScreen_View(const LoginScreen_View& other);

  std::shared_ptr<LoginScreen_Model> m_model;
  bool isDebug = false;
  plat::Ref<AudioAdapter> bgm;
  plat::Ref<plat::ui::Typewriter> tipsEffect;
  plat::Ref<plat::ui::Typewriter> typeEffect;
  plat::Ref<plat::GameObject> waiting;
  plat::Ref<plat::GameObject> iosProgress;
  plat::Ref<plat::GameObject> normalProgress;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;
  void Clear() override {}
  void back() override {}

  void LoginInit();
  void ReloginInit();
  void InitSelectLanguage();
  void loadNext();
  // The language pop-up list's choice (its value among its entries).
  void selectLanguage();
  // Whether the privacy-policy consent is stored; may open the policy pop-up.
  bool PrivatePolicy();

  // Loads the template beside the login panel, shows its view and returns
  // it; null (with a warning) when the template or its view is missing.
  template <class View = Corvane::UI::UIInterface>
  View* LoadOtherView(std::string_view path) {
    plat::GameObject* made = loadBeside(path);
    View* view = made ? made->GetComponent<View>() : nullptr;
    if (made && !view) warnNoView(path);
    if (view) view->show({});
    return view;
  }

  void StartRefreshEstimatedTime();
  void StopRefreshEstimatedTime();
  // Stops every task of the panel, the queue countdown included, and starts
  // the package download; without a download factory only the tasks stop.
  void StartDownloadPkg(const std::string& url, bool mandatory);
  // Clears the login manager's `updating` and asks the host to install.
  void installApp(const std::string& packagePath);
  PackageDownload* download() const { return download_.get(); }

  // Host callbacks.
  void SetPlatform(const std::string& text);
  void SetQuick(const std::string& text);
  void SetIDFA(const std::string& text);
  void SetSerialNumber(const std::string& text);
  void QuickLoginSuc(const std::string& text);
  void MuMuLoginSuc(const std::string& text);
  void GooglePlayLoginFailedCallBack(const std::string& text);
  void WeChatLoginSuccessCallBack(const std::string& text);
  void WeChatLoginFailedCallBack(const std::string& text);
  void ExpireFailed(const std::string& text);

  // The login manager's queue answer (E_PLAYER_LOGIN_RSP).
  void OnLoginQueue(bool success, int seconds);
  // An announcement (E_SYSTEM_NOTICE): a new pop-up beside the panel.
  void OnSystemNotice(const std::string& text);

 private:
  plat::Routine RefreshEstimatedTime();
  plat::Routine DownloadPkg();
  void showProgressKind(bool ios);
  plat::GameObject* loadBeside(std::string_view path);
  static void warnNoView(std::string_view path);
  void subscribeHost();

  static inline plat::Ref<LoginScreen_View> ins_;
  std::vector<plat::HostSubscription> hostSubscriptions_;
  std::unique_ptr<PackageDownload> download_;
};
