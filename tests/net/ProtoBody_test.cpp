#include "net/ProtoBody.h"

#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include "proto/Client.pb.h"
#include "proto/ColonizeStationProto.pb.h"

namespace {

using namespace Corvane::Net;
using google::protobuf::StringValue;
using Bytes = std::vector<std::uint8_t>;

StringValue text(const std::string& value) {
  StringValue m;
  m.set_value(value);
  return m;
}

TEST(ProtoBody, RequestBodyIsSizeThenMessage) {
  ByteBuffer body;
  body.writeShort(3060);
  body.writeByte(1);
  ProtoBody::write(body, text("ab"));
  EXPECT_EQ(body.byteArry(), (Bytes{0xF4, 0x0B, 0x01, 0x04, 0, 0, 0, 0x0A, 0x02, 'a', 'b'}));

  ByteBuffer empty;
  ProtoBody::write(empty, StringValue());
  EXPECT_EQ(empty.byteArry(), (Bytes{0, 0, 0, 0}));

  ByteBuffer bare;
  ProtoBody::writeUnsized(bare, text("ab"));
  EXPECT_EQ(bare.byteArry(), (Bytes{0x0A, 0x02, 'a', 'b'}));

  // A buffer that cannot take the message is left as it was.
  ByteBuffer small{Bytes(6, 0)};
  EXPECT_THROW(ProtoBody::write(small, text("ab")), ByteBufferError);
  EXPECT_EQ(small.byteArry(), Bytes(6, 0));
  EXPECT_EQ(small.position(), 0);
}

TEST(ProtoBody, ReplyMessageSitsAtOffsetSixAndPlainFieldsMayFollowOrPrecede) {
  // reply id 3201, size 4, the message, then a plain field.
  ByteBuffer reply{Bytes{0x81, 0x0C, 0x04, 0, 0, 0, 0x0A, 0x02, 'h', 'i', 0x07, 0x00}};
  EXPECT_EQ(ProtoBody::readReply<StringValue>(reply).value(), "hi");
  EXPECT_EQ(reply.position(), 10);
  EXPECT_EQ(reply.readShort(), 7);

  // A text cut mid-character reads with U+FFFD; the plain field after it is where it was.
  ByteBuffer cut{Bytes{0x81, 0x0C, 0x04, 0, 0, 0, 0x0A, 0x02, 'h', 0xE6, 0x07, 0x00}};
  EXPECT_EQ(ProtoBody::readReply<StringValue>(cut).value(), "h\xEF\xBF\xBD");
  EXPECT_EQ(cut.position(), 10);
  EXPECT_EQ(cut.readShort(), 7);

  // Plain fields first, then the size and message at the read position.
  ByteBuffer mixed;
  mixed.writeShort(3203);
  mixed.writeBool(true);
  ProtoBody::write(mixed, text("x"));
  mixed.setPosition(2);
  EXPECT_TRUE(mixed.readBool());
  EXPECT_EQ(ProtoBody::read<StringValue>(mixed).value(), "x");
}

TEST(ProtoBody, BadSizesAndBodiesFailBeforeAnythingIsApplied) {
  struct Case {
    const char* name;
    Bytes reply;
  };
  const Case cases[] = {
      {"size past the end", {0x81, 0x0C, 0x05, 0, 0, 0, 0x0A, 0x02, 'h', 'i'}},
      {"huge size", {0x81, 0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 0x0A}},
      {"negative size", {0x81, 0x0C, 0xFE, 0xFF, 0xFF, 0xFF, 0x0A}},
      {"size cut short", {0x81, 0x0C, 0x04, 0}},
      {"string runs past the message", {0x81, 0x0C, 0x03, 0, 0, 0, 0x0A, 0x05, 'h'}},
      {"bad tag", {0x81, 0x0C, 0x02, 0, 0, 0, 0x00, 0x00}},
      {"bad tag after a text that is not UTF-8", {0x81, 0x0C, 0x05, 0, 0, 0, 0x0A, 0x01, 0xFF, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteBuffer reply{Bytes(c.reply)};
    EXPECT_THROW(ProtoBody::readReply<StringValue>(reply), ByteBufferError);
    EXPECT_EQ(reply.position(), ProtoBody::kReplySizeOffset);
  }
}

// A status reply must carry its result: present but empty passes (and reads as a
// failure), absent is malformed.
TEST(ProtoBody, AStatusReplyWithoutItsResultIsMalformed) {
  // reply id 1412, size 2, field 1 present and empty.
  ByteBuffer empty{Bytes{0x84, 0x05, 0x02, 0, 0, 0, 0x0A, 0x00}};
  const auto read = ProtoBody::readStatusReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(empty);
  EXPECT_TRUE(read.has_result());
  EXPECT_FALSE(read.result().is_success());

  // Only field 2: no result record.
  ByteBuffer absent{Bytes{0x84, 0x05, 0x03, 0, 0, 0, 0x12, 0x01, 'b'}};
  EXPECT_THROW(ProtoBody::readStatusReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(absent), BufferFormatError);
  ByteBuffer none{Bytes{0x84, 0x05, 0, 0, 0, 0}};
  EXPECT_THROW(ProtoBody::readStatusReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(none), BufferFormatError);

  // A message field of another name, or a message with no such record, is named.
  Proto::LOGIC_CLIENT_SCREEN_TALK talk;
  talk.mutable_result();
  EXPECT_NO_THROW(ProtoBody::requireStatus(talk));
  EXPECT_THROW(ProtoBody::requireStatus(talk, "canPK"), BufferFormatError);
  EXPECT_THROW(ProtoBody::requireStatus(text("x")), BufferFormatError);
}

// Map entries go out by ascending key, not in the order the map was filled.
TEST(ProtoBody, MapEntriesAreWrittenByKey) {
  for (const auto& order : {std::vector<int>{7, 1, 5, 3, 9}, std::vector<int>{9, 7, 5, 3, 1}}) {
    Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE shape;
    for (int key : order) (*shape.mutable_coloshape())[key] = 1;
    Bytes expected{0x1E, 0, 0, 0};
    for (std::uint8_t key : {1, 3, 5, 7, 9}) expected.insert(expected.end(), {0x0A, 0x04, 0x08, key, 0x10, 0x01});
    ByteBuffer body;
    ProtoBody::write(body, shape);
    EXPECT_EQ(body.byteArry(), expected);
    ByteBuffer bare;
    ProtoBody::writeUnsized(bare, shape);
    EXPECT_EQ(bare.byteArry(), Bytes(expected.begin() + 4, expected.end()));
  }
}

}  // namespace
