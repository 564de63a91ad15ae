/*
 * Drives the incremental frame decoder with byte streams cut in different ways. Bytes go in
 * through feed, or are written straight into payloadRoom and announced with commitPayload;
 * finished payloads are appended to the caller's vector by both ways. A length outside the limit
 * puts the reader into a failed state that it does not leave here.
 */
#include "net/FrameReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LoopbackPeer.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::FrameReader;
using Bytes = std::vector<std::uint8_t>;

Bytes header(std::int32_t length) { return testing_support::LoopbackPeer::header(length); }
Bytes frame(const Bytes& payload) { return testing_support::LoopbackPeer::frame(payload); }
Bytes concat(std::initializer_list<Bytes> parts) { return testing_support::LoopbackPeer::concat(parts); }

std::vector<Bytes> payloads(const std::vector<ByteBuffer>& out) {
  std::vector<Bytes> result;
  for (const auto& b : out) result.push_back(b.byteArry());
  return result;
}

TEST(FrameReader, EveryCutOfTheStreamGivesTheSameFrames) {
  // Three frames, one of them empty, read in two pieces cut at every offset:
  // headers and payloads split anywhere are assembled before decoding.
  const Bytes stream = concat({frame({0xB9, 0x0B}), frame({}), frame({1, 2, 3, 4, 5})});
  // The empty frame produces no buffer, so three frames give two payloads.
  const std::vector<Bytes> expected = {{0xB9, 0x0B}, {1, 2, 3, 4, 5}};
  // The cut runs from 0 to the full size, so the first or the second piece is empty at the ends;
  // feeding nothing must succeed too.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    SCOPED_TRACE(cut);
    FrameReader reader;
    std::vector<ByteBuffer> out;
    const std::span<const std::uint8_t> all(stream);
    ASSERT_TRUE(reader.feed(all.first(cut), out));
    ASSERT_TRUE(reader.feed(all.subspan(cut), out));
    EXPECT_EQ(payloads(out), expected);
    EXPECT_FALSE(reader.midFrame());
  }
  // One byte at a time.
  FrameReader reader;
  std::vector<ByteBuffer> out;
  for (std::uint8_t b : stream) ASSERT_TRUE(reader.feed(std::span(&b, 1), out));
  EXPECT_EQ(payloads(out), expected);
}

TEST(FrameReader, LengthsOutsideTheLimitAreRefusedWithoutAllocating) {
  struct Case {
    const char* name;
    std::int32_t length;
    bool accepted;
  };
  // The limit is inclusive: with 1024, a header of 1024 passes and 1025 does not.
  const Case cases[] = {
      {"negative", -1, false},          {"most negative", INT32_MIN, false}, {"above limit", 1025, false},
      {"huge", INT32_MAX, false},       {"at limit", 1024, true},           {"zero", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameReader reader(1024);
    std::vector<ByteBuffer> out;
    // A frame before the bad header still comes out.
    const Bytes stream = concat({frame({7, 7}), header(c.length)});
    EXPECT_EQ(reader.feed(stream, out), c.accepted);
    EXPECT_EQ(reader.failed(), !c.accepted);
    // The output is the same in each case: an accepted 1024 header still lacks its payload, and a
    // zero length yields no buffer.
    EXPECT_EQ(payloads(out), (std::vector<Bytes>{{7, 7}}));
    if (!c.accepted) {
      EXPECT_NE(reader.error().find(std::to_string(c.length)), std::string::npos) << reader.error();
      EXPECT_TRUE(reader.payloadRoom().empty());
      // Nothing more is taken after the error.
      EXPECT_FALSE(reader.feed(frame({1}), out));
      EXPECT_EQ(out.size(), 1u);
    }
  }
}

TEST(FrameReader, PayloadsCanBeReadStraightIntoTheirArray) {
  FrameReader reader;
  std::vector<ByteBuffer> out;
  // There is no room before a header has been read, since the header gives the array its size.
  EXPECT_TRUE(reader.payloadRoom().empty());
  ASSERT_TRUE(reader.feed(concat({header(6), Bytes{1, 2}}), out));
  auto room = reader.payloadRoom();
  // Six bytes are announced and two were fed along with the header, so four are left.
  ASSERT_EQ(room.size(), 4u);
  room[0] = 3;
  room[1] = 4;
  reader.commitPayload(2, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(reader.midFrame());
  // Ask for the room again after a commit: the earlier span still begins at bytes that are already
  // filled.
  room = reader.payloadRoom();
  ASSERT_EQ(room.size(), 2u);
  room[0] = 5;
  room[1] = 6;
  reader.commitPayload(2, out);
  EXPECT_EQ(payloads(out), (std::vector<Bytes>{{1, 2, 3, 4, 5, 6}}));
  EXPECT_FALSE(reader.midFrame());
}

}  // namespace
