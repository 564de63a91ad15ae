#pragma once
// Value: the untyped form in which a binding reads and writes a property by name,
// with the conversions widgets need.
//
// Conversions for display (never fail):
//   toText  - empty: "", bool: "True"/"False", integers: decimal, float/double: the
//             shortest text that reads back the same value ("0.1", "1", "1e+20"),
//             text: itself, object: "".
//   toBool  - empty: false, numbers: non-zero (NaN false), text: false when empty,
//             "0" or "false" in any letter case, else true, object: non-null.
//   toFloat - empty: 0, bool: 1 or 0, numbers: the nearest float, text: the number it
//             reads as (blanks around it allowed), else 0, object: 0.
// Conversions for a write into a typed property (convertTo<T>, may fail):
//   bool    - as toBool; an empty value fails.
//   integer - bool 1/0, integers and text in range; floating values and texts such as
//             "2.5" round half away from zero; out of range, NaN or unreadable fails.
//   float   - numbers and readable text; double - the same.
//   text    - toText of anything.
//   shared_ptr<U> - an object that is a U, or empty for null; anything else fails.
//   other T - an object holding exactly a T (see toValue).
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

namespace plat::bind {

class Context;

// A shared object held in a value: a nested context or any other object.
class ObjectRef {
 public:
  ObjectRef() = default;
  template <class T>
  ObjectRef(std::shared_ptr<T> object) {
    if (!object) return;
    type_ = &typeid(T);
    if constexpr (std::is_base_of_v<Context, T>) context_ = object;
    object_ = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(object)));
  }

  // The object when it is a T (a context class: any base or derived class of the
  // object's own; else exactly the type it was stored as), otherwise null.
  template <class T>
  std::shared_ptr<T> get() const {
    if constexpr (std::is_base_of_v<Context, T>) {
      return std::dynamic_pointer_cast<T>(context_);
    } else {
      if (!type_ || *type_ != typeid(T)) return nullptr;
      return std::static_pointer_cast<T>(object_);
    }
  }
  // The object as a context, or null when it is none.
  const std::shared_ptr<Context>& context() const { return context_; }

  explicit operator bool() const { return object_ != nullptr; }
  // Same object.
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.object_ == b.object_; }

 private:
  std::shared_ptr<void> object_;
  const std::type_info* type_ = nullptr;
  std::shared_ptr<Context> context_;
};

using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, ObjectRef>;

std::string toText(const Value& value);
bool toBool(const Value& value);
float toFloat(const Value& value);

namespace detail {
std::optional<bool> boolOf(const Value& value);
std::optional<std::int64_t> integerOf(const Value& value);
std::optional<std::uint64_t> unsignedOf(const Value& value);
std::optional<double> doubleOf(const Value& value);
// The nearest float; beyond the float range the infinity of that sign.
float narrowToFloat(double number);
}  // namespace detail

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
  using Element = U;
};

// The untyped form of a typed value: integers go to int32 when the type fits, else
// int64 (an unsigned 64-bit value above the int64 range goes to its decimal text);
// enumerations by their number; shared_ptr as an object; any other type as an
// object holding a copy.
template <class T>
Value toValue(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return toValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T> ? sizeof(T) <= 4 : sizeof(T) < 4) {
      return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
      return static_cast<std::int64_t>(value);
    } else {
      if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) return std::to_string(value);
      return static_cast<std::int64_t>(value);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    return ObjectRef(value);
  } else {
    return ObjectRef(std::make_shared<T>(value));
  }
}

template <class T>
std::optional<T> convertTo(const Value& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return detail::boolOf(value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = convertTo<std::underlying_type_t<T>>(value);
    if (!number) return std::nullopt;
    return static_cast<T>(*number);
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    auto number = detail::unsignedOf(value);
    if (!number || !std::in_range<T>(*number)) return std::nullopt;
    return static_cast<T>(*number);
  } else if constexpr (std::is_integral_v<T>) {
    auto number = detail::integerOf(value);
    if (!number || !std::in_range<T>(*number)) return std::nullopt;
    return static_cast<T>(*number);
  } else if constexpr (std::is_floating_point_v<T>) {
    auto number = detail::doubleOf(value);
    if (!number) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) return detail::narrowToFloat(*number);
    return static_cast<T>(*number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return toText(value);
  } else if constexpr (IsSharedPtr<T>::value) {
    using Element = typename IsSharedPtr<T>::Element;
    if (std::holds_alternative<std::monostate>(value)) return T{};
    const ObjectRef* object = std::get_if<ObjectRef>(&value);
    if (!object) return std::nullopt;
    if (!*object) return T{};
    T typed = object->get<Element>();
    if (!typed) return std::nullopt;
    return typed;
  } else {
    const ObjectRef* object = std::get_if<ObjectRef>(&value);
    if (!object) return std::nullopt;
    std::shared_ptr<T> typed = object->get<T>();
    if (!typed) return std::nullopt;
    return *typed;
  }
}

}  // namespace plat::bind
