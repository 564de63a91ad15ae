#pragma once
// Byte-level pieces of the format shared by the reader and the writer:
// little-endian numbers, 7-bit length-prefixed texts and primitive values.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/nrbf/Node.h"

namespace plat::nrbf {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17
};

// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose length varies.
std::size_t primitiveSize(PrimitiveType type);

class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t maxTextBytes) : bytes_(bytes), maxText_(maxTextBytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  std::uint8_t u8();
  std::int32_t i32();
  std::uint64_t u64();
  std::string_view take(std::size_t n);
  std::string text();  // 7-bit length prefix, UTF-8
  Primitive primitive(PrimitiveType type);

 private:
  void need(std::size_t n) const;
  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t maxText_;
};

class Sink {
 public:
  std::string bytes;

  void u8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
  void i32(std::int32_t v);
  void u64(std::uint64_t v);
  void text(std::string_view s);
  // Throws FormatError when the value does not match the type or its range.
  void primitive(const Primitive& p, PrimitiveType type);
};

}  // namespace plat::nrbf
