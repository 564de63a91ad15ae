/*
 * Holds the state the login panel shows and carries out its button commands. The constructor
 * publishes properties and commands by name; Init then fills them from the hooks and the stored
 * settings, and checkLogin decides whether the login button appears. Commands either change
 * properties or call a hook or the host. Manager events arrive through the subscriptions made in
 * AddListener and are mostly passed on to the view, which in turn drives refreshProgress once a
 * frame while a loading step runs.
 */
#include "login/screen/LoginScreen_Model.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/LanguageUtil.h"
#include "login/screen/LoginScreenHooks.h"
#include "login/screen/LoginScreen_View.h"
#include "login/screen/VersionFile.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Typewriter.h"

namespace {

bool channelIs(AccountPlatform channel) { return GameComponent::AccountPLATFORM_TYPE == channel; }

}  // namespace

// A function-local static, created at first use and shared by all models, so its text outlives a
// single panel. Init therefore clears it before loading the stored id.
plat::bind::Property<std::string>& LoginScreen_Model::TmpUserIDProperty() {
  static plat::bind::Property<std::string> property;
  return property;
}

LoginScreen_Model::LoginScreen_Model(plat::Ref<LoginScreen_View> view) : m_view(std::move(view)) {
  registerProperty("ShowIosProgress", ShowIosProgressProperty);
  registerProperty("ShowWaiting", ShowWaitingProperty);
  registerProperty("EstimatedTime", EstimatedTimeProperty);
  registerProperty("LoginButtonLabel", LoginButtonLabelProperty);
  registerProperty("TmpUserID", TmpUserIDProperty());
  registerProperty("ShowLoginButton", ShowLoginButtonProperty);
  registerProperty("ShowTmpScreen", ShowTmpScreenProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("Version", VersionProperty);
  registerProperty("Channel", ChannelProperty);
  registerProperty("ChannelClick", ChannelClickProperty);
  registerProperty("Progress", ProgressProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("LangIcon", LangIconProperty);
  registerProperty("ShowTipsText", ShowTipsTextProperty);
  registerProperty("ShowTips", ShowTipsProperty);
  registerProperty("ShowAgeNotice", ShowAgeNoticeProperty);
  registerProperty("TopBg", TopBgProperty);
  registerCollection("Locations", Locations);
  // The commands capture the bare this pointer, so they must not be run once the model is
  // destroyed.
  registerCommand("AgeClick", [this] { AgeClick(); });
  registerCommand("rightButton", [this] { rightButton(); });
  registerCommand("QlmLogin", [this] { QlmLogin(); });
  registerCommand("ShowChannel", [this] { ShowChannel(); });
  registerCommand("TapChangeTips", [this] { TapChangeTips(); });
  registerCommand("TouristLogin", [this] { TouristLogin(); });
  registerCommand("LoginTmpUser", [this] { LoginTmpUser(); });
  registerCommand("LoginBack", [this] { LoginBack(); });
}

// Ends the event callbacks that capture this before the members they use are destroyed.
LoginScreen_Model::~LoginScreen_Model() { RemoveListener(); }

bool LoginScreen_Model::hidesAgeArt() {
  return channelIs(AccountPlatform::huawei) && plat::ui::Localization::language() != "CN";
}

void LoginScreen_Model::AgeClick() { ShowAgeNoticeProperty.set(!hidesAgeArt()); }

void LoginScreen_Model::rightButton() { ShowAgeNoticeProperty.set(false); }

// The press is recorded first, even when the channel's login info is already there. In that case
// the host is not asked again and the tips stay as they are.
void LoginScreen_Model::QlmLogin() {
  LoginScreenHooks& hooks = LoginScreen_View::hooks();
  if (hooks.pressEnterGame) hooks.pressEnterGame();
  if (hooks.hasChannelLoginInfo && hooks.hasChannelLoginInfo()) return;
  loginscreen::host().call("qlmLogin");
  ShowTips(true);
}

// Counts clicks rather than setting a flag, so each click gives the property a new value; a flag
// already true would not change on the second click.
void LoginScreen_Model::ShowChannel() { ChannelClickProperty.set(ChannelClick() + 1); }

void LoginScreen_Model::TapChangeTips() {
  const CommonSetting* settings = CommonSetting::Ins();
  const std::int32_t count = settings ? settings->登录提示总数量 : 0;
  // A tip count below one leaves no tip to draw; tip 0 is shown.
  const std::int32_t n = count > 0 ? loginscreen::randomBelow(count) : 0;
  TipsProperty.set(plat::ui::Localization::Get(fmt::format("LoginTips{}", n)));
  const LoginScreenHooks& hooks = LoginScreen_View::hooks();
  const std::int32_t region = hooks.region ? hooks.region() : 0;
  // Shows the tip text for region 1 outside the haiwai channel. With no region hook the region is
  // 0 and the text is hidden. The view's InitSelectLanguage sets the same switch again after
  // calling this.
  ShowTipsText(!channelIs(AccountPlatform::haiwai) && region == 1);
  if (LoginScreen_View* view = m_view.get()) {
    // Restarts the typing effect so that the new tip is typed from its first character.
    if (plat::ui::Typewriter* effect = view->tipsEffect.get()) effect->ResetToBeginning();
  }
  TopBgProperty.set(!hidesAgeArt());
}

// Looks at the stored id, not at the bound TmpUserID. Without one the tourist login starts at
// once; with one the temporary-user screen opens, where LoginTmpUser goes on with the id and
// LoginBack returns to the login button.
void LoginScreen_Model::TouristLogin() {
  ShowLoginButton(false);
  const plat::Prefs& prefs = loginscreen::prefs();
  if (prefs.GetString(kTmpUserIdKey).empty()) {
    if (auto& login = LoginScreen_View::hooks().touristLogin) login();
  } else {
    ShowTmpScreen(true);
  }
}

void LoginScreen_Model::LoginTmpUser() {
  ShowTmpScreen(false);
  if (auto& login = LoginScreen_View::hooks().tempUserLogin) login(TmpUserID());
}

void LoginScreen_Model::LoginBack() {
  ShowTmpScreen(false);
  ShowLoginButton(true);
}

void LoginScreen_Model::Init() {
  initLangIcon();
  const LoginScreenHooks& hooks = LoginScreen_View::hooks();
  Version(hooks.version ? hooks.version() : std::string());
  // Cleared first because the property is shared: without this, an id left by an earlier panel
  // would still show when nothing is stored.
  TmpUserID(std::string());
  const plat::Prefs& prefs = loginscreen::prefs();
  if (prefs.HasKey(kTmpUserIdKey)) TmpUserID(prefs.GetString(kTmpUserIdKey));
  InitLocations();
}

void LoginScreen_Model::initLangIcon() {
  const plat::Prefs& prefs = loginscreen::prefs();
  LanguageUtil language([&prefs](std::string_view key) { return prefs.GetString(key); },
                        processServices().systemLanguage);
  SetLangIcon(language.GetLocalLanguageint());
}

void LoginScreen_Model::SetLangIcon(std::int32_t language) {
  // Language 3 gives "IC_flag_3".
  LangIconProperty.set(fmt::format("{0}{1}", "IC_flag_", language));
}

void LoginScreen_Model::InitLocations() {
  // The rows are made once per model, so a second Init adds no duplicates. They run from "lan1" to
  // "lan14", numbered from 1.
  if (!Locations.empty()) return;
  for (std::int32_t i = 1; i <= kLocationCount; ++i) {
    Locations.add(std::make_shared<LocationItem>(fmt::format("lan{}", i), false, i));
  }
}

bool LoginScreen_Model::GetVersionInfo() {
  std::optional<std::string> text = loginscreen::versionFileText();
  if (!text) {
    plat::log::error("LoginScreen: the version file \"version-android\" is missing from the package");
    return false;
  }
  // An empty file counts as success but leaves the manager's version untouched, since setVersion
  // is not called.
  if (text->empty()) return true;
  std::string problem;
  std::optional<VersionInfo> version = ParseVersionFile(*text, problem);
  if (!version) {
    plat::log::error("LoginScreen: the version file \"version-android\" is malformed: " + problem);
    return false;
  }
  if (auto& set = LoginScreen_View::hooks().setVersion) set(version->text, version->main, version->sub);
  return true;
}

// Called once a frame, this makes the bar glide instead of jump. From 0.50 towards 0.80 one call
// gives 0.51; at 0.795 the target is within a step, so Progress becomes exactly 0.80. It also
// moves down, from 0.50 towards 0.20 by way of 0.49. A step that reports 1 at once still needs
// about 100 calls from 0.
bool LoginScreen_Model::refreshProgress(float percent) {
  const float target = std::clamp(percent, 0.0f, 1.0f);
  const float current = Progress();
  // Landing on the target once within a step (and a rounding error) keeps the
  // summed steps from stopping just short of 1.
  const bool lands = std::abs(target - current) <= kProgressStep + kProgressSlack;
  Progress(lands ? target : current + std::clamp(target - current, -kProgressStep, kProgressStep));
  return Progress() >= 1.0f;
}

void LoginScreen_Model::checkLogin() {
  const plat::Prefs& prefs = loginscreen::prefs();
  // A key stored with an empty text counts as no saved user, so the login button is shown.
  const bool savedUser = prefs.HasKey(kUserIdKey) && !prefs.GetString(kUserIdKey).empty();
  ShowLoginButton(!savedUser);
  if (ShowLoginButton()) Info(std::string());
  // The host is asked whether or not a user is saved.
  loginscreen::host().call("getPlatForm");
}

void LoginScreen_Model::AddListener() {
  // Dropping the old subscriptions first means a repeated call does not deliver each event twice.
  RemoveListener();
  // Callbacks that go to the view check this Ref and do nothing once the view is gone. Those that
  // capture this depend on RemoveListener, which the destructor calls.
  const plat::Ref<LoginScreen_View> view = m_view;
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  add(EGameEvent::E_OnPlayerLoaded, Listener<>(this, "loadNext", [view] {
        if (LoginScreen_View* v = view.get()) v->loadNext();
      }));
  add(EGameEvent::E_OnConnectGameServer, Listener<>(this, "connected", [this] { Info(std::string()); }));
  add(EGameEvent::E_PLAYER_LOGIN_RSP, Listener<bool, int>(this, "queue", [view](const bool& ok, const int& seconds) {
        if (LoginScreen_View* v = view.get()) v->OnLoginQueue(ok, seconds);
      }));
  add(EGameEvent::E_SYSTEM_NOTICE, Listener<std::string>(this, "notice", [view](const std::string& text) {
        if (LoginScreen_View* v = view.get()) v->OnSystemNotice(text);
      }));
  add(EGameEvent::E_UpdatePackage_Rsp,
      Listener<std::string, bool>(this, "update", [view](const std::string& url, const bool& mandatory) {
        if (LoginScreen_View* v = view.get()) v->StartDownloadPkg(url, mandatory);
      }));
  add(EGameEvent::E_RefreshTips, Listener<>(this, "tips", [this] { TapChangeTips(); }));
}

void LoginScreen_Model::RemoveListener() { listeners_.clear(); }
