// The 3v3 road over loopback against the stand-in game server: the room made, a friend
// listed, invited and joined, the matching started and the opponents found, the ready
// confirmed by all, the join, the war's entry and loadout, a ship upgraded, the war's
// end with its result, and back for the history.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/social/matching/Match3v3RoadRig.h"

namespace {

using match_testing::Match3v3RoadRig;
using match_testing::State;
using match_testing::UiTag;
using testing_support::Match3v3Script;
using Strings = std::vector<std::string>;
using ReplyIds = std::vector<std::int16_t>;

class Match3v3Road : public ::testing::Test {
 protected:
  // Settles until the step's requests and replies have come, then checks them.
  void expectStep(const Strings& requests, const ReplyIds& replies, const char* step) {
    ASSERT_TRUE(rig.settleFor(requests.size(), replies.size()))
        << step << ": " << rig.requests.size() << " requests, " << rig.replies.size() << " replies";
    EXPECT_EQ(std::exchange(rig.requests, {}), requests) << step;
    EXPECT_EQ(std::exchange(rig.replies, {}), replies) << step;
    rig.requestHex.clear();
    rig.replyHex.clear();
  }
  static std::vector<std::int8_t> shipTypes() {
    std::vector<std::int8_t> out;
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) out.push_back(type);
    return out;
  }
  static Strings historyUids() {
    Strings out;
    if (!MatchingManager::warEndSettleInfo) return out;
    for (const auto& war : MatchingManager::warEndSettleInfo->history_list()) out.push_back(war.uid());
    return out;
  }

  Match3v3RoadRig rig;
};

TEST_F(Match3v3Road, FromTheRoomThroughTheWarToTheHistory) {
  ASSERT_TRUE(rig.login());
  rig.heard.clear();

  MatchingManager::SendGet3v3State();
  expectStep({"3055/1"}, {3901}, "room");
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::WAITPLAYERJOIN);
  EXPECT_EQ(rig.members(), (Strings{"me*"}));
  EXPECT_TRUE(MatchingManager::IsRoomHost(Match3v3Script::kUserId));
  EXPECT_EQ(rig.shows(UiTag::Matching3V3_View), 1);

  MatchingManager::SendGetFriendList(1);
  expectStep({"3055/4"}, {3903}, "friends");
  MatchingManager::SendInvatate(1, Match3v3Script::kFriend);
  expectStep({"3055/5"}, {3904, 3907}, "invitation");
  EXPECT_EQ(rig.members(), (Strings{"me*", "f1"}));

  MatchingManager::SendBegainMatch();
  expectStep({"3055/9"}, {3912, 3914}, "matching");
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::MATCHINGSUCCESS);
  EXPECT_NE(rig.popup("POP_MatchingSuccess"), nullptr);

  MatchingManager::SendReady(true);
  expectStep({"3055/11"}, {3915, 3916}, "ready");
  EXPECT_EQ(rig.members(), (Strings{"me*+", "f1"}));
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::WAITGAMEBEGAIN);
  EXPECT_TRUE(Slg3v3Manager::needExtract);

  SoloManager::JoinSolo();
  expectStep({"5500/11"}, {4001, 4530, 4531}, "war entered");
  EXPECT_EQ(shipTypes(), (std::vector<std::int8_t>{1, 6}));
  EXPECT_EQ(Slg3v3Manager::TotalUpgradePoint(), 4);
  EXPECT_EQ(Slg3v3Manager::Buildings().size(), 1u);

  Slg3v3Manager::UpgradeShip(1, 3);
  expectStep({"5504/5"}, {4532, 3949}, "upgrade and the war's end");
  EXPECT_EQ(historyUids(), (Strings{Match3v3Script::kWarUid}));
  EXPECT_EQ(rig.shows(UiTag::Matching3v3Result), 1);

  MatchingManager::SendGet3v3State();
  expectStep({"3055/1"}, {3950}, "history");
  EXPECT_EQ(historyUids(), (Strings{Match3v3Script::kWarUid, "w2"}));
  EXPECT_EQ(rig.warning(), "");
}

}  // namespace
