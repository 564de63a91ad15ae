#pragma once
// The display language: the code the player chose (stored under
// "USER_LANGUAGE"), else the one that follows from the phone's language.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The phone's system languages that select a code of their own; every other
// language counts as Other.
enum class SystemLanguage { Other, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, Russian, Vietnamese };

class LanguageUtil {
 public:
  static constexpr std::string_view LANG = "USER_LANGUAGE";

  // The stored text under a key, empty when there is none.
  using StoredText = std::function<std::string(std::string_view key)>;
  using SystemLanguageProvider = std::function<SystemLanguage()>;

  LanguageUtil(StoredText stored, SystemLanguageProvider system);

  std::string GetLocalLanguageStr() const;
  std::string getSystemLanguageStr() const;
  // "CN" 2, "VN" 15, "EN" and every other code 1.
  std::int32_t GetLocalLanguageint() const;
  static std::int32_t languageIndex(std::string_view code);
  // 1 "EN", 2 "CN", 15 "VN", any other index "EN".
  static std::string getLanguageStr(std::int32_t index);
  static std::string codeOf(SystemLanguage language);

 private:
  StoredText stored_;
  SystemLanguageProvider system_;
};
