#pragma once
// Composite formatting as on the original platform, with the invariant culture:
//
//   Format("{0}/{1}", 3, 7)          -> "3/7"
//   Format("{0,5}|{1,-5}|", 1, 2)    -> "    1|2    |"
//   Format("{0:N1}K", 12.345)        -> "12.3K"   (number formats: NumberFormat.h)
//   Format("{0:yyyy-MM-dd}", date)   -> "2024-03-09" (date formats: DateTimeFormat.h)
//   Format("{{{0}}}", 5)             -> "{5}"
//
// An item is {index[,alignment][:format]}; spaces may follow the index and
// surround the alignment. Alignment pads with spaces to that many UTF-16
// units, on the left when positive, on the right when negative. "{{" and "}}"
// are literal braces; a brace inside an item's format is not allowed.
// A malformed format (an unmatched brace, a missing or non-numeric index, an
// index past the last argument, a bad alignment, an index or width of a
// million or more) throws FormatError; so does a number format that does
// not apply to the argument. Callers that take formats from data files
// catch FormatError and fall back.
//
// Arguments: integers of every width (signed char and unsigned char are
// numbers; char, char16_t and char32_t are characters), float and double
// (distinct default texts, see NumberFormat.h), bool ("True"/"False"), texts
// (std::string, std::string_view, const char*; a null pointer is the empty
// text), nullptr (the empty text), DateTime, and any type with a member
// ToString() or a toText(value) found next to the type. Other types (enums
// without toText, pointers) do not compile. A format given to a text, a bool
// or a ToString type is ignored, as on the original platform.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/DateTime.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextErrors.h"

namespace plat::text {

// One argument of a composite format, converted at the call.
class FormatArg {
 public:
  enum class Kind { Text, Signed, Unsigned, Float, Double, Bool, Date };

  static FormatArg text(std::string_view value);
  static FormatArg ownedText(std::string value);
  static FormatArg integer(std::int64_t value, int bits);
  static FormatArg unsignedInteger(std::uint64_t value, int bits);
  static FormatArg number(float value);
  static FormatArg number(double value);
  static FormatArg boolean(bool value);
  static FormatArg date(const DateTime& value);

  std::string toString(std::string_view format) const;

 private:
  FormatArg() = default;
  Kind kind_ = Kind::Text;
  std::string_view text_;
  std::string owned_;
  bool useOwned_ = false;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  double double_ = 0;
  float float_ = 0;
  int bits_ = 0;
  DateTime date_{};
};

namespace detail {

template <typename>
inline constexpr bool kUnsupported = false;

std::string characterText(char32_t c);

template <typename T>
FormatArg makeArg(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return FormatArg::boolean(value);
  } else if constexpr (IntegerNumber<T>) {
    if constexpr (std::is_signed_v<T>) {
      return FormatArg::integer(static_cast<std::int64_t>(value), static_cast<int>(sizeof(T) * 8));
    } else {
      return FormatArg::unsignedInteger(static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T) * 8));
    }
  } else if constexpr (std::is_same_v<T, char>) {
    // A lone byte past ASCII is no character: it shows as U+FFFD.
    const auto byte = static_cast<unsigned char>(value);
    return FormatArg::ownedText(characterText(byte < 0x80 ? byte : 0xFFFD));
  } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
    return FormatArg::ownedText(characterText(static_cast<char32_t>(value)));
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return FormatArg::number(value);
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return FormatArg::text({});
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return FormatArg::text(value == nullptr ? std::string_view{} : std::string_view(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return FormatArg::text(std::string_view(value));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return FormatArg::date(value);
  } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
    return FormatArg::ownedText(value.ToString());
  } else if constexpr (requires { { toText(value) } -> std::convertible_to<std::string>; }) {
    return FormatArg::ownedText(toText(value));
  } else {
    static_assert(kUnsupported<T>, "no text form: give the type ToString() or a toText(value) overload");
    return FormatArg::text({});
  }
}

std::string formatComposite(std::string_view format, std::span<const FormatArg> args);

}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{detail::makeArg(args)...};
  return detail::formatComposite(format, list);
}

// The default text of any value Format accepts.
template <typename T>
std::string ToText(const T& value) {
  return detail::makeArg(value).toString({});
}

// The items' default texts between separators.
template <typename Range>
std::string Join(std::string_view separator, const Range& items) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    first = false;
    out += detail::makeArg(item).toString({});
  }
  return out;
}

}  // namespace plat::text
