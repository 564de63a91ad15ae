#pragma once
// Type-erased descriptions of the value types that a described class may hold,
// so that one description of a class serves every stored form (XML rows,
// binary object files, JSON). typeOf<T>() gives the one description of T.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat::refl {

enum class Kind : std::uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Text,
  Enum,
  List,    // std::vector<X>
  Map,     // std::map<std::string, X>
  Object,  // a described class held by value
  Pointer  // std::shared_ptr<X> of a described class; may be empty
};

const char* kindName(Kind kind);
inline bool isInteger(Kind k) { return k >= Kind::Int8 && k <= Kind::UInt64; }
inline bool isSigned(Kind k) {
  return k == Kind::Int8 || k == Kind::Int16 || k == Kind::Int32 || k == Kind::Int64;
}
inline bool isFloating(Kind k) { return k == Kind::Float || k == Kind::Double; }
inline bool isScalar(Kind k) { return k <= Kind::Text; }

// The library that classes described here are stored under in object files,
// unless their description names another.
inline constexpr std::string_view kDefaultLibrary = "Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct EnumInfo {
  std::string name;  // full class name in object files; its last part names list items in XML
  std::string library = std::string(kDefaultLibrary);
  Kind underlying = Kind::Int32;
  std::vector<std::pair<std::string, std::int64_t>> values;

  const std::string* nameOf(std::int64_t value) const;
  std::optional<std::int64_t> valueOf(std::string_view name) const;
};

class ClassInfo;

class Type {
 public:
  explicit Type(Kind kind) : kind(kind) {}
  virtual ~Type() = default;
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  const Kind kind;

  virtual const EnumInfo* enumInfo() const { return nullptr; }
  virtual std::int64_t enumGet(const void*) const { return 0; }
  virtual void enumSet(void*, std::int64_t) const {}

  // List and Map: the element (value) type. Pointer, Object: see classInfo.
  virtual const Type* element() const { return nullptr; }
  virtual const ClassInfo* classInfo() const { return nullptr; }

  // List
  virtual std::size_t size(const void*) const { return 0; }
  virtual const void* item(const void*, std::size_t) const { return nullptr; }
  virtual void clear(void*) const {}
  virtual void* append(void*) const { return nullptr; }  // adds a default element

  // Map: entries in key order; `emplace` gives the value of a new key, or
  // nothing when the key is already there.
  virtual void forEach(const void*, const std::function<void(const std::string&, const void*)>&) const {}
  virtual void* emplace(void*, std::string) const { return nullptr; }

  // Pointer: the target, or null; `make` replaces it by a fresh default object.
  virtual const void* target(const void*) const { return nullptr; }
  virtual void* make(void*) const { return nullptr; }
  virtual void reset(void*) const {}
};

template <class T>
concept Described = requires {
  { T::fields() };
};

// An enum E is described by a function found by argument lookup:
//   const plat::refl::EnumInfo& reflEnum(E);
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
  { reflEnum(e) } -> std::same_as<const EnumInfo&>;
};

template <class T>
const Type& typeOf();

namespace detail {

template <class T>
constexpr Kind scalarKind() {
  if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
  else if constexpr (std::is_same_v<T, std::int8_t>) return Kind::Int8;
  else if constexpr (std::is_same_v<T, std::uint8_t>) return Kind::UInt8;
  else if constexpr (std::is_same_v<T, std::int16_t>) return Kind::Int16;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return Kind::UInt16;
  else if constexpr (std::is_same_v<T, std::int32_t>) return Kind::Int32;
  else if constexpr (std::is_same_v<T, std::uint32_t>) return Kind::UInt32;
  else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Int64;
  else if constexpr (std::is_same_v<T, std::uint64_t>) return Kind::UInt64;
  else if constexpr (std::is_same_v<T, float>) return Kind::Float;
  else if constexpr (std::is_same_v<T, double>) return Kind::Double;
  else if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
  else static_assert(sizeof(T) == 0, "type has no stored form");
}

template <class T>
class ScalarType final : public Type {
 public:
  ScalarType() : Type(scalarKind<T>()) {}
};

template <DescribedEnum E>
class EnumType final : public Type {
 public:
  EnumType() : Type(Kind::Enum) {}
  const EnumInfo* enumInfo() const override { return &reflEnum(E{}); }
  std::int64_t enumGet(const void* p) const override {
    return static_cast<std::int64_t>(*static_cast<const E*>(p));
  }
  void enumSet(void* p, std::int64_t v) const override {
    *static_cast<E*>(p) = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
  }
};

template <class X>
class ListType final : public Type {
  static_assert(!std::is_same_v<X, bool>, "a list of flags has no addressable elements; use uint8_t");

 public:
  ListType() : Type(Kind::List) {}
  const Type* element() const override { return &typeOf<X>(); }
  std::size_t size(const void* p) const override { return list(p).size(); }
  const void* item(const void* p, std::size_t i) const override { return &list(p)[i]; }
  void clear(void* p) const override { list(p).clear(); }
  void* append(void* p) const override { return &list(p).emplace_back(); }

 private:
  static const std::vector<X>& list(const void* p) { return *static_cast<const std::vector<X>*>(p); }
  static std::vector<X>& list(void* p) { return *static_cast<std::vector<X>*>(p); }
};

template <class X>
class MapType final : public Type {
 public:
  MapType() : Type(Kind::Map) {}
  const Type* element() const override { return &typeOf<X>(); }
  void forEach(const void* p, const std::function<void(const std::string&, const void*)>& visit) const override {
    for (const auto& [key, value] : *static_cast<const std::map<std::string, X>*>(p)) visit(key, &value);
  }
  void* emplace(void* p, std::string key) const override {
    auto [it, added] = static_cast<std::map<std::string, X>*>(p)->try_emplace(std::move(key));
    return added ? &it->second : nullptr;
  }
};

template <Described X>
class ObjectType final : public Type {
 public:
  ObjectType() : Type(Kind::Object) {}
  const ClassInfo* classInfo() const override { return &X::fields(); }
};

template <Described X>
class PointerType final : public Type {
 public:
  PointerType() : Type(Kind::Pointer) {}
  const ClassInfo* classInfo() const override { return &X::fields(); }
  const void* target(const void* p) const override { return static_cast<const std::shared_ptr<X>*>(p)->get(); }
  void* make(void* p) const override {
    auto& ptr = *static_cast<std::shared_ptr<X>*>(p);
    ptr = std::make_shared<X>();
    return ptr.get();
  }
  void reset(void* p) const override { static_cast<std::shared_ptr<X>*>(p)->reset(); }
};

template <class T>
struct TypeFor {
  using type = ScalarType<T>;
};
template <DescribedEnum E>
struct TypeFor<E> {
  using type = EnumType<E>;
};
template <Described X>
struct TypeFor<X> {
  using type = ObjectType<X>;
};
template <class X>
struct TypeFor<std::vector<X>> {
  using type = ListType<X>;
};
template <class X>
struct TypeFor<std::map<std::string, X>> {
  using type = MapType<X>;
};
template <Described X>
struct TypeFor<std::shared_ptr<X>> {
  using type = PointerType<X>;
};

}  // namespace detail

template <class T>
const Type& typeOf() {
  static const typename detail::TypeFor<T>::type type;
  return type;
}

// Helper for describing an enum: reflEnum returns the result of this, kept in a static.
template <class E>
  requires std::is_enum_v<E>
EnumInfo describeEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values,
                      std::string library = std::string(kDefaultLibrary)) {
  EnumInfo info;
  info.name = std::move(name);
  info.library = std::move(library);
  info.underlying = detail::scalarKind<std::underlying_type_t<E>>();
  for (const auto& [n, v] : values) info.values.emplace_back(n, static_cast<std::int64_t>(v));
  return info;
}

}  // namespace plat::refl
