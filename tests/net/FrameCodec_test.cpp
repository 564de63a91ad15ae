/*
 * Checks the wire form of an outgoing message: a four-byte little-endian length, then the payload.
 */
#include "net/FrameCodec.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::FrameCodec;
using Bytes = std::vector<std::uint8_t>;

TEST(FrameCodec, PrefixesThePayloadLength) {
  ByteBuffer heartbeat;
  heartbeat.writeShort(3001);
  EXPECT_EQ(FrameCodec::frame(heartbeat).byteArry(), (Bytes{0x02, 0x00, 0x00, 0x00, 0xB9, 0x0B}));

  ByteBuffer request;
  request.writeShort(3016);
  request.writeByte(1);
  request.writeShort(77);
  const ByteBuffer framed = FrameCodec::frame(request);
  // The length is 2 + 1 + 2 = 5, without its own four bytes; 3016 is 0x0BC8, low byte first.
  EXPECT_EQ(framed.byteArry(), (Bytes{0x05, 0, 0, 0, 0xC8, 0x0B, 0x01, 0x4D, 0x00}));
  EXPECT_EQ(framed.position(), 0);
}

}  // namespace
