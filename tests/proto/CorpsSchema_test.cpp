// Wire layout of the corps client, store, match room and season files: their
// messages in file order, the fields whose numbers or types are out of the
// ordinary, the bytes the requests carry and the replies read back.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>

#include "proto/CorpsClient.pb.h"
#include "proto/MatchClientProto.pb.h"
#include "proto/MatchObj.pb.h"
#include "proto/SeasonClientProto.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FieldDescriptor;
using testing_support::bytesFromHex;

// Pins each file's imports and top-level messages by name and order, so adding, renaming or moving
// a message means changing this list as well.
TEST(CorpsSchema, FilesHoldTheirMessagesInOrder) {
  // An entry holds the file's path, the files it imports and its messages. Misspelt names such as
  // INVATATE are the declared ones and have to match letter for letter.
  const testing_support::FileLayout kLayouts[] = {
      {"proto/CorpsClient.proto",
       {},
       {"CLIENT_LOGIC_ALLOCATE_MINERAL", "LOGIC_CLIENT_ALLOCATE_MINERAL", "CLIENT_LOGIC_BUY_PERSONAL_TECH",
        "LOGIC_CLIENT_BUY_PERSONAL_TECH", "CLIENT_LOGIC_GET_PERSONAL_TECH_LASTEDTIME",
        "LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME", "CorpsTechBuff"}},
      {"proto/corpsStore.proto",
       {"proto/Common.proto"},
       {"CLIENT_LOGIC_SHOW_CORPS_STORE", "LOGIC_CLIENT_REFRESH_CORPS_STORE", "CLIENT_LOGIC_CORPS_STORE_EXCHANGE",
        "LOGIC_CLIENT_CORPS_STORE_EXCHANGE", "CorpsStoreGoods"}},
      {"proto/MatchObj.proto", {}, {"PlayerMatchInfo"}},
      {"proto/MatchClientProto.proto",
       {"proto/Common.proto", "proto/MatchObj.proto"},
       {"CLIENT_LOGIC_ROOM_STATE",
        "LOGIC_CLIENT_CREATE_MATCH_ROOM",
        "CLIENT_LOGIC_CORPS_SHOUT",
        "CLIENT_LOGIC_JOIN_MATCH_ROOM",
        "LOGIC_CLIENT_JOIN_MATCH_ROOM",
        "CLIENT_LOGIC_GET_FRIENDS",
        "LOGIC_CLIENT_GET_FRIENDS",
        "CLIENT_LOGIC_INVATATE_OTHER",
        "LOGIC_CLIENT_INVATATE_OTHER",
        "LOGIC_CLIENT_ROOM_INVATATION",
        "CLIENT_LOGIC_RESPOND_ROOM_INVATATION",
        "LOGIC_CLIENT_RESPOND_ROOM_INVATATION",
        "LOGIC_CLIENT_ADD_ROOM_MEMBER",
        "CLIENT_LOGIC_KICK_OUT_ROOM_MEMBER",
        "LOGIC_CLIENT_KICK_OUT_ROOM_MEMBER",
        "LOGIC_CLIENT_RECV_ROOM_MEMBER_EXIT",
        "LOGIC_CLIENT_RECV_BEEN_KICKED",
        "CLIENT_LOGIC_EXIT_MATCH_ROOM",
        "LOGIC_CLIENT_EXIT_MATCH_ROOM",
        "CLIENT_LOGIC_START_ROOM_MATCH",
        "LOGIC_CLIENT_START_ROOM_MATCH",
        "CLIENT_LOGIC_CANCEL_ROOM_MATCH",
        "LOGIC_CLIENT_CANCEL_ROOM_MATCH",
        "LOGIC_CLIENT_ROOM_MATCH_RESULT",
        "CLIENT_LOGIC_CONFIRM_ROOM_MATCH",
        "LOGIC_CLIENT_CONFIRM_ROOM_MATCH",
        "CLIENT_LOGIC_ROOM_MATCH_COUNTDOWN_OVER",
        "LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT",
        "CLIENT_LOGIC_ENTER_MELEE_GAME",
        "LOGIC_CLIENT_ENTER_MELEE_GAME",
        "CLIENT_LOGIC_REFRESH_ROOM_PLAYER_LIST",
        "LOGIC_CLIENT_REFRESH_ROOM"}},
      {"proto/SeasonClientProto.proto",
       {},
       {"LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD", "LOGIC_CLIENT_SEASON_SETTLE_INFO", "LOGIC_CLIENT_FRESH_SEASON_INFO",
        "SegmentReward", "Reward"}},
  };
  for (const auto& layout : kLayouts) testing_support::expectFileLayout(layout);

  // The options belong to the file, and a message's descriptor leads to them, so CorpsTechBuff
  // stands here for the whole of CorpsClient.proto.
  const auto& options = Proto::CorpsTechBuff::descriptor()->file()->options();
  EXPECT_EQ(options.java_package(), "game.data.protobuf");
  EXPECT_EQ(options.java_outer_classname(), "CorpsClientProto");
}

// Field numbers and types decide the bytes on the wire, while names decide the generated
// accessors. Both are pinned, since a change to either can break one side without the other
// noticing.
TEST(CorpsSchema, FieldsStandAsDeclared) {
  // An entry gives the message, the field, its number, its type and whether it repeats. The field
  // names are those of the schema, so headFrame keeps its capital here although its accessor does
  // not.
  const testing_support::FieldShape kShapes[] = {
      {"Proto.LOGIC_CLIENT_BUY_PERSONAL_TECH", "contribute", 4, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_BUY_PERSONAL_TECH", "err_info", 5, FieldDescriptor::TYPE_STRING, false},
      {"Proto.LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME", "corps_tech_buff", 2, FieldDescriptor::TYPE_MESSAGE, true},
      {"Proto.LOGIC_CLIENT_CORPS_STORE_EXCHANGE", "result_info", 1, FieldDescriptor::TYPE_MESSAGE, false},
      {"Proto.PlayerMatchInfo", "win_rate", 5, FieldDescriptor::TYPE_FLOAT, false},
      {"Proto.PlayerMatchInfo", "headFrame", 16, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_EXIT_MATCH_ROOM", "result_info", 1, FieldDescriptor::TYPE_MESSAGE, false},
      {"Proto.LOGIC_CLIENT_ROOM_MATCH_RESULT", "right_player_info", 4, FieldDescriptor::TYPE_MESSAGE, true},
      {"Proto.LOGIC_CLIENT_FRESH_SEASON_INFO", "solo_seg_sid", 5, FieldDescriptor::TYPE_INT32, false},
      {"Proto.SegmentReward", "reward", 4, FieldDescriptor::TYPE_MESSAGE, true},
  };
  for (const auto& shape : kShapes) testing_support::expectFieldShape(shape);
  // The numbers jump from 2 to 4 in this reply. Number 3 must stay undeclared, so that a value
  // arriving under it is skipped and not taken for a field.
  EXPECT_EQ(Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH::descriptor()->FindFieldByNumber(3), nullptr);
  // The count fails as soon as a field is added or removed, even one that the shapes above do not
  // name.
  EXPECT_EQ(Proto::PlayerMatchInfo::descriptor()->field_count(), 16);
  // Only the exit reply names its status record in snake case.
  for (const char* reply : {"Proto.LOGIC_CLIENT_CREATE_MATCH_ROOM", "Proto.LOGIC_CLIENT_KICK_OUT_ROOM_MEMBER",
                            "Proto.LOGIC_CLIENT_ROOM_MATCH_CONFIRM_RESULT"}) {
    // The pool finds a message by its full name, package included, and returns null for an unknown
    // one. The ASSERT keeps the lookups below from dereferencing that null.
    const auto* message = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(reply);
    ASSERT_NE(message, nullptr) << reply;
    EXPECT_NE(message->FindFieldByName("resultInfo"), nullptr) << reply;
    EXPECT_EQ(message->FindFieldByName("result_info"), nullptr) << reply;
  }

  // Accessors are the lower-cased names.
  Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH bought;
  // isSuccess becomes issuccess, with no underscore put between the words. A renamed field would
  // already stop this test from building.
  bought.set_issuccess(true);
  Proto::PlayerMatchInfo player;
  player.set_headframe(3);
  EXPECT_TRUE(bought.issuccess());
  EXPECT_EQ(player.headframe(), 3);
}

// Each entry pairs a message in text form with its exact bytes. A plain field holding its default
// (0, false or an empty string) is not written, so several entries are shorter than their text or
// have no bytes at all.
TEST(CorpsSchema, MessagesWriteTheGivenBytesAndReadThemBack) {
  // A tag is the field number times 8 plus the wire type. In "10 F4 03" the tag 10 is field 2 as a
  // varint, and F4 03 is 0x74 + 3 x 128 = 500. In "1A 01 75" the tag is field 3 with a length,
  // followed by one byte, the letter u. The refused invitation starts at 12, field 2, because
  // accept is false and field 1 is left out.
  const testing_support::WireGolden kGoldens[] = {
      {"500 mineral to every member: only the amount", "Proto.CLIENT_LOGIC_ALLOCATE_MINERAL",
       "isSingle: false mineral: 500 target_user_name: ''", "10 F4 03"},
      {"to one member", "Proto.CLIENT_LOGIC_ALLOCATE_MINERAL", "isSingle: true mineral: 1 target_user_name: 'u'",
       "08 01 10 01 1A 01 75"},
      {"personal tech of type 3", "Proto.CLIENT_LOGIC_BUY_PERSONAL_TECH", "tech_type: 3", "08 03"},
      {"personal tech of type 0 is empty", "Proto.CLIENT_LOGIC_BUY_PERSONAL_TECH", "tech_type: 0", ""},
      {"exchange of 2 of goods 7", "Proto.CLIENT_LOGIC_CORPS_STORE_EXCHANGE", "sid: 7 count: 2", "08 07 10 02"},
      {"exchange with count 0", "Proto.CLIENT_LOGIC_CORPS_STORE_EXCHANGE", "sid: 7 count: 0", "08 07"},
      {"an empty room request", "Proto.CLIENT_LOGIC_START_ROOM_MATCH", "", ""},
      {"a refusal carries no accept", "Proto.CLIENT_LOGIC_RESPOND_ROOM_INVATATION",
       "accept: false room_uid: 'r' inviter_user_name: 'i'", "12 01 72 1A 01 69"},
      {"head frame takes a two-byte tag", "Proto.PlayerMatchInfo", "headFrame: 3", "80 01 03"},
      {"win rate as a fixed 32-bit value", "Proto.PlayerMatchInfo", "win_rate: 0.5", "2D 00 00 00 3F"},
      {"win rate 0 is absent", "Proto.PlayerMatchInfo", "win_rate: 0", ""},
      {"a segment without rewards", "Proto.SegmentReward", "seg_name: 'a'", "0A 01 61"},
      {"a reward of quality 0", "Proto.Reward", "path: 'p' quality: 0", "0A 01 70"},
  };
  // Field 16 is the first whose tag needs two bytes: 16 x 8 = 128 is written 80 01, and the value
  // 3 follows. The win rate has tag 2D, 5 x 8 + 5, and then the four bytes of 0.5 with the lowest
  // first.
  for (const auto& golden : kGoldens) testing_support::expectWireGolden(golden);
}

// The reverse direction: bytes as a server may send them, including fields the schema does not
// declare and fields that are left out.
TEST(CorpsSchema, RepliesDecodeByTheProtocolRules) {
  // In the first entry 08 01, 10 09 and 20 64 fill fields 1, 2 and 4, while 18 05 is field 3 and
  // must be stepped over without disturbing the 100 after it. In "12 04 08 03 10 3C" the 04 is the
  // length of the nested record, which holds type 3 and 60 seconds. An empty input is a valid
  // message with every field at its default.
  const testing_support::Decoding kDecodings[] = {
      {"1287 skips the undefined field 3", "Proto.LOGIC_CLIENT_BUY_PERSONAL_TECH", "08 01 10 09 18 05 20 64",
       "isSuccess: true buf_sid: 9 contribute: 100"},
      {"1289 failure: no flag, a text", "Proto.LOGIC_CLIENT_ALLOCATE_MINERAL", "1A 01 78", "err_info: 'x'"},
      {"1300 without entries", "Proto.LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME", "08 01", "isSuccess: true"},
      {"1300 with one entry", "Proto.LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME", "12 04 08 03 10 3C",
       "corps_tech_buff { type: 3 lasted_time: 60 }"},
      {"an empty store", "Proto.LOGIC_CLIENT_REFRESH_CORPS_STORE", "", ""},
      {"a store list with one goods", "Proto.LOGIC_CLIENT_REFRESH_CORPS_STORE", "08 0A 12 04 08 07 30 02",
       "next_refresh_time: 10 corps_store_goods { sid: 7 count: 2 }"},
      {"an unknown field of a goods is skipped", "Proto.CorpsStoreGoods", "08 07 48 01", "sid: 7"},
      {"a room push skips unknown fields", "Proto.LOGIC_CLIENT_REFRESH_ROOM", "08 02 28 07", "state: 2"},
  };
  // The unknown fields here are number 9 (48 01) in the goods and number 5 (28 07) in the room
  // push. Being varints, they can be skipped by their wire type alone.
  for (const auto& decoding : kDecodings) testing_support::expectDecodes(decoding);

  // A declared type is kept; its reader simply leaves it unread.
  Proto::LOGIC_CLIENT_FRESH_SEASON_INFO season;
  // 12 01 33 is field 2 with one byte, the character 3, so the season index is text and is
  // compared with "3", not with a number.
  ASSERT_TRUE(testing_support::parseBytes(season, bytesFromHex("08 01 12 01 33")));
  EXPECT_EQ(season.type(), 1);
  EXPECT_EQ(season.season_index(), "3");
  // A float 0 sent anyway reads as 0.
  Proto::PlayerMatchInfo player;
  // A writer leaves a win rate of 0 out, as the golden above shows, but a reader has to accept the
  // field when it does arrive with four zero bytes.
  ASSERT_TRUE(testing_support::parseBytes(player, bytesFromHex("2D 00 00 00 00")));
  EXPECT_EQ(player.win_rate(), 0.0f);
}

}  // namespace
