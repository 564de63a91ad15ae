/*
 * Alternates between two states, collecting a four-byte header and filling a payload of the size
 * it announced. feed drives both from a caller's bytes, while payloadRoom and commitPayload let a
 * caller fill the payload directly; either way finishPayload hands it over and returns to awaiting
 * a header.
 */
#include "net/FrameReader.h"

#include <algorithm>
#include <cstring>


namespace Corvane::Net {

FrameReader::FrameReader(std::int32_t maxFrameLength) : maxFrameLength_(std::max<std::int32_t>(0, maxFrameLength)) {}

bool FrameReader::startPayload() {
  const std::uint32_t raw = static_cast<std::uint32_t>(header_[0]) | (static_cast<std::uint32_t>(header_[1]) << 8) |
                            (static_cast<std::uint32_t>(header_[2]) << 16) |
                            (static_cast<std::uint32_t>(header_[3]) << 24);
  const auto length = static_cast<std::int32_t>(raw);
  // Cleared before the length is judged, so the next header starts at byte 0, also after an empty
  // frame.
  headerHave_ = 0;
  if (length < 0 || length > maxFrameLength_) {
    error_ = "frame length " + std::to_string(length) + " outside 0.." + std::to_string(maxFrameLength_);
    return false;
  }
  if (length == 0) return true;
  payload_.resize(static_cast<std::size_t>(length));
  payloadHave_ = 0;
  inPayload_ = true;
  return true;
}

void FrameReader::finishPayload(std::vector<ByteBuffer>& out) {
  out.emplace_back(std::move(payload_));
  // Gives the reader a fresh vector after the old one's storage went to the finished buffer.
  payload_ = {};
  payloadHave_ = 0;
  inPayload_ = false;
}

bool FrameReader::feed(std::span<const std::uint8_t> bytes, std::vector<ByteBuffer>& out) {
  while (!bytes.empty() && !failed()) {
    if (!inPayload_) {
      // Takes no more than the header lacks: with 3 bytes held and 10 arriving, 1 goes here and 9
      // stay for the payload.
      const std::size_t n = std::min(bytes.size(), sizeof(header_) - headerHave_);
      std::memcpy(header_ + headerHave_, bytes.data(), n);
      headerHave_ += n;
      bytes = bytes.subspan(n);
      if (headerHave_ == sizeof(header_) && !startPayload()) return false;
      continue;
    }
    const std::size_t n = std::min(bytes.size(), payload_.size() - payloadHave_);
    std::memcpy(payload_.data() + payloadHave_, bytes.data(), n);
    payloadHave_ += n;
    bytes = bytes.subspan(n);
    if (payloadHave_ == payload_.size()) finishPayload(out);
  }
  return !failed();
}

std::span<std::uint8_t> FrameReader::payloadRoom() {
  if (!inPayload_ || failed()) return {};
  return std::span(payload_).subspan(payloadHave_);
}

void FrameReader::commitPayload(std::size_t count, std::vector<ByteBuffer>& out) {
  if (!inPayload_ || failed()) return;
  // Capped at the missing bytes, so payloadHave_ cannot pass the payload's size.
  payloadHave_ += std::min(count, payload_.size() - payloadHave_);
  if (payloadHave_ == payload_.size()) finishPayload(out);
}

}  // namespace Corvane::Net
