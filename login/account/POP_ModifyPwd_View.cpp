/*
 * Runs one password form in two variants, chosen by account_services::overseas(). Abroad it takes
 * an account name and the old password, at home an e-mail or phone number and a text-message code.
 * Awake looks up the inputs of one variant only, and OnFinish and Modify ask for the region again,
 * so the answer must not change while the pop-up exists. Both variants end in the same service
 * call.
 */
#include "login/account/POP_ModifyPwd_View.h"

#include <utility>

#include "login/account/AccountForm.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UITopManager;

POP_ModifyPwd_Model::POP_ModifyPwd_Model(plat::Ref<POP_ModifyPwd_View> view)
    : AccountFormModelOf(std::move(view), true, true) {
  registerProperty("Account", Account);
  registerProperty("OriginPwd", OriginPwd);
  registerProperty("AccountTrue", AccountTrue);
  registerProperty("OriginPwdTrue", OriginPwdTrue);
  registerBlocks(blocks);
  registerCommand("Modify", [this] { Modify(); });
}

void POP_ModifyPwd_Model::Modify() {
  const bool overseas = account_services::overseas();
  if (!FormCorrect(overseas, AccountTrue.get())) {
    UITopManager::popWarning("Enter_Registe_Info");
    return;
  }
  // One call serves both regions. Its third argument is the old password abroad and the code at
  // home; its fourth is the dialling code, left empty abroad.
  const auto& send = accountPopupServices().modifyPwd;
  if (overseas) {
    // The old password travels in the place of the code; it is not required.
    if (send) send(Account.get(), Password.get(), OriginPwd.get(), std::string());
    return;
  }
  if (VerificationNum.get().empty()) {
    UITopManager::popWarning("CheckNumNotNULL");
    return;
  }
  CheckAccountOfRegion(Email.get());
  if (send) send(Email.get(), Password.get(), VerificationNum.get(), ShortCode.get());
}

// The inputs of the other region stay unset, so code that reads them has to branch on the region
// as OnFinish does.
void POP_ModifyPwd_View::Awake() {
  makeModel(this);
  if (account_services::overseas()) {
    account = FindInput(gameObject(), "Overseas/Account/UIInput");
    originPwd = FindInput(gameObject(), "Overseas/OriginPassword/UIInput");
    password = FindInput(gameObject(), "Overseas/Password/UIInput");
    pwdConfirm = FindInput(gameObject(), "Overseas/Confirm/UIInput");
    watch({&account, &originPwd, &password, &pwdConfirm});
  } else {
    email = FindInput(gameObject(), "Domestic/Email/UIInput");
    password = FindInput(gameObject(), "Domestic/Password/UIInput");
    pwdConfirm = FindInput(gameObject(), "Domestic/Confirm/UIInput");
    verification = FindInput(gameObject(), "Domestic/Verification/UIInput");
    findSelector("Domestic/CountrySelect/Country");
    watch({&email, &password, &pwdConfirm, &verification});
  }
  login = FindEmailLoginView();
}

void POP_ModifyPwd_View::show(const Corvane::UI::UIArgs& args) {
  if (!m_model) return;
  listenForCodes();
  // Awake finds a country selector only in the domestic block, so there is no list to fill abroad.
  if (!account_services::overseas()) fillSelector();
  m_model->blocks.Choose(account_services::overseas());
  UIInterface::show(args);
}

void POP_ModifyPwd_View::OnFinish() {
  if (!m_model) return;
  if (account_services::overseas()) {
    m_model->Account.set(InputText(account));
    m_model->OriginPwd.set(InputText(originPwd));
    // Only a mark for display: Modify passes AccountTrue to the form check, not this one.
    m_model->OriginPwdTrue.set(MarkValue(MarkPassword(m_model->OriginPwd.get())));
    m_model->AccountTrue.set(MarkValue(MarkAccountName(m_model->Account.get())));
  } else {
    m_model->Email.set(InputText(email));
    m_model->VerificationNum.set(InputText(verification));
    m_model->EmailTrue.set(MarkValue(MarkEmailOrMobile(m_model->Email.get())));
  }
  m_model->TakePasswords(InputText(password), InputText(pwdConfirm));
}
