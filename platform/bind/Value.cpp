/*
 * Turns a Value into text, bool, integer or double by visiting the alternative it holds. The
 * detail functions return an empty optional when there is no answer: convertTo passes that on as a
 * failed write, while toBool and toFloat replace it with false or 0. Text goes through parseWhole,
 * which accepts a number only if it fills the whole trimmed text. Floating values bound for an
 * integer go through roundedInteger, and unsignedOf falls back on integerOf, so they share its
 * rounding and range check.
 */
#include "platform/bind/Value.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

namespace plat::bind {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  // All-blank text must stop here: substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

template <class N>
std::optional<N> parseWhole(std::string_view text) {
  text = trimmed(text);
  // from_chars takes no leading plus sign, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  N number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A number followed by anything else fails: "12px" stops at the p, short of the end. A number
  // too large for N fails through the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Folds ASCII capitals in a alone, so b must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// Rounds half away from zero; empty when the result is outside int64.
std::optional<std::int64_t> roundedInteger(double number) {
  // Infinity and NaN reach this point from text too, as from_chars reads "inf" and "nan" into a
  // double.
  if (!std::isfinite(number)) return std::nullopt;
  double rounded = std::round(number);
  // 2^63 is exactly representable; every double below it converts safely.
  if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

std::optional<double> numberInText(const std::string& text) {
  return parseWhole<double>(text);
}

}  // namespace

std::string toText(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int32_t n) const { return std::to_string(n); }
    std::string operator()(std::int64_t n) const { return std::to_string(n); }
    // Formatted as a float, not widened first: 0.1f gives "0.1", where its double value would show
    // further digits.
    std::string operator()(float n) const { return fmt::format("{}", n); }
    std::string operator()(double n) const { return fmt::format("{}", n); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const ObjectRef&) const { return {}; }
  };
  return std::visit(Visitor{}, value);
}

bool toBool(const Value& value) { return detail::boolOf(value).value_or(false); }

float toFloat(const Value& value) { return detail::narrowToFloat(detail::doubleOf(value).value_or(0.0)); }

namespace detail {

std::optional<bool> boolOf(const Value& value) {
  struct Visitor {
    std::optional<bool> operator()(std::monostate) const { return std::nullopt; }
    std::optional<bool> operator()(bool b) const { return b; }
    std::optional<bool> operator()(std::int32_t n) const { return n != 0; }
    std::optional<bool> operator()(std::int64_t n) const { return n != 0; }
    // NaN compares unequal to everything, so it must be tested apart.
    std::optional<bool> operator()(float n) const { return !std::isnan(n) && n != 0.0f; }
    std::optional<bool> operator()(double n) const { return !std::isnan(n) && n != 0.0; }
    std::optional<bool> operator()(const std::string& text) const {
      std::string_view t = trimmed(text);
      // Compared as text, not as a number: " FALSE " and "0" are false, but "0.0" is true.
      return !(t.empty() || t == "0" || equalsIgnoringCase(t, "false"));
    }
    // A null object answers false, not empty, so writing it to a bool succeeds.
    std::optional<bool> operator()(const ObjectRef& object) const { return static_cast<bool>(object); }
  };
  return std::visit(Visitor{}, value);
}

std::optional<std::int64_t> integerOf(const Value& value) {
  struct Visitor {
    std::optional<std::int64_t> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::int64_t> operator()(bool b) const { return b ? 1 : 0; }
    std::optional<std::int64_t> operator()(std::int32_t n) const { return n; }
    std::optional<std::int64_t> operator()(std::int64_t n) const { return n; }
    std::optional<std::int64_t> operator()(float n) const { return roundedInteger(n); }
    std::optional<std::int64_t> operator()(double n) const { return roundedInteger(n); }
    std::optional<std::int64_t> operator()(const std::string& text) const {
      // Whole numbers are tried first because a double loses digits above 2^53: "9007199254740993"
      // would come back ending in 2. Other forms take the second way, "2.5" giving 3 and "1e3"
      // giving 1000.
      if (auto whole = parseWhole<std::int64_t>(text)) return whole;
      if (auto number = numberInText(text)) return roundedInteger(*number);
      return std::nullopt;
    }
    std::optional<std::int64_t> operator()(const ObjectRef&) const { return std::nullopt; }
  };
  return std::visit(Visitor{}, value);
}

std::optional<std::uint64_t> unsignedOf(const Value& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) {
    // Reads text above the int64 range, such as "18446744073709551615", the form toValue gives to
    // large unsigned values. "-1" fails here, comes back from integerOf as -1 and is refused
    // below.
    if (auto whole = parseWhole<std::uint64_t>(*text)) return whole;
  }
  std::optional<std::int64_t> number = integerOf(value);
  if (!number || *number < 0) return std::nullopt;
  return static_cast<std::uint64_t>(*number);
}

std::optional<double> doubleOf(const Value& value) {
  struct Visitor {
    std::optional<double> operator()(std::monostate) const { return std::nullopt; }
    std::optional<double> operator()(bool b) const { return b ? 1.0 : 0.0; }
    std::optional<double> operator()(std::int32_t n) const { return static_cast<double>(n); }
    std::optional<double> operator()(std::int64_t n) const { return static_cast<double>(n); }
    std::optional<double> operator()(float n) const { return static_cast<double>(n); }
    std::optional<double> operator()(double n) const { return n; }
    std::optional<double> operator()(const std::string& text) const { return numberInText(text); }
    std::optional<double> operator()(const ObjectRef&) const { return std::nullopt; }
  };
  return std::visit(Visitor{}, value);
}

float narrowToFloat(double number) {
  // A double beyond the float range has no defined cast, so both sides are cut off first: 1e39
  // becomes infinity. NaN fails both comparisons and stays NaN through the cast.
  constexpr double largest = std::numeric_limits<float>::max();
  if (number > largest) return std::numeric_limits<float>::infinity();
  if (number < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(number);
}

}  // namespace detail
}  // namespace plat::bind
