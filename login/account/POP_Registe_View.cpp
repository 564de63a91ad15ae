/*
 * Serves two jobs with one form: registering a new account and binding a guest's. The first
 * argument of show picks the job through setMode, and Registe later picks the matching service
 * from isTourist. The region picks the inputs in Awake and must stay the same afterwards, since
 * OnFinish, Registe and RegisteredAccount ask for it again. Answers come back as Messenger events:
 * a registration is followed by a login and a broadcast, a binding only by saving the account.
 */
#include "login/account/POP_Registe_View.h"

#include <utility>

#include "login/account/AccountForm.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "platform/text/Parse.h"
#include "platform/ui/UrlOpener.h"
#include "player/host/HostFields.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UITopManager;

POP_Registe_Model::POP_Registe_Model(plat::Ref<POP_Registe_View> view)
    : AccountFormModelOf(std::move(view), false, true) {
  registerProperty("IsRegister", IsRegister);
  registerProperty("TitleLable", TitleLable);
  registerProperty("EggCount", EggCount);
  registerProperty("Account", Account);
  registerProperty("Egg", Egg);
  registerProperty("AccountTrue", AccountTrue);
  registerProperty("Agree", Agree);
  registerBlocks(blocks);
  registerCommand("Registe", [this] { Registe(); });
  registerCommand("AgreeClick", [this] { AgreeClick(); });
  registerCommand("Hyperlinks", [this] { Hyperlinks(); });
  registerCommand("Eggs", [] {});
}

// Returns a reference into the property, so a caller that needs the name across other calls should
// copy it.
const std::string& POP_Registe_Model::RegisteredAccount() const {
  return account_services::overseas() ? Account.get() : Email.get();
}

// The checks run in a fixed order and stop at the first failure: form marks, then the code at
// home, then the consent to the rules. Nothing is sent until they have passed.
void POP_Registe_Model::Registe() {
  const bool overseas = account_services::overseas();
  if (!FormCorrect(overseas, AccountTrue.get())) {
    UITopManager::popWarning("Enter_Registe_Info");
    return;
  }
  if (!overseas) {
    if (VerificationNum.get().empty()) {
      UITopManager::popWarning("CheckNumNotNULL");
      return;
    }
    // Only records the kind of account with the login manager.
    CheckAccountOfRegion(Email.get());
  }
  if (!Agree.get()) {
    UITopManager::popWarning("AgreeWithRules");
    return;
  }
  // Abroad there is no text-message code, so this and the dialling code go out empty; the last
  // argument of the call tells the service which region it is.
  const std::string code = overseas ? std::string() : VerificationNum.get();
  const std::string shortCode = overseas ? std::string() : ShortCode.get();
  // Both services take the same six arguments, so only the target differs between guest and new
  // player.
  const auto& send = isTourist ? accountPopupServices().bindAccount : accountPopupServices().registe;
  if (send) send(RegisteredAccount(), Password.get(), code, Egg.get(), shortCode, overseas);
}

// The address is fetched on demand. The first click asks the service, URL_RSP stores and opens the
// answer, and later clicks open the stored one without asking. After a failed request URL is still
// empty, so the next click asks again.
void POP_Registe_Model::Hyperlinks() {
  if (URL) {
    plat::ui::OpenUrl(*URL);
  } else if (accountPopupServices().getUrl) {
    accountPopupServices().getUrl();
  }
}

void POP_Registe_Model::Player_Registe_RSP(bool success, const std::string& text) {
  if (!success) {
    if (account_services::devicePlatform() == DevicePlatform::Android) {
      account_services::hostCall("SetRegister", std::string("Phone,0"));
    }
    UITopManager::popWarning(text);
    return;
  }
  // Taken as copies because the login call and the broadcast below run other code before the
  // values are last used.
  const std::string registered = RegisteredAccount();
  const std::string password = Password.get();
  // If the fields cannot be joined, only this host call is left out; the login, the broadcast and
  // the closing still follow.
  if (auto text = joinHostFields({hostExact(registered), hostExact(std::to_string(account_services::registerType()))},
                                 "registe")) {
    account_services::hostCall("registe", *text);
  }
  account_services::hostCall("SetRegister", std::string("Phone,1"));
  if (accountPopupServices().login) accountPopupServices().login(registered, password);
  // An EmailLogin_Model that is listening puts these two values into its own Email and Password.
  Messenger::Broadcast(EGameEvent::E_Player_Rigste_RSP, registered, password);
  close();
}

void POP_Registe_Model::URL_RSP(bool success, const std::string& text) {
  if (!success) {
    UITopManager::popWarning(text);
    return;
  }
  URL = text;
  plat::ui::OpenUrl(text);
}

void POP_Registe_Model::PLAYER_BIND_ACCOUNT_RSP() {
  account_services::saveAccount(RegisteredAccount(), Password.get());
  close();
}

void POP_Registe_View::Awake() {
  // The next line uses m_model without a test, so the model has to be made first.
  makeModel(this);
  m_model->EggCount.set(account_services::isShowEgg());
  if (account_services::overseas()) {
    account = FindInput(gameObject(), "Overseas/Account/UIInput");
    password = FindInput(gameObject(), "Overseas/Password/UIInput");
    pwdConfirm = FindInput(gameObject(), "Overseas/Confirm/UIInput");
    egg = FindInput(gameObject(), "Overseas/Egg/GameObject/UIInput");
    watch({&account, &password, &pwdConfirm});
  } else {
    email = FindInput(gameObject(), "Domestic/Email/UIInput");
    verification = FindInput(gameObject(), "Domestic/Verification/UIInput");
    password = FindInput(gameObject(), "Domestic/Password/UIInput");
    pwdConfirm = FindInput(gameObject(), "Domestic/Confirm/UIInput");
    findSelector("Domestic/CountrySelect/Country");
    egg = FindInput(gameObject(), "Domestic/Egg/GameObject/UIInput");
    watch({&email, &verification, &egg, &password, &pwdConfirm});
  }
  login = FindEmailLoginView();
}

// Without arguments the present mode stays. An argument that is no number, or an unknown number,
// matches neither branch and changes nothing either.
void POP_Registe_View::setMode(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return;
  const std::optional<std::string> text = Corvane::UI::ArgText(args.front());
  const std::optional<std::int32_t> mode = text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
  if (mode == POP_Registe_Model::Type_BindCount) {
    m_model->isTourist = true;
    m_model->TitleLable.set(Corvane::UI::Localize("BIND"));
    m_model->IsRegister.set(false);
  } else if (mode == POP_Registe_Model::Type_Register) {
    m_model->isTourist = false;
    m_model->TitleLable.set(Corvane::UI::Localize("Registe"));
    m_model->IsRegister.set(true);
  }
}

void POP_Registe_View::show(const Corvane::UI::UIArgs& args) {
  if (!m_model) return;
  listenForCodes();
  // The three listeners below share this bare pointer, so they must be gone before m_model is.
  POP_Registe_Model* model = m_model.get();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Player_Registe_RSP,
      Listener<bool, std::string>(this, "E_Player_Registe_RSP", [model](const bool& ok, const std::string& text) {
        model->Player_Registe_RSP(ok, text);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_URL_RSP, Listener<bool, std::string>(this, "E_URL_RSP", [model](const bool& ok, const std::string& text) {
        model->URL_RSP(ok, text);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::PLAYER_BIND_ACCOUNT_RSP,
      Listener<>(this, "PLAYER_BIND_ACCOUNT_RSP", [model] { model->PLAYER_BIND_ACCOUNT_RSP(); })));
  // Runs before the pop-up is shown, so the title and IsRegister already fit the job by then.
  setMode(args);
  if (!account_services::overseas()) fillSelector();
  UIInterface::show(args);
  m_model->blocks.Choose(account_services::overseas());
}

void POP_Registe_View::OnFinish() {
  if (!m_model) return;
  if (account_services::overseas()) {
    m_model->Account.set(InputText(account));
    // Judges the value just stored, so the order of these two lines matters; the domestic branch
    // does the same with Email.
    m_model->AccountTrue.set(MarkValue(MarkAccountName(m_model->Account.get())));
  } else {
    m_model->Email.set(InputText(email));
    m_model->VerificationNum.set(InputText(verification));
    m_model->EmailTrue.set(MarkValue(MarkEmailOrMobile(m_model->Email.get())));
  }
  // The egg text is optional: it is copied in both regions without a mark, and Registe sends it
  // unchecked.
  m_model->Egg.set(InputText(egg));
  m_model->TakePasswords(InputText(password), InputText(pwdConfirm));
}
