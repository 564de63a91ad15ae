#pragma once
// The data of an object file in the platform's binary object format, as a tree
// of plain values: class records (a class name and named, typed members),
// arrays, texts and primitives. Reading a file builds only this tree; mapping
// it onto game classes is ObjectForm's job, for described classes only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace plat::nrbf {

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7
};

// How an array was (or is to be) recorded.
enum class ArrayShape : std::uint8_t {
  Single = 0,  // the general array record, one dimension from 0
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
  // The short records for one-dimensional arrays, numbered as their records.
  SinglePrimitive = 15,
  SingleObject = 16,
  SingleString = 17
};

const char* primitiveName(PrimitiveType type);
bool primitiveFromName(const std::string& name, PrimitiveType& type);
bool isValidPrimitive(std::uint8_t code);  // a primitive that can carry a value

// The declared type of a member or of array elements.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
  std::string className;                           // SystemClass, Class
  std::string library;                             // Class

  static MemberType ofPrimitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static MemberType ofString() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static MemberType ofSystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
  static MemberType ofClass(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  bool operator==(const MemberType&) const = default;
};

// A primitive value. Signed integers, TimeSpan and DateTime are held as
// int64, unsigned ones as uint64, Single and Double as double, Char and
// Decimal as their text.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::variant<bool, std::int64_t, std::uint64_t, double, std::string> value = std::int64_t{0};
};

struct ClassObject;
struct ArrayObject;

struct Value {
  // Present only while a stream is being read; never in a tree handed out.
  struct Reference {
    std::int32_t id;
  };
  std::variant<std::monostate, Primitive, std::string, std::shared_ptr<ClassObject>, std::shared_ptr<ArrayObject>, Reference>
      data;

  bool isNull() const { return std::holds_alternative<std::monostate>(data); }
  const Primitive* primitive() const { return std::get_if<Primitive>(&data); }
  const std::string* text() const { return std::get_if<std::string>(&data); }
  const ClassObject* object() const;
  const ArrayObject* array() const;
};

struct Member {
  std::string name;
  MemberType type;
  Value value;
};

struct ClassObject {
  std::string name;
  std::string library;  // empty: a class of the platform's own library
  std::vector<Member> members;

  const Member* find(const std::string& memberName) const;
};

struct ArrayObject {
  ArrayShape shape = ArrayShape::SingleObject;
  MemberType element;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // the offset shapes only
  std::vector<Value> items;               // all dimensions, last index fastest
  // A Byte array's elements as bytes, one char each, and then no items: the reader
  // gives every Byte array so; a tree built in code may hold either, never both.
  std::string bytes;

  bool holdsBytes() const { return element.binary == BinaryType::Primitive && element.primitive == PrimitiveType::Byte; }
  std::size_t size() const { return items.empty() ? bytes.size() : items.size(); }
  // Element i (below size()): the item, or the byte as a Byte value.
  Value at(std::size_t i) const;
};

inline const ClassObject* Value::object() const {
  auto* p = std::get_if<std::shared_ptr<ClassObject>>(&data);
  return p ? p->get() : nullptr;
}
inline const ArrayObject* Value::array() const {
  auto* p = std::get_if<std::shared_ptr<ArrayObject>>(&data);
  return p ? p->get() : nullptr;
}
inline Value ArrayObject::at(std::size_t i) const {
  if (!items.empty()) return items[i];
  return Value{Primitive{PrimitiveType::Byte, std::uint64_t{static_cast<unsigned char>(bytes[i])}}};
}

}  // namespace plat::nrbf
