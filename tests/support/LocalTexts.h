#pragma once
// A test's texts through the localisation service: keys with their texts, and keys
// shown marked as "<key>", so that a looked-up key stands out from one shown as is.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Localization.h"

namespace testing_support {

// The texts with each of the keys added as "<key>".
inline plat::ui::Localization::Table markedTexts(std::initializer_list<std::string_view> keys,
                                                 plat::ui::Localization::Table texts = {}) {
  for (std::string_view key : keys) texts.emplace(std::string(key), "<" + std::string(key) + ">");
  return texts;
}

// The texts of the selected language while the scope lasts; at its end the service
// is reset, so that no later test sees them.
class ScopedTexts {
 public:
  explicit ScopedTexts(plat::ui::Localization::Table texts) {
    plat::ui::Localization::SetTable(plat::ui::Localization::language(), std::move(texts));
  }
  // Written pairs, "texts({{key, text}})": without this form g++ finds a single pair
  // ambiguous between the table and the deleted copy.
  ScopedTexts(std::initializer_list<plat::ui::Localization::Table::value_type> texts)
      : ScopedTexts(plat::ui::Localization::Table(texts)) {}
  ~ScopedTexts() { plat::ui::Localization::Reset(); }
  ScopedTexts(const ScopedTexts&) = delete;
  ScopedTexts& operator=(const ScopedTexts&) = delete;
};

}  // namespace testing_support
