/*
 * Turns a bound value into text: localisation keys in the format are replaced first, then the
 * value fills the result.
 */
#include "platform/ui/binding/ValueFormat.h"

#include <variant>

#include "platform/bind/LocalizeFormat.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

namespace plat::ui {

std::string LocalizeKeys(std::string_view format) {
  if (format.find('$') == std::string_view::npos) return std::string(format);
  return bind::LocalizeFormat(format, [](std::string_view key) -> std::optional<std::string> {
    // A key the table lacks is handed back as nullopt, so LocalizeFormat can tell it from a real
    // text.
    if (!Localization::Exists(key)) return std::nullopt;
    return Localization::Get(key);
  });
}

std::string FormatValue(std::string_view format, const bind::Value& value) {
  if (format.empty()) return bind::toText(value);
  const std::string pattern = LocalizeKeys(format);
  return std::visit(
      [&](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // An empty value fills the format as empty text: "Lv {0}" gives "Lv ".
        if constexpr (std::is_same_v<T, std::monostate>) {
          return text::Format(pattern, std::string_view{});
        } else if constexpr (std::is_same_v<T, bind::ObjectRef>) {
          return text::Format(pattern, bind::toText(value));
        } else {
          // Numbers reach the formatter as numbers, not text, so that forms such as "{0:N0}" can
          // apply.
          return text::Format(pattern, held);
        }
      },
      value);
}

}  // namespace plat::ui
