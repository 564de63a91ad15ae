// Wire layout of the status, shared-record, general client and battle-pass
// messages: the bytes peers expect, and the message order of each file that
// code finding types by index relies on.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <string>
#include <vector>

#include "proto/BattlePassClient.pb.h"
#include "proto/Client.pb.h"
#include "proto/Common.pb.h"
#include "proto/Object.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using testing_support::FileLayout;
using testing_support::hexOf;

// One row of the encoding table: a message type, its content in protobuf text format, and the
// bytes it must encode to. The type is given by name, so a new case needs no C++ code, only a type
// and fields that the linked schemas declare.
struct Golden {
  const char* type;
  // An empty text stands for a message with no field set. A proto3 field that holds its zero value
  // encodes the same way, which is why rows such as formation_num: 0 and user_name: '' expect no
  // bytes.
  const char* text;
  // Hex pairs of the whole wire form. A tag is the field number times eight plus the wire type,
  // written as a varint: in 82 04 01 78 the tag is 2 + 4 * 128 = 514, so field 64 with wire type 2
  // (length-delimited), followed by the length 1 and the letter x.
  const char* hex;
};

// Each message, written as text, encodes to exactly these bytes.
const Golden kGolden[] = {
    {"Proto.ResultInfo", "is_success: true", "08 01"},
    {"Proto.ResultInfo", "err_info: 'x'", "12 01 78"},
    {"Proto.ResultInfo", "", ""},
    {"Proto.ResultInfo", "is_success: true err_info: 'x'", "08 01 12 01 78"},
    {"Proto.FailInfo", "err_info: 'x' is_success: true", "0A 01 78 10 01"},
    {"Proto.ResultInfo", "is_success: true err_info: 'ok'", "08 01 12 02 6F 6B"},
    {"Proto.FailInfo", "is_success: true err_info: 'ok'", "0A 02 6F 6B 10 01"},
    // A present but empty status is still written.
    {"Proto.LOGIC_CLIENT_GET_PLAYER_SKIN", "result {}", "0A 00"},
    {"Proto.BlueMapCustomizeInfo", "pic_url: 'x'", "82 04 01 78"},
    {"Proto.ActExchangeTask", "need_prop {} award_prop {} exchange_times: 'x' state: 1",
     "32 00 3A 00 42 01 78 48 01"},
    {"Proto.activityPlayerInfo", "corpsId: 'x' canPK: true headFrame: 1", "82 01 01 78 B8 01 01 D0 01 01"},
    {"Proto.CLIENT_LOGIC_FIND_RECOMMEND_FRIEND", "", ""},
    {"Proto.CLIENT_LOGIC_FRIEND_SEND_CHAT", "user_id: 'a' chat_msg: 'b' time: 1 intercept: false",
     "0A 01 61 12 01 62 18 01"},
    {"Proto.CLIENT_LOGIC_FRIEND_SEND_CHAT", "user_id: 'a' chat_msg: 'b' time: 0", "0A 01 61 12 01 62"},
    {"Proto.CLIENT_LOGIC_DELETE_FRIEND", "user_id: 'abc'", "0A 03 61 62 63"},
    {"Proto.CLIENT_LOGIC_FIND_FRIEND", "user_name: ''", ""},
    {"Proto.Icon", "path: 'abc' quality: 2 count: 5", "0A 03 61 62 63 20 02 28 05"},
    {"Proto.Icon", "", ""},
    {"Proto.Icon", "countTip: 'x' quality: 2 count: 1", "1A 01 78 20 02 28 01"},
    {"Proto.OldIcon", "countTip: 'x' quality: 2 count: 1", "18 01 22 01 78 28 02"},
    {"Proto.GoodsInfoList", "goodsInfo { sid: 7 icon { count: 1 } }", "0A 06 08 07 12 02 28 01"},
    {"Proto.CLIENT_LOGIC_PLAYER_BUY_SKIN", "sid: 5 cost_type: 1 uid: 1000", "08 05 10 01 18 E8 07"},
    {"Proto.CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN", "colo_uid: 0", ""},
    {"Proto.CLIENT_LOGIC_GET_PLAYER_SKIN", "", ""},
    {"Proto.CLIENT_LOGIC_GET_ALL_SKIN", "", ""},
    {"Proto.CLIENT_LOGIC_ONE_POINT_FILL_IN_FORMATION", "formation_num: 0", ""},
    {"Proto.CLIENT_LOGIC_ONE_POINT_PRODUCE_FORMATION", "formation_num: 0", ""},
    {"Proto.CLIENT_LOGIC_ONE_POINT_PRODUCE_FORMATION", "formation_num: 1", "08 01"},
    {"Proto.CLIENT_LOGIC_ONE_POINT_PRODUCE_FORMATION",
     "formation_num: 2 system_formation_manager { num: 2 recommended_solution: true "
     "formation { ship_type: 3 count: 10 index: 0 } }",
     "08 02 12 0A 08 02 18 01 22 04 08 03 10 0A"},
    {"Proto.LOGIC_CLINET_PUSH_AWARD_ICON", "award_title: 'abc'", "0A 03 61 62 63"},
    {"Proto.PlayerContribution", "rankid: 1 contribution: 300", "08 01 20 AC 02"},
    {"Proto.CLIENT_LOGIC_GET_TASK_AWARD", "act_name: 'abc' mission_sid: 5 count: 1", "0A 03 61 62 63 10 05 18 01"},
    {"Proto.CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO", "actName: ''", ""},
    {"Proto.CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO", "activity_Count_Down: 0", ""},
    // A negative int32 goes out sign-extended: ten bytes.
    {"Proto.CorpsBoss", "state: -2", "10 FE FF FF FF FF FF FF FF FF 01"},
    {"Proto.BlueMapCustomize", "progress: 1", "25 00 00 80 3F"},
    {"Proto.BlueMapCustomize", "progress: -0", ""},
    {"Proto.BlueMapCustomizeInfo", "blueMapCustomizes { progress: -0 }", "12 00"},
    {"Proto.BattlePassPropsIcon", "path: 'a' tip: 'b'", "0A 01 61 32 01 62"},
    {"Proto.LogicGetMissionAward", "result { isSuccess: true }", "12 02 08 01"},
};

// Both directions are judged against the hex in the row, not against each other, so an encoder and
// a decoder that share a mistake cannot pass by agreeing. Numbers are varints with the low seven
// bits first: uid: 1000 gives 18 E8 07, where 0x68 + 7 * 128 = 1000.
TEST(GeneralSchema, MessagesEncodeToTheGivenBytesAndParseBack) {
  for (const Golden& g : kGolden) {
    // Names the row in each failure below; without it a failed comparison would show two hex
    // strings and no hint of which message they belong to.
    SCOPED_TRACE(std::string(g.type) + " {" + g.text + "}");
    auto message = testing_support::messageFromText(g.type, g.text);
    // Stops the test here when no message could be built, since the lines below dereference it.
    // The rows after it are then not run.
    ASSERT_TRUE(message);
    const std::string expected = testing_support::bytesFromHex(g.hex);
    // The message is serialized exactly as the text gave it, before negative zeros are normalised
    // below. The rows with progress: -0 thus check that Proto::serialize itself leaves such a
    // value out; with the order swapped they would hold a plain 0 and prove nothing about it.
    // Comparing hex rather than raw strings keeps a failure readable.
    EXPECT_EQ(hexOf(Proto::serialize(*message)), hexOf(expected));
    // What arrives is the message as written: a negative zero comes back as 0.
    Proto::normaliseNegativeZero(*message);
    // Parses the expected bytes, not the output of serialize, so decoding is still checked when
    // encoding has gone wrong.
    testing_support::expectParsesTo(expected, *message);
  }
}

// Each entry holds the path of a file, the files it imports and its messages from first to last.
// The place in the last list is the index a descriptor reports, counted from 0, so a message
// inserted in the middle of a .proto file moves the index of every message after it. A new message
// has to be entered here at the same place as in its file.
const FileLayout kFiles[] = {
    {"proto/Common.proto", {}, {"FailInfo", "ResultInfo"}},
    {"proto/Object.proto",
     {"proto/Common.proto"},
     {"Skin", "ActivityInfo", "NewPlayerActivityInfo", "ActivityCompleteTask", "ActivityTaskGroup", "Activity",
      "ActivityTaskList", "ActivityExchange", "ActivitySubType", "ActivityTask", "ActExchangeTask", "Icon",
      "OldIcon", "GoodsInfoList", "GoodsInfo", "BlueMapCustomizeInfo", "BlueMapCustomize", "AdvertInfo", "Advert",
      "NoticeInfo", "Notice", "UpdateActivityTask", "UpdateActExchangeTask", "UpdateTask", "People",
      "activityPlayerInfo", "acceptPeople", "SignedMember", "formationManager", "formation", "CorpsBoss",
      "CorpsBossGrid", "PlayerContribution", "CorpsProgress", "BattleReport", "AllGrowUpTask", "GrowUpTask"}},
    {"proto/Client.proto",
     {"proto/Common.proto", "proto/Object.proto"},
     {"CLIENT_LOGIC_PLAYER_BUY_SKIN",
      "LOGIC_CLIENT_PLAYER_BUY_SKIN",
      "CLIENT_LOGIC_PLAYER_PUT_ON_SKIN",
      "LOGIC_CLIENT_PLAYER_PUT_ON_SKIN",
      "CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN",
      "LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN",
      "CLIENT_LOGIC_GET_PLAYER_SKIN",
      "LOGIC_CLIENT_GET_PLAYER_SKIN",
      "CLIENT_LOGIC_GET_ALL_SKIN",
      "LOGIC_CLIENT_GET_ALL_SKIN",
      "CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO",
      "LOGIC_CLIENT_GET_NEW_PLAYER_ACTIVITY_INFO",
      "CLIENT_LOGIC_GET_COMPLETE_TASK_AWARD",
      "LOGIC_CLIENT_GET_COMPLETE_TASK_AWARD",
      "CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO",
      "LOGIC_CLIENT_GET_ACTIVITY_TASK_INFO",
      "CLIENT_LOGIC_GET_TASK_AWARD",
      "CLIENT_LOGIC_SET_TASK_TARGET",
      "LOGIC_CLINET_PUSH_TASK",
      "LOGIC_CLIENT_GET_TASK_AWARD",
      "LOGIC_CLINET_PUSH_AWARD_ICON",
      "LOGIC_CLIENT_PUSH_PEOPLE_LIST",
      "LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED",
      "LOGIC_CLIENT_PUSH_ADD_FRIEND",
      "LOGIC_CLIENT_PUSH_DELETE_FRIEND",
      "LOGIC_CLIENT_PUSH_ADD_INVITE",
      "CLIENT_LOGIC_FRIEND_SEND_CHAT",
      "LOGIC_CLIENT_FRIEND_PUSH_CHAT",
      "CLIENT_LOGIC_SEND_INVITE",
      "LOGIC_CLIENT_SEND_INVITE",
      "CLIENT_LOGIC_AGREE_INVITE",
      "LOGIC_CLIENT_AGREE_INVITE",
      "CLIENT_LOGIC_REJECT_INVITE",
      "LOGIC_CLIENT_REJECT_INVITE",
      "CLIENT_LOGIC_BATCH_SEND_INVITE",
      "LOGIC_CLIENT_BATCH_SEND_INVITE",
      "CLIENT_LOGIC_BATCH_AGREE_INVITE",
      "LOGIC_CLIENT_BATCH_AGREE_INVITE",
      "CLIENT_LOGIC_BATCH_REJECT_INVITE",
      "LOGIC_CLIENT_BATCH_REJECT_INVITE",
      "CLIENT_LOGIC_DELETE_FRIEND",
      "LOGIC_CLIENT_DELETE_FRIEND",
      "CLIENT_LOGIC_BLOCK_PEOPLE",
      "LOGIC_CLIENT_BLOCK_PEOPLE",
      "CLIENT_LOGIC_REVERT_BLOCK_PEOPLE",
      "LOGIC_CLIENT_REVERT_BLOCK_PEOPLE",
      "CLIENT_LOGIC_FIND_RECOMMEND_FRIEND",
      "LOGIC_CLIENT_FIND_RECOMMEND_FRIEND",
      "CLIENT_LOGIC_FIND_FRIEND",
      "LOGIC_CLIENT_FIND_FRIEND",
      "LOGIC_CLIENT_SCREEN_TALK",
      "LOGIC_PUBLIC_ADD_CHALLENGE_ROBOT_COUNT",
      "LOGIC_CLIENT_ONE_POINT_FILL_IN_FORMATION",
      "LOGIC_CLIENT_SAVE_POINT_PRODUCE_FORMATION",
      "LOGIC_CLIENT_ONE_POINT_PRODUCE_FORMATION",
      "LOGIC_CLIENT_GET_ON_POINT_FORMATION",
      "CLIENT_LOGIC_ONE_POINT_FILL_IN_FORMATION",
      "CLIENT_LOGIC_SAVE_POINT_PRODUCE_FORMATION",
      "CLIENT_LOGIC_ONE_POINT_PRODUCE_FORMATION",
      "CLIENT_LOGIC_GET_ON_POINT_FORMATION"}},
    {"proto/BattlePassClient.proto",
     {},
     {"BattlePassPropsIcon", "BattlePassIndex", "BattlePassExchangeTask", "BattlePassTask", "BattlePassTimeIndex",
      "BattlePassLeftIndex", "BattlePass", "BattlePassLevelExchangeLockTaskMessage",
      "BattlePassLevelExchangeTaskIndex", "PlayerBattlePassMessage", "PlayerChallengeTaskMessage",
      "PlayerShopMessage", "ClienGetBattlePass", "UpdateMissions", "BattlePassResult", "LogicGetMissionAward"}},
};

// The table checks layouts through file names; the three index checks after the loop go through
// the generated C++ classes instead, and so tie both views together.
TEST(GeneralSchema, FilesHoldTheirMessagesInOrder) {
  // The index of a message counts from 0 within its own file, not across the package.
  // LOGIC_CLIENT_SCREEN_TALK is the 51st entry listed for Client.proto, hence 50 below.
  for (const FileLayout& layout : kFiles) testing_support::expectFileLayout(layout);
  // The generated classes reach the same descriptors.
  EXPECT_EQ(Proto::LOGIC_CLIENT_SCREEN_TALK::descriptor()->index(), 50);
  // The last of the 37 messages listed for Object.proto. A last index is a good probe, because
  // adding or removing any message before it changes the number.
  EXPECT_EQ(Proto::GrowUpTask::descriptor()->index(), 36);
  // The last of 16, in a file that imports nothing.
  EXPECT_EQ(Proto::LogicGetMissionAward::descriptor()->index(), 15);
}

}  // namespace
