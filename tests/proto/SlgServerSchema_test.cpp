// The logic-to-map server file: its messages at their places, the numbers it leaves
// free or declares out of order, and the award pair it shares with the corps server file.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "proto/Compare.h"
#include "proto/CorpsServer.pb.h"
#include "proto/SchemaReflection.h"
#include "proto/SlgServer.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using google::protobuf::Descriptor;
using testing_support::hexOf;

// Besides the names, this pins each message's place, which the index checks at the end rely on:
// inserting a message in the middle shifts all those after it.
TEST(SlgServerSchema, MessagesInDeclarationOrder) {
  testing_support::expectFileLayout(
      {"proto/SlgServer.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto"},
       {"LOGIC_SLG_SYNC_COLONIZESTATION", "SLG_LOGIC_SYNC_COLONIZESTATION",
        "LOGIC_SLG_PLAYER_LOGIN_SYNC_COLONIZESTATION", "SLG_PUSH_LOGIC_SYNC_FORMATION", "LOGIC_SLG_MARCH",
        "SLG_LOGIC_MARCH", "LOGIC_SLG_DELETE_COLONIZESTATION", "SLG_LOGIC_DELETE_COLONIZESTATION",
        "LOGIC_SLG_PLAYER_ENTER_OR_QUIT", "SLG_LOGIC_PLAYER_ENTER_OR_QUIT", "LOGIC_SLG_PLAYER_INIT",
        "SLG_LOGIC_PLAYER_INIT", "LOGIC_SLG_PLAYER_REGISTER", "SLG_LOGIC_PLAYER_REGISTER",
        "LOGIC_SLG_PLAYER_UPDATE_INFO", "SLG_LOGIC_PLAYER_UPDATE_INFO", "LOGIC_SLG_USE_RADAR", "SLG_LOGIC_USE_RADAR",
        "LOGIC_SLG_SYNC_FORMATION_BATTLE", "SLG_LOGIC_SYNC_FORMATION_BATTLE",
        "LOGIC_SLG_GET_DEF_COLONIZE_OR_FORMATION", "SLG_LOGIC_GET_DEF_COLONIZE_OR_FORMATION",
        "LOGIC_SLG_ATTACK_MARCH", "SLG_LOGIC_ATTACK_MARCH", "LOGIC_SLG_DEAL_ATTACK_RESULT",
        "SLG_LOGIC_DEAL_ATTACK_RESULT", "CORPS_SLG_INIT_DB_MATCHING", "SLG_CORPS_INIT_DB_MATCHING",
        "LOGIC_SLG_CREATE_BUILDING", "SLG_LOGIC_CREATE_BUILDING", "LOGIC_SLG_MARK", "SLG_LOGIC_MARK",
        "LOGIC_SLG_RADAR", "SLG_LOGIC_RADAR", "LOGIC_SLG_ADD_BATTLE_REPORT", "SLG_PUSH_BATTLE_REPORT",
        "LOGIC_SLG_GET_COLLECTION_REPORT", "SLG_LOGIC_GET_COLLECTION_REPORT", "SLG_PUSH_PLAYER_GET_MINERAL",
        "LOGIC_SLG_PLAYER_SEND_MINERAL", "SLG_CORPS_WAR_END_CORPS_AWARD", "LOGIC_CORPS_GET_PLAYER_AWARD",
        "CORPS_LOGIC_GET_PLAYER_AWARD", "LOGIC_SLG_GET_CORPS_MESSAGES", "SLG_LOGIC_GET_CORPS_MESSAGES",
        "LOGIC_SLG_GET_RANKING_BOARD", "SLG_LOGIC_GET_RANKING_BOARD", "LOGIC_SLG_GET_COLLECTION_INFO",
        "SLG_LOGIC_ADD_CONTRIBUTION", "LOGIC_SLG_ADD_CONTRIBUTION", "SLG_LOGIC_GET_COLLECTION_INFO",
        "LOGIC_SLG_GET_SLG_INFO", "SLG_LOGIC_GET_SLG_INFO", "LOGIC_SLG_PLAYER_MOVE", "LOGIC_SLG_SYNC_UB_COST",
        "LOGIC_SLG_GET_MARCH_STATE", "LOGIC_SLG_MARCH_BACK", "SLG_LOGIC_MARCH_BACK", "LOGIC_SLG_SOLO_SET_MARCH",
        "SLG_LOGIC_SOLO_SET_MARCH", "LOGIC_SLG_SOLO_SET_AMMO", "SLG_LOGIC_SOLO_SET_AMMO",
        "LOGIC_SLG_PUT_ON_COLONIZE_SHIP", "SLG_LOGIC_PUT_ON_COLONIZE_SHIP", "LOGIC_SLG_PUT_DOWN_COLONIZE_SHIP",
        "SLG_LOGIC_PUT_DOWN_COLONIZE_SHIP", "QUALIFYING_LOGIC_CENTER_GET_NEW_RANK",
        "QUALIFYING_CENTER_LOGIC_GET_NEW_RANK", "LOGIC_SLG_USE_ARMS", "SLG_LOGIC_SOLO_USE_ARMS",
        "LOGIC_SLG_ADD_FORMATION_COUNT", "SLG_LOGIC_ADD_FORMATION_COUNT", "LOGIC_SLG_GET_FORMATION_COUNT_STATE",
        "SLG_LOGIC_GET_FORMATION_COUNT_STATE", "LOGIC_SLG_DISTRIBUTION_MINERAL", "SLG_LOGIC_DISTRIBUTION_MINERAL"}});
  // A message's descriptor is the file's message at its place.
  const auto* file = Proto::SlgServerReflection::Descriptor();
  // Stops the test here, because the next lines index into the file.
  ASSERT_NE(file, nullptr);
  // Places are counted from 1 in these checks and from 0 by message_type, hence the minus one.
  // Comparing pointers is enough, since a pool holds one descriptor for each type; equality shows
  // that the generated class and the file entry are the same message.
  EXPECT_EQ(file->message_type(27 - 1), Proto::CORPS_SLG_INIT_DB_MATCHING::descriptor());
  EXPECT_EQ(file->message_type(43 - 1), Proto::CORPS_LOGIC_GET_PLAYER_AWARD::descriptor());
  EXPECT_EQ(file->message_type(55 - 1), Proto::LOGIC_SLG_SYNC_UB_COST::descriptor());
}

// Field numbers as declared, in declaration order: gaps stay free, and a field declared
// out of number order keeps its place in the descriptor.
TEST(SlgServerSchema, NumbersInDeclarationOrderWithTheirGaps) {
  // Pairs a message with its expected numbers, so that one loop can check them all.
  struct Numbers {
    // Not owned: generated descriptors belong to the pool and outlive the test.
    const Descriptor* message;
    std::vector<int> numbers;
  };
  // SLG_LOGIC_RADAR with {1, 4} leaves 2 and 3 free, and LOGIC_SLG_ADD_FORMATION_COUNT starts at
  // 2. Numbering such fields afresh without gaps would change their tags and make a peer with the
  // former schema misread them. SLG_LOGIC_DEAL_ATTACK_RESULT has no gap but declares 8 between 4
  // and 5.
  const Numbers kNumbers[] = {
      {Proto::LOGIC_SLG_PLAYER_INIT::descriptor(), {1, 2, 3, 4, 6, 7, 8}},
      {Proto::SLG_LOGIC_PLAYER_INIT::descriptor(), {1, 2, 3, 4, 5}},
      {Proto::LOGIC_SLG_USE_RADAR::descriptor(), {1, 3, 4, 5, 6}},
      {Proto::SLG_LOGIC_SYNC_FORMATION_BATTLE::descriptor(), {1, 2, 6}},
      {Proto::SLG_LOGIC_RADAR::descriptor(), {1, 4}},
      {Proto::LOGIC_SLG_ADD_FORMATION_COUNT::descriptor(), {2, 3}},
      {Proto::LOGIC_SLG_GET_FORMATION_COUNT_STATE::descriptor(), {2, 3}},
      {Proto::SLG_LOGIC_DEAL_ATTACK_RESULT::descriptor(), {1, 2, 3, 4, 8, 5, 6, 7, 9, 10, 11, 12, 13}},
  };
  // Reads the numbers by declaration index without sorting them, so both a filled gap and a moved
  // field make the lists differ.
  for (const auto& expected : kNumbers) {
    SCOPED_TRACE(expected.message->name());
    std::vector<int> numbers;
    for (int i = 0; i < expected.message->field_count(); ++i) numbers.push_back(expected.message->field(i)->number());
    EXPECT_EQ(numbers, expected.numbers);
  }
  // One value under several numbers, and names letter for letter.
  EXPECT_EQ(Proto::LOGIC_SLG_PLAYER_ENTER_OR_QUIT::descriptor()->FindFieldByName("centerLv")->number(), 9);
  // A level sent as number 9 in the one message would not arrive as centerLv in the other, so the
  // value has to be carried over by field, not by copying bytes.
  EXPECT_EQ(Proto::LOGIC_SLG_PLAYER_UPDATE_INFO::descriptor()->FindFieldByName("centerLv")->number(), 6);
  // The spellings are part of the schema: lookups by name and generated accessors depend on them.
  // Both halves of each pair deduce to const char*, which gives the list the single element type
  // it needs.
  for (const auto& [message, field] :
       {std::pair{"Proto.LOGIC_SLG_PLAYER_MOVE", "socpe_version"},
        std::pair{"Proto.SLG_LOGIC_GET_COLLECTION_REPORT", "colloectReport"},
        std::pair{"Proto.SLG_LOGIC_GET_CORPS_MESSAGES", "corps_minteral"},
        std::pair{"Proto.SLG_LOGIC_PLAYER_ENTER_OR_QUIT", "fing_corps_id"},
        std::pair{"Proto.LOGIC_SLG_DEAL_ATTACK_RESULT", "atkIsDestory"},
        std::pair{"Proto.LOGIC_SLG_DEAL_ATTACK_RESULT", "atc_battle_contr"},
        std::pair{"Proto.SLG_LOGIC_DEAL_ATTACK_RESULT", "grid_Attribution_change"}}) {
    // The lookup takes the full name with its package, so the Proto. prefix is required. The
    // assertion ends the test on an unknown message, while a missing field is reported and the
    // loop goes on.
    const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(message);
    ASSERT_NE(descriptor, nullptr) << message;
    EXPECT_NE(descriptor->FindFieldByName(field), nullptr) << message << "." << field;
  }
}

// Follows one double through writing and reading at the values where comparing by value and
// comparing by bits disagree.
TEST(SlgServerSchema, DoublesAtZeroNegativeZeroAndNaN) {
  Proto::SLG_LOGIC_MARCH march;
  march.set_speed(-0.0);
  EXPECT_EQ(Proto::serialize(march), "") << "-0.0 is a zero the wire leaves out";
  Proto::SLG_LOGIC_MARCH back;
  // An empty body is a valid message, so the parse succeeds and speed keeps its default.
  ASSERT_TRUE(testing_support::parseBytes(back, Proto::serialize(march)));
  EXPECT_EQ(back.speed(), 0.0);
  // The comparison above cannot tell the two zeros apart, as 0.0 == -0.0 holds. signbit shows that
  // the sign was lost on the way, so a sender cannot pass on a meaning through it.
  EXPECT_FALSE(std::signbit(back.speed()));

  // NaN compares unequal to zero, so the rule that leaves out zeros does not apply to it.
  march.set_speed(std::numeric_limits<double>::quiet_NaN());
  const std::string nan = Proto::serialize(march);
  // One byte of tag and eight bytes of double.
  ASSERT_EQ(nan.size(), 9u) << "NaN is written";
  ASSERT_TRUE(testing_support::parseBytes(back, nan));
  EXPECT_TRUE(std::isnan(back.speed()));
  // NaN is not equal even to itself, so a faithful copy still counts as different. Code that uses
  // equals to detect a change would see one here each time.
  EXPECT_FALSE(Proto::equals(back, march));
}

// The pair is defined here under Proto and, with more fields, globally by the corps
// server file: two types in one binary, each reading the other's bytes.
TEST(AwardPair, BothDefinitionsInOneBinaryReadEachOther) {
  // Both pairs can be registered together because their full names differ by the package. In code
  // the leading :: picks the global type, which matters wherever Proto names are also in reach.
  EXPECT_EQ(Proto::LOGIC_CORPS_GET_PLAYER_AWARD::descriptor()->full_name(), "Proto.LOGIC_CORPS_GET_PLAYER_AWARD");
  EXPECT_EQ(::LOGIC_CORPS_GET_PLAYER_AWARD::descriptor()->full_name(), "LOGIC_CORPS_GET_PLAYER_AWARD");
  EXPECT_EQ(Proto::CORPS_LOGIC_GET_PLAYER_AWARD::descriptor()->full_name(), "Proto.CORPS_LOGIC_GET_PLAYER_AWARD");
  EXPECT_EQ(::CORPS_LOGIC_GET_PLAYER_AWARD::descriptor()->full_name(), "CORPS_LOGIC_GET_PLAYER_AWARD");

  ::CORPS_LOGIC_GET_PLAYER_AWARD corpsAnswer;
  corpsAnswer.set_award_coin(10);
  corpsAnswer.set_contribution(7);
  // Going through mutable_resultinfo makes the sub-message present, which the last check of the
  // round trip depends on.
  corpsAnswer.mutable_resultinfo()->set_is_success(true);
  corpsAnswer.set_war_id("w");
  Proto::CORPS_LOGIC_GET_PLAYER_AWARD mapAnswer;
  ASSERT_TRUE(testing_support::parseBytes(mapAnswer, Proto::serialize(corpsAnswer)));
  // 08 0A is number 1 with 10, and 18 07 is number 3 with 7. The result info and the war id do not
  // come back on writing, so a message passed on through the narrower type loses them.
  EXPECT_EQ(hexOf(Proto::serialize(mapAnswer)), "08 0A 18 07") << "fields 4 and 5 skipped";
  ::CORPS_LOGIC_GET_PLAYER_AWARD corpsAgain;
  // The other direction works as well: fields the narrower type never wrote are simply absent, and
  // the shared ones arrive under the same numbers.
  ASSERT_TRUE(testing_support::parseBytes(corpsAgain, Proto::serialize(mapAnswer)));
  EXPECT_EQ(corpsAgain.award_coin(), 10);
  EXPECT_EQ(corpsAgain.contribution(), 7);
  // It was set at the start, so its absence shows the loss, and has_resultinfo lets a reader
  // notice it.
  EXPECT_FALSE(corpsAgain.has_resultinfo());

  ::LOGIC_CORPS_GET_PLAYER_AWARD corpsRequest;
  corpsRequest.set_user_name("u");
  corpsRequest.set_corps_id("c");
  corpsRequest.set_slg_war_id("w");
  corpsRequest.set_slg_server_area("a");
  Proto::LOGIC_CORPS_GET_PLAYER_AWARD mapRequest;
  ASSERT_TRUE(testing_support::parseBytes(mapRequest, Proto::serialize(corpsRequest)));
  EXPECT_EQ(mapRequest.user_name(), "u");
  EXPECT_EQ(mapRequest.corps_id(), "c");
  // Number 1 holds u (75) and number 2 holds c (63). The war id and the server area were dropped
  // when the request was read.
  EXPECT_EQ(hexOf(Proto::serialize(mapRequest)), "0A 01 75 12 01 63");
  ::LOGIC_CORPS_GET_PLAYER_AWARD corpsRequestAgain;
  ASSERT_TRUE(testing_support::parseBytes(corpsRequestAgain, Proto::serialize(mapRequest)));
  EXPECT_EQ(corpsRequestAgain.user_name(), "u");
  // The request began with w here. The string now reads as its default, so a receiver must be
  // ready for a request without a war id.
  EXPECT_EQ(corpsRequestAgain.slg_war_id(), "");
}

}  // namespace
