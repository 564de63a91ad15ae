/*
 * Runs the e-mail login pop-up as a view and a model. The view copies the text of its two inputs
 * into the model's properties when either loses focus, and the model's commands read those
 * properties, never the inputs. A login passes the local checks and then goes to the login
 * service; the answer comes back later as a Messenger event, and the model listens for it only
 * between show and hide. The view keeps its region listener from Awake to OnDestroy instead, so a
 * region change can also reach a hidden pop-up. Outside callers reach the pop-up through a handle
 * of closures that do nothing once the view is gone.
 */
#include "login/account/EmailLogin_View.h"

#include <utility>

#include "core/boot/Platform.h"
#include "login/LoginManager.h"
#include "login/account/AccountChecks.h"
#include "login/account/AccountForm.h"
#include "login/account/AccountPopupServices.h"
#include "platform/core/GameObject.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UITopManager;

namespace {

constexpr const char* kModifyPwdTemplate = "POP_ModifyPwd_View";
constexpr const char* kRegisteTemplate = "POP_Registe";
// Handed to the registration pop-up as its first argument, where POP_Registe_View::setMode reads
// the mode.
constexpr std::int32_t kRegisterMode = 1;
// Values of ShowByRegion. The property starts at 0, which is neither of them, until a region has
// been set.
constexpr std::int32_t kByRegionDomestic = 1, kByRegionOverseas = 2;
// Values of ShowByPlatform, again with 0 for not set yet; refreshBlocks compares against them.
constexpr std::int32_t kByPlatformIOS = 1, kByPlatformAndroid = 2;
constexpr std::int32_t kAndroidOwnChannel = 1, kAndroidOverseasChannel = 2;

}  // namespace

EmailLogin_Model::EmailLogin_Model(plat::Ref<EmailLogin_View> view) : m_view(std::move(view)) {
  registerProperty("Email", Email);
  registerProperty("Password", Password);
  registerProperty("CurRegion", CurRegion);
  registerProperty("RegionNotChange", RegionNotChange);
  registerProperty("ShowByRegion", ShowByRegion);
  registerProperty("ShowByPlatform", ShowByPlatform);
  registerProperty("ShowAndroidPlatform", ShowAndroidPlatform);
  registerProperty("ShowGameCenter", ShowGameCenter);
  registerProperty("ShowGoogle", ShowGoogle);
  registerCommand("Login", [this] { Login(); });
  registerCommand("ModifyPwd", [this] { ModifyPwd(); });
  registerCommand("Registe", [this] { Registe(); });
  registerCommand("TouristLogin", [this] { TouristLogin(); });
  registerCommand("NoticeView", [this] { NoticeView(); });
  registerCommand("LoginByGameCenter", [this] { LoginByGameCenter(); });
  registerCommand("LoginByGoogle", [this] { LoginByGoogle(); });
}

void EmailLogin_Model::show(const Corvane::UI::UIArgs& args) {
  // hide returns at once while this state is off, so it is switched on before the first listener
  // is added; otherwise a hide could leave listeners subscribed.
  UIState(true);
  passwordRetrieve_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Password_Retrieve,
      Listener<bool, std::string>(this, "E_Password_Retrieve", [](const bool& ok, const std::string& text) {
        if (ok) {
          UITopManager::PopSucess(text);
        } else {
          UITopManager::popWarning(text);
        }
      })));
  // The account is saved only after a successful answer, so a refused login leaves the stored one
  // as it was.
  loginReply_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_PLAYER_LOGIN_RSP,
      Listener<bool, std::int32_t>(this, "E_PLAYER_LOGIN_RSP", [this](const bool& ok, const std::int32_t&) {
        if (ok) account_services::saveAccount(Email.get(), Password.get());
      })));
  // POP_Registe_Model broadcasts this after a successful registration; the new account then
  // replaces the texts held here.
  registered_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Player_Rigste_RSP,
      Listener<std::string, std::string>(this, "E_Player_Rigste_RSP",
                                         [this](const std::string& account, const std::string& password) {
                                           Email.set(account);
                                           Password.set(password);
                                         })));
  RefreshRegion();
  // Pre-filling also overwrites Email and Password with what the inputs hold, so the model starts
  // in step with the view.
  if (EmailLogin_View* view = m_view.get()) view->InitPrefsValue();
  UIModel::show(args);
}

void EmailLogin_Model::hide() {
  // Makes a second call harmless: OnDestroy calls hide again even if the pop-up was hidden before.
  if (!UIState()) return;
  passwordRetrieve_.reset();
  loginReply_.reset();
  registered_.reset();
  UIModel::hide();
}

// Checks the password length first, then the account by the rules of the region, and stops at the
// first failure, so one click shows at most one warning. Without a login service the click ends
// silently.
void EmailLogin_Model::Login() {
  if (!PasswordLengthOk(Password.get())) {
    UITopManager::popWarning("PwdLenthMistake");
    return;
  }
  if (!checkRegionAccount()) return;
  if (accountPopupServices().login) accountPopupServices().login(Email.get(), Password.get());
}

bool EmailLogin_Model::checkRegionAccount() { return account_services::overseas() ? CheckAccount() : CheckEmail(); }

namespace {

// The login manager's check with the warnings of one region.
bool checkWithWarnings(const std::string* account, const char* missing, const char* refused) {
  if (!account) {
    UITopManager::popWarning(missing);
    return false;
  }
  if (!CheckAccountOfRegion(*account)) {
    UITopManager::popWarning(refused);
    return false;
  }
  return true;
}

}  // namespace

bool EmailLogin_Model::CheckEmail() {
  return checkWithWarnings(&Email.get(), "InputEmailFirst", "EmailNotTrue");
}

bool EmailLogin_Model::CheckAccount() {
  return checkWithWarnings(&Email.get(), "InputAccountFirst", "AccountNotTrue");
}

// The new pop-up gets this one's parent, which makes the two siblings. The parent is read and the
// panel loaded before the view hides.
void EmailLogin_Model::openInstead(const std::string& templateName, const Corvane::UI::UIArgs& args) {
  EmailLogin_View* view = m_view.get();
  if (!view) return;
  account_services::loadPopPanel(templateName, view->gameObject().parent(), args);
  view->hide();
}

void EmailLogin_Model::ModifyPwd() {
  // The account typed here must pass the region's check before the password pop-up opens; Registe
  // has no such condition.
  if (!checkRegionAccount()) return;
  openInstead(kModifyPwdTemplate, {});
}

void EmailLogin_Model::Registe() { openInstead(kRegisteTemplate, {kRegisterMode}); }

void EmailLogin_Model::TouristLogin() {
  EmailLogin_View* view = m_view.get();
  if (!view) return;
  if (accountPopupServices().touristLogin) accountPopupServices().touristLogin(view->gameObject().parent());
  view->hide();
}

void EmailLogin_Model::NoticeView() {
  if (accountPopupServices().getNotice) accountPopupServices().getNotice(false);
}

void EmailLogin_Model::LoginByGameCenter() {
  if (accountPopupServices().gameCenterVerify) accountPopupServices().gameCenterVerify(false);
}

void EmailLogin_Model::LoginByGoogle() { account_services::hostCall("OnClickLoginByGoogle"); }

// Sets the blocks from the device alone, at each show. Android also tells the overseas channel
// from the others, and the editor is shown as iOS at home. On iOS nothing is set here: the values
// stay as Refresh_Region last left them, or 0 before its first call, which shows neither sign-in
// button.
void EmailLogin_Model::RefreshRegion() {
  switch (account_services::devicePlatform()) {
    case DevicePlatform::Android:
      ShowByPlatform.set(kByPlatformAndroid);
      ShowAndroidPlatform.set(account_services::accountChannel() == static_cast<std::int32_t>(AccountPlatform::haiwai)
                                  ? kAndroidOverseasChannel
                                  : kAndroidOwnChannel);
      break;
    case DevicePlatform::Editor:
      ShowByPlatform.set(kByPlatformIOS);
      ShowByRegion.set(kByRegionDomestic);
      break;
    case DevicePlatform::IOS:
      break;
  }
  refreshBlocks();
}

// Answers the region event, on iOS only; elsewhere RefreshRegion has the say. Any value other than
// kRegionOverseas counts as domestic.
void EmailLogin_Model::Refresh_Region(std::int32_t region) {
  if (account_services::devicePlatform() != DevicePlatform::IOS) return;
  ShowByPlatform.set(kByPlatformIOS);
  if (region == kRegionOverseas) {
    CurRegion.set(account_services::outChinaText());
    ShowByRegion.set(kByRegionOverseas);
  } else {
    ShowByRegion.set(kByRegionDomestic);
    CurRegion.set(account_services::inChinaText());
  }
  refreshBlocks();
}

// Derives the two button flags from the platform properties, so it must run after they are set. On
// Android in the overseas channel ShowByPlatform is 2 and ShowAndroidPlatform is 2, which gives
// Google true and Game Center false; in the editor ShowByPlatform is 1 and the two are reversed.
void EmailLogin_Model::refreshBlocks() {
  ShowGameCenter.set(ShowByPlatform.get() == kByPlatformIOS);
  ShowGoogle.set(ShowByPlatform.get() == kByPlatformAndroid && ShowAndroidPlatform.get() == kAndroidOverseasChannel);
}

void EmailLogin_View::Awake() {
  Email = FindInput(gameObject(), "Email/UIInput");
  Password = FindInput(gameObject(), "Password/UIInput");
  WatchInput(Email, [this](bool focused) { OnFinish(focused); });
  WatchInput(Password, [this](bool focused) { OnFinish(focused); });
  m_model = std::make_shared<EmailLogin_Model>(plat::Ref<EmailLogin_View>(this));
  initContext(m_model);
  // The closures of the handle may be called after the pop-up is destroyed, so they capture this
  // reference and test it on each call, rather than capturing the bare pointer.
  plat::Ref<EmailLogin_View> self(this);
  handle_ = std::make_shared<EmailLoginHandle>();
  handle_->isShown = [self] {
    const EmailLogin_View* view = self.get();
    return view && view->m_model && view->m_model->UIState();
  };
  handle_->show = [self] {
    if (EmailLogin_View* view = self.get()) view->show({});
  };
  handle_->hide = [self] {
    if (EmailLogin_View* view = self.get()) view->hide();
  };
  handle_->runLogin = [self] {
    if (EmailLogin_View* view = self.get(); view && view->m_model) view->m_model->Login();
  };
  region_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Refresh_Region, Listener<std::int32_t>(this, "E_Refresh_Region", [this](const std::int32_t& region) {
        if (m_model) m_model->Refresh_Region(region);
      })));
}

void EmailLogin_View::OnDestroy() {
  // The region listener uses this object directly, so it is dropped first. Hiding the model then
  // releases the listeners it added in show.
  region_.reset();
  handle_.reset();
  if (m_model) m_model->hide();
}

void EmailLogin_View::InitPrefsValue() {
  if (plat::ui::TextInput* input = Email.get()) {
    // An input without a saved value keeps its present text.
    if (const auto account = account_services::savedAccount()) input->setValue(*account);
  }
  if (plat::ui::TextInput* input = Password.get()) {
    if (const auto password = account_services::savedPassword()) input->setValue(*password);
  }
  if (!m_model) return;
  // Login reads the model, and OnFinish runs only on a focus change, so without this copy a
  // pre-filled form that nobody touched would not send the text it shows.
  m_model->Email.set(InputText(Email));
  m_model->Password.set(InputText(Password));
}

void EmailLogin_View::OnFinish(bool focused) {
  if (focused || !m_model) return;
  m_model->Email.set(InputText(Email));
  m_model->Password.set(InputText(Password));
}
