/*
 * Converts primitive values and texts between memory and the binary form. Cursor reads and Sink
 * writes, and the two must agree on byte order, widths and the length prefix of texts. In memory a
 * value is widened to one of a few C++ types while its PrimitiveType keeps the real width, so
 * range checks happen on writing, before the value is narrowed. Faults in either direction are
 * thrown as FormatError.
 */
#include "platform/nrbf/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "platform/nrbf/Utf8.h"

namespace plat::nrbf {
namespace {

template <class T>
bool holds(const Primitive& p) {
  return std::holds_alternative<T>(p.value);
}

// Takes both integer forms, since the JSON reader stores 5 as unsigned even for an Int16. An
// unsigned value is compared with hi before the cast, so a huge one cannot turn negative; hi
// itself must not be negative.
std::int64_t signedValue(const Primitive& p, std::int64_t lo, std::int64_t hi) {
  std::int64_t v;
  if (holds<std::int64_t>(p)) v = std::get<std::int64_t>(p.value);
  else if (holds<std::uint64_t>(p) && std::get<std::uint64_t>(p.value) <= std::uint64_t(hi)) v = std::int64_t(std::get<std::uint64_t>(p.value));
  else throw FormatError(fmt::format("a {} value must be a whole number", primitiveName(p.type)));
  if (v < lo || v > hi) throw FormatError(fmt::format("{} is out of the range of {}", v, primitiveName(p.type)));
  return v;
}

// The mirror of signedValue. The sign is tested before the cast, which would turn -1 into
// 18446744073709551615.
std::uint64_t unsignedValue(const Primitive& p, std::uint64_t hi) {
  std::uint64_t v;
  if (holds<std::uint64_t>(p)) v = std::get<std::uint64_t>(p.value);
  else if (holds<std::int64_t>(p) && std::get<std::int64_t>(p.value) >= 0) v = std::uint64_t(std::get<std::int64_t>(p.value));
  else throw FormatError(fmt::format("a {} value must be a whole number from 0", primitiveName(p.type)));
  if (v > hi) throw FormatError(fmt::format("{} is out of the range of {}", v, primitiveName(p.type)));
  return v;
}

// Whole numbers are accepted too; above 2^53 they may be rounded to the nearest double.
double floatingValue(const Primitive& p) {
  if (holds<double>(p)) return std::get<double>(p.value);
  if (holds<std::int64_t>(p)) return static_cast<double>(std::get<std::int64_t>(p.value));
  if (holds<std::uint64_t>(p)) return static_cast<double>(std::get<std::uint64_t>(p.value));
  throw FormatError(fmt::format("a {} value must be a number", primitiveName(p.type)));
}

// Gives the same result whatever the byte order of the machine: FE FF as an Int16 is 0xFFFE, that
// is -2. The text must hold at least sizeof(T) bytes. The cast to unsigned char keeps bytes from
// 0x80 up from spreading their sign over the higher bits.
template <class T>
T littleEndian(std::string_view b) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint64_t(static_cast<unsigned char>(b[i])) << (8 * i);
  return static_cast<T>(v);
}

}  // namespace

// 0 means no fixed size, not an empty value: Char and Decimal vary in length, and the remaining
// types carry no value.
std::size_t primitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
  }
}

void Cursor::endsEarly(std::size_t n) const {
  throw FormatError(fmt::format("the data ends early: {} bytes needed at byte {}, {} left", n, pos_, remaining()));
}

// The length comes first, seven bits a byte with the lowest group first, and a set high bit means
// another byte follows: AC 02 is 0x2C + (2 << 7) = 300.
std::string Cursor::text() {
  std::size_t start = pos_;
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t b = u8();
    // The fifth byte may add only three bits. This caps the length at 0x7FFFFFFF and, as a set
    // high bit is refused too, ends the loop here at the latest.
    if (shift == 28 && b > 0x07) throw FormatError(fmt::format("a text length at byte {} is malformed", start));
    length |= std::uint32_t(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  if (length > maxText_) {
    throw FormatError(fmt::format("a text at byte {} is {} bytes long, more than the limit {}", start, length, maxText_));
  }
  return sanitizeUtf8(take(length));
}

Primitive Cursor::primitive(PrimitiveType type) {
  Primitive p;
  p.type = type;
  switch (type) {
    case PrimitiveType::Boolean: p.value = u8() != 0; break;
    case PrimitiveType::Byte: p.value = std::uint64_t{u8()}; break;
    // Goes through int8_t so that FF becomes -1 and not 255.
    case PrimitiveType::SByte: p.value = std::int64_t{static_cast<std::int8_t>(u8())}; break;
    case PrimitiveType::Int16: p.value = std::int64_t{littleEndian<std::int16_t>(take(2))}; break;
    case PrimitiveType::UInt16: p.value = std::uint64_t{littleEndian<std::uint16_t>(take(2))}; break;
    case PrimitiveType::Int32: p.value = std::int64_t{i32()}; break;
    case PrimitiveType::UInt32: p.value = std::uint64_t{littleEndian<std::uint32_t>(take(4))}; break;
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: p.value = static_cast<std::int64_t>(u64()); break;
    case PrimitiveType::UInt64: p.value = u64(); break;
    case PrimitiveType::Single: p.value = double{std::bit_cast<float>(littleEndian<std::uint32_t>(take(4)))}; break;
    case PrimitiveType::Double: p.value = std::bit_cast<double>(u64()); break;
    case PrimitiveType::Char: {
      std::size_t at = pos_;
      int n = utf8SequenceLength(u8());
      // The first byte was read only to learn the length; stepping back lets take() return the
      // whole character.
      pos_ = at;
      if (n == 0) throw FormatError(fmt::format("a character at byte {} is not UTF-8", at));
      p.value = sanitizeUtf8(take(static_cast<std::size_t>(n)));
      break;
    }
    case PrimitiveType::Decimal: p.value = text(); break;
    default:
      throw FormatError(fmt::format("primitive type {} at byte {} carries no value", int(type), pos_));
  }
  return p;
}

// The inverse of Cursor::text, with the same upper bound on the length. The loop runs at least
// once, so an empty text still writes its length byte 0.
void Sink::text(std::string_view s) {
  if (s.size() > std::size_t(std::numeric_limits<std::int32_t>::max())) throw FormatError("a text is too long to write");
  auto n = static_cast<std::uint32_t>(s.size());
  do {
    std::uint8_t b = n & 0x7F;
    n >>= 7;
    u8(n ? (b | 0x80) : b);
  } while (n);
  bytes.append(s);
}

void Sink::primitive(const Primitive& p, PrimitiveType type) {
  // The type is not written with the value, and the reader decodes by the declared type alone. A
  // mismatch would shift everything that follows.
  if (p.type != type) {
    throw FormatError(fmt::format("a {} value where a {} is declared", primitiveName(p.type), primitiveName(type)));
  }
  switch (type) {
    case PrimitiveType::Boolean:
      if (!holds<bool>(p)) throw FormatError("a Boolean value must be true or false");
      return u8(std::get<bool>(p.value) ? 1 : 0);
    case PrimitiveType::Byte: return u8(static_cast<std::uint8_t>(unsignedValue(p, 0xFF)));
    case PrimitiveType::SByte: return u8(static_cast<std::uint8_t>(signedValue(p, -128, 127)));
    case PrimitiveType::Int16: {
      // The cast keeps the two's complement bits, and the low byte goes first: -2 is written as FE
      // FF.
      auto v = static_cast<std::uint16_t>(signedValue(p, -32768, 32767));
      u8(v & 0xFF);
      return u8(v >> 8);
    }
    case PrimitiveType::UInt16: {
      auto v = static_cast<std::uint16_t>(unsignedValue(p, 0xFFFF));
      u8(v & 0xFF);
      return u8(v >> 8);
    }
    case PrimitiveType::Int32:
      return i32(static_cast<std::int32_t>(signedValue(p, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max())));
    // The cast changes only the type, not the 32 bits written, so 4294967295 becomes four bytes
    // FF.
    case PrimitiveType::UInt32: return i32(static_cast<std::int32_t>(unsignedValue(p, 0xFFFFFFFFu)));
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return u64(static_cast<std::uint64_t>(
          signedValue(p, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())));
    case PrimitiveType::UInt64: return u64(unsignedValue(p, std::numeric_limits<std::uint64_t>::max()));
    case PrimitiveType::Single: {
      double d = floatingValue(p);
      // Infinity and NaN pass because a float can hold them. A finite value such as 1e39 is
      // refused, as the narrowing cast is not defined for it.
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        throw FormatError(fmt::format("{} is out of the range of Single", d));
      }
      return i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(static_cast<float>(d))));
    }
    case PrimitiveType::Double: return u64(std::bit_cast<std::uint64_t>(floatingValue(p)));
    case PrimitiveType::Char: {
      const std::string* s = std::get_if<std::string>(&p.value);
      // The length announced by the first byte must be the whole text: "ab" announces 1 but has 2
      // bytes. No length is written, so the reader depends on that first byte to find the end.
      if (!s || s->empty() || utf8SequenceLength(static_cast<unsigned char>((*s)[0])) != int(s->size())) {
        throw FormatError("a Char value must be one character");
      }
      bytes.append(*s);
      return;
    }
    case PrimitiveType::Decimal: {
      const std::string* s = std::get_if<std::string>(&p.value);
      if (!s) throw FormatError("a Decimal value must be its text");
      return text(*s);
    }
    default: throw FormatError(fmt::format("primitive type {} carries no value", int(type)));
  }
}

}  // namespace plat::nrbf
