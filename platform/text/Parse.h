#pragma once
// Number texts to numbers as the original platform's invariant Parse and
// TryParse do:
// - white space (space, tab to carriage return) may surround the number, and
//   NUL characters may trail it; a leading "+" or "-" is allowed;
// - integers are decimal digits only: no decimal point, no exponent, and no
//   "," groups unless allowThousands is passed;
// - floats take digits with an optional "." part and an optional exponent
//   ("1e5", "-2.5E-3", ".5", "5."), and by default also "," groups in the
//   integer part as the original's default style does ("1,234.5" reads
//   1234.5); "Infinity", "-Infinity" and "NaN" in any letter case; a value
//   too large for the type reads as an infinity, one too small as zero;
//   floats round directly to float, never through double.
// TryParse returns no value on any failure. Parse throws FormatError for a
// malformed text and OverflowError for an integer outside the type's range.
// Nothing here has undefined behaviour on any input.
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace plat::text {

template <typename T>
concept ParsableNumber = (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                          !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t> &&
                          !std::same_as<T, char8_t>) ||
                         std::same_as<T, float> || std::same_as<T, double>;

enum class ParseStatus { Ok, Malformed, Overflow };

namespace detail {
ParseStatus parseSigned(std::string_view s, bool allowThousands, std::int64_t min, std::int64_t max, std::int64_t& out);
ParseStatus parseUnsigned(std::string_view s, bool allowThousands, std::uint64_t max, std::uint64_t& out);
ParseStatus parseFloating(std::string_view s, bool allowThousands, float& out);
ParseStatus parseFloating(std::string_view s, bool allowThousands, double& out);
[[noreturn]] void throwParseFailure(ParseStatus status, std::string_view s);
}  // namespace detail

template <ParsableNumber T>
ParseStatus TryParse(std::string_view s, T& out, bool allowThousands = std::floating_point<T>) {
  if constexpr (std::floating_point<T>) {
    return detail::parseFloating(s, allowThousands, out);
  } else if constexpr (std::is_signed_v<T>) {
    std::int64_t v = 0;
    const ParseStatus status =
        detail::parseSigned(s, allowThousands, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
    if (status == ParseStatus::Ok) out = static_cast<T>(v);
    return status;
  } else {
    std::uint64_t v = 0;
    const ParseStatus status = detail::parseUnsigned(s, allowThousands, std::numeric_limits<T>::max(), v);
    if (status == ParseStatus::Ok) out = static_cast<T>(v);
    return status;
  }
}

template <ParsableNumber T>
std::optional<T> TryParse(std::string_view s, bool allowThousands = std::floating_point<T>) {
  T value{};
  if (TryParse(s, value, allowThousands) != ParseStatus::Ok) return std::nullopt;
  return value;
}

template <ParsableNumber T>
T Parse(std::string_view s, bool allowThousands = std::floating_point<T>) {
  T value{};
  const ParseStatus status = TryParse(s, value, allowThousands);
  if (status != ParseStatus::Ok) detail::throwParseFailure(status, s);
  return value;
}

}  // namespace plat::text
