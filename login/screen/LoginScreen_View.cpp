/*
 * Runs the login panel from waking to the end of loading. Awake creates the model and subscribes
 * to the host's messages; Start reads the version, adds the event listeners and takes either the
 * first-login or the relogin path. From then on control comes from three sides: host messages
 * about platform and sign-in, manager events passed on by the model, and Update, which moves the
 * current loading step's progress and calls loadNext when it is full. The queue countdown and the
 * package download run as routines. What the player sees goes mostly through the model's
 * properties, while the services are reached through one static hook table.
 */
#include "login/screen/LoginScreen_View.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/contents/LanguageUtil.h"
#include "login/screen/HostTexts.h"
#include "login/screen/LanguagePopupList.h"
#include "login/settings/GameSetting.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/text/Utf.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/AudioAdapter.h"
#include "ui/shell/PopupContracts.h"

namespace {

constexpr const char* kCountdownName = "RefreshEstimatedTime";

// Created at first use and kept for the whole process, so hooks can be set before a panel exists
// and carry over from one panel to the next.
LoginScreenHooks& hookSlot() {
  static LoginScreenHooks hooks;
  return hooks;
}

// An unset query counts as false.
bool call(const std::function<bool()>& query) { return query && query(); }

}  // namespace

void LoginScreen_View::SetHooks(LoginScreenHooks hooks) { hookSlot() = std::move(hooks); }

LoginScreenHooks& LoginScreen_View::hooks() { return hookSlot(); }

void LoginScreen_View::Register() {
  // The static's initialiser runs once, so later calls do not register the templates again.
  static const bool registered = [] {
    plat::ui::TemplateRegistry::Register<LoginScreen_View>(
        "LoginScreen_View", [](LoginScreen_View& view, plat::ui::FieldReader& fields) {
          // A field the template lacks leaves its reference empty, which is why bgm, tipsEffect
          // and typeEffect are tested before each use.
          if (fields.has("View")) fields.read("View", view.View);
          if (fields.has("bgm")) fields.read("bgm", view.bgm);
          if (fields.has("tipsEffect")) fields.read("tipsEffect", view.tipsEffect);
          if (fields.has("typeEffect")) fields.read("typeEffect", view.typeEffect);
        });
    plat::ui::TemplateRegistry::Register<LanguagePopupList>("LanguagePopupList");
    return true;
  }();
  (void)registered;
}

// Copies the references read from the template and nothing else of this class's own; the other
// members start at their defaults, and a clone makes its own model and host subscriptions when it
// wakes. The copied references still point into the source until RemapReferences runs.
LoginScreen_View::LoginScreen_View(const LoginScreen_View& other)
    : Corvane::UI::UIInterface(other),
      bgm(other.bgm),
      tipsEffect(other.tipsEffect),
      typeEffect(other.typeEffect) {}

// Turns the references copied from the source into those of the clone's own objects. A new
// reference field has to be added here, in the copy constructor and in Register.
void LoginScreen_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(bgm);
  map.Remap(tipsEffect);
  map.Remap(typeEffect);
}

void LoginScreen_View::Awake() {
  ins_ = this;
  m_model = std::make_shared<LoginScreen_Model>(plat::Ref<LoginScreen_View>(this));
  // The model must exist before subscribeHost, because handlers such as ExpireFailed use it
  // without a null check.
  initContext(m_model);
  plat::GameObject& self = gameObject();
  waiting = self.FindChild("Waiting");
  iosProgress = self.FindChild("IosProgress");
  normalProgress = self.FindChild("ProgressBar");
  if (auto* list = self.GetComponentInChildren<LanguagePopupList>(true)) {
    plat::Ref<LoginScreen_View> view(this);
    list->onChange = [view] {
      if (LoginScreen_View* owner = view.get()) owner->selectLanguage();
    };
  }
  subscribeHost();
}

// Ties each host message name to a member function. The callbacks hold a Ref and skip a view that
// is gone, and the kept subscriptions are dropped in OnDestroy. The names are part of the
// agreement with the host, so a renamed method must keep its string.
void LoginScreen_View::subscribeHost() {
  plat::HostCallbacks& callbacks = loginscreen::host().callbacks();
  plat::Ref<LoginScreen_View> view(this);
  auto route = [&](std::string_view name, void (LoginScreen_View::*method)(const std::string&)) {
    hostSubscriptions_.push_back(callbacks.on(name, [view, method](const std::string& text) {
      if (LoginScreen_View* owner = view.get()) (owner->*method)(text);
    }));
  };
  route("SetPlatform", &LoginScreen_View::SetPlatform);
  route("SetQuick", &LoginScreen_View::SetQuick);
  route("SetIDFA", &LoginScreen_View::SetIDFA);
  route("SetSerialNumber", &LoginScreen_View::SetSerialNumber);
  route("QuickLoginSuc", &LoginScreen_View::QuickLoginSuc);
  route("MuMuLoginSuc", &LoginScreen_View::MuMuLoginSuc);
  route("GooglePlayLoginFailedCallBack", &LoginScreen_View::GooglePlayLoginFailedCallBack);
  route("WeChatLoginSuccessCallBack", &LoginScreen_View::WeChatLoginSuccessCallBack);
  route("WeChatLoginFailedCallBack", &LoginScreen_View::WeChatLoginFailedCallBack);
  route("ExpireFailed", &LoginScreen_View::ExpireFailed);
}

void LoginScreen_View::Start() {
  // Runs before AddListener below, so it cannot touch the subscriptions made there.
  Messenger::Cleanup();
  const CommonSetting* settings = CommonSetting::Ins();
  // A missing settings object counts like the switch being off: both lead to the debug login.
  isDebug = !(settings && settings->邮箱登录);
  loginscreen::fadeIn();
  LoginScreenHooks& hook = hooks();
  if (hook.init) hook.init();
  // Without a readable version the start ends here: no listeners are added and no login begins.
  if (!m_model->GetVersionInfo()) return;
  m_model->AddListener();
  // On a first login Init fills the version in again from the manager; on a relogin it stays
  // empty.
  m_model->Version(std::string());
  if (AudioAdapter* music = bgm.get()) music->playAudio(false, AudioAdapter::Type_BGSound);
  if (call(hook.isReload)) {
    ReloginInit();
  } else {
    LoginInit();
  }
}

// The normal path ends in checkLogin, which shows or hides the login button and calls the host.
// The debug path loads its own login view beside the panel and shows the tips straight away.
void LoginScreen_View::LoginInit() {
  LoginScreenHooks& hook = hooks();
  if (hook.getFastServer) hook.getFastServer();
  m_model->Init();
  InitSelectLanguage();
  GameComponent::IS_DEBUG = isDebug;
  if (!isDebug) {
    m_model->checkLogin();
    return;
  }
  LoadOtherView("DebugLoginView");
  m_model->ShowTips(true);
  m_model->TapChangeTips();
}

void LoginScreen_View::ReloginInit() {
  m_model->Info(std::string());
  InitSelectLanguage();
  if (auto& relogin = hooks().reloginInit) relogin();
}

// The order matters: TapChangeTips sets ShowTipsText by channel and region, and the language test
// then replaces that result. A later E_RefreshTips event calls TapChangeTips alone, so the channel
// and region rule applies again.
void LoginScreen_View::InitSelectLanguage() {
  m_model->TapChangeTips();
  m_model->ShowTipsText(plat::ui::Localization::language() == "CN");
}

// Keeps the bar and the indicator opposite to each other and calls SetActive just on a change.
// With ios true, an active bar is switched off and an inactive indicator on; an object missing
// from the panel is skipped.
void LoginScreen_View::showProgressKind(bool ios) {
  if (plat::GameObject* bar = normalProgress.get(); bar && bar->activeSelf() == ios) bar->SetActive(!ios);
  if (plat::GameObject* indicator = iosProgress.get(); indicator && indicator->activeSelf() != ios) {
    indicator->SetActive(ios);
  }
}

void LoginScreen_View::loadNext() {
  LoginScreenHooks& hook = hooks();
  // The manager moves on first, so the step read next is the new one. No step means the queue is
  // finished, and the music stops.
  if (hook.loadNext) hook.loadNext();
  const LoadingItem* step = hook.currentStep ? hook.currentStep() : nullptr;
  if (!step) {
    if (AudioAdapter* music = bgm.get()) music->stopAudio(true);
    return;
  }
  // The step's own copy: starting it may change the queue.
  const std::function<void()> start = step->m_action;
  m_model->ShowTips(true);
  const bool ios = call(hook.showIosProgress);
  m_model->ShowIosProgress(ios);
  m_model->Info(ios ? std::string() : plat::ui::Localization::Get(step->m_info));
  showProgressKind(ios);
  // The last step left Progress at 1. Without the reset, a new step that reports 1 from the start
  // would count as finished in the next Update.
  m_model->Progress(0.0f);
  if (plat::ui::Typewriter* effect = typeEffect.get()) effect->ResetToBeginning();
  if (start) start();
}

void LoginScreen_View::Update() {
  LoginScreenHooks& hook = hooks();
  if (call(hook.takeXiaomiLoadOver) && hook.checkQuickLogin) hook.checkQuickLogin();
  // Once loading is over, the frame's work ends here.
  if (call(hook.isLoadOver)) return;
  const LoadingItem* step = hook.currentStep ? hook.currentStep() : nullptr;
  if (!step) return;
  // A step without a percent function stays at 0 and is not finished from here; it needs loadNext
  // to be called another way, as the E_OnPlayerLoaded event does.
  const float percent = step->m_percent ? step->m_percent() : 0.0f;
  if (!call(hook.showIosProgress)) {
    // Shows the progress reached before this frame's move, rounded to a whole number: 0.256 gives
    // 26%.
    const long whole = std::lround(m_model->Progress() * 100.0f);
    m_model->Info(fmt::format("{0} ({1}%)", plat::ui::Localization::Get(step->m_info), whole));
  }
  if (!m_model->refreshProgress(percent)) return;
  const bool ios = call(hook.showIosProgress);
  m_model->ShowIosProgress(ios);
  showProgressKind(ios);
  // Reached when refreshProgress reports a full bar. The manager's queue advances in this call, so
  // step must not be read after it.
  loadNext();
}

void LoginScreen_View::OnDestroy() {
  // The model is null if the panel is destroyed without having woken.
  if (m_model) m_model->RemoveListener();
  hostSubscriptions_.clear();
  download_.reset();
  // Cleared just when it still names this panel: a newer panel may have woken already, and its
  // entry must stay.
  if (ins_.get() == this) ins_ = nullptr;
}

void LoginScreen_View::selectLanguage() {
  // A choice made while the login button is hidden changes neither the language nor the stored
  // setting.
  if (!m_model->ShowLoginButton()) return;
  auto* list = gameObject().GetComponentInChildren<LanguagePopupList>(true);
  if (!list) return;
  // Languages are numbered from 1 and list positions from 0, so the third entry, at index 2, is
  // language 3. A value that is not in the list gives -1 and so language 0.
  const std::int32_t language = list->valueIndex() + 1;
  m_model->SetLangIcon(language);
  const std::string code = LanguageUtil::getLanguageStr(language);
  plat::ui::Localization::setLanguage(code);
  loginscreen::prefs().SetString(GameSetting::LANG, code);
  loginscreen::sendServerLanguage();
  // Comes after setLanguage, so the new tip is looked up in the chosen language.
  m_model->TapChangeTips();
}

// Answers whether the stored policy value is non-zero, and moves it along on the way. With nothing
// stored or confirmed, the first call stores 0 and returns false without a pop-up. A later call
// finds 0 and opens the pop-up; accepting stores 1, and the call after that confirms the policy
// with the manager and returns true. Cancelling shows a warning and leaves 0, so the pop-up can
// open again.
bool LoginScreen_View::PrivatePolicy() {
  plat::Prefs& prefs = loginscreen::prefs();
  LoginScreenHooks& hook = hooks();
  bool confirmed = call(hook.confirmPolicy);
  if (!prefs.HasKey(kPolicyKey) && !confirmed) {
    prefs.SetInt(kPolicyKey, 0);
    return false;
  }
  if (prefs.GetInt(kPolicyKey) == 1 && !confirmed) {
    if (hook.setConfirmPolicy) hook.setConfirmPolicy();
    confirmed = true;
  }
  // The policyOpen test keeps repeated calls from stacking a second pop-up on one still waiting
  // for an answer.
  if (!confirmed && !loginscreen::policyOpen() && prefs.GetInt(kPolicyKey) == 0) {
    loginscreen::popPolicy([] { loginscreen::popWarning("policyRead"); },
                           [] { loginscreen::prefs().SetInt(kPolicyKey, 1); }, gameObject().parent());
  }
  return prefs.GetInt(kPolicyKey) != 0;
}

// Loads the template under the panel's own parent, which makes it a sibling of the panel, and sets
// its scale to one. A missing template is logged and gives null, so callers must check the result.
plat::GameObject* LoginScreen_View::loadBeside(std::string_view path) {
  plat::Ref<plat::GameObject> parent(gameObject().parent());
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(path, parent);
  if (!made) {
    plat::log::warning(fmt::format("LoginScreen: no template \"{}\" to load", path));
    return nullptr;
  }
  made->transform().setLocalScale(plat::Vector3::one);
  return made.get();
}

void LoginScreen_View::warnNoView(std::string_view path) {
  plat::log::warning(fmt::format("LoginScreen: the template \"{}\" has no view of the kind asked for", path));
}

void LoginScreen_View::StartRefreshEstimatedTime() {
  // Stopping the old routine first leaves one countdown at a time; two would take off two seconds
  // per tick.
  StopRefreshEstimatedTime();
  StartRoutine(kCountdownName, RefreshEstimatedTime());
}

void LoginScreen_View::StopRefreshEstimatedTime() { StopRoutine(kCountdownName); }

// Takes off a second before showing the time, so a wait of 5 shows 4, 3, 2, 1 and 0, each for one
// tick, and then hides the waiting panel. The remaining time lives in the model, so a restarted
// routine goes on from it.
plat::Routine LoginScreen_View::RefreshEstimatedTime() {
  for (;;) {
    if (m_model->_estimatedTime < 1) {
      m_model->ShowWaiting(false);
      co_return;
    }
    --m_model->_estimatedTime;
    m_model->EstimatedTime(Player::getRemainTime(m_model->_estimatedTime));
    co_await plat::WaitForSeconds{kCountdownStepSeconds};
  }
}

void LoginScreen_View::OnLoginQueue(bool success, int seconds) {
  m_model->ShowWaiting(!success);
  if (success) return;
  if (plat::GameObject* view = waiting.get(); view && !view->activeSelf()) view->SetActive(true);
  // A new estimate is taken once the old one has run out: with 12 seconds left, a report of 30 is
  // ignored and the countdown goes on from 12.
  if (m_model->_estimatedTime < 1) m_model->_estimatedTime = seconds;
  StartRefreshEstimatedTime();
}

void LoginScreen_View::OnSystemNotice(const std::string& text) {
  plat::GameObject* made = loadBeside("POP_Announce");
  if (!made) return;
  if (auto* view = made->GetComponent<Corvane::UI::UIInterface>()) view->show({});
  // The text is set through the AnnouncePopup contract, so the panel does not depend on the
  // pop-up's own class.
  if (auto* announce = Corvane::UI::FindContract<Corvane::UI::AnnouncePopup>(*made)) {
    announce->SetMsg(text);
  } else {
    warnNoView("POP_Announce");
  }
}

void LoginScreen_View::StartDownloadPkg(const std::string& url, bool mandatory) {
  // Stops the queue countdown as well as an earlier download's routine, before that download's
  // task is destroyed on the next line. A new update request thus replaces the one under way.
  StopAllRoutines();
  download_.reset();
  LoginScreenHooks& hook = hooks();
  if (!hook.makeDownload) {
    plat::log::warning("LoginScreen: no package download is set up; the update is not downloaded");
    return;
  }
  plat::Ref<LoginScreen_View> view(this);
  PackageDownloadHooks steps;
  steps.hideEmailLogin = [] {
    if (auto& hide = hooks().hideEmailLogin) hide();
  };
  steps.showInfo = [view](const std::string& key) {
    if (LoginScreen_View* owner = view.get()) owner->m_model->Info(plat::ui::Localization::Get(key));
  };
  steps.showProgress = [view](double fraction) {
    // Writes the fraction straight to the bar, without the step limit refreshProgress applies to
    // loading steps.
    if (LoginScreen_View* owner = view.get()) owner->m_model->Progress(static_cast<float>(fraction));
  };
  steps.warn = [](const std::string& key) { loginscreen::popWarning(key); };
  steps.installApp = [view](const std::string& path) {
    if (LoginScreen_View* owner = view.get()) owner->installApp(path);
  };
  download_ = hook.makeDownload(url, mandatory, std::move(steps));
  // The hook may return no task, and then no routine is started.
  if (download_) StartRoutine("DownloadPkg", DownloadPkg());
}

// Advances the task once a frame until step answers false. download_ is tested on every turn, so
// resetting it also ends the loop.
plat::Routine LoginScreen_View::DownloadPkg() {
  while (download_ && download_->step()) co_await plat::NextFrame{};
}

void LoginScreen_View::installApp(const std::string& packagePath) {
  // The updating flag is cleared before the host is given the package.
  if (auto& clear = hooks().clearUpdating) clear();
  loginscreen::host().call("installApp", packagePath);
}

void LoginScreen_View::SetPlatform(const std::string& text) {
  if (text.empty()) return;
  std::optional<PlatformReport> report = ParsePlatformReport(text);
  if (!report) {
    plat::log::warning("LoginScreen: SetPlatform needs the platform and the channel as two numbers joined by a comma");
    return;
  }
  if (auto& record = hooks().setPlatForm) {
    // The hook gets the text as it came, already checked by the parser. Without a hook the parsed
    // platform and channel go straight into GameComponent; "1,13", for instance, means platform 1
    // and channel 13.
    record(text);
  } else {
    GameComponent::PLATFORM_TYPE = report->platform;
    GameComponent::AccountPLATFORM_TYPE = report->channel;
  }
  // For the Qlm channel the tips wait until QlmLogin has called the host.
  if (report->channel != AccountPlatform::Qlm) m_model->ShowTips(true);
  m_model->Channel(AccountPlatformName(report->channel));
  InitSelectLanguage();
}

void LoginScreen_View::SetQuick(const std::string& text) {
  if (std::optional<bool> flag = ParseHostBool(text)) {
    GameComponent::isQuick = *flag;
  } else {
    plat::log::warning("LoginScreen: SetQuick needs \"True\" or \"False\"; the quick-login flag stays as it was");
  }
}

namespace {

// Two identifiers joined by a comma; the second stays when the text has none.
// They go into text fields of the login request, which the server cannot read
// unless they are UTF-8, so other bytes are refused.
void storeIdentifiers(std::string_view report, const std::string& text, std::string& first, std::string& second) {
  // Checked before either identifier is written, so a refused text changes neither.
  if (!plat::text::IsValidUtf8(text)) {
    plat::log::warning(fmt::format("LoginScreen: {} is not UTF-8; the identifiers stay as they were", report));
    return;
  }
  auto [head, tail] = SplitPair(text);
  first = std::string(head);
  if (tail) second = std::string(*tail);
}

}  // namespace

void LoginScreen_View::SetIDFA(const std::string& text) {
  storeIdentifiers("SetIDFA", text, GameComponent::IOS_IDFA, GameComponent::IOS_IDFV);
}

void LoginScreen_View::SetSerialNumber(const std::string& text) {
  storeIdentifiers("SetSerialNumber", text, GameComponent::ANDROID_SERIAL, GameComponent::ANDROID_ID);
}

// MuMuLoginSuc comes through here too, so both messages pass the same check. The text goes on
// whole, and a relogin hook that is unset drops it silently.
void LoginScreen_View::QuickLoginSuc(const std::string& text) {
  // The text holds the channel's token: it is checked for its shape only, never logged.
  if (CommaParts(text) < kChannelLoginParts) {
    plat::log::warning("LoginScreen: a channel login text without its three comma-separated parts was ignored");
    return;
  }
  if (auto& login = hooks().quickLoginSuc) login(text);
}

void LoginScreen_View::MuMuLoginSuc(const std::string& text) { QuickLoginSuc(text); }

void LoginScreen_View::GooglePlayLoginFailedCallBack(const std::string&) {
  loginscreen::popWarning("Google Center Login Failed");
}

void LoginScreen_View::WeChatLoginSuccessCallBack(const std::string& text) {
  // Asks for at least two parts, so a name that itself contains a comma, as in "7,Ann,B", still
  // passes.
  if (CommaParts(text) < 2) {
    plat::log::warning("LoginScreen: a sign-in result without its user id and name joined by a comma was ignored");
    return;
  }
  if (auto& login = hooks().loginSuccessCallBack) login(text);
}

void LoginScreen_View::WeChatLoginFailedCallBack(const std::string&) { loginscreen::popWarning("WeChat Login Failed"); }

// Brings back the login button that checkLogin hid for a saved user, and clears the message, so
// that the player can log in by hand.
void LoginScreen_View::ExpireFailed(const std::string&) {
  m_model->Info(std::string());
  m_model->ShowLoginButton(true);
}

// Names the members of LoginScreenHooks in the order they are declared. A hook added to the struct
// has to be added here as well to appear in the table.
CORVANE_HOOK_TABLE(LoginScreenHooks, "LoginScreenHooks", LoginScreen_View::hooks(), init, setVersion, version, isReload, reloginInit, getFastServer, setPlatForm, quickLoginSuc, loginSuccessCallBack, region, hasChannelLoginInfo, pressEnterGame, touristLogin, tempUserLogin, loadNext, currentStep, showIosProgress, takeXiaomiLoadOver, isLoadOver, confirmPolicy, setConfirmPolicy, checkQuickLogin, versionFile, host, prefs, randomBelow, popWarning, popPolicy, policyOpen, sendServerLanguage, fadeIn, makeDownload, hideEmailLogin, clearUpdating);
