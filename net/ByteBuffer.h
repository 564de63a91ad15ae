#pragma once
// The one buffer in which every request body is written and every received
// message is read: a byte stream with one shared read/write position and
// little-endian field codecs.
//
// A writing buffer (made empty) grows from 512 bytes. A reading buffer owns
// the bytes it was made over and cannot grow: writing inside it overwrites in
// place, writing past its end fails. After writing, set the position to 0
// before reading back.
//
// Every failure throws a ByteBufferError and leaves the buffer as it was:
// reading past the stored bytes throws EndOfDataError, a malformed text length
// throws BufferFormatError. A reply handler lets these reach the dispatcher,
// which reports them as a parser error of that one message.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Net {

class ByteBufferError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EndOfDataError : public ByteBufferError {
 public:
  using ByteBufferError::ByteBufferError;
};

class BufferFormatError : public ByteBufferError {
 public:
  using ByteBufferError::ByteBufferError;
};

class ByteBuffer {
 public:
  // Declared with the buffer; frame lengths have their own limit (NetLimits).
  static constexpr std::int32_t MAX_DATA_LENGTH = 409600;
  static constexpr std::string_view EMPTY_STRING = {};
  static constexpr std::size_t kInitialCapacity = 512;
  // A 7-bit length prefix of a 32-bit count takes at most this many bytes.
  static constexpr int kMaxLengthPrefixBytes = 5;

  // A writing buffer: growable, empty, position 0.
  ByteBuffer();
  // A reading buffer over the array, which it takes without copying.
  explicit ByteBuffer(std::vector<std::uint8_t>&& bytes);
  // A reading buffer over a copy of bytes [start, end). When end - start is 0
  // or less the buffer has no data and every later operation throws.
  // Throws ByteBufferError when the range lies outside the array.
  ByteBuffer(std::span<const std::uint8_t> bytes, int start, int end);
  // A reading buffer over count stored bytes of source from start (a handler
  // reading a sub-range of a message). Throws EndOfDataError past the end.
  static ByteBuffer overRange(const ByteBuffer& source, int start, int count);

  ByteBuffer(const ByteBuffer&) = default;
  ByteBuffer& operator=(const ByteBuffer&) = default;
  // A moved-from buffer has no data.
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;

  // The whole storage, not a copy: for a writing buffer it includes the spare
  // capacity beyond length.
  std::span<const std::uint8_t> buffer() const;
  // A copy of the stored bytes 0 .. length-1.
  std::vector<std::uint8_t> byteArry() const;
  std::int32_t length() const;
  std::int32_t position() const;
  // Any offset from 0 on; a negative one throws. Reading past length fails,
  // writing past length on a writing buffer fills the gap with zeros.
  void setPosition(std::int32_t offset);
  // Stored bytes from the position to the end (0 when the position is past it).
  std::int32_t remaining() const;

  void writeBool(bool value);
  void writeByte(std::int8_t value);
  void writeByte_(std::uint8_t value);
  void writeShort(std::int16_t value);
  void writeShort_(std::uint16_t value);
  void writeInt(std::int32_t value);
  void writeInt_(std::uint32_t value);
  void writeLong(std::int64_t value);
  void writeLong_(std::uint64_t value);
  void writeFloat(float value);
  // Any type with float members x, y and z.
  template <typename V>
  void writeVector3(const V& v) {
    std::uint8_t* out = prepareWrite(12);
    storeFloat(out, v.x);
    storeFloat(out + 4, v.y);
    storeFloat(out + 8, v.z);
  }
  // The UTF-8 byte count as a 7-bit variable-length integer, then the bytes.
  // Ill-formed UTF-8 is written with U+FFFD in its place.
  void writeUTF(std::string_view text);
  // A missing text (null) throws and writes nothing.
  void writeUTF(const char* text);
  void writeHead(std::int32_t value) { writeInt(value); }
  void writeBytes(std::span<const std::uint8_t> bytes);
  // Reserves count bytes at the position, advances past them and returns them
  // for the caller to fill (a message serialised straight into the buffer).
  std::span<std::uint8_t> writeSpan(std::size_t count);

  bool readBool();
  std::int8_t readByte();
  std::uint8_t readByte_();
  std::int16_t readShort();
  std::uint16_t readShort_();
  std::int32_t readInt();
  std::uint32_t readInt_();
  std::int64_t readLong();
  std::uint64_t readLong_();
  // The four bytes as they are, NaN and infinities included.
  float readFloat();
  // V is built from {x, y, z}.
  template <typename V>
  V readVector3() {
    const std::uint8_t* in = take(12);
    return V{loadFloat(in), loadFloat(in + 4), loadFloat(in + 8)};
  }
  // The wire-float rule: a float that becomes a position, a time or a divisor
  // is read with these. They consume the same bytes as readFloat and
  // readVector3 but give none when a value is NaN or infinite, so the caller
  // refuses that record (with a log line) and reads on in step.
  std::optional<float> readFiniteFloat();
  template <typename V>
  std::optional<V> readFiniteVector3() {
    const V v = readVector3<V>();
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return std::nullopt;
    return v;
  }
  // Ill-formed UTF-8 is read as U+FFFD. A length prefix longer than five
  // bytes or beyond 31 bits throws BufferFormatError; a length past the
  // stored bytes throws EndOfDataError before anything is allocated.
  std::string readUTF();
  std::int32_t readHead() { return readInt(); }
  // The next count stored bytes, in place; advances past them.
  std::span<const std::uint8_t> readSpan(std::size_t count);

  // A reading buffer over the stored bytes of source followed by those of data.
  static ByteBuffer append(const ByteBuffer& source, const ByteBuffer& data);
  // A copy of count stored bytes from start, or from the position; the
  // position does not move. Throws EndOfDataError past the end.
  std::vector<std::uint8_t> getClip(int start, int count) const;
  std::vector<std::uint8_t> getClip(int count) const;

 private:
  void requireData() const;
  std::uint8_t* prepareWrite(std::size_t count);
  const std::uint8_t* take(std::size_t count);
  void checkRange(std::int64_t start, std::int64_t count) const;

  static void storeFloat(std::uint8_t* out, float value);
  static float loadFloat(const std::uint8_t* in);

  std::vector<std::uint8_t> storage_;
  std::size_t length_ = 0;
  std::size_t position_ = 0;
  bool growable_ = false;
  bool hasData_ = false;
};

}  // namespace Corvane::Net
