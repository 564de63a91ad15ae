// Wire layout of the corps server file: its global message types in file order,
// the bytes the boss raid's messages go out as, and the replies read back.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>

#include "proto/CorpsServer.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FieldDescriptor;
using testing_support::bytesFromHex;
using testing_support::hexOf;

// These messages have no package, so their names are global both in the descriptor pool and in
// C++. That is why the code below writes them with a leading :: and the shapes use bare names.
TEST(CorpsServerSchema, GlobalMessagesInFileOrderWithoutAPackage) {
  // The last entry is the expected package, given as empty. The order covers requests, replies and
  // pushes together, so a message inserted in the middle fails here.
  testing_support::expectFileLayout(
      {"proto/CorpsServer.proto",
       {"proto/Common.proto", "proto/Object.proto"},
       {"ALLOCATE_MINERAL", "ALLOCATE_MINERAL_RESULT", "CORPS_BUY_PERSONAL_TECH", "BUY_PERSONAL_TECH_RESULT",
        "LOGIC_CORPS_GET_PLAYER_AWARD", "CORPS_LOGIC_GET_PLAYER_AWARD", "CORPS_LOGIC_CORPS_WAR_END_NOTICE",
        "LOGIC_CORPS_MODIFY_ROLENAME", "LOGIC_CORPS_UPDATE_CON_MAP", "CORPS_LOGIC_SIGNED_MEMBERS",
        "LOGIC_CORPS_APPLY_CAMP_WAR", "CORPS_LOGIC_APPLY_CAMP_WAR", "LOGIC_CORPS_CANCEL_APPLY_CAMP_WAR",
        "CORPS_LOGIC_CANCEL_APPLY_CAMP_WAR", "LOGIC_CORPS_CAMP_WAR_STATE", "CORPS_LOGIC_CAMP_WAR_STATE",
        "LOGIC_CORPS_CAMP_WAR_REPORT", "CORPS_LOGIC_CREATE_CHAT_ROOM", "SLG_CORPS_ADD_CORPS_WAR_MESSAGE",
        "CLIENT_LOGIC_CORPS_BOSS_GET_BOSSLIST", "CLIENT_LOGIC_CHOOSE_CORPS_BOSS", "CLIENT_LOGIC_GET_BOSS_INFO",
        "CLIENT_LOGIC_CORPS_BOSS_GET_MAP", "CLIENT_LOGIC_GET_CORPS_BOSS_MONSTER",
        "CLIENT_LOGIC_ATTACK_CORPS_BOSS_MONSTER", "CLIENT_LOGIC_GET_CORPS_BOSS_RANK",
        "CLIENT_LOGIC_GET_ATTACK_CORPS_BOSS_RANK", "LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST",
        "LOGIC_CLIENT_CHOOSE_CORPS_BOSS", "LOGIC_CLIENT_GET_BOSS_INFO", "LOGIC_CLIENT_CORPS_BOSS_GET_MAP",
        "LOGIC_CLIENT_REFRESH_ONE_MAP_GRID", "LOGIC_CLIENT_GET_CORPS_BOSS_RANK",
        "LOGIC_CLIENT_GET_ATTACK_CORPS_BOSS_RANK", "LOGIC_CLIENT_SEND_BOSS_STATE_TO_MEMBERS",
        "LOGIC_CLIENT_SEND_BOSS_END_PAGE"},
       ""});

  // One message's descriptor is enough to reach the options, which are set for the file as a
  // whole.
  const auto* file = ::LOGIC_CLIENT_CORPS_BOSS_GET_MAP::descriptor()->file();
  EXPECT_EQ(file->options().java_package(), "game.data.protobuf");
  EXPECT_EQ(file->options().java_outer_classname(), "CorpsServerProto");
  // The embedded records are the shared ones under Proto.
  EXPECT_EQ(::LOGIC_CLIENT_CORPS_BOSS_GET_MAP::descriptor()->FindFieldByName("grids")->message_type(),
            Proto::CorpsBossGrid::descriptor());
  // Same name, other type: the map server's pair stays distinct.
  EXPECT_EQ(::LOGIC_CORPS_GET_PLAYER_AWARD::descriptor()->full_name(), "LOGIC_CORPS_GET_PLAYER_AWARD");
}

TEST(CorpsServerSchema, FieldsStandAsDeclared) {
  // Both map fields are listed as repeated messages, because protobuf stores a map as a list of
  // key and value entries. The is_map checks below tell them apart from ordinary lists.
  const testing_support::FieldShape kShapes[] = {
      {"LOGIC_CORPS_UPDATE_CON_MAP", "corpsWarConMap", 3, FieldDescriptor::TYPE_MESSAGE, true},
      {"CORPS_LOGIC_CREATE_CHAT_ROOM", "chatRoom", 1, FieldDescriptor::TYPE_MESSAGE, true},
      {"CORPS_LOGIC_CAMP_WAR_STATE", "signed", 3, FieldDescriptor::TYPE_BOOL, false},
      {"SLG_CORPS_ADD_CORPS_WAR_MESSAGE", "x", 6, FieldDescriptor::TYPE_INT32, false},
      {"LOGIC_CLIENT_CORPS_BOSS_GET_MAP", "maxX", 2, FieldDescriptor::TYPE_INT32, false},
      {"LOGIC_CLIENT_SEND_BOSS_END_PAGE", "bossSid", 2, FieldDescriptor::TYPE_INT32, false},
      {"LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST", "boss_list", 7, FieldDescriptor::TYPE_MESSAGE, true},
  };
  for (const auto& shape : kShapes) testing_support::expectFieldShape(shape);
  // The war message skips number 5, and x stands at 6. The decoding test sends a value under 5 to
  // see it ignored.
  EXPECT_EQ(::SLG_CORPS_ADD_CORPS_WAR_MESSAGE::descriptor()->FindFieldByNumber(5), nullptr);
  EXPECT_TRUE(::LOGIC_CORPS_UPDATE_CON_MAP::descriptor()->FindFieldByName("corpsWarConMap")->is_map());
  EXPECT_TRUE(::CORPS_LOGIC_CREATE_CHAT_ROOM::descriptor()->FindFieldByName("chatRoom")->is_map());

  // Accessors are the lower-cased names; a keyword gains a trailing underscore.
  ::CORPS_LOGIC_CAMP_WAR_STATE state;
  // signed is a C++ keyword, so the setter is set_signed_. The schema name stays "signed", and the
  // bytes are not affected.
  state.set_signed_(true);
  ::LOGIC_CLIENT_CORPS_BOSS_GET_MAP map;
  map.set_maxx(10);
  map.set_maxy(6);
  ::LOGIC_CLIENT_SEND_BOSS_END_PAGE end;
  end.set_bosssid(3);
  // Tag 18 is field 3 as a varint, so 18 01 is the flag set to true. The other fields of the state
  // hold their defaults and are not written.
  EXPECT_EQ(hexOf(Proto::serialize(state)), "18 01");
  // maxX is field 2 and maxY field 3: 10 0A is 10 and 18 06 is 6.
  EXPECT_EQ(hexOf(Proto::serialize(map)), "10 0A 18 06");
  EXPECT_EQ(hexOf(Proto::serialize(end)), "10 03");
}

// Requests whose bytes are empty are still valid messages, in which every field is absent or at
// its default.
TEST(CorpsServerSchema, MessagesWriteTheGivenBytesAndReadThemBack) {
  // A negative int32 is widened to 64 bits before it is written, so the state -1 takes ten bytes,
  // nine FF and a 01. With 08 01 for the boss and the tag 10 this makes 2 + 1 + 10 = 13 bytes,
  // which is the length 0D after the tag 3A of field 7.
  const testing_support::WireGolden kGoldens[] = {
      {"boss list request is empty", "CLIENT_LOGIC_CHOOSE_CORPS_BOSS", "", ""},
      {"choose boss 3", "CLIENT_LOGIC_CHOOSE_CORPS_BOSS", "boss_sid: 3", "08 03"},
      {"ship attack on (12, 7)", "CLIENT_LOGIC_GET_CORPS_BOSS_MONSTER", "x: 12 y: 7 type: 1", "08 0C 10 07 18 01"},
      {"fortress attack leaves the kind out", "CLIENT_LOGIC_GET_CORPS_BOSS_MONSTER", "x: 12 y: 7 type: 0",
       "08 0C 10 07"},
      {"start of the fight is empty", "CLIENT_LOGIC_ATTACK_CORPS_BOSS_MONSTER", "", ""},
      {"war end notice without names is empty", "CORPS_LOGIC_CORPS_WAR_END_NOTICE", "user_count: 0", ""},
      {"boss list with one boss", "LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST",
       "result { is_success: true } max_level: 2 end_time: 60 boss_list { boss_sid: 1 state: -1 }",
       "0A 02 08 01 10 02 18 3C 3A 0D 08 01 10 FF FF FF FF FF FF FF FF FF 01"},
      {"end page", "LOGIC_CLIENT_SEND_BOSS_END_PAGE", "win: true bossSid: 2 icons { count: 5 }",
       "08 01 10 02 1A 02 28 05"},
  };
  // A kind of 0 equals the default and leaves no bytes, so the fortress attack ends after the
  // coordinates 0C and 07, while the ship attack adds 18 01.
  for (const auto& golden : kGoldens) testing_support::expectWireGolden(golden);
}

TEST(CorpsServerSchema, RepliesDecodeByTheProtocolRules) {
  // In "0A 02 38 02" the grid is two bytes long and holds just field 7, the type, so x and y read
  // as 0. The map entry arrives twice under the key 'a', first with 1 and then with 2; the second
  // replaces the first, and one pair is left.
  const testing_support::Decoding kDecodings[] = {
      {"an empty boss list", "LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST", "0A 02 08 01", "result { is_success: true }"},
      {"a cell at the origin carries no coordinate", "LOGIC_CLIENT_REFRESH_ONE_MAP_GRID", "0A 02 38 02",
       "grid { x: 0 y: 0 type: 2 }"},
      {"war log field 5 skipped", "SLG_CORPS_ADD_CORPS_WAR_MESSAGE", "10 07 28 09 30 01", "uid: 7 x: 1"},
      {"a map key twice keeps the later value", "LOGIC_CORPS_UPDATE_CON_MAP",
       "1A 05 0A 01 61 10 01 1A 05 0A 01 61 10 02", "corpsWarConMap { key: 'a' value: 2 }"},
  };
  for (const auto& decoding : kDecodings) testing_support::expectDecodes(decoding);

  ::LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST list;
  // 10 04 sets the maximum level alone. The repeated field then reads as an empty list, so a
  // reader can loop over it without a presence check.
  ASSERT_TRUE(testing_support::parseBytes(list, bytesFromHex("10 04")));
  EXPECT_TRUE(list.boss_list().empty());
  ::LOGIC_CLIENT_REFRESH_ONE_MAP_GRID push;
  // A nested message of length 0 still counts as sent. Its presence is therefore the sign of a
  // pushed cell, while coordinates of 0 say nothing about whether they were sent.
  ASSERT_TRUE(testing_support::parseBytes(push, bytesFromHex("0A 00")));
  ASSERT_TRUE(push.has_grid());
  EXPECT_EQ(push.grid().x(), 0);
  EXPECT_EQ(push.grid().y(), 0);
}

}  // namespace
