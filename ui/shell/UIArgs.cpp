/*
 * Turns loosely typed panel arguments into text or a truth value. ArgBool goes through ArgText and
 * then ParseBoolText, so a bool and its written form are read alike.
 */
#include "ui/shell/UIArgs.h"

#include <cstdint>

#include "platform/bind/Value.h"
#include "platform/text/Case.h"
#include "platform/text/Trim.h"

namespace Corvane::UI {
namespace {

template <class T>
std::optional<std::string> textIf(const std::any& value) {
  if (const T* typed = std::any_cast<T>(&value)) return plat::bind::toText(plat::bind::toValue(*typed));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ArgText(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  // A null char pointer gives an empty text, not a missing one.
  if (const auto* text = std::any_cast<const char*>(&value)) return *text ? std::string(*text) : std::string();
  // any_cast matches the exact type only, with no widening, so each numeric type needs its own
  // entry; a type not listed gives nothing.
  for (auto convert : {&textIf<bool>, &textIf<std::int8_t>, &textIf<std::uint8_t>, &textIf<std::int16_t>,
                       &textIf<std::uint16_t>, &textIf<std::int32_t>, &textIf<std::uint32_t>, &textIf<std::int64_t>,
                       &textIf<std::uint64_t>, &textIf<float>, &textIf<double>}) {
    if (auto text = convert(value)) return text;
  }
  return std::nullopt;
}

std::optional<bool> ParseBoolText(std::string_view text) {
  // Trimming and lowering let " TRUE " read as true; "1" matches neither word and gives nothing.
  const std::string word = plat::text::ToLowerInvariant(plat::text::Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::optional<bool> ArgBool(const std::any& value) {
  const std::optional<std::string> text = ArgText(value);
  return text ? ParseBoolText(*text) : std::nullopt;
}

}  // namespace Corvane::UI
