/*
 * Moves typed little-endian fields between a byte vector and its callers through one shared
 * position. Writes go through prepareWrite, which checks the limit, grows the storage and then
 * advances position and length together. Fixed-size reads go through take, which checks against
 * length_ before it advances. Texts are read by another path: textAt decodes the length prefix
 * without moving, and the position is set only once the text has been produced. In a writing
 * buffer storage_ can be larger than length_, so read bounds come from length_, not from the
 * vector's size.
 */
#include "net/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "net/ByteKit.h"
#include "net/ReadText.h"
#include "proto/Utf8Text.h"
#include "net/WireCodec.h"

namespace Corvane::Net {
namespace {

// Lengths and positions are handed out as std::int32_t, so the constructors and prepareWrite keep
// length_ at or below this value.
constexpr std::size_t kMaxLength = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// A text's bytes after its 7-bit length prefix at `at`, and the position past them.
struct TextAt {
  // Points into the buffer's storage, so it has to be used before that storage changes.
  std::string_view bytes;
  std::size_t end;
};

// Decodes the prefix without moving, so a failure leaves the position as it was.
// Inline in both readers: every text of every reply passes here.
[[gnu::always_inline]] inline TextAt textAt(const std::uint8_t* storage, std::size_t length, std::size_t at) {
  std::uint32_t count = 0;
  for (int i = 0;; ++i) {
    // Reached when the fifth byte still has its continuation bit set, even if its value bits were
    // small enough to pass the test below.
    if (i == ByteBuffer::kMaxLengthPrefixBytes) throw BufferFormatError("text length prefix longer than five bytes");
    if (at >= length) throw EndOfDataError(describeShortRead(1, at, length));
    const std::uint8_t b = storage[at++];
    // The fifth byte carries bits 28 and up: anything past bit 30 is no valid count.
    if (i == ByteBuffer::kMaxLengthPrefixBytes - 1 && (b & 0x7F) > 0x07) {
      if (b & 0x80) throw BufferFormatError("text length prefix longer than five bytes");
      throw BufferFormatError("negative text length");
    }
    // Groups arrive lowest first: the bytes AC 02 give 0x2C, then 2 << 7, which is 44 + 256 = 300.
    count |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  // at never exceeds length here, because it was checked before each step, so the unsigned
  // subtraction cannot wrap.
  if (length - at < count) throw EndOfDataError(describeShortRead(count, at, length));
  return {std::string_view(reinterpret_cast<const char*>(storage + at), count), at + count};
}

}  // namespace

// The vector is sized, not just reserved: 512 zero bytes exist at once while length_ stays 0.
// storage_.size() therefore acts as the capacity.
ByteBuffer::ByteBuffer() : storage_(kInitialCapacity), growable_(true), hasData_(true) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t>&& bytes)
    : storage_(std::move(bytes)), length_(storage_.size()), hasData_(true) {
  if (length_ > kMaxLength) throw ByteBufferError("array too large for a buffer");
}

ByteBuffer::ByteBuffer(std::span<const std::uint8_t> bytes, int start, int end) {
  // Widened to 64 bits so that the difference of two extreme ints cannot overflow.
  if (end - static_cast<std::int64_t>(start) <= 0) return;
  auto copy = ByteKit::spliteTo(bytes, start, end);
  if (!copy) throw ByteBufferError("range outside the array");
  storage_ = std::move(*copy);
  length_ = storage_.size();
  hasData_ = true;
}

// The range is checked against length_, so spare capacity of a writing buffer can't be copied out.
// The source's position plays no part and does not move.
ByteBuffer ByteBuffer::overRange(const ByteBuffer& source, int start, int count) {
  source.requireData();
  source.checkRange(start, count);
  const auto* begin = source.storage_.data() + start;
  return ByteBuffer(std::vector<std::uint8_t>(begin, begin + count));
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : storage_(std::move(other.storage_)),
      length_(std::exchange(other.length_, 0)),
      position_(std::exchange(other.position_, 0)),
      growable_(std::exchange(other.growable_, false)),
      hasData_(std::exchange(other.hasData_, false)) {
  other.storage_.clear();
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    storage_ = std::move(other.storage_);
    // A vector that was moved from by assignment has unspecified contents; clearing it makes them
    // agree with the length of 0 set below.
    other.storage_.clear();
    length_ = std::exchange(other.length_, 0);
    position_ = std::exchange(other.position_, 0);
    growable_ = std::exchange(other.growable_, false);
    hasData_ = std::exchange(other.hasData_, false);
  }
  return *this;
}

void ByteBuffer::requireData() const {
  if (!hasData_) throw ByteBufferError("buffer has no data");
}

std::span<const std::uint8_t> ByteBuffer::buffer() const {
  requireData();
  return storage_;
}

std::vector<std::uint8_t> ByteBuffer::byteArry() const {
  requireData();
  return std::vector<std::uint8_t>(storage_.begin(), storage_.begin() + static_cast<std::ptrdiff_t>(length_));
}

std::int32_t ByteBuffer::length() const {
  requireData();
  return static_cast<std::int32_t>(length_);
}

std::int32_t ByteBuffer::position() const {
  requireData();
  return static_cast<std::int32_t>(position_);
}

void ByteBuffer::setPosition(std::int32_t offset) {
  requireData();
  if (offset < 0) throw ByteBufferError("negative position");
  // The offset is not compared with length_ here; take, textAt and prepareWrite deal with a
  // position past the end when it is used.
  position_ = static_cast<std::size_t>(offset);
}

std::int32_t ByteBuffer::remaining() const {
  requireData();
  return position_ >= length_ ? 0 : static_cast<std::int32_t>(length_ - position_);
}

// Reserves count bytes at the position and returns where they start. The checks and the resize
// come before any change to position_ or length_, so a throw leaves both as they were. The pointer
// is good only until the storage next grows.
std::uint8_t* ByteBuffer::prepareWrite(std::size_t count) {
  requireData();
  // Compares by subtraction so the sum cannot wrap; testing count first keeps kMaxLength - count
  // from going below zero.
  if (count > kMaxLength || position_ > kMaxLength - count) throw ByteBufferError("buffer too large");
  const std::size_t end = position_ + count;
  if (end > storage_.size()) {
    if (!growable_) throw ByteBufferError("write past the end of a buffer that cannot grow");
    // Doubles, or goes straight to end if that is more. With 512 bytes, a 4-byte write at 510 ends
    // at 514 and grows to 1024; a 2000-byte write at 0 grows to 2000. Added bytes are zero, which
    // is what fills a gap left by setPosition.
    storage_.resize(std::max(end, std::min(kMaxLength, storage_.size() * 2)));
  }
  std::uint8_t* out = storage_.data() + position_;
  position_ = end;
  // Overwriting earlier bytes must not shorten the buffer: with length 20, a 4-byte write at 0
  // leaves it at 20.
  length_ = std::max(length_, end);
  return out;
}

const std::uint8_t* ByteBuffer::take(std::size_t count) {
  requireData();
  // The position may lie past length_, so that is tested first; otherwise the subtraction would
  // wrap to a huge count and let the read through.
  if (position_ > length_ || length_ - position_ < count) {
    throw EndOfDataError(describeShortRead(count, position_, length_));
  }
  const std::uint8_t* in = storage_.data() + position_;
  position_ += count;
  return in;
}

// Takes 64-bit values so that the sum of two int arguments cannot overflow before it is compared.
void ByteBuffer::checkRange(std::int64_t start, std::int64_t count) const {
  if (start < 0 || count < 0) throw ByteBufferError("negative offset or count");
  if (start + count > static_cast<std::int64_t>(length_)) {
    throw EndOfDataError(describeShortRead(static_cast<std::size_t>(count), static_cast<std::size_t>(start), length_));
  }
}

// Copies the bit pattern rather than converting the number: 1.0f becomes 0x3F800000, stored as 00
// 00 80 3F.
void ByteBuffer::storeFloat(std::uint8_t* out, float value) { storeLe(out, std::bit_cast<std::uint32_t>(value)); }
float ByteBuffer::loadFloat(const std::uint8_t* in) { return std::bit_cast<float>(loadLe<std::uint32_t>(in)); }

void ByteBuffer::writeBool(bool value) { *prepareWrite(1) = value ? 1 : 0; }
void ByteBuffer::writeByte(std::int8_t value) { *prepareWrite(1) = static_cast<std::uint8_t>(value); }
void ByteBuffer::writeByte_(std::uint8_t value) { *prepareWrite(1) = value; }
void ByteBuffer::writeShort(std::int16_t value) { storeLe(prepareWrite(2), value); }
void ByteBuffer::writeShort_(std::uint16_t value) { storeLe(prepareWrite(2), value); }
void ByteBuffer::writeInt(std::int32_t value) { storeLe(prepareWrite(4), value); }
void ByteBuffer::writeInt_(std::uint32_t value) { storeLe(prepareWrite(4), value); }
void ByteBuffer::writeLong(std::int64_t value) { storeLe(prepareWrite(8), value); }
void ByteBuffer::writeLong_(std::uint64_t value) { storeLe(prepareWrite(8), value); }
void ByteBuffer::writeFloat(float value) { storeFloat(prepareWrite(4), value); }

void ByteBuffer::writeUTF(std::string_view text) {
  // Declared outside the if because text may become a view of it and is used until the end of the
  // method.
  std::string repairedText;
  // Repair has to come before the count is taken, since the replacement characters can change the
  // byte length.
  if (!Proto::Utf8Text::isValid(text)) {
    repairedText = Proto::Utf8Text::repaired(text);
    text = repairedText;
  }
  if (text.size() > kMaxLength) throw ByteBufferError("text too long");
  std::uint8_t prefix[kMaxLengthPrefixBytes];
  std::size_t prefixLength = 0;
  auto count = static_cast<std::uint32_t>(text.size());
  // Runs at least once, so an empty text still writes one zero byte. A size of 300 gives AC and
  // then 02, the high bit marking that more follows.
  do {
    std::uint8_t b = count & 0x7F;
    count >>= 7;
    if (count != 0) b |= 0x80;
    prefix[prefixLength++] = b;
  } while (count != 0);
  // Prefix and text are reserved in one call, so a refused write never leaves a prefix without its
  // text.
  std::uint8_t* out = prepareWrite(prefixLength + text.size());
  std::memcpy(out, prefix, prefixLength);
  if (!text.empty()) std::memcpy(out + prefixLength, text.data(), text.size());
}

void ByteBuffer::writeUTF(const char* text) {
  if (text == nullptr) throw ByteBufferError("missing text");
  writeUTF(std::string_view(text));
}

void ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
  std::uint8_t* out = prepareWrite(bytes.size());
  if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
}

// The span points into the storage: fill it before the next write, which may move the storage.
std::span<std::uint8_t> ByteBuffer::writeSpan(std::size_t count) { return {prepareWrite(count), count}; }

bool ByteBuffer::readBool() { return *take(1) != 0; }
std::int8_t ByteBuffer::readByte() { return static_cast<std::int8_t>(*take(1)); }
std::uint8_t ByteBuffer::readByte_() { return *take(1); }
std::int16_t ByteBuffer::readShort() { return loadLe<std::int16_t>(take(2)); }
std::uint16_t ByteBuffer::readShort_() { return loadLe<std::uint16_t>(take(2)); }
std::int32_t ByteBuffer::readInt() { return loadLe<std::int32_t>(take(4)); }
std::uint32_t ByteBuffer::readInt_() { return loadLe<std::uint32_t>(take(4)); }
std::int64_t ByteBuffer::readLong() { return loadLe<std::int64_t>(take(8)); }
std::uint64_t ByteBuffer::readLong_() { return loadLe<std::uint64_t>(take(8)); }
float ByteBuffer::readFloat() { return loadFloat(take(4)); }
std::optional<float> ByteBuffer::readFiniteFloat() {
  const float value = readFloat();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ByteBuffer::readUTF() {
  requireData();
  const TextAt text = textAt(storage_.data(), length_, position_);
  std::string out = Proto::Utf8Text::repaired(text.bytes);
  // Moved last, so that a throw while decoding or building the string leaves the text unread.
  position_ = text.end;
  return out;
}

// Reads the same format as readUTF, but well-formed text is copied into the caller's string, which
// can then reuse its capacity from one call to the next.
void ReadUTFInto(ByteBuffer& buffer, std::string& into) {
  // buffer() spans spare capacity too, so the stored length is passed separately as the bound.
  const TextAt text = textAt(buffer.buffer().data(), static_cast<std::size_t>(buffer.length()),
                             static_cast<std::size_t>(buffer.position()));
  if (Proto::Utf8Text::isValid(text.bytes)) {
    into.clear();
    into.append(text.bytes);
  } else {
    into = Proto::Utf8Text::repaired(text.bytes);
  }
  buffer.setPosition(static_cast<std::int32_t>(text.end));
}

std::span<const std::uint8_t> ByteBuffer::readSpan(std::size_t count) { return {take(count), count}; }

// Cuts both storages to their stored length so that no spare bytes land between or after the
// parts. The positions of the sources are ignored and the result starts at 0.
ByteBuffer ByteBuffer::append(const ByteBuffer& source, const ByteBuffer& data) {
  source.requireData();
  data.requireData();
  return ByteBuffer(ByteKit::merge(std::span(source.storage_).first(source.length_),
                                   std::span(data.storage_).first(data.length_)));
}

std::vector<std::uint8_t> ByteBuffer::getClip(int start, int count) const {
  requireData();
  checkRange(start, count);
  const auto* begin = storage_.data() + start;
  return std::vector<std::uint8_t>(begin, begin + count);
}

std::vector<std::uint8_t> ByteBuffer::getClip(int count) const {
  requireData();
  if (position_ > kMaxLength) throw EndOfDataError(describeShortRead(static_cast<std::size_t>(count), position_, length_));
  // The overload checks the range, including a negative count, against length_.
  return getClip(static_cast<int>(position_), count);
}

}  // namespace Corvane::Net
