// The 3v3 road over loopback against the stand-in game server, through the screens: the
// room made and its screen entered, a friend listed by the invitation panel, invited
// from his row and joined, the matching started from the room screen and the
// opponents found, the ready confirmed on the ready check, whose five seconds ask to
// join, the war's entry into the map panel and its loadout, a ship upgraded, the war's
// end on the result screen, its back asking the state, answered by the history, which
// the history screen shows. Beside it, an invitation accepted on its pop-up, and the
// tour's room, whose invitation lists, two members, a kick and the exit answer as a
// server does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "player/map/Slg.h"
#include "strategy/map/Slg_View.h"
#include "tests/social/matching/Match3v3RoadRig.h"
#include "tests/support/ScriptPayloads.h"

namespace {

using match_testing::Match3v3RoadRig;
using match_testing::State;
using match_testing::UiTag;
using testing_support::Match3v3Script;
using Strings = std::vector<std::string>;
using ReplyIds = std::vector<std::int16_t>;

class Match3v3Road : public ::testing::Test {
 protected:
  // Settles until the step's requests and replies have come, then checks them and
  // the panel current after them.
  void expectStep(const Strings& requests, const ReplyIds& replies, UiTag panel, const char* step) {
    rig.expectStep(requests, replies, panel, step);
  }
  static std::vector<std::int8_t> shipTypes() {
    std::vector<std::int8_t> out;
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) out.push_back(type);
    return out;
  }
  template <class Rows>
  static Strings names(const Rows& rows) {
    Strings out;
    for (const auto& row : rows.items()) out.push_back(row->m_info->user_name() + (row->IsReadyProperty.get() ? "+" : ""));
    return out;
  }

  Match3v3RoadRig rig;
};

TEST_F(Match3v3Road, FromTheRoomThroughTheWarToTheHistory) {
  ASSERT_TRUE(rig.login());
  rig.heard.clear();

  MatchingManager::SendGet3v3State();
  expectStep({"3055/1"}, {3901}, UiTag::Matching3V3_View, "room");
  ASSERT_NE(rig.room(), nullptr);
  EXPECT_EQ(rig.room()->MinePlayerName.get(), "role_me");
  EXPECT_TRUE(rig.room()->IsHost.get());
  EXPECT_FALSE(rig.room()->LeftHasPeople.get());

  rig.room()->Invoke("InvitationToJoin");
  expectStep({"3055/4"}, {3903}, UiTag::Matching3V3_View, "friends");
  ASSERT_NE(rig.friendRow(Match3v3Script::kFriend), nullptr);
  EXPECT_EQ(rig.invitations()->FriendsList.size(), 2u);

  rig.friendRow(Match3v3Script::kFriend)->Invoke("Invatation");
  expectStep({"3055/5"}, {3904, 3907}, UiTag::Matching3V3_View, "invitation");
  EXPECT_FALSE(rig.friendRow(Match3v3Script::kFriend)->CanInvatation.get());
  EXPECT_EQ(rig.members(), (Strings{"me*", "f1"}));
  EXPECT_TRUE(rig.room()->LeftHasPeople.get());
  EXPECT_EQ(rig.room()->LeftPlayerPlayerName.get(), "role_f1");

  rig.room()->Invoke("BegainMatch");
  expectStep({"3055/9"}, {3912, 3914}, UiTag::Matching3V3_View, "matching");
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::MATCHINGSUCCESS);
  ASSERT_NE(rig.readyCheck(), nullptr);
  EXPECT_EQ(names(rig.readyCheck()->OurPlayerList), (Strings{"me", "f1"}));
  EXPECT_EQ(names(rig.readyCheck()->OtherPlayerList), (Strings{"e1", "e2"}));

  rig.readyCheck()->Invoke("Ready");
  expectStep({"3055/11"}, {3915, 3916}, UiTag::Matching3V3_View, "ready");
  EXPECT_EQ(names(rig.readyCheck()->OurPlayerList), (Strings{"me+", "f1"}));
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::WAITGAMEBEGAIN);
  EXPECT_TRUE(Slg3v3Manager::needExtract);

  rig.advance(4.5f);
  EXPECT_TRUE(rig.requests.empty()) << "the join waits for the countdown's five seconds";
  rig.advance(0.5f);
  // The map panel asks for the view window around the base and lets go of the entry's
  // two fleets without ships.
  expectStep({"5500/11", "5500/3", "5501/6", "5501/6"}, {4001, 4530, 4531}, UiTag::SLG, "war entered");
  Slg_View* map = rig.manager->GetView<Slg_View>(UiTag::SLG);
  ASSERT_NE(map, nullptr) << "the real map panel";
  EXPECT_TRUE(Slg::instance().In3V3());
  ASSERT_TRUE(map->shipButton);
  EXPECT_TRUE(map->shipButton->activeSelf()) << "the 3v3 ships button";
  ASSERT_TRUE(map->buildButton);
  EXPECT_FALSE(map->buildButton->activeSelf());
  EXPECT_FALSE(Slg3v3Manager::needExtract) << "the card pop-up is due once, on the panel's show";
  EXPECT_EQ(rig.readyCheck(), nullptr) << "the ready check closes on the map's entry";
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::INGAME);
  EXPECT_EQ(shipTypes(), (std::vector<std::int8_t>{1, 6}));
  EXPECT_EQ(Slg3v3Manager::TotalUpgradePoint(), 4);
  EXPECT_EQ(Slg3v3Manager::Buildings().size(), 1u);

  Slg3v3Manager::UpgradeShip(1, 3);
  expectStep({"5504/5"}, {4532, 3949}, UiTag::Matching3v3Result, "upgrade and the war's end");
  ASSERT_NE(rig.result(), nullptr);
  EXPECT_EQ(rig.result()->ResultProperty.get(), 1) << "a win";

  // Back on the battle-mode hub, which asks the war times and the rank season as it shows.
  rig.manager->currentUI()->back();
  expectStep({"3048/1", "3043/7", "3055/1"}, {3950}, UiTag::Expedition_View, "back for the state");

  rig.manager->Enter(UiTag::Matching3V3_View);
  rig.frame();
  rig.room()->Invoke("HistoricalRecord");
  expectStep({}, {}, UiTag::Matching3V3History, "history");
  ASSERT_NE(rig.history(), nullptr);
  EXPECT_EQ(rig.history()->HistoryList.size(), 2u);
  EXPECT_EQ(rig.warning(), "");
}

TEST_F(Match3v3Road, AnInvitationAcceptedOnItsPopUpEntersTheInvitersRoom) {
  ASSERT_TRUE(rig.login());
  rig.server.push({testing_support::framedPayload(Match3v3Script::invitationReceived())});
  expectStep({}, {3905}, UiTag::MainScreen, "invitation received");
  ASSERT_NE(rig.invitation(), nullptr);
  EXPECT_EQ(rig.invitation()->m_playerInfo->user_name(), Match3v3Script::kInviter);

  rig.invitation()->Invoke("Sure");
  expectStep({"3055/6"}, {3906}, UiTag::Matching3V3_View, "accepted");
  EXPECT_EQ(rig.invitation(), nullptr) << "the answer closes the pop-up";
  EXPECT_EQ(rig.members(), (Strings{"f2*", "me"}));
  EXPECT_FALSE(rig.room()->IsHost.get());
}

TEST_F(Match3v3Road, TheTourRoomSeatsTwoMembersWhomAKickRemovesByName) {
  Match3v3Script::installSeatedRoom(rig.server, Match3v3Script::kUserId);
  ASSERT_TRUE(rig.login());
  MatchingManager::SendGet3v3State();
  expectStep({"3055/1"}, {3901, 3907, 3907}, UiTag::Matching3V3_View, "room");
  EXPECT_EQ(rig.members(), (Strings{"me*", "f1", "f2"}));
  EXPECT_TRUE(rig.room()->RightHasPeople.get());

  // Both invitation lists come back of the kind asked, the player's own row marked.
  rig.room()->Invoke("InvitationToJoin");
  expectStep({"3055/4"}, {3903}, UiTag::Matching3V3_View, "friends");
  ASSERT_NE(rig.invitations(), nullptr);
  rig.invitations()->Invoke("TapCorpsFriends");
  expectStep({"3055/4"}, {3903}, UiTag::Matching3V3_View, "corps members");
  const auto rows = [](const auto& list) {
    Strings out;
    for (const auto& row : list.items()) out.push_back(row->m_data->user_name() + (row->IsMe.get() ? "*" : ""));
    return out;
  };
  EXPECT_EQ(rows(rig.invitations()->FriendsList), (Strings{"me*", "f1"}));
  EXPECT_EQ(rows(rig.invitations()->CorpsFriendsList), (Strings{"me*", "f2"}));
  rig.invitations()->Invoke("ExitPage");

  rig.room()->Invoke("OutRightPlayer");
  expectStep({"3055/7"}, {3908, 3909}, UiTag::Matching3V3_View, "kick");
  EXPECT_EQ(rig.members(), (Strings{"me*", "f1"})) << "the right seat's member goes, not the first";
  EXPECT_FALSE(rig.room()->RightHasPeople.get());
  EXPECT_TRUE(rig.room()->IsHost.get());

  MatchingManager::SendExitRoom(Match3v3Script::kUserId);
  expectStep({"3055/8"}, {3911}, UiTag::MainScreen, "left");
  EXPECT_EQ(MatchingManager::m_curRoomState(), State::NONE);
  EXPECT_TRUE(rig.members().empty());
  EXPECT_EQ(rig.warning(), "");
}

}  // namespace
