#pragma once
// Assembles whole frames from a byte stream that arrives in pieces of any
// size. The peer controls the length field, so it is checked before anything
// is allocated: a negative length or one above the limit is a protocol error
// after which the reader takes no more input. A zero-length frame is consumed
// and yields nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/FrameCodec.h"

namespace Corvane::Net {

class FrameReader {
 public:
  static constexpr std::int32_t kDefaultMaxFrameLength = 16 * 1024 * 1024;

  explicit FrameReader(std::int32_t maxFrameLength = kDefaultMaxFrameLength);

  // Consumes bytes and appends each completed payload to `out` as a reading
  // buffer over exactly the payload. Returns false on a protocol error
  // (payloads completed before it are still appended).
  bool feed(std::span<const std::uint8_t> bytes, std::vector<ByteBuffer>& out);

  // The part of the current payload still missing, to read straight into;
  // empty while a header is awaited. Follow a fill with commitPayload.
  std::span<std::uint8_t> payloadRoom();
  void commitPayload(std::size_t count, std::vector<ByteBuffer>& out);

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Part of a header or a payload has arrived.
  bool midFrame() const { return headerHave_ > 0 || inPayload_; }
  std::int32_t maxFrameLength() const { return maxFrameLength_; }

 private:
  // Decodes the completed header; false when the length is refused.
  bool startPayload();
  void finishPayload(std::vector<ByteBuffer>& out);

  std::int32_t maxFrameLength_;
  std::uint8_t header_[FrameCodec::kHeaderBytes] = {};
  std::size_t headerHave_ = 0;
  bool inPayload_ = false;
  std::vector<std::uint8_t> payload_;
  std::size_t payloadHave_ = 0;
  std::string error_;
};

}  // namespace Corvane::Net
