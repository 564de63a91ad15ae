#include "login/identity/IdentityChecks.h"

#include "platform/text/Regex.h"

namespace {

const plat::text::Regex& idPattern() {
  static const plat::text::Regex pattern(R"(^(^\d{15}$|^\d{18}$|^\d{17}(\d|X|x))$)");
  return pattern;
}

const plat::text::Regex& namePattern() {
  static const plat::text::Regex pattern(R"([\x{4e00}-\x{9fbb}])");
  return pattern;
}

}  // namespace

bool IsIdCardNumber(std::string_view text) { return idPattern().IsMatch(text); }

bool HasLegalNameCharacter(std::string_view text) { return namePattern().IsMatch(text); }
