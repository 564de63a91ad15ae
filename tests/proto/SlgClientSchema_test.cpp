// Wire layout of the strategic map's client messages and of the solo, 3v3 and
// attribute-refresh files: the bytes requests go out as and replies are read
// from, the files' messages and options, and the status record of each reply.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <string>
#include <utility>
#include <vector>

#include "proto/Slg3V3Obj.pb.h"
#include "proto/SlgClient.pb.h"
#include "proto/Status.h"
#include "proto/Write.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "proto/soloSlg.pb.h"
#include "proto/soloSlgObj.pb.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using testing_support::bytesFromHex;
using testing_support::Decoding;
using testing_support::FileLayout;
using testing_support::hexOf;
using testing_support::WireGolden;

// A negative int32 is widened to 64 bits before it is written. The 64 one-bits are cut into groups
// of seven: nine full groups, each FF with its continuation bit, and one last bit, 01.
const char* const kMinusOne = "FF FF FF FF FF FF FF FF FF 01";

// Builds the table once, on the first call, and hands out a reference to it. The two composed
// strings are static as well and stand before the table, so they are ready when it is filled and
// the pointers from c_str() stay valid for as long as it does. Zeros drop out of the bytes: the
// march from (0, 5) to (3, 0) writes only numbers 2, 3, 5 and 6.
const std::vector<WireGolden>& clientGoldens() {
  // 08 is the tag of number 1 as a varint; the ten bytes of the value follow.
  static const std::string upgradeNegative = std::string("08 ") + kMinusOne;
  // 12 01 72 is number 2, one byte long, the letter r. 40 is number 8 as a varint, the score.
  static const std::string matchNegative = std::string("12 01 72 40 ") + kMinusOne;
  static const std::vector<WireGolden> cases = {
      {"view window (5, 12) radius 3", "Proto.CLIENT_LOGIC_PLAYER_MOVE", "x: 5 y: 12 socpe_version: 3",
       "08 05 10 0C 18 03"},
      {"view window at the origin is empty", "Proto.CLIENT_LOGIC_PLAYER_MOVE", "x: 0 y: 0 socpe_version: 0", ""},
      {"main info request is empty", "Proto.CLIENT_LOGIC_SLG_GET_MAININFO", "", ""},
      {"entry reply fields 16 to 20", "Proto.LOGIC_CLIENT_PLAYER_ENTER_SLG",
       "fing_corps_id: 'a' radar_left_time: 1 show_help_picture: true player {} slg_warType: 2",
       "82 01 01 61 88 01 01 90 01 01 9A 01 00 A0 01 02"},
      {"entry reply status is field 9", "Proto.LOGIC_CLIENT_PLAYER_ENTER_SLG",
       "slg_warId: 'w' result_info { is_success: true } fing_corps_id: 'a' fing_corps_id: 'b'",
       "0A 01 77 4A 02 08 01 82 01 01 61 82 01 01 62"},
      {"march speed is a double under 39", "Proto.LOGIC_CLIENT_AOI_INFO", "march_speed: 1 info_num: 2",
       "39 00 00 00 00 00 00 F0 3F 40 02"},
      {"an empty summary is present", "Proto.LOGIC_CLIENT_AOI_INFO", "main_info {} cd_Info { type: 1 }",
       "22 00 62 02 08 01"},
      {"report return value is a double under 39", "Proto.LOGIC_CLIENT_GET_SLG_REPORT", "win: 0.5",
       "39 00 00 00 00 00 00 E0 3F"},
      {"march (0, 5) to (3, 0), fleet 12 of type 2", "Proto.CLIENT_LOGIC_SLG_MARCH",
       "x: 0 y: 5 endX: 3 endY: 0 uid: 12 formationType: 2", "10 05 18 03 28 0C 30 02"},
      {"march reply has no number 2", "Proto.LOGIC_CLIENT_SLG_MARCH", "resultInfo {} uid: 1 speed: 2",
       "0A 00 18 01 41 00 00 00 00 00 00 00 40"},
      // The recall numbers its fields the other way round from the state query.
      {"recall: formation type 1, uid 2", "Proto.CLIENT_LOGIC_MARCH_BACK", "formation_type: 1 uid: 2", "08 01 10 02"},
      {"state query: uid 2, formation type 1", "Proto.CLIENT_LOGIC_GET_MARCH_STATE", "uid: 2 formation_type: 1",
       "08 02 10 01"},
      {"battle request", "Proto.CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION", "formation_type: 1 uid: 12 x: 3 y: 4",
       "08 01 10 0C 18 03 20 04"},
      {"battle ready in number order", "Proto.LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION",
       "result_info { is_success: true } atk_fomation_type: 1 def_formation_type: 2 random_seed: 9 "
       "ammo { index: 1 count: 2 type: 3 }",
       "0A 02 08 01 18 02 38 09 42 06 08 01 10 02 18 03 58 01"},
      {"life report with an empty station", "Proto.CLIENT_LOGIC_SYNC_SHIP_BLOOD", "sync_type: 1 colonize_station {}",
       "08 01 22 00"},
      {"camp stations packed", "Proto.CLIENT_LOGIC_ADD_MELEE_COLO", "uid: 7 uid: 300", "0A 03 07 AC 02"},
      {"solo slot request", "Proto.CLIENT_LOGIC_SOLO_SET_AMMO", "type: 3 index: 2", "08 03 10 02"},
      {"solo loadout", "Proto.LOGIC_CLIENT_SOLO_SET_AMMO",
       "result_info { is_success: true } energy: 5 ammo { index: 1 count: 2 type: 3 }",
       "0A 02 08 01 10 05 1A 06 08 01 10 02 18 03"},
      {"base collection speed is a double under 19", "Proto.LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO",
       "collectionInfo { uid: 1 } base_collect_speed: 2", "12 02 08 01 19 00 00 00 00 00 00 00 40"},
      {"sign-up member", "Proto.LOGIC_CLIENT_SIGNED_MEMBERS", "signed_member {}", "22 00"},
      // 3v3 ships: the upgrade request as the client writes it.
      {"upgrade type 3 from level 1", "Proto.LOGIC_SLG_UPGRADE_SHIPS", "ship_type: 3 ship_level: 1 user_name: ''",
       "08 03 10 01"},
      {"upgrade from level 0 is field 1 alone", "Proto.LOGIC_SLG_UPGRADE_SHIPS", "ship_type: 3 ship_level: 0",
       "08 03"},
      {"a negative ship type in ten bytes", "Proto.LOGIC_SLG_UPGRADE_SHIPS", "ship_type: -1", upgradeNegative.c_str()},
      {"ship list head", "Proto.LOGIC_CLIENT_3V3_REFRESHSHIPS", "result { is_success: true } upgrade_point: 4",
       "0A 02 08 01 10 04"},
      // Solo matching and the attribute pushes.
      {"start request is empty", "Proto.CLIENT_LOGIC_START_MATCH", "", ""},
      {"acceptance", "Proto.CLIENT_LOGIC_CONFIRM_MATCH", "accept: true", "08 01"},
      {"new solo record", "Proto.LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO", "rank: 1 client_solo_info { start_time: 5 }",
       "08 01 32 02 08 05"},
      {"opponent with a negative score", "Proto.MatchResult", "rolename: 'r' score: -1",
       matchNegative.c_str()},
      {"solo history list", "Proto.LOGIC_CLIENT_REFRESH_PROPERTIES", "solo_score: 2 client_solo_info {}",
       "18 02 3A 00"},
      {"elite star field", "Proto.LOGIC_CLIENT_FRESH_FIELDSTARMANAGER",
       "field_star_objs { sid: 3 reoccupy: true } Clearance_count: 1", "12 04 08 03 10 01 18 01"},
  };
  return cases;
}

TEST(SlgClientSchema, MessagesWriteTheGivenBytesAndReadThemBack) {
  // Packed lists show why the exact bytes matter: the stations 7 and 300 go out under a single tag
  // as 0A 03 07 AC 02, where 03 counts the bytes and not the elements.
  for (const WireGolden& g : clientGoldens()) testing_support::expectWireGolden(g);
}

// Input that the writer itself would not produce but the reader has to take. The unpacked stations
// repeat the varint tag 08 before each value instead of using one 0A with a length. E8 07 is 1000,
// which is number 125 with wire type 0, so 05 is its value and both are skipped. A status sent as
// the varint 08 01 does not match the record declared there and is dropped, while the energy after
// it is still read.
const Decoding kClientDecodings[] = {
    {"camp stations unpacked", "Proto.CLIENT_LOGIC_ADD_MELEE_COLO", "08 07 08 AC 02", "uid: 7 uid: 300"},
    {"unknown number in the view push skipped", "Proto.LOGIC_CLIENT_AOI_INFO", "40 02 E8 07 05", "info_num: 2"},
    {"sample cells parsed", "Proto.LOGIC_CLIENT_AOI_INFO", "4A 02 08 01", "sampleGrid { x: 1 }"},
    {"status under the wrong wire type skipped", "Proto.LOGIC_CLIENT_SOLO_SET_AMMO", "08 01 10 05", "energy: 5"},
    {"ready fields shuffled", "Proto.LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION", "58 01 38 09 0A 00",
     "result_info {} atk_fomation_type: 1 random_seed: 9"},
    {"march reply number 2 skipped", "Proto.LOGIC_CLIENT_SLG_MARCH", "10 07 18 01", "uid: 1"},
};

TEST(SlgClientSchema, BodiesDecodeByTheProtocolRules) {
  for (const Decoding& d : kClientDecodings) testing_support::expectDecodes(d);

  // The two inputs differ only in 22 00, number 4 with length zero. Nothing is in the summary
  // either way, so presence is all that tells a summary sent empty from none at all.
  Proto::LOGIC_CLIENT_AOI_INFO without, with;
  ASSERT_TRUE(testing_support::parseBytes(without, bytesFromHex("40 02")));
  ASSERT_TRUE(testing_support::parseBytes(with, bytesFromHex("40 02 22 00")));
  EXPECT_FALSE(without.has_main_info());
  EXPECT_TRUE(with.has_main_info());

  // A length past the bytes left fails, with nothing kept.
  Proto::LOGIC_CLIENT_SOLO_SET_AMMO loadout;
  // 10 05 is a complete energy field, but 1A 07 then announces seven bytes and only two follow.
  EXPECT_FALSE(testing_support::parseBytes(loadout, bytesFromHex("10 05 1A 07 08 01")));
  // The energy of 5 had been read before the failure, so a size of zero shows that parseBytes
  // leaves no half-read message behind.
  EXPECT_EQ(loadout.ByteSizeLong(), 0u);
}

TEST(SlgClientSchema, TheFilesDeclareTheirMessagesInOrder) {
  // Imports and messages are given in the order of the schema file. The order is part of the
  // contract, since the table of places below addresses messages by index.
  const FileLayout kFiles[] = {
      {"proto/SlgClient.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto", "proto/Object.proto"},
       {
      "CLIENT_LOGIC_PLAYER_ENTER_SLG", "LOGIC_CLIENT_PLAYER_ENTER_SLG", "CLIENT_LOGIC_PLAYER_QUIT_SLG",
      "CLIENT_LOGIC_SLG_GET_MAININFO", "LOGIC_CLIENT_SLG_GET_MAININFO", "CLIENT_LOGIC_PLAYER_MOVE",
      "CLIENT_LOGIC_PLAYER_ADD_FORMATION", "LOGIC_CLIENT_PLAYER_ADD_FORMATION",
      "CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE", "LOGIC_CLIENT_UPDATE_FORMATION_SHIP_TYPE",
      "CLIENT_LOGIC_FALL_IN_FORMATION", "LOGIC_CLIENT_FALL_IN_FORMATION", "CLIENT_LOGIC_REMOVE_FORMATION",
      "LOGIC_CLIENT_REMOVE_FORMATION", "CLIENT_LOGIC_ADD_COLONIZESTATION", "LOGIC_CLIENT_ADD_COLONIZESTATION",
      "CLIENT_LOGIC_UPDATE_COLONIZESTATION", "LOGIC_CLIENT_UPDATE_COLONIZESTATION", "LOGIC_CLIENT_SYNC_FORMATION",
      "LOGIC_CLIENT_SYNC_COLONIZESTATION", "CLIENT_LOGIC_SLG_MARCH", "LOGIC_CLIENT_SLG_MARCH",
      "CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION", "LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION",
      "LOGIC_CLIENT_BATTLE_END_REPORT", "LOGIC_CLIENT_AOI_INFO", "CLIENT_LOGIC_CREATE_CORPS_FORTRESS",
      "LOGIC_CLIENT_CREATE_CORPS_FORTRESS", "CLIENT_LOGIC_CREATE_CORPS_STARGATE",
      "LOGIC_CLIENT_CREATE_CORPS_STARGATE", "CLIENT_LOGIC_GET_SLG_REPORT", "LOGIC_CLIENT_GET_SLG_REPORT",
      "CLIENT_LOGIC_MARK", "LOGIC_CLIENT_MARK", "CLIENT_LOGIC_SLG_USE_RADAR", "LOGIC_CLIENT_SLG_USE_RADAR",
      "CLIENT_LOGIC_GET_PLAYER_AWARD", "LOGIC_CLIENT_GET_PLAYER_AWARD", "CLIENT_LOGIC_SLG_CORPS_DATA",
      "LOGIC_CLIENT_SLG_CORPS_DATA", "CLIENT_LOGIC_GET_RANKING_BOARD", "LOGIC_CLIENT_GET_RANKING_BOARD",
      "CLIENT_LOGIC_LOGIN_SLG_WAR", "LOGIC_CLIENT_LOGIN_SLG_WAR", "CLIENT_LOGIC_GET_COLLECTION_INFO",
      "LOGIC_CLIENT_GET_COLLECTION_INFO", "LOGIC_CLIENT_GET_SLG_WAR_END_INFO", "CLIENT_LOGIC_GET_MARCH_STATE",
      "CLIENT_LOGIC_MARCH_BACK", "LOGIC_CLIENT_MARCH_BACK", "LOGIC_CLIENT_PUSH_SLG_NOTICE",
      "CLIENT_LOGIC_SYNC_SHIP_BLOOD", "CLIENT_LOGIC_COLLECT_PVE_AWARD", "LOGIC_CLIENT_COUNT_PVE_AWARD",
      "CLIENT_LOGIC_GET_SOLO_STATE", "LOGIC_CLIENT_GET_SOLO_STATE", "LOGIC_CLIENT_SOLO_ENDINFO",
      "CORPS_SLG_MATCHING_GROUPS", "SlgCorpsList", "SLG_CORPS_MATCHING_GROUPS",
      "LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO", "CLIENT_LOGIC_SOLO_SET_AMMO", "LOGIC_CLIENT_SOLO_SET_AMMO",
      "CLIENT_LOGIC_USE_ARMS", "LOGIC_CLIENT_SOLO_USE_ARMS", "LOGIC_CLIENT_ADD_FORMATION_COUNT",
      "LOGIC_CLIENT_GET_FORMATION_COUNT_STATE", "LOGIC_CLIENT_SLG_APPLY", "LOGIC_CLIENT_SIGNED_MEMBERS",
      "LOGIC_DISTRIBUTION_MINERAL", "LOGIC_CLIENT_DISTRIBUTION_MINERAL", "LOGIC_CLIENT_MELEE_END_INFO",
      "LOGIC_CLIENT_MELEE_HISTORY", "CLIENT_LOGIC_ADD_MELEE_COLO", "LOGIC_CLIENT_ADD_MELEE_COLO",
      "LOGIC_CLIENT_CAMP_WAR_INFO", "LOGIC_CLIENT_APPLY_CAMP_WAR", "LOGIC_CLIENT_CANCEL_CAMP_WAR",
      "CLIENT_LOGIC_CAMP_WAR_REPORT", "LOGIC_CLIENT_CAMP_WAR_HISTORY", "LOGIC_CLIENT_FRESH_MELEE_CHAT_PANNEL"
       }},
      {"proto/soloSlg.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto", "proto/soloSlgObj.proto"},
       {"CLIENT_LOGIC_START_MATCH", "LOGIC_CLIENT_START_MATCH", "CLIENT_LOGIC_CONFIRM_MATCH",
        "LOGIC_CLIENT_CONFIRM_MATCH", "CLIENT_LOGIC_CANCEL_MATCH", "LOGIC_CLIENT_CANCEL_MATCH",
        "LOGIC_CLIENT_MATCH_RESULT", "LOGIC_CLIENT_MODIFY_READY_STATE", "LOGIC_CLIENT_ENTER_SOLO_SLG",
        "CLIENT_LOGIC_SOLO_SLG_COUNTDOWN_OVER", "LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO", "LOGIC_CLIENT_MATCH_TIMEOUT"}},
      {"proto/soloSlgObj.proto", {"proto/Common.proto"}, {"MatchResult", "ChangeFormationObj"}},
      {"proto/Slg3V3Obj.proto",
       {"proto/Common.proto"},
       {"LOGIC_CLIENT_3V3_REFRESHSHIPS", "CLIENT_LOGIC_UPGRADE_SHIPS", "LOGIC_CLIENT_UPGRADE_SHIPS",
        "LOGIC_SLG_UPGRADE_SHIPS"}},
      {"proto/refreshPlayerAttributes.proto",
       {"proto/SlgObjProto.proto"},
       {"LOGIC_CLIENT_REFRESH_PROPERTIES", "LOGIC_CLIENT_FRESH_FIELDSTARMANAGER", "EliteFieldStarObj"}},
  };
  // Runs before the checks by index, so a moved message is reported by its file's layout as well
  // as by a place.
  for (const FileLayout& layout : kFiles) testing_support::expectFileLayout(layout);

  // The places the map-war Parts count from 0.
  const std::pair<int, const char*> kPlaces[] = {
      {1, "LOGIC_CLIENT_PLAYER_ENTER_SLG"},   {3, "CLIENT_LOGIC_SLG_GET_MAININFO"},
      {24, "LOGIC_CLIENT_BATTLE_END_REPORT"}, {25, "LOGIC_CLIENT_AOI_INFO"},
      {31, "LOGIC_CLIENT_GET_SLG_REPORT"},    {37, "LOGIC_CLIENT_GET_PLAYER_AWARD"},
      {38, "CLIENT_LOGIC_SLG_CORPS_DATA"},    {41, "LOGIC_CLIENT_GET_RANKING_BOARD"},
      {43, "LOGIC_CLIENT_LOGIN_SLG_WAR"},     {45, "LOGIC_CLIENT_GET_COLLECTION_INFO"},
      {46, "LOGIC_CLIENT_GET_SLG_WAR_END_INFO"}, {50, "LOGIC_CLIENT_PUSH_SLG_NOTICE"},
      {51, "CLIENT_LOGIC_SYNC_SHIP_BLOOD"},   {53, "LOGIC_CLIENT_COUNT_PVE_AWARD"},
      {63, "CLIENT_LOGIC_USE_ARMS"},          {70, "LOGIC_CLIENT_DISTRIBUTION_MINERAL"},
      {71, "LOGIC_CLIENT_MELEE_END_INFO"},    {72, "LOGIC_CLIENT_MELEE_HISTORY"},
      {74, "LOGIC_CLIENT_ADD_MELEE_COLO"},    {75, "LOGIC_CLIENT_CAMP_WAR_INFO"},
      {76, "LOGIC_CLIENT_APPLY_CAMP_WAR"},    {77, "LOGIC_CLIENT_CANCEL_CAMP_WAR"},
      {79, "LOGIC_CLIENT_CAMP_WAR_HISTORY"},  {80, "LOGIC_CLIENT_FRESH_MELEE_CHAT_PANNEL"},
  };
  // Any message leads to the descriptor of its file; this one merely serves as the handle for
  // SlgClient.proto.
  const FileDescriptor* client = Proto::LOGIC_CLIENT_AOI_INFO::descriptor()->file();
  // Indexes start at 0, so the second message of the file has place 1. A message inserted before
  // LOGIC_CLIENT_AOI_INFO would move it from 25 to 26, along with everything after it.
  for (const auto& [index, name] : kPlaces) EXPECT_EQ(client->message_type(index)->name(), name) << index;

  // The formation messages of the former stand-in file are declared once, at 8 to 11.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  // A pool accepts a full name only once, so a second file declaring these same messages could not
  // be registered next to this one.
  EXPECT_EQ(pool->FindFileByName("proto/slgFormation.proto"), nullptr);
  for (const char* name : {"CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE", "LOGIC_CLIENT_UPDATE_FORMATION_SHIP_TYPE",
                           "CLIENT_LOGIC_FALL_IN_FORMATION", "LOGIC_CLIENT_FALL_IN_FORMATION"}) {
    // The pool looks messages up by full name, so the package has to go in front.
    const auto* message = pool->FindMessageTypeByName(std::string("Proto.") + name);
    ASSERT_NE(message, nullptr) << name;
    // Compares descriptor pointers, which pins the message to this very file and not just to a
    // name in the pool.
    EXPECT_EQ(message->file(), client) << name;
  }
  EXPECT_EQ(client->message_type(8)->name(), "CLIENT_LOGIC_UPDATE_FORMATION_SHIP_TYPE");
  EXPECT_EQ(client->message_type(11)->name(), "LOGIC_CLIENT_FALL_IN_FORMATION");

  // Collects the numbers in declaration order. The second field declared is number 11, yet the
  // bytes follow the numbers: the battle ready example ends in 58 01, which is that field.
  std::vector<int> readyOrder;
  const auto* ready = Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION::descriptor();
  for (int i = 0; i < ready->field_count(); ++i) readyOrder.push_back(ready->field(i)->number());
  EXPECT_EQ(readyOrder, (std::vector<int>{1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The options steer the code generated for other languages. Nothing in the C++ messages depends on
// them, so a change would otherwise show only in the Java or C# classes.
TEST(SlgClientSchema, CodeGenerationOptionsAsGiven) {
  const auto& client = Proto::LOGIC_CLIENT_AOI_INFO::descriptor()->file()->options();
  EXPECT_EQ(client.java_package(), "game.data.protobuf");
  EXPECT_EQ(client.java_outer_classname(), "SlgClientProto");
  EXPECT_TRUE(client.java_multiple_files());
  EXPECT_EQ(client.csharp_namespace(), "Proto");
  // Each file is reached through one of its messages and paired with the outer class name expected
  // for it.
  const std::pair<const FileDescriptor*, const char*> kSmallFiles[] = {
      {Proto::LOGIC_SLG_UPGRADE_SHIPS::descriptor()->file(), "Slg3V3Obj"},
      {Proto::EliteFieldStarObj::descriptor()->file(), "RefreshPlayerProperties"},
  };
  for (const auto& [file, outer] : kSmallFiles) {
    SCOPED_TRACE(file->name());
    EXPECT_EQ(file->options().java_package(), "game.data.protobuf");
    EXPECT_EQ(file->options().java_outer_classname(), outer);
    EXPECT_EQ(file->options().csharp_namespace(), "Proto");
    // Asks whether the option is absent, not whether it is false. An explicit false reads the same
    // through the getter but takes up bytes in the descriptor, and the size test below would
    // notice.
    EXPECT_FALSE(file->options().has_java_multiple_files());
  }
}

// The size of the file's descriptor without the package, its type names bare.
std::size_t bareDescriptorSize(const FileDescriptor* file) {
  // Descriptors are read-only, so the file is copied into its message form, which can be edited
  // and measured.
  google::protobuf::FileDescriptorProto copy;
  file->CopyTo(&copy);
  // The package costs seven bytes: a tag, a length and the five letters of Proto.
  copy.clear_package();
  for (auto& message : *copy.mutable_message_type()) {
    // Only the fields of top-level messages are visited; type names inside nested messages would
    // keep their package.
    for (auto& field : *message.mutable_field()) {
      // Type references are stored in full with a leading dot. The prefix is seven characters
      // long, so .Proto.ResultInfo becomes .ResultInfo, six bytes shorter. Scalar fields have an
      // empty type name and are left alone.
      if (field.type_name().rfind(".Proto.", 0) == 0) field.set_type_name("." + field.type_name().substr(7));
    }
  }
  return copy.ByteSizeLong();
}

// One number covers names, numbers, types, imports and options together, so nearly any edit to a
// small file shows up. A change that keeps the length, such as swapping one letter in a name, does
// not.
TEST(SlgClientSchema, TheSmallFilesDescriptorsHaveTheGivenSizes) {
  const FileDescriptor* ships = Proto::LOGIC_SLG_UPGRADE_SHIPS::descriptor()->file();
  const FileDescriptor* refresh = Proto::EliteFieldStarObj::descriptor()->file();
  EXPECT_EQ(bareDescriptorSize(ships), 499u);
  EXPECT_EQ(bareDescriptorSize(refresh), 743u);
  google::protobuf::FileDescriptorProto withPackage;
  ships->CopyTo(&withPackage);
  // The 19 bytes between 518 and 499 are the seven of the package and six for each of two type
  // references, which ties the bare size to the real descriptor.
  EXPECT_EQ(withPackage.ByteSizeLong(), 518u);
}

TEST(SlgClientSchema, LettersAndTypesStandAsDeclared) {
  // Each row holds the message, the field name, its number, its type and whether it repeats. The
  // names stand exactly as the schema spells them, since lookups by name and the text form depend
  // on every letter.
  const testing_support::FieldShape kShapes[] = {
      {"Proto.LOGIC_CLIENT_PLAYER_ENTER_SLG", "slg_warId", 1, FieldDescriptor::TYPE_STRING, false},
      {"Proto.LOGIC_CLIENT_PLAYER_ENTER_SLG", "fing_corps_id", 16, FieldDescriptor::TYPE_STRING, true},
      {"Proto.CLIENT_LOGIC_PLAYER_MOVE", "socpe_version", 3, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_AOI_INFO", "cd_Info", 12, FieldDescriptor::TYPE_MESSAGE, true},
      {"Proto.LOGIC_CLIENT_AOI_INFO", "march_speed", 7, FieldDescriptor::TYPE_DOUBLE, false},
      {"Proto.LOGIC_CLIENT_BATTLE_END_REPORT", "grid_Attribution_change", 1, FieldDescriptor::TYPE_BOOL, false},
      {"Proto.LOGIC_CLIENT_GET_SLG_WAR_END_INFO", "destory_colo_count", 7, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION", "atk_fomation_type", 11, FieldDescriptor::TYPE_INT32,
       false},
      {"Proto.LOGIC_CLIENT_SLG_GET_MAININFO", "occupancy", 1, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_SLG_GET_MAININFO", "kill_socre", 3, FieldDescriptor::TYPE_INT32, false},
      {"Proto.LOGIC_CLIENT_MELEE_HISTORY", "melee_chat_panle", 10, FieldDescriptor::TYPE_BOOL, false},
      {"Proto.CLIENT_LOGIC_ADD_MELEE_COLO", "uid", 1, FieldDescriptor::TYPE_INT32, true},
      {"Proto.LOGIC_CLIENT_FRESH_FIELDSTARMANAGER", "Clearance_count", 3, FieldDescriptor::TYPE_INT32, false},
  };
  for (const auto& shape : kShapes) testing_support::expectFieldShape(shape);
  // The schema does not set the packed option, yet the field is packed, because proto3 packs
  // repeated numbers unless told otherwise. This is what gives the station list its single 0A tag.
  EXPECT_FALSE(Proto::CLIENT_LOGIC_ADD_MELEE_COLO::descriptor()->field(0)->options().has_packed());
  EXPECT_TRUE(Proto::CLIENT_LOGIC_ADD_MELEE_COLO::descriptor()->field(0)->is_packed());
  // The reply's numbers go from 1 to 3. A field given number 2 would start to read bytes that are
  // skipped today, as in the decoding example 10 07 18 01.
  EXPECT_EQ(Proto::LOGIC_CLIENT_SLG_MARCH::descriptor()->FindFieldByNumber(2), nullptr);

  // A field named after a C++ keyword gets a trailing underscore in the generated code only.
  Proto::LOGIC_CLIENT_CAMP_WAR_INFO camp;
  camp.set_signed_(true);
  // 10 is number 2 as a varint, so the underscore changes neither the number nor the bytes.
  EXPECT_EQ(hexOf(Proto::serialize(camp)), "10 01");
  EXPECT_NE(camp.GetDescriptor()->FindFieldByName("signed"), nullptr);
}

// Every message of the map files holds at most one status record, and
// Proto::statusOf finds it whatever its name and number; absent, it finds none.
TEST(SlgClientSchema, EveryReplyHasOneStatusRecordFoundByItsType) {
  // The status is recognised by this descriptor, because its field name and number vary:
  // result_info is number 9 in the entry reply, and result is number 1 in the ship list.
  const auto* result = Proto::ResultInfo::descriptor();
  int withStatus = 0;
  for (const char* name : {"proto/SlgObjProto.proto", "proto/SlgClient.proto", "proto/soloSlg.proto",
                           "proto/soloSlgObj.proto", "proto/Slg3V3Obj.proto", "proto/refreshPlayerAttributes.proto"}) {
    const FileDescriptor* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
    ASSERT_NE(file, nullptr) << name;
    for (int m = 0; m < file->message_type_count(); ++m) {
      const auto* type = file->message_type(m);
      SCOPED_TRACE(type->full_name());
      const FieldDescriptor* status = nullptr;
      int statuses = 0;
      for (int f = 0; f < type->field_count(); ++f) {
        // message_type() is null for a field that holds no message, so scalar fields fail the
        // comparison and need no check of their own.
        if (type->field(f)->message_type() == result) {
          status = type->field(f);
          ++statuses;
        }
      }
      // With two records in one message, a search by type could not tell which one is the answer.
      ASSERT_LE(statuses, 1);
      testing_support::MessagePtr message = testing_support::newMessage(type->full_name());
      ASSERT_TRUE(message);
      // On a fresh message the result must be null whether the type lacks a status field or merely
      // has it unset.
      EXPECT_EQ(Proto::statusOf(*message), nullptr);
      // Types without a status are finished here: requests and plain records take part only in the
      // null check above.
      if (!status) continue;
      ++withStatus;
      EXPECT_FALSE(status->is_repeated());
      // Reflection creates the record in place, as the type is known only at run time. The cast
      // relies on newMessage returning the generated class; a record inside a dynamic message
      // would not be a Proto::ResultInfo.
      auto* record = static_cast<Proto::ResultInfo*>(message->GetReflection()->MutableMessage(message.get(), status));
      // Any field would do, as MutableMessage has already made the record present; the text leaves
      // is_success at false for the check below.
      record->set_err_info("x");
      const Proto::ResultInfo* found = Proto::statusOf(*message);
      // Compares addresses: statusOf has to return the record inside the message, not a copy, so
      // the pointer is good only as long as the message is.
      ASSERT_EQ(found, record);
      EXPECT_FALSE(found->is_success());
    }
  }
  // Keeps the loop from passing for want of matches. If the descriptor comparison never held,
  // every type would stop at the null check and the test would prove nothing.
  EXPECT_GT(withStatus, 40);

  // Present but empty is a status (a refusal without text), unlike absent.
  Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG entry;
  // 4A is number 9 with a length, the entry reply's status, and 00 makes it empty.
  ASSERT_TRUE(testing_support::parseBytes(entry, bytesFromHex("4A 00")));
  ASSERT_NE(Proto::statusOf(entry), nullptr);
  EXPECT_FALSE(Proto::statusOf(entry)->is_success());
  // The same object is read into again, this time with only the war id w. The status of the first
  // read must be gone, so parseBytes replaces the old content and does not merge into it.
  ASSERT_TRUE(testing_support::parseBytes(entry, bytesFromHex("0A 01 77")));
  EXPECT_EQ(Proto::statusOf(entry), nullptr);
}

}  // namespace
