#pragma once
// Described classes in object files: a class becomes a class record of its
// name with one member per field, a list the platform's generic list record
// (or a plain array for fields marked so), a map with text keys the
// platform's generic dictionary record, an enumeration a record holding its
// number. Reading expects exactly the classes the target type can hold, and
// gives an error, never a throw, for bytes that do not make one (running out of
// memory included).
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/AllowList.h"
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "platform/refl/Fields.h"
#include "platform/refl/Scalar.h"

namespace plat::nrbf {

inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The type's full name as records give it ("System.Collections.Generic.List`1[[Star, ...]]").
std::string typeName(const refl::Type& type);

Value toTree(const void* value, const refl::Type& type);
// Members are found by name; absent members leave the field as it is, unknown
// ones are skipped. Throws refl::ReadError naming the member that does not fit.
void fromTree(const Value& tree, void* value, const refl::Type& type);

// The classes that a file holding this type may contain.
ClassAllowList expectedClasses(const refl::Type& type);

template <class T>
struct Decoded {
  std::optional<T> value;
  std::string error;

  bool ok() const { return value.has_value(); }
};

template <class T>
WriteResult toBytes(const T& value) {
  return write(toTree(&value, refl::typeOf<T>()));
}

template <class T>
Decoded<T> fromBytes(std::string_view bytes, const Limits& limits = {}) {
  const refl::Type& type = refl::typeOf<T>();
  ReadResult tree = read(bytes, ReadOptions{expectedClasses(type), limits});
  Decoded<T> out;
  if (!tree.ok()) {
    out.error = tree.error;
    return out;
  }
  try {
    T value{};
    fromTree(tree.root, &value, type);
    out.value = std::move(value);
  } catch (const refl::ReadError& e) {
    out.error = e.what();
  } catch (const std::bad_alloc&) {
    out.error = kOutOfMemory;
  }
  return out;
}

}  // namespace plat::nrbf
