// The room, season and store messages inside the request and reply envelope:
// empty and bare requests, a reply of size 0, and a store list whose message
// is followed by plain fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "proto/MatchClientProto.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SizedMessage.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;

// Lays out a reply as a two-byte id followed by the body unchanged, so a size field must already
// be in the body.
ByteBuffer replyOf(std::int16_t id, const testing_support::Bytes& body) {
  testing_support::Bytes reply;
  reply.i16(id).append(body.data());
  return ByteBuffer{std::vector<std::uint8_t>(reply.data())};
}

TEST(CorpsSchema, RoomAndSeasonRequestsInTheirEnvelope) {
  testing_support::SentRequests sent;
  const Proto::CLIENT_LOGIC_START_ROOM_MATCH start;
  SendGameRequest(3055, 9, false, [&](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, start); });
  SendGameRequest(3055, 14, false);
  ASSERT_EQ(sent.sent.size(), 2u);
  // 3055 is 0x0BEF, written low byte first as EF 0B, then 09. The message is empty, so its
  // four-byte size of 0 ends the request.
  EXPECT_EQ(testing_support::requestHex(sent.sent[0]), "EF 0B 09 00 00 00 00");
  // Without a body callback not even a size is written: the request ends after 0E, which is 14.
  EXPECT_EQ(testing_support::requestHex(sent.sent[1]), "EF 0B 0E");
}

TEST(CorpsSchema, AReplyOfSizeZeroHoldsTheDefaults) {
  ByteBuffer reply = replyOf(1340, testing_support::Bytes().i32(0));
  const auto store = readReply<Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE>(reply);
  EXPECT_EQ(store.next_refresh_time(), 0);
  EXPECT_TRUE(store.corps_store_goods().empty());
  // Two bytes of id and four of size make 6.
  EXPECT_EQ(reply.position(), 6);
}

TEST(CorpsSchema, TheMatchStoreListIsReadToItsSizeThenTheTail) {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE list;
  list.set_next_refresh_time(30);
  list.add_corps_store_goods()->set_sid(7);
  testing_support::Bytes body = testing_support::sizedMessage(list);
  // These fields lie outside the sized message. A parse that ran to the end of the buffer would
  // swallow them, and readUTF below would not find "Icon_crystal".
  body.text("Icon_crystal").i32(250).text("Store");
  ByteBuffer reply = replyOf(1371, body);

  const auto store = readReply<Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE>(reply);
  EXPECT_EQ(store.next_refresh_time(), 30);
  ASSERT_EQ(store.corps_store_goods_size(), 1);
  EXPECT_EQ(store.corps_store_goods(0).sid(), 7);
  EXPECT_EQ(reply.readUTF(), "Icon_crystal");
  EXPECT_EQ(reply.readInt(), 250);
  EXPECT_EQ(reply.readUTF(), "Store");
}

}  // namespace
