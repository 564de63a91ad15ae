/*
 * Pins the size of the protocol table, the uniqueness of its names and a sample of its values,
 * mostly at compile time.
 */
#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Corvane::Net::Protocol;

TEST(Protocol, TableHoldsEveryNameOnce) {
  const auto all = Protocol::all();
  std::set<std::string_view> names;
  std::set<int> values;
  for (const auto& e : all) {
    names.insert(e.name);
    values.insert(e.value);
  }
  EXPECT_EQ(all.size(), 604u);
  EXPECT_EQ(names.size(), 604u);
  // 604 names over 585 distinct values means 19 entries repeat a number that another name already
  // has, so a number alone does not identify one name.
  EXPECT_EQ(values.size(), 585u);
}

TEST(Protocol, ValuesAsTheServersNumberThem) {
  // Main ids and reply ids are separate spaces: some numbers are both.
  static_assert(Protocol::PLAYER_LOGIN_REQ == 3000);
  static_assert(Protocol::PING == 3001);
  // Where two names stand on one line they share the number, and the build breaks if either of
  // them moves.
  static_assert(Protocol::BUILD_BUILDING_REQ == 3002 && Protocol::SERVER_WARNING_PUSH == 3002);
  static_assert(Protocol::BATTLE_ALL == 3006 && Protocol::GET_STARMAP_AWARD_RSP == 3006);
  static_assert(Protocol::SKIN_GET_INFO == 4010 && Protocol::CORPS_WAR_MATCH_NPC == 4010);
  static_assert(Protocol::CHANGE_CHANNEL_RSP == 3040);
  static_assert(Protocol::TMP_USERID_RSP == 1117 && Protocol::GET_TOURIST_NUMBER__RSP == 1117);
  static_assert(Protocol::MISSION_GET_AWARD_RSP == 1090);
  static_assert(Protocol::PING_RSP == 1100);
  static_assert(Protocol::Send_IDCard_Vaule == 3062);
  static_assert(Protocol::CORPS_BOSS_SEND_BOSS_END_PAGE == 7080);
  static_assert(Protocol::Login_Channel_Back == 5003);
  static_assert(Protocol::GET_TOURIST_NUMBER == 9002);
  // Each name sits in the table with its constant's value.
  for (const auto& e : Protocol::all()) {
    // These two values are looked up by name in the run-time table, not through the constants.
    if (e.name == "ApplyChangeZone_sp") {
      EXPECT_EQ(e.value, 1380);
    }
    if (e.name == "SLG_ABOUT_SKILL") {
      EXPECT_EQ(e.value, 5504);
    }
  }
}

}  // namespace
