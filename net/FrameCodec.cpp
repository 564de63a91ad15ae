/*
 * Puts a payload's byte count before a copy of its stored bytes.
 */
#include "net/FrameCodec.h"

namespace Corvane::Net {

ByteBuffer FrameCodec::frame(const ByteBuffer& payload) {
  ByteBuffer header;
  header.writeInt(payload.length());
  return ByteBuffer::append(header, payload);
}

}  // namespace Corvane::Net
