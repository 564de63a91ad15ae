// The public server file: its messages at their places and the online info's map.
#include <gtest/gtest.h>

#include "proto/PublicService.pb.h"
#include "tests/support/ProtoMessages.h"

namespace {

// The layout row gives the path, the imports and the message names in file order. The checks after
// it read descriptors directly for what names can't show: the map and the order of two fields.
TEST(PublicServiceSchema, MessagesInDeclarationOrder) {
  testing_support::expectFileLayout(
      {"proto/PublicService.proto",
       {"proto/Common.proto", "proto/Object.proto"},
       {"LOGIC_PUBLIC_ADD_RELATION_SHIP", "PUBLIC_LOGIC_ADD_RELATION_SHIP", "LOGIC_PUBLIC_DELETE_RELATION_SHIP",
        "PUBLIC_LOGIC_DELETE_RELATION_SHIP", "PUBLIC_LOGIC_SEND_ERR_NOTICE", "LOGIC_PUBLIC_DEAL_RELATION_SHIP",
        "PUBLIC_LOGIC_DEAL_RELATION_SHIP", "PUBLIC_LOGIC_REFRESH_PLAYER_RELITIONSHIP",
        "LOGIC_PUBLIC_SEND_MSG_TO_FRIEND", "PUBLIC_LOGIC_SEND_MSG_TO_FRIEND", "LOGIC_PUBLIC_FIND_PLAYER",
        "PUBLIC_LOGIC_FIND_PLAYER", "UPDATE_PLAYER_ONLINE_INFO", "LOGIC_PUBLIC_FIND_PLAYER_INFO",
        "PUBLIC_LOGIC_FIND_PLAYER_INFO", "LOGIC_PUBLIC_FIND_RECOMMEND_FRIEND", "PUBLIC_LOGIC_FIND_RECOMMEND_FRIEND",
        "LOGIC_PUBLIC_SHIELDING_FRIENDS_FOR_NEGOTIATION", "PUBLIC_LOGIC_SHIELDING_FRIENDS_FOR_NEGOTIATION"}});
  const auto* map = Proto::UPDATE_PLAYER_ONLINE_INFO::descriptor()->FindFieldByName("update_filed");
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->is_map());
  // The hidden entry type takes its name from the field, in camel case plus Entry, so renaming
  // update_filed renames it too.
  EXPECT_EQ(map->message_type()->name(), "UpdateFiledEntry");
  // The relation answers declare the target before the flag.
  const auto* answer = Proto::PUBLIC_LOGIC_ADD_RELATION_SHIP::descriptor();
  // field(i) counts by declaration, not by number: target_player is number 7 and is_send_player 6,
  // so the wire carries the flag first.
  EXPECT_EQ(answer->field(answer->field_count() - 2)->name(), "target_player");
  EXPECT_EQ(answer->field(answer->field_count() - 1)->name(), "is_send_player");
}

TEST(PublicServiceSchema, AnEmptyLookUpIsZeroBytes) {
  Proto::PUBLIC_LOGIC_FIND_PLAYER_INFO nobody;
  // False is the proto3 default, so setting it leaves no trace in the bytes.
  nobody.set_ishave(false);
  EXPECT_EQ(Proto::serialize(nobody), "");
  Proto::PUBLIC_LOGIC_FIND_RECOMMEND_FRIEND none;
  none.set_user_name("u");
  // 0A is field 1 with a length, 01 the length, 75 the letter u; the empty lists add nothing.
  EXPECT_EQ(testing_support::hexOf(Proto::serialize(none)), "0A 01 75");
}

}  // namespace
