// The friends road over loopback against the stand-in game server's friends script: "p1"
// logs in, asks the full list (four friends, two invites, a block), sends a private line
// and hears a friend's, asks the recommendation, invites, accepts an invite and blocks a
// friend; the pause saves the history; "p2" on the same device, sharing a friend, sees
// none of it; "p1" again gets its lines and unread counts back; a damaged history file
// is set aside and the history starts empty. Beside it, the full list purging the
// blocked senders' lines from the chat panel's lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/social/friends/FriendsRoadRig.h"
#include "tests/support/ChatScript.h"
#include "tests/support/ChatWire.h"
#include "tests/support/LogCapture.h"

namespace {

using friends_road_testing::FriendsRoadRig;
using testing_support::FriendScript;
using RoadIds = std::vector<std::string>;
using RoadReplies = std::vector<std::int16_t>;
using Bubbles = std::vector<FriendsRoadRig::Bubble>;
using friends_road_testing::UiTag;

std::vector<std::string> friendIds(const FriendManager::PeopleList& list) {
  std::vector<std::string> ids;
  for (const auto& p : list) ids.push_back(p->UserId);
  return ids;
}

std::vector<std::string> linesOf(const std::string& userId) {
  std::vector<std::string> lines;
  if (const auto person = FriendManager::FindPeopleInFriendList(userId)) {
    for (const ChatRecord& r : person->chatRecordList) lines.push_back(r.userId + ":" + r.text);
  }
  return lines;
}

std::int32_t unreadOf(const std::string& userId) {
  const auto person = FriendManager::FindPeopleInFriendList(userId);
  return person ? person->unreadCount : -1;
}

// The file's bytes; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FriendsRoad : public ::testing::Test {
 protected:
  // Settles until the step's requests and replies have come, then checks them.
  void expectStep(const RoadIds& requests, const RoadReplies& replies, const char* step) {
    ASSERT_TRUE(rig.settleFor(requests.size(), replies.size()))
        << step << ": " << rig.requests.size() << " requests, " << rig.replies.size() << " replies";
    EXPECT_EQ(std::exchange(rig.requests, {}), requests) << step;
    EXPECT_EQ(std::exchange(rig.replies, {}), replies) << step;
    rig.requestHex.clear();
    rig.replyHex.clear();
  }

  FriendsRoadRig rig;
};

TEST_F(FriendsRoad, FromTheFullListThroughTwoPlayersToADamagedHistory) {
  ASSERT_TRUE(rig.login());
  EXPECT_FALSE(FriendManager::m_IsInit);
  EXPECT_EQ(FriendManager::chatRecordStorageData.owner, FriendScript::kUserId);

  FriendManager::SendGetFriendManagerList(false);
  expectStep({"3052/12"}, {1400}, "full list");
  EXPECT_TRUE(FriendManager::m_IsInit);
  EXPECT_EQ(friendIds(FriendManager::friendList), (RoadIds{"f1", "f3", "f2", "f4"})) << "online, then by level";
  EXPECT_EQ(friendIds(FriendManager::inviteList), (RoadIds{"i1", "i2"}));
  EXPECT_EQ(friendIds(FriendManager::blockList), (RoadIds{"x1"}));

  // The friends screen: the first friend selected two frames after it opened.
  rig.manager->Enter(UiTag::Friend);
  rig.frame();
  ASSERT_NE(rig.chatTab(), nullptr);
  EXPECT_EQ(rig.chatTab()->m_Model->selectedFriend(), "");
  rig.frame();
  EXPECT_EQ(rig.chatTab()->m_Model->selectedFriend(), FriendScript::kSharedFriend);
  EXPECT_TRUE(rig.bubbles().empty());
  expectStep({"3052/10"}, {1415}, "the screen's one recommendation request");

  rig.send("hi Ann");
  expectStep({"3052/1"}, {1405}, "own line echoed");
  EXPECT_EQ(linesOf("f1"), (RoadIds{"p1:hi Ann"}));
  EXPECT_EQ(rig.bubbles(), (Bubbles{{"right", "hi Ann", 75, FriendMessageView::TimeText(FriendManager::GetCurrentTimeStamp())}}));

  rig.advance(60.0f);
  rig.lineFrom("f1", "hello Pia, a longer answer that wraps onto a second line of the bubble");
  expectStep({}, {1405}, "the selected friend's line");
  ASSERT_EQ(rig.bubbles().size(), 2u);
  EXPECT_EQ(rig.bubbles()[1].side, "left");
  EXPECT_GT(rig.bubbles()[1].height, rig.bubbles()[0].height) << "wrapped";
  EXPECT_EQ(unreadOf("f1"), 0) << "read where it shows";

  rig.lineFrom("f4", "hello Pia");
  expectStep({}, {1405}, "another friend's line");
  EXPECT_EQ(linesOf("f4"), (RoadIds{"f4:hello Pia"}));
  EXPECT_EQ(unreadOf("f4"), 1);
  EXPECT_EQ(rig.bubbles().size(), 2u) << "not the selected friend's";
  EXPECT_EQ(friendIds(FriendManager::friendList), (RoadIds{"f1", "f3", "f4", "f2"})) << "the newer line first";
  // A line from somebody who is no friend is dropped.
  rig.lineFrom("r2", "spam");
  expectStep({}, {1405}, "a stranger's line");
  EXPECT_EQ(FriendManager::FindPeopleInFriendList("r2"), nullptr);

  FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND();
  expectStep({"3052/10"}, {1415}, "recommendation");
  EXPECT_EQ(friendIds(FriendManager::recommendList), (RoadIds{"r1", "r2"}));

  FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE("r1");
  expectStep({"3052/2"}, {1406}, "invite");
  EXPECT_EQ(friendIds(FriendManager::inviteList), (RoadIds{"i1", "i2"})) << "the own invite's answer adds no invite";

  FriendManager::SEND_CLIENT_LOGIC_AGREE_INVITE("i1");
  expectStep({"3052/3"}, {1407}, "acceptance");
  EXPECT_EQ(friendIds(FriendManager::inviteList), (RoadIds{"i2"}));
  EXPECT_TRUE(FriendManager::IsFriend("i1"));

  FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE("f2");
  expectStep({"3052/8"}, {1413}, "block");
  EXPECT_FALSE(FriendManager::IsFriend("f2"));
  EXPECT_EQ(friendIds(FriendManager::blockList), (RoadIds{"x1", "f2"}));
  EXPECT_EQ(friendIds(FriendManager::friendList), (RoadIds{"f1", "f3", "i1", "f4"}));

  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  FriendsRoadRig::pause();
  const auto p1File = FriendsRoadRig::historyFile(FriendScript::kUserId);
  const std::string saved = fileBytes(p1File);
  ASSERT_FALSE(saved.empty());
  const auto record = ChatRecordStorageData::Read(saved);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->storage.size(), 4u) << "one entry per friend";

  // Another player on the same device, sharing the friend "f1".
  ASSERT_TRUE(rig.login(FriendScript::kOtherUserId));
  EXPECT_TRUE(FriendManager::friendList.empty());
  EXPECT_TRUE(FriendManager::chatRecordStorageData.storage.empty());
  FriendManager::SendGetFriendManagerList(false);
  expectStep({"3052/12"}, {1400}, "second player's list");
  EXPECT_EQ(friendIds(FriendManager::friendList), (RoadIds{"f1", "f5"}));
  EXPECT_TRUE(linesOf("f1").empty()) << "the first player's history stays his";
  FriendsRoadRig::pause();
  EXPECT_EQ(fileBytes(p1File), saved) << "only the second player's own file is written";
  EXPECT_TRUE(std::filesystem::exists(FriendsRoadRig::historyFile(FriendScript::kOtherUserId)));

  // The first player again: lines and unread counts back on his friends.
  ASSERT_TRUE(rig.login());
  FriendManager::SendGetFriendManagerList(false);
  expectStep({"3052/12"}, {1400}, "first player again");
  ASSERT_EQ(linesOf("f1").size(), 2u);
  EXPECT_EQ(linesOf("f1")[0], "p1:hi Ann");
  EXPECT_EQ(linesOf("f4"), (RoadIds{"f4:hello Pia"}));
  EXPECT_EQ(unreadOf("f4"), 1);
  EXPECT_EQ(unreadOf("f1"), 0);

  // A damaged file: set aside with one warning, the history empty.
  std::string damaged = saved;
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5A);
  rig.folder.write(std::filesystem::relative(p1File, rig.folder.path()).string(), damaged);
  testing_support::LogCapture log;
  ASSERT_TRUE(rig.login());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "chat history"), 1);
  EXPECT_FALSE(std::filesystem::exists(p1File));
  EXPECT_TRUE(std::filesystem::exists(p1File.string() + ".damaged"));
  FriendManager::SendGetFriendManagerList(false);
  expectStep({"3052/12"}, {1400}, "after the damaged file");
  EXPECT_TRUE(linesOf("f1").empty());
  EXPECT_EQ(unreadOf("f4"), 0);
  FriendsRoadRig::pause();
  EXPECT_TRUE(ChatRecordStorageData::Read(fileBytes(p1File)).has_value()) << "the next save writes a new file";
}

// The full list takes the blocked senders' lines out of the chat panel's corps and
// world lists; without a panel it only sets the lists. Later lines of a blocked sender
// are not taken in either way.
TEST(FriendsRoadPurge, TheFullListPurgesBlockedSendersFromTheChatLists) {
  using testing_support::ChatLine;
  using testing_support::ChatScript;
  for (const bool panel : {true, false}) {
    SCOPED_TRACE(panel ? "chat panel open" : "no chat panel");
    FriendsRoadRig road;
    ASSERT_TRUE(road.login());
    Chat_Model* chat = panel ? &road.showChat() : nullptr;
    road.requests.clear();
    road.replies.clear();
    const auto push = [&road](std::int16_t id, const ChatLine& line, bool corps) {
      road.server().push({ChatScript::framed(id, testing_support::chatPush(line, corps))});
    };
    push(1252, ChatLine{"x1", "Gus", 1, 1, 0, "world spam"}, false);
    push(1252, ChatLine{"f1", "Ann", 1, 1, 0, "world hello"}, false);
    push(1120, ChatLine{"x1", "Gus", 1, 1, 0, "corps spam"}, true);
    push(1120, ChatLine{"f1", "Ann", 1, 1, 0, "corps hello"}, true);
    ASSERT_TRUE(road.settleFor(0, 4));
    if (chat) {
      EXPECT_EQ(chat_testing::ChatRig::texts(chat->GlobalChatList), (RoadIds{"world hello", "world spam"}));
      EXPECT_EQ(chat_testing::ChatRig::texts(chat->ChatList), (RoadIds{"corps hello", "corps spam"}));
    }
    road.requests.clear();
    road.replies.clear();

    FriendManager::SendGetFriendManagerList(false);
    ASSERT_TRUE(road.settleFor(1, 1));
    EXPECT_EQ(friendIds(FriendManager::blockList), (RoadIds{"x1"}));
    if (chat) {
      EXPECT_EQ(chat_testing::ChatRig::texts(chat->GlobalChatList), (RoadIds{"world hello"}));
      EXPECT_EQ(chat_testing::ChatRig::texts(chat->ChatList), (RoadIds{"corps hello"}));
    }
    road.requests.clear();
    road.replies.clear();

    push(1252, ChatLine{"x1", "Gus", 1, 1, 0, "more spam"}, false);
    ASSERT_TRUE(road.settleFor(0, 1));
    if (chat) {
      EXPECT_EQ(chat_testing::ChatRig::texts(chat->GlobalChatList), (RoadIds{"world hello"}));
    }
  }
}

}  // namespace
