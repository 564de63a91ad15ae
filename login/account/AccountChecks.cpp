/*
 * Judges what is typed into the account forms. The checks of names, e-mail addresses and mobile
 * numbers go through recordKind, which also stores the accepted kind with the login manager, so
 * calling them changes state. The password and confirmation checks only measure and compare.
 */
#include "login/account/AccountChecks.h"

#include "login/account/AccountPopupServices.h"
#include "platform/text/Utf.h"
#include "player/CommonChecks.h"

namespace {

// Runs one of the common checks and hands an accepted kind to the login manager.
bool recordKind(bool (*check)(const std::string*, std::int32_t&), const std::string* text) {
  // The check works on a local copy, so a refused text leaves the stored kind as it was.
  std::int32_t kind = account_services::registerType();
  if (!check(text, kind)) return false;
  account_services::setRegisterType(kind);
  return true;
}

}  // namespace

// A character outside the basic plane takes two units, so three such emoji already reach the
// minimum of 6.
std::size_t PasswordLength(const std::string& text) { return plat::text::ToUtf16(text).size(); }

bool PasswordLengthOk(const std::string& text) {
  const std::size_t length = PasswordLength(text);
  return length >= kMinPasswordLength && length <= kMaxPasswordLength;
}

FieldMark MarkEmailOrMobile(const std::string& text) {
  if (text.empty()) return FieldMark::None;
  // The mobile check runs only when the e-mail check refuses, so at most one kind is recorded.
  return recordKind(&CheckEmail, &text) || recordKind(&IsMobie, &text) ? FieldMark::Correct : FieldMark::Mistake;
}

FieldMark MarkAccountName(const std::string& text) {
  if (text.empty()) return FieldMark::None;
  return recordKind(&CheckAccount, &text) ? FieldMark::Correct : FieldMark::Mistake;
}

FieldMark MarkPassword(const std::string& text) {
  if (text.empty()) return FieldMark::None;
  return PasswordLengthOk(text) ? FieldMark::Correct : FieldMark::Mistake;
}

FieldMark MarkConfirmation(const std::string& confirmation, const std::string& password) {
  if (confirmation.empty()) return FieldMark::None;
  return confirmation == password ? FieldMark::Correct : FieldMark::Mistake;
}

bool CheckLoginAccount(const std::string* text, bool overseas) {
  if (!text) return false;
  // Tested before the region, so guests pass both overseas and at home.
  if (text->find("visitor") != std::string::npos) {
    account_services::setRegisterType(Type_Tourist);
    return true;
  }
  if (overseas) return recordKind(&CheckAccount, text);
  return recordKind(&CheckEmail, text) || recordKind(&IsMobie, text);
}

bool CheckAccountOfRegion(const std::string& text) {
  if (accountPopupServices().checkAccount) return accountPopupServices().checkAccount(text);
  return CheckLoginAccount(&text, account_services::overseas());
}
