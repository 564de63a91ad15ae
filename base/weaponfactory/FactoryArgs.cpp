/*
 * Turns a screen argument into a 32-bit integer by way of its text.
 */
#include "base/weaponfactory/FactoryArgs.h"

#include <charconv>
#include <string>

#include "ui/shell/UIArgs.h"

std::optional<std::int32_t> FactoryArgInt(const std::any& value) {
  const std::optional<std::string> text = Corvane::UI::ArgText(value);
  if (!text) return std::nullopt;
  std::int32_t n = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, n);
  // Parsing stops at the first non-digit, so "12a" yields 12 but is refused because text remains.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return n;
}
