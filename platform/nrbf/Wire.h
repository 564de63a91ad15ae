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

  // The fixed-size reads are inline: a record of a few members reads many of them.
  std::uint8_t u8() {
    need(1);
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::int32_t i32() { return static_cast<std::int32_t>(little<std::uint32_t>()); }
  std::uint64_t u64() { return little<std::uint64_t>(); }
  std::string_view take(std::size_t n) {
    need(n);
    const std::string_view s(bytes_.data() + pos_, n);
    pos_ += n;
    return s;
  }
  std::string text();  // 7-bit length prefix, UTF-8
  Primitive primitive(PrimitiveType type);

 private:
  void need(std::size_t n) const {
    if (n > remaining()) endsEarly(n);
  }
  [[noreturn]] void endsEarly(std::size_t n) const;
  template <class T>
  T little() {
    need(sizeof(T));
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= T(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return v;
  }
  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t maxText_;
};

class Sink {
 public:
  std::string bytes;

  void u8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
  void i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
    bytes.append(b, sizeof b);
  }
  void u64(std::uint64_t v) {
    char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<char>(v >> (8 * i));
    bytes.append(b, sizeof b);
  }
  void text(std::string_view s);
  // Throws FormatError when the value does not match the type or its range.
  void primitive(const Primitive& p, PrimitiveType type);
};

}  // namespace plat::nrbf
