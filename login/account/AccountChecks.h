#pragma once
// The input checks of the account pop-ups: the field markers of the forms and
// the account check of the e-mail login. The checks that accept an account
// record its kind with the login manager.
#include <cstdint>
#include <string>

// Field markers shown beside a form's inputs.
enum class FieldMark : std::int32_t { None = 0, Correct = 1, Mistake = 2 };

inline constexpr std::size_t kMinPasswordLength = 6;
inline constexpr std::size_t kMaxPasswordLength = 16;

// The length the password rules count: UTF-16 units, as the server does.
std::size_t PasswordLength(const std::string& text);
bool PasswordLengthOk(const std::string& text);

// Empty: None. An e-mail address or a mainland mobile number: Correct. Else Mistake.
FieldMark MarkEmailOrMobile(const std::string& text);
// Empty: None. 6 to 16 letters, digits, underscores or dashes: Correct. Else Mistake.
FieldMark MarkAccountName(const std::string& text);
// Empty: None. 6 to 16 characters: Correct. Else Mistake.
FieldMark MarkPassword(const std::string& text);
// Empty: None. Equal to the password: Correct. Else Mistake.
FieldMark MarkConfirmation(const std::string& confirmation, const std::string& password);

// The login manager's account check: refuses a missing value; accepts a guest
// number (any text holding "visitor"), overseas an account name, at home an
// e-mail address or else a mobile number.
bool CheckLoginAccount(const std::string* text, bool overseas);
// The same through the login manager when one is wired.
bool CheckAccountOfRegion(const std::string& text);

inline std::int32_t MarkValue(FieldMark mark) { return static_cast<std::int32_t>(mark); }
