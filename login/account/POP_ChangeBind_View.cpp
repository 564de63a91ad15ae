/*
 * Collects a new number or address, a password and a text-message code, and sends them to change
 * the account's binding. OnFinish carries the input texts and their check marks into the model,
 * and SureBind judges the form by those marks. The answer arrives as a Messenger event that show
 * subscribes to; it stores the new account and closes the pop-up.
 */
#include "login/account/POP_ChangeBind_View.h"

#include <string>
#include <utility>

#include "login/account/AccountForm.h"
#include "login/account/AccountPopupServices.h"
#include "platform/ui/UrlOpener.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UITopManager;

POP_ChangeBind_Model::POP_ChangeBind_Model(plat::Ref<POP_ChangeBind_View> view)
    : AccountFormModelOf(std::move(view), false, false) {
  registerCommand("SureBind", [this] { SureBind(); });
  registerCommand("DownloadGame", [this] { DownloadGame(); });
}

void POP_ChangeBind_Model::SureBind() {
  if (!FormCorrect()) {
    UITopManager::popWarning("Enter_Registe_Info");
    return;
  }
  if (VerificationNum.get().empty()) {
    UITopManager::popWarning("CheckNumNotNULL");
    return;
  }
  // The result is not used: the marks have already decided whether the form may be sent.
  CheckAccountOfRegion(Email.get());
  if (accountPopupServices().changeBindNum) {
    accountPopupServices().changeBindNum(Email.get(), Password.get(), VerificationNum.get(), ShortCode.get());
  }
}

void POP_ChangeBind_Model::DownloadGame() {
  const std::string url = accountPopupServices().downloadGameUrl ? accountPopupServices().downloadGameUrl() : "";
  plat::ui::OpenUrl(url);
}

// The event carries no result, so its arrival alone counts as success.
void POP_ChangeBind_Model::PLAYER_BIND_ACCOUNT_RSP() {
  account_services::saveAccount(Email.get(), Password.get());
  close();
}

void POP_ChangeBind_View::Awake() {
  makeModel(this);
  email = FindInput(gameObject(), "Email/UIInput");
  password = FindInput(gameObject(), "Password/UIInput");
  pwdConfirm = FindInput(gameObject(), "Confirm/UIInput");
  verification = FindInput(gameObject(), "Verification/UIInput");
  findSelector("CountrySelect/Country");
  watch({&email, &password, &pwdConfirm, &verification});
}

void POP_ChangeBind_View::show(const Corvane::UI::UIArgs& args) {
  if (!m_model) return;
  listenForCodes();
  // The listener keeps this bare pointer, so it must not outlive m_model.
  POP_ChangeBind_Model* model = m_model.get();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::PLAYER_BIND_ACCOUNT_RSP,
      Listener<>(this, "PLAYER_BIND_ACCOUNT_RSP", [model] { model->PLAYER_BIND_ACCOUNT_RSP(); })));
  fillSelector();
  UIInterface::show(args);
}

void POP_ChangeBind_View::OnFinish() {
  if (!m_model) return;
  m_model->Email.set(InputText(email));
  m_model->VerificationNum.set(InputText(verification));
  // The mark is computed from the property, so Email has to be set before it.
  m_model->EmailTrue.set(MarkValue(MarkEmailOrMobile(m_model->Email.get())));
  m_model->TakePasswords(InputText(password), InputText(pwdConfirm));
}
