#pragma once
// The wire frame, the same in both directions: a 32-bit little-endian payload
// length (the payload only, not these four bytes), then the payload.
#include <cstdint>

#include "net/ByteBuffer.h"

namespace Corvane::Net {

struct FrameCodec {
  static constexpr std::int32_t kHeaderBytes = 4;
  // The framed request: header then the payload's stored bytes.
  static ByteBuffer frame(const ByteBuffer& payload);
};

}  // namespace Corvane::Net
