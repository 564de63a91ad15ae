/*
 * Shortens string values before TextBinding handles them; other kinds of value, and a limit of 0
 * or less, pass through unchanged.
 */
#include "platform/ui/binding/CappedTextBinding.h"

#include <variant>

#include "platform/text/Utf.h"

namespace plat::ui {

std::string CappedTextBinding::Cut(std::string_view text, int limit) {
  if (limit <= 0) return std::string(text);
  std::size_t pos = 0;
  // Steps by whole code points, so "héllo" with limit 2 is cut after three bytes, as "hé".
  for (int count = 0; pos < text.size() && count < limit; ++count) text::DecodeUtf8(text, pos);
  return std::string(text.substr(0, pos));
}

void CappedTextBinding::OnValue(const bind::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (characterLimit <= 0 || !text) {
    TextBinding::OnValue(value);
    return;
  }
  TextBinding::OnValue(bind::Value(Cut(*text, characterLimit)));
}

}  // namespace plat::ui
