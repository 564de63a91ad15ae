/*
 * Picks a language code by asking the stored choice first and the system language second, and
 * translates between codes and numeric indexes. Both sources are injected callables, and either
 * may be empty.
 */
#include "core/contents/LanguageUtil.h"

LanguageUtil::LanguageUtil(StoredText stored, SystemLanguageProvider system)
    : stored_(std::move(stored)), system_(std::move(system)) {}

std::string LanguageUtil::GetLocalLanguageStr() const {
  // A stored code is returned as it is, without a check against the known codes.
  std::string code = stored_ ? stored_(LANG) : std::string();
  return code.empty() ? getSystemLanguageStr() : code;
}

std::string LanguageUtil::getSystemLanguageStr() const { return codeOf(system_ ? system_() : SystemLanguage::Other); }

std::int32_t LanguageUtil::GetLocalLanguageint() const { return languageIndex(GetLocalLanguageStr()); }

// The match is exact, so "cn" gives 1. Codes such as "TW" also give 1, which getLanguageStr turns
// back into "EN", not "TW".
std::int32_t LanguageUtil::languageIndex(std::string_view code) {
  if (code == "CN") return 2;
  if (code == "VN") return 15;
  return 1;
}

std::string LanguageUtil::getLanguageStr(std::int32_t index) {
  if (index == 2) return "CN";
  if (index == 15) return "VN";
  return "EN";
}

std::string LanguageUtil::codeOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "CN";
    case SystemLanguage::ChineseTraditional: return "TW";
    case SystemLanguage::Japanese: return "JA";
    case SystemLanguage::Korean: return "KO";
    case SystemLanguage::Russian: return "RU";
    case SystemLanguage::Vietnamese: return "VN";
    default: return "EN";
  }
}
