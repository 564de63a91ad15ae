#include "platform/refl/Scalar.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace plat::refl {
namespace {

std::string_view trimXmlSpace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

[[noreturn]] void notA(Kind kind, std::string_view text) {
  throw ReadError(fmt::format("'{}' is not a valid {}", text, kindName(kind)));
}

template <class T>
void parseIntegerAs(Kind kind, std::string_view text, void* value) {
  std::string_view s = trimXmlSpace(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || s.front() == '-' || s.front() == '+') notA(kind, text);
  }
  if (s.empty()) notA(kind, text);
  if constexpr (std::is_unsigned_v<T>) {
    // "-0" is zero; any other negative value is out of range.
    if (s.front() == '-') {
      std::string_view rest = s.substr(1);
      if (rest.empty() || rest.find_first_not_of('0') != std::string_view::npos) notA(kind, text);
      *static_cast<T*>(value) = 0;
      return;
    }
  }
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) notA(kind, text);
  *static_cast<T*>(value) = v;
}

template <class T>
void parseFloatingAs(Kind kind, std::string_view text, void* value) {
  std::string_view s = trimXmlSpace(text);
  if (s == "INF" || s == "+INF") {
    *static_cast<T*>(value) = std::numeric_limits<T>::infinity();
    return;
  }
  if (s == "-INF") {
    *static_cast<T*>(value) = -std::numeric_limits<T>::infinity();
    return;
  }
  if (s == "NaN") {
    *static_cast<T*>(value) = std::numeric_limits<T>::quiet_NaN();
    return;
  }
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') notA(kind, text);
  }
  // from_chars also takes "inf" and "nan", which are not lexical forms of a number here.
  std::string_view digits = (!s.empty() && s.front() == '-') ? s.substr(1) : s;
  if (digits.empty() || !(digits.front() == '.' || (digits.front() >= '0' && digits.front() <= '9'))) {
    notA(kind, text);
  }
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc{} || end != s.data() + s.size()) notA(kind, text);
  *static_cast<T*>(value) = v;
}

template <class T>
std::string floatingText(T v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  return shortestText(v);
}

template <class T>
void setChecked(void* value, auto v, Kind kind) {
  using V = decltype(v);
  bool fits;
  if constexpr (std::is_signed_v<V> == std::is_signed_v<T>) {
    fits = v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
  } else if constexpr (std::is_signed_v<V>) {
    fits = v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
  } else {
    fits = v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
  if (!fits) throw ReadError(fmt::format("{} is out of the range of {}", v, kindName(kind)));
  *static_cast<T*>(value) = static_cast<T>(v);
}

}  // namespace

std::string shortestText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

std::string shortestText(double v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

double widenFloat(float v) {
  if (!std::isfinite(v)) return static_cast<double>(v);
  std::string text = shortestText(v);
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

void parseText(const Type& type, std::string_view text, void* value) {
  switch (type.kind) {
    case Kind::Bool: {
      std::string_view s = trimXmlSpace(text);
      if (s == "true" || s == "1") *static_cast<bool*>(value) = true;
      else if (s == "false" || s == "0") *static_cast<bool*>(value) = false;
      else notA(type.kind, text);
      return;
    }
    case Kind::Int8: return parseIntegerAs<std::int8_t>(type.kind, text, value);
    case Kind::UInt8: return parseIntegerAs<std::uint8_t>(type.kind, text, value);
    case Kind::Int16: return parseIntegerAs<std::int16_t>(type.kind, text, value);
    case Kind::UInt16: return parseIntegerAs<std::uint16_t>(type.kind, text, value);
    case Kind::Int32: return parseIntegerAs<std::int32_t>(type.kind, text, value);
    case Kind::UInt32: return parseIntegerAs<std::uint32_t>(type.kind, text, value);
    case Kind::Int64: return parseIntegerAs<std::int64_t>(type.kind, text, value);
    case Kind::UInt64: return parseIntegerAs<std::uint64_t>(type.kind, text, value);
    case Kind::Float: return parseFloatingAs<float>(type.kind, text, value);
    case Kind::Double: return parseFloatingAs<double>(type.kind, text, value);
    case Kind::Text: static_cast<std::string*>(value)->assign(text); return;
    case Kind::Enum: {
      const EnumInfo& info = *type.enumInfo();
      auto v = info.valueOf(trimXmlSpace(text));
      if (!v) throw ReadError(fmt::format("'{}' is not a value of {}", text, info.name));
      type.enumSet(value, *v);
      return;
    }
    default: throw ReadError(fmt::format("a {} has no text form", kindName(type.kind)));
  }
}

std::string formatText(const Type& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(value) ? "true" : "false";
    case Kind::Float: return floatingText(*static_cast<const float*>(value));
    case Kind::Double: return floatingText(*static_cast<const double*>(value));
    case Kind::Text: return *static_cast<const std::string*>(value);
    case Kind::Enum: {
      std::int64_t v = type.enumGet(value);
      const std::string* name = type.enumInfo()->nameOf(v);
      return name ? *name : std::to_string(v);
    }
    default:
      if (isSigned(type.kind)) return std::to_string(getSigned(type.kind, value));
      if (isInteger(type.kind)) return std::to_string(getUnsigned(type.kind, value));
      return {};
  }
}

std::int64_t getSigned(Kind kind, const void* value) {
  switch (kind) {
    case Kind::Bool: return *static_cast<const bool*>(value) ? 1 : 0;
    case Kind::Int8: return *static_cast<const std::int8_t*>(value);
    case Kind::UInt8: return *static_cast<const std::uint8_t*>(value);
    case Kind::Int16: return *static_cast<const std::int16_t*>(value);
    case Kind::UInt16: return *static_cast<const std::uint16_t*>(value);
    case Kind::Int32: return *static_cast<const std::int32_t*>(value);
    case Kind::UInt32: return *static_cast<const std::uint32_t*>(value);
    case Kind::Int64: return *static_cast<const std::int64_t*>(value);
    case Kind::UInt64: return static_cast<std::int64_t>(*static_cast<const std::uint64_t*>(value));
    default: return 0;
  }
}

std::uint64_t getUnsigned(Kind kind, const void* value) {
  if (kind == Kind::UInt64) return *static_cast<const std::uint64_t*>(value);
  return static_cast<std::uint64_t>(getSigned(kind, value));
}

double getFloating(Kind kind, const void* value) {
  if (kind == Kind::Float) return *static_cast<const float*>(value);
  if (kind == Kind::Double) return *static_cast<const double*>(value);
  if (kind == Kind::UInt64) return static_cast<double>(getUnsigned(kind, value));
  return static_cast<double>(getSigned(kind, value));
}

void setSigned(Kind kind, void* value, std::int64_t v) {
  switch (kind) {
    case Kind::Int8: return setChecked<std::int8_t>(value, v, kind);
    case Kind::UInt8: return setChecked<std::uint8_t>(value, v, kind);
    case Kind::Int16: return setChecked<std::int16_t>(value, v, kind);
    case Kind::UInt16: return setChecked<std::uint16_t>(value, v, kind);
    case Kind::Int32: return setChecked<std::int32_t>(value, v, kind);
    case Kind::UInt32: return setChecked<std::uint32_t>(value, v, kind);
    case Kind::Int64: return setChecked<std::int64_t>(value, v, kind);
    case Kind::UInt64: return setChecked<std::uint64_t>(value, v, kind);
    case Kind::Float: *static_cast<float*>(value) = static_cast<float>(v); return;
    case Kind::Double: *static_cast<double*>(value) = static_cast<double>(v); return;
    default: throw ReadError(fmt::format("a number does not fit a {}", kindName(kind)));
  }
}

void setUnsigned(Kind kind, void* value, std::uint64_t v) {
  if (kind == Kind::UInt64) {
    *static_cast<std::uint64_t*>(value) = v;
    return;
  }
  if (isFloating(kind)) return setFloating(kind, value, static_cast<double>(v));
  if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw ReadError(fmt::format("{} is out of the range of {}", v, kindName(kind)));
  }
  setSigned(kind, value, static_cast<std::int64_t>(v));
}

void setFloating(Kind kind, void* value, double v) {
  if (kind == Kind::Float) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
      throw ReadError(fmt::format("{} is out of the range of {}", v, kindName(kind)));
    }
    *static_cast<float*>(value) = static_cast<float>(v);
    return;
  }
  if (kind == Kind::Double) {
    *static_cast<double*>(value) = v;
    return;
  }
  // An integer field takes a floating value only when it is a whole number in range.
  if (!std::isfinite(v) || v != std::trunc(v) || v < -9.2233720368547758e18 || v >= 1.8446744073709552e19) {
    throw ReadError(fmt::format("{} is not a valid {}", v, kindName(kind)));
  }
  if (v < 0) return setSigned(kind, value, static_cast<std::int64_t>(v));
  return setUnsigned(kind, value, static_cast<std::uint64_t>(v));
}

}  // namespace plat::refl
