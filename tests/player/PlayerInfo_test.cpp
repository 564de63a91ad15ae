/*
 * Reads one PlayerInfo record with and without its optional corps block, checking fields on both
 * sides of that block to show that the reader stays aligned.
 */
#include "player/PlayerInfo.h"

#include <gtest/gtest.h>

#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

TEST(PlayerInfo, CorpsFieldsOnlyWithACorps) {
  for (bool inCorps : {false, true}) {
    Bytes b;
    b.b(false).text("u").text("n").i8(2).i32(30).i32(400).b(inCorps);
    if (inCorps) b.text("corps").i32(1).i32(2).i16(3);
    b.i16(4).i32(5).i16(6).i32(7).i8(8).i32(9).i16(10).i32(11).i32(-1);
    b.i32(0x7777);  // what follows the record stays unread
    ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
    auto info = PlayerInfo::ByteRead(buf);
    // Exactly the four bytes of the trailing int remain, so the reader consumed neither too much
    // nor too little.
    EXPECT_EQ(buf.remaining(), 4) << inCorps;
    EXPECT_EQ(info->corpsName, inCorps ? "corps" : "");
    EXPECT_EQ(info->soloScore, 11);
    EXPECT_EQ(info->lastedLoginTime, -1);
  }
}

}  // namespace
