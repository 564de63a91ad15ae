#pragma once
// A read of a buffer's stored bytes from its position with the buffer's own field
// codecs (net/WireCodec.h; EndOfDataError past the end, nothing consumed), each inline,
// for a block of many small fields such as the ships push. The buffer itself moves
// only when the whole block has been read: commit() sets its position to the read's.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "net/ByteBuffer.h"
#include "net/WireCodec.h"

namespace match3v3 {

class StoredBytesReader {
 public:
  explicit StoredBytesReader(const Corvane::Net::ByteBuffer& buffer) {
    const std::span<const std::uint8_t> stored = buffer.buffer().first(static_cast<std::size_t>(buffer.length()));
    begin_ = stored.data();
    end_ = begin_ + stored.size();
    at_ = begin_ + std::min(static_cast<std::size_t>(buffer.position()), stored.size());
  }

  bool readBool() { return *take(1) != 0; }
  std::int8_t readByte() { return static_cast<std::int8_t>(*take(1)); }
  std::uint8_t readByte_() { return *take(1); }
  std::int16_t readShort() { return Corvane::Net::loadLe<std::int16_t>(take(2)); }
  std::int32_t readInt() { return Corvane::Net::loadLe<std::int32_t>(take(4)); }
  float readFloat() { return std::bit_cast<float>(Corvane::Net::loadLe<std::uint32_t>(take(4))); }
  std::int32_t remaining() const { return static_cast<std::int32_t>(end_ - at_); }

  void commit(Corvane::Net::ByteBuffer& buffer) const { buffer.setPosition(static_cast<std::int32_t>(at_ - begin_)); }

 private:
  const std::uint8_t* take(std::size_t count) {
    if (static_cast<std::size_t>(end_ - at_) < count) [[unlikely]] {
      shortRead(count);
    }
    const std::uint8_t* in = at_;
    at_ += count;
    return in;
  }

  [[noreturn, gnu::cold, gnu::noinline]] void shortRead(std::size_t count) const {
    throw Corvane::Net::EndOfDataError(Corvane::Net::describeShortRead(count, static_cast<std::size_t>(at_ - begin_),
                                                                      static_cast<std::size_t>(end_ - begin_)));
  }

  const std::uint8_t* begin_;
  const std::uint8_t* end_;
  const std::uint8_t* at_;
};

}  // namespace match3v3
