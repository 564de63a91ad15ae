// The corps-to-map file: its messages at their places and the two declared out of number order.
#include <gtest/gtest.h>

#include <vector>

#include "proto/SlgClient.pb.h"
#include "proto/SlgCorps.pb.h"
#include "tests/support/ProtoMessages.h"

namespace {

std::vector<int> declaredNumbers(const google::protobuf::Descriptor& message) {
  std::vector<int> numbers;
  for (int i = 0; i < message.field_count(); ++i) numbers.push_back(message.field(i)->number());
  return numbers;
}

TEST(SlgCorpsSchema, MessagesInDeclarationOrder) {
  testing_support::expectFileLayout(
      {"proto/SlgCorps.proto",
       {"proto/Common.proto", "proto/SlgObjProto.proto"},
       {"SLG_CORPS_SLG_WAR_OVER", "CorpsReturnRate", "SLG_CORPS_SYNC_PLAYER_FORMATION_OR_COLONIZE",
        "LOGIC_CORPS_GET_SLG_INFO", "CORPS_LOGIC_GET_SLG_INFO", "LOGIC_CORPS_GET_SLG_WAR_INFO",
        "CORPS_LOGIC_GET_SLG_WAR_INFO", "CORPS_SLG_SOLO_WAR_START", "SLG_CORPS_SOLO_WAR_START",
        "CORPS_SLG_MELEE_WAR_START", "SLG_CORPS_MELEE_WAR_START", "CORPS_SLG_CHECK_SOLO_WAR_START",
        "SLG_CORPS_CHECK_SOLO_WAR_START", "SLG_CORPS_SOLO_WAR_OVER"}});
  EXPECT_EQ(declaredNumbers(*Proto::SLG_CORPS_SLG_WAR_OVER::descriptor()),
            (std::vector<int>{1, 2, 3, 5, 7, 4, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(declaredNumbers(*Proto::CORPS_LOGIC_GET_SLG_INFO::descriptor()), (std::vector<int>{1, 3, 4, 9, 5, 6, 7, 8}));
  EXPECT_NE(Proto::SLG_CORPS_SOLO_WAR_OVER::descriptor()->FindFieldByName("war_Id"), nullptr);
  EXPECT_NE(Proto::CORPS_LOGIC_GET_SLG_WAR_INFO::descriptor()->FindFieldByName("havaRank"), nullptr);
}

// The corps server's war-end answer has the client reply's eight fields under other
// numbers: its bytes read as the client reply misplace the results.
TEST(SlgCorpsSchema, TheWarEndAnswerIsNotTheClientReply) {
  Proto::CORPS_LOGIC_GET_SLG_INFO answer;
  answer.add_corpsinfo();
  answer.set_participants_count(4);
  Proto::LOGIC_CLIENT_GET_SLG_WAR_END_INFO reply;
  ASSERT_TRUE(testing_support::parseBytes(reply, Proto::serialize(answer)));
  EXPECT_EQ(reply.corpsinfo_size(), 0);
  EXPECT_EQ(reply.participants_count(), 0);
}

}  // namespace
