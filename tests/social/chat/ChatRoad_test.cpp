// The chat's road over loopback against the stand-in game server's chat script: the
// panel shown asks its sub-channel, the lists arrive, the player's lines on the world
// and corps channels come back as pushes and clear the input, fifty-one world pushes
// leave fifty rows, a sub-channel change is answered and a refused one restores the
// label, and the server's messages reach the main screen's list as rows. Shares: a
// fleet link opens the card and a slot saves it (3003/11), a colony link opens the
// battle panel, a shared map cell becomes the go-to line of the input. Links: a replay
// code asks for its battle and the recorded battle arrives, a tap on a room link joins
// the host's room, and a shared formation comes back as the player's own link line.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "player/fleets/AtkFleet.h"
#include "social/chat/TieItem.h"
#include "tests/social/chat/ChatRoadRig.h"
#include "tests/support/ChatScript.h"

namespace {

using chat_testing::ChatRig;
using chat_testing::ChatRoadRig;
using testing_support::ChatScript;

TEST(ChatRoad, LinesChannelsAndServerMessagesOverLoopback) {
  ChatRoadRig rig;
  ASSERT_TRUE(rig.login());
  Chat_Model& chat = rig.show();
  ASSERT_TRUE(rig.settleFor(1, 1));
  EXPECT_EQ(rig.road.requests, (std::vector<std::string>{"3040/2"}));
  EXPECT_EQ(chat.NoticeStr.get(), ChatScript::kWelcome);
  EXPECT_EQ(rig.view()->CurChannelID, ChatScript::kChannel);

  rig.push(chat_testing::kWorldList, testing_support::chatList({{"u1", "Ann", 1, 1, 50, "older", 0}}, false));
  rig.push(chat_testing::kCorpsList, testing_support::chatList({{"u2", "Bo", 1, 1, 20, "corps news", 4}}, true));
  ASSERT_TRUE(rig.settleFor(1, 3));
  EXPECT_EQ(chat.LastMsg(), "corps news");

  chat.InputMsg.set("hello world");
  chat.ChatSend();
  ASSERT_TRUE(rig.settleFor(2, 4));
  EXPECT_EQ(ChatRig::texts(chat.GlobalChatList), (std::vector<std::string>{"hello world", "older"}));
  EXPECT_EQ(chat.InputMsg.get(), "");
  chat.ChatIndex.set(Chat_Model::Type_Corps);
  chat.InputMsg.set("to the corps");
  chat.ChatSend();
  ASSERT_TRUE(rig.settleFor(3, 5));
  EXPECT_EQ(chat.ChatList.at(0)->rawMsg, "to the corps");
  EXPECT_EQ(chat.InputMsg.get(), "");

  for (int i = 0; i < 51; ++i) {
    rig.push(chat_testing::kWorldPush, testing_support::chatPush({"u9", "Cy", 1, 1, 0, "push " + std::to_string(i), 0}));
  }
  ASSERT_TRUE(rig.settleFor(3, 56));
  EXPECT_EQ(chat.GlobalChatList.size(), 50u);
  EXPECT_EQ(chat.GlobalChatList.at(0)->rawMsg, "push 50");

  chat.OnFinish("9");
  ASSERT_TRUE(rig.settleFor(4, 57));
  EXPECT_TRUE(chat.GlobalChatList.empty());
  EXPECT_EQ(rig.view()->CurChannelID, 9);
  const std::string label = rig.view()->ChannelLabelText();
  chat.OnFinish("150");
  ASSERT_TRUE(rig.settleFor(5, 58));
  EXPECT_EQ(rig.view()->ChannelLabelText(), label);
  EXPECT_EQ(testing_support::takeBannerWarning(), "channel_full");

  std::vector<std::string> ties;
  Messenger::Subscription heard(Messenger::AddListener(
      EGameEvent::E_ADDTIE_RSP, Listener<std::shared_ptr<TieItem>>(&rig, "ties", [&](const std::shared_ptr<TieItem>& t) {
        ties.push_back(t->TieLableProperty.get());
      })));
  rig.push(chat_testing::kServerMsg, testing_support::serverMessages({"maintenance at 5", "[ff0000]event"}));
  ASSERT_TRUE(rig.settleFor(5, 59));
  EXPECT_EQ(ties, (std::vector<std::string>{"maintenance at 5", "[[]ff0000]event"}));
}

TEST(ChatRoad, SharesOverLoopback) {
  chat_testing::ShareWorld world;
  ChatRoadRig rig;
  ASSERT_TRUE(rig.login());
  Chat_Model& chat = rig.show();
  ASSERT_TRUE(rig.settleFor(1, 1));
  rig.h.engine().CreateObject("battle").AddComponent<BattleSceneBehaviour>();

  ShareMsg fleet{.corpsName = "Red", .deployType = 2, .playerLevel = 9};
  fleet.buildingShipType = {ShareShipItem{.trackType = 52, .shipType = 1}, ShareShipItem{.trackType = 53, .shipType = 2}};
  auto examineWorldLine = [&](const std::string& text, std::size_t replies) {
    rig.push(chat_testing::kWorldPush, testing_support::chatPush({"u3", "Ann", 1, 1, 0, text, 0}));
    ASSERT_TRUE(rig.settleFor(1, replies));
    const auto row = chat.GlobalChatList.at(0);
    ASSERT_TRUE(row && rig.touchText(*row, 1));
    row->examine();
  };
  examineWorldLine(testing_support::shareLink(fleet.ToJson(), "Ann's formation"), 2);
  EXPECT_TRUE(chat.ShowShare.get());
  EXPECT_EQ(chat.ShipList.size(), 2u);
  chat.SaveFleet();
  chat.SelfFleet.SelectItem(4);
  ASSERT_TRUE(rig.settleFor(2, 2));
  EXPECT_EQ(rig.road.requests.back(), "3003/11");

  ShareColoMsg colony;
  colony.coloSid = 602;
  colony.playerName = "Ann";
  examineWorldLine(testing_support::shareLink(colony.ToJson(), "my colony"), 3);
  rig.advance(1.2f);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Battle);

  Messenger::Broadcast(EGameEvent::E_SLG_SHARE_POS, std::int32_t{12}, std::int32_t{34});
  EXPECT_EQ(chat.InputMsg.get(), "please_goto_pos[12,34]");
}

TEST(ChatRoad, LinksOverLoopback) {
  chat_testing::ShareWorld world;
  ChatRoadRig rig;
  ASSERT_TRUE(rig.login());
  Chat_Model& chat = rig.show();
  ASSERT_TRUE(rig.settleFor(1, 1));
  rig.road.requests.clear();
  rig.road.replies.clear();

  rig.push(chat_testing::kWorldPush, testing_support::chatPush({"u3", "Ann", 1, 1, 0, testing_support::replayLine(258, " gg"), 0}));
  ASSERT_TRUE(rig.settleFor(0, 1));
  chat.GlobalChatList.at(0)->Replay();
  ASSERT_TRUE(rig.settleFor(1, 2));
  EXPECT_EQ(rig.road.requests, (std::vector<std::string>{"3020/3"}));
  EXPECT_EQ(rig.road.replies.back(), 1601);
  ASSERT_TRUE(BattleManager::m_attacker && BattleManager::m_defender);
  EXPECT_EQ(BattleManager::m_attacker->roleName, "Raider");

  rig.push(chat_testing::kWorldPush,
           testing_support::chatPush({"u3", "Ann", 1, 1, 0, testing_support::roomLink("r7", ChatScript::kRoomHost), 0}));
  ASSERT_TRUE(rig.settleFor(1, 3));
  ASSERT_TRUE(rig.touchText(*chat.GlobalChatList.at(0), 7));
  ASSERT_TRUE(rig.settleFor(2, 4));
  EXPECT_EQ(rig.road.requests.back(), "3055/3");
  EXPECT_EQ(rig.road.replies.back(), 3902);
  std::vector<std::string> members;
  for (const auto& member : MatchingManager::match3v3PlayerList) members.push_back(member->user_name());
  EXPECT_EQ(members, (std::vector<std::string>{ChatScript::kRoomHost, ChatScript::kUserId}));
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::Matching3V3_View);

  ASSERT_NE(FormatManager::Find(), nullptr);
  FormatManager::Find()->SendShareAtkFleet(0, Chat_Model::Type_Global);
  ASSERT_TRUE(rig.settleFor(3, 5));
  EXPECT_EQ(rig.road.requests.back(), "3044/2");
  const auto own = chat.GlobalChatList.at(0);
  EXPECT_EQ(own->userID, ChatScript::kUserId);
  EXPECT_TRUE(own->CanExamine.get()) << own->rawMsg;
  EXPECT_TRUE(own->rawMsg.starts_with("[url={\"corpsName\":")) << own->rawMsg;
}

}  // namespace
