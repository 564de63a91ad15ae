/*
 * Runs the behaviour that the account form pop-ups share: it binds the fields and markers, gates
 * the text-message code request and keeps the region codes current. Filling the selector records
 * the region names, a later choice is looked up in them, and the resulting codes reach the model
 * through SetCountryCodes. GetVerification then sends what the model holds, not what the labels
 * show. The methods that need the model fetch it through form() and do nothing while it is null.
 */
#include "login/account/AccountForm_View.h"

#include <utility>

#include "login/account/AccountForm.h"
#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/shell/UITopManager.h"

AccountForm_Model::AccountForm_Model() {
  registerProperty("ShortCode", ShortCode);
  registerProperty("TempCode", TempCode);
  registerProperty("Time", countdown.Time);
  registerProperty("ReGet", countdown.ReGet);
  registerProperty("Email", Email);
  registerProperty("Password", Password);
  registerProperty("Pwd_Confirm", Pwd_Confirm);
  registerProperty("VerificationNum", VerificationNum);
  registerProperty("EmailTrue", EmailTrue);
  registerProperty("PwdTrue", PwdTrue);
  registerProperty("PwdConfirmTrue", PwdConfirmTrue);
  registerProperty("VerificationTrue", VerificationTrue);
}

void AccountForm_Model::registerBlocks(RegionBlocks& blocks) {
  registerProperty("ChooseRegion", blocks.ChooseRegion);
  registerProperty("IsDomestic", blocks.IsDomestic);
  registerProperty("IsOverseas", blocks.IsOverseas);
}

bool AccountForm_Model::FormCorrect() const {
  const std::int32_t correct = MarkValue(FieldMark::Correct);
  return EmailTrue.get() == correct && PwdTrue.get() == correct && PwdConfirmTrue.get() == correct;
}

// Abroad the caller's marker replaces EmailTrue, which is then not read: with accountNameMark 1
// and both password markers 1 the form passes even if EmailTrue is 2.
bool AccountForm_Model::FormCorrect(bool overseas, std::int32_t accountNameMark) const {
  if (!overseas) return FormCorrect();
  return accountNameMark == Correct && PwdTrue.get() == Correct && PwdConfirmTrue.get() == Correct;
}

// The confirmation is marked against the password given here, so a changed password also re-marks
// an unchanged confirmation.
void AccountForm_Model::TakePasswords(const std::string& password, const std::string& confirmation) {
  Password.set(password);
  Pwd_Confirm.set(confirmation);
  PwdTrue.set(MarkValue(MarkPassword(password)));
  PwdConfirmTrue.set(MarkValue(MarkConfirmation(confirmation, password)));
}

// Sets all three together so that they agree: true gives 2, false, true and false gives 1, true,
// false. Before the first call the number is 0 and neither block shows.
void RegionBlocks::Choose(bool overseas) {
  ChooseRegion.set(overseas ? kRegionOverseas : 1);
  IsDomestic.set(!overseas);
  IsOverseas.set(overseas);
}

void AccountForm_View::hide() {
  listeners_.clear();
  // The map belongs to the pop-up class, not to this instance; fillSelector builds it again.
  names().clear();
  UIInterface::hide();
}

void AccountForm_View::OnDestroy() {
  listeners_.clear();
  names().clear();
}

void AccountForm_View::Exit(bool showLogin) { CloseAccountForm(*this, login, showLogin); }

void AccountForm_View::GetVerification(bool modifyPwd) {
  AccountForm_Model* model = form();
  if (!model) return;
  // An incomplete form and a running countdown give the same warning, and nothing is sent.
  if (!model->FormCorrect() || model->ReGet()) {
    Corvane::UI::UITopManager::popWarning("Enter_Registe_Info");
    return;
  }
  if (accountPopupServices().getVerification) {
    accountPopupServices().getVerification(model->TempCode.get(), model->ShortCode.get(), model->Email.get(),
                                           modifyPwd);
  }
}

void AccountForm_View::Verification_RSP(bool success, const std::string& text) {
  // The countdown is a member of the model, so the shared handle goes with it to let the receiver
  // keep the model alive.
  if (AccountForm_Model* model = form()) AnswerVerification(success, text, *this, formHandle(), model->countdown);
}

void AccountForm_View::SetCountryCodes(const CountryCodes& codes) {
  if (AccountForm_Model* model = form()) {
    model->TempCode.set(codes.tempCode);
    model->ShortCode.set(codes.shortCode);
  }
}

void AccountForm_View::findSelector(std::string_view path) {
  plat::GameObject* object = gameObject().FindChild(path);
  auto* found = object ? object->GetComponent<CountryPopupList>() : nullptr;
  // A missing object and a missing component end alike: both references stay as they were, and
  // with an empty list fillSelector does nothing.
  if (!found) {
    plat::log::warning(gameObject().name() + ": no country list at " + std::string(path));
    return;
  }
  popuplist = plat::Ref<plat::GameObject>(object);
  list = plat::Ref<CountryPopupList>(found);
}

void AccountForm_View::fillSelector() {
  CountryPopupList* selector = list.get();
  if (!selector) return;
  // Taking the codes from the result means the first region counts even if no OnSelectionChange is
  // listening yet.
  if (const std::optional<CountryCodes> codes = FillCountrySelector(*selector, names())) SetCountryCodes(*codes);
}

void AccountForm_View::listenForCodes() {
  // The callback captures this, so the subscription must stay in listeners_, where hide and
  // OnDestroy end it.
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Verification_RSP,
      Listener<bool, std::string>(this, "E_Verification_RSP",
                                  [this](const bool& ok, const std::string& text) { Verification_RSP(ok, text); })));
}

void AccountForm_View::watch(std::initializer_list<plat::Ref<plat::ui::TextInput>*> inputs) {
  for (plat::Ref<plat::ui::TextInput>* input : inputs) {
    WatchInput(*input, [this](bool focused) {
      if (!focused) OnFinish();
    });
  }
}
