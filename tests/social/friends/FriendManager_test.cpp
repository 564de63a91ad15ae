// The friend manager's lists, replies, events and requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "social/friends/FriendManager.h"
#include "tests/support/FriendWire.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"

namespace {

using namespace testing_support;

// Turns the events it listens to into short texts in `heard`, in the order they arrive. One
// comparison then covers which events were sent, with what values and in what order. Tests clear
// it after their set-up pushes.
class FriendManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FriendManager::Reset();
    Player::player = std::make_shared<Player>();
    // The player is "me" in these tests, which is how the manager tells the player's own lines and
    // invites from those of others.
    Player::player->UserId("me");
    requests.install();
    FriendManager().RegistNetHandler();
    // Makes list pushes count as later ones, so no stored history is brought in. A test of the
    // first push sets this back to false.
    FriendManager::m_IsInit = true;
    for (EGameEvent e : {EGameEvent::E_Push_Add_Invite, EGameEvent::E_Push_Add_Friend, EGameEvent::E_Agree_Invite,
                         EGameEvent::E_Reject_Invite, EGameEvent::E_Delete_Friend, EGameEvent::E_Revert_Block_People,
                         EGameEvent::E_Push_Friend_Chat, EGameEvent::E_Push_Friend_State_Changed,
                         EGameEvent::E_SelectFriend}) {
      // The event is captured by value, because the loop variable is gone by the time the listener
      // runs.
      hear<std::string>(e, [this, e](const std::string& id) { heard.push_back(name(e) + ":" + id); });
    }
    hear<std::int32_t, std::int32_t>(EGameEvent::E_Batch_Agree_Invite, [this](std::int32_t a, std::int32_t b) {
      heard.push_back("BatchAgree:" + std::to_string(a) + "/" + std::to_string(b));
    });
    hear<std::int32_t, std::int32_t>(EGameEvent::E_Batch_Reject_Invite, [this](std::int32_t a, std::int32_t b) {
      heard.push_back("BatchReject:" + std::to_string(a) + "/" + std::to_string(b));
    });
    hear<>(EGameEvent::E_Rearrange_Friend_List, [this] { heard.push_back("Rearrange"); });
    hear<FriendManager::PersonPtr>(EGameEvent::E_Block_People, [this](const FriendManager::PersonPtr& p) {
      heard.push_back("Block:" + p->UserId);
    });
    hear<std::string, bool>(EGameEvent::E_Shielding_Rsp, [this](const std::string& id, bool canPK) {
      heard.push_back("Shielding:" + id + (canPK ? ":1" : ":0"));
    });
  }
  void TearDown() override {
    // The listeners write to `heard`, which is declared after the subscriptions and so destroyed
    // before them; they are removed here while it still exists.
    subscriptions.clear();
    FriendManager::Reset();
    Player::player.reset();
  }

  // Args have to be named by the caller, as they must match the values the event is broadcast
  // with; only F is deduced. The subscription is stored, which keeps the listener in place until
  // TearDown.
  template <class... Args, class F>
  void hear(EGameEvent event, F f) {
    subscriptions.emplace_back(Messenger::AddListener(event, Listener<Args...>(this, name(event), f)));
  }
  static std::string name(EGameEvent e) {
    switch (e) {
      case EGameEvent::E_Push_Add_Invite: return "AddInvite";
      case EGameEvent::E_Push_Add_Friend: return "AddFriend";
      case EGameEvent::E_Agree_Invite: return "Agree";
      case EGameEvent::E_Reject_Invite: return "Reject";
      case EGameEvent::E_Delete_Friend: return "Delete";
      case EGameEvent::E_Revert_Block_People: return "Unblock";
      case EGameEvent::E_Push_Friend_Chat: return "Chat";
      case EGameEvent::E_Push_Friend_State_Changed: return "State";
      case EGameEvent::E_SelectFriend: return "Select";
      // An event without a short text here still gets a distinct name from its number.
      default: return "other" + std::to_string(static_cast<int>(e));
    }
  }
  static std::vector<std::string> ids(const FriendManager::PeopleList& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p->UserId);
    return out;
  }

  RequestRecorder requests;
  std::vector<Messenger::Subscription> subscriptions;
  std::vector<std::string> heard;
};

TEST_F(FriendManagerTest, FullListPushMergesFriendsAndReplacesInvitesAndBlocks) {
  deliverReply(peopleListPush({friendPerson("a", 5), friendPerson("b", 9)}, {friendPerson("i1")}, {friendPerson("x")}));
  // Gives "a" an unread count, a selection and a line of its own, to show which of them outlive
  // the next push.
  FriendManager::FindPeopleInFriendList("a")->UnreadCount(4);
  FriendManager::FindPeopleInFriendList("a")->IsSelectedProperty.set(true);
  FriendManager::FindPeopleInFriendList("a")->chatRecordList.push_back({"a", "hi", 10});
  // "b" is left out of the second push and stays; "a" is refreshed in place.
  deliverReply(peopleListPush({friendPerson("a", 7, false, "A\tnew\r\nname"), friendPerson("c", 1, true)},
                              {friendPerson("i2"), friendPerson("i3")}, {}));
  // "c" is online and comes first. Among the others "a" has a line from time 10 and "b" has none,
  // which puts "a" ahead although its level is 7 against 9.
  EXPECT_EQ(ids(FriendManager::friendList), (std::vector<std::string>{"c", "a", "b"}));
  const auto a = FriendManager::FindPeopleInFriendList("a");
  // The push resets the unread count and the selection but keeps the chat lines.
  EXPECT_EQ(a->unreadCount, 0);
  EXPECT_FALSE(a->IsSelectedProperty.get());
  EXPECT_EQ(a->chatRecordList.size(), 1u);
  // Tab, carriage return and line feed are taken out of the name, in the record as well as in the
  // text shown.
  EXPECT_EQ(a->name, "Anewname");
  EXPECT_EQ(a->NameTxtProperty.get(), "Anewname");
  EXPECT_EQ(a->LevelTxtProperty.get(), "7");
  EXPECT_EQ(ids(FriendManager::inviteList), (std::vector<std::string>{"i2", "i3"}));
  // Invites and blocks are replaced outright, so an empty list in the push empties them.
  EXPECT_TRUE(FriendManager::blockList.empty());
  EXPECT_TRUE(FriendManager::m_IsInit);
}

TEST_F(FriendManagerTest, FirstPushAfterLoadRestoresHistoryOnlyForFriends) {
  FriendManager::m_IsInit = false;
  // "b" is in the coming push and "gone" is not, so one stored entry has a friend to go to and the
  // other does not.
  FriendManager::chatRecordStorageData.storage = {{"b", {{"b", "old", 5}, {"me", "new", 50}}, 3},
                                                  {"gone", {{"gone", "x", 99}}, 7}};
  deliverReply(peopleListPush({friendPerson("a", 9), friendPerson("b", 1)}));
  // The order was computed before the lines came back: "a" (higher level) stays first.
  EXPECT_EQ(ids(FriendManager::friendList), (std::vector<std::string>{"a", "b"}));
  const auto b = FriendManager::FindPeopleInFriendList("b");
  EXPECT_EQ(b->chatRecordList.size(), 2u);
  EXPECT_EQ(b->unreadCount, 3);
  EXPECT_TRUE(FriendManager::FindPeopleInFriendList("a")->chatRecordList.empty());
  // A stored history does not make its person a friend again.
  EXPECT_FALSE(FriendManager::IsFriend("gone"));
  // A later push restores nothing again.
  b->chatRecordList.clear();
  deliverReply(peopleListPush({friendPerson("b", 1)}));
  EXPECT_TRUE(b->chatRecordList.empty());
}

TEST_F(FriendManagerTest, InvitePushKeepsTheNewestUpToTheLimit) {
  for (int i = 1; i <= 20; ++i) deliverReply(invitePush(friendPerson("i" + std::to_string(i)), "i" + std::to_string(i)));
  ASSERT_EQ(FriendManager::inviteList.size(), 20u);
  heard.clear();
  deliverReply(invitePush(friendPerson("i21"), "i21"));
  EXPECT_EQ(FriendManager::inviteList.size(), 20u);
  // New invites go in at the front, so the one dropped for "i21" is the oldest, "i1", and "i2"
  // becomes the last.
  EXPECT_EQ(FriendManager::inviteList.front()->UserId, "i21");
  EXPECT_EQ(FriendManager::inviteList.back()->UserId, "i2");
  // The dropped invite is not announced; only the new one is.
  EXPECT_EQ(heard, (std::vector<std::string>{"AddInvite:i21"}));
  heard.clear();
  // A repeat, the echo of the player's own invite and a failure change nothing.
  deliverReply(invitePush(friendPerson("i5"), "i5"));
  deliverReply(invitePush(friendPerson("z"), "me"));
  LogCapture log;
  deliverReply(invitePush(friendPerson("y"), "y", false));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(FriendManager::inviteList.size(), 20u);
  EXPECT_FALSE(FriendManager::inviteList.front()->UserId == "z");
}

TEST_F(FriendManagerTest, AcceptancesMergeByUserIdAndCountRemovedInvites) {
  deliverReply(peopleListPush({friendPerson("a")}, {friendPerson("b"), friendPerson("c"), friendPerson("d")}));
  heard.clear();
  // 1407 for a person already a friend refreshes the record, no duplicate.
  deliverReply(personReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(1407, friendPerson("a", 3)));
  deliverReply(personReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(1407, friendPerson("b")));
  EXPECT_EQ(FriendManager::friendList.size(), 2u);
  // Both events are sent for "a" too, although it was a friend before, so a listener cannot take
  // AddFriend to mean that the list has grown.
  EXPECT_EQ(heard, (std::vector<std::string>{"AddFriend:a", "Agree:a", "AddFriend:b", "Agree:b"}));
  heard.clear();
  deliverReply(batchAgreeReply({{friendPerson("c"), true}, {friendPerson("d"), true}, {friendPerson("e"), false}}));
  // "b" left the invites with its own acceptance above, and "c" and "d" leave with the batch.
  EXPECT_EQ(ids(FriendManager::inviteList), std::vector<std::string>{});
  EXPECT_EQ(FriendManager::friendList.size(), 4u);
  EXPECT_FALSE(FriendManager::IsFriend("e"));
  // Two invites were removed and the reply had three entries, hence 2/3. The batch sends one
  // Rearrange instead of an AddFriend for each person.
  EXPECT_EQ(heard, (std::vector<std::string>{"Rearrange", "BatchAgree:2/3"}));
  // Accepting "c" again finds the existing friend, so the list stays at four.
  deliverReply(batchAgreeReply({{friendPerson("c"), true}}));
  EXPECT_EQ(FriendManager::friendList.size(), 4u);
}

TEST_F(FriendManagerTest, BatchRejectionRemovesTheIdsOfTheLastRequest) {
  deliverReply(peopleListPush({}, {friendPerson("b"), friendPerson("c"), friendPerson("d")}));
  // The reply to a batch rejection carries no ids, so the manager goes by those it sent last.
  // Without this request the reply would have nothing to remove. "zz" has no invite, which gives 2
  // removed out of 3 asked for.
  FriendManager::SEND_CLIENT_LOGIC_BATCH_REJECT_INVITE({"b", "d", "zz"});
  heard.clear();
  deliverReply(batchRejectReply());
  EXPECT_EQ(ids(FriendManager::inviteList), (std::vector<std::string>{"c"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"BatchReject:2/3"}));
}

TEST_F(FriendManagerTest, BlockDeleteAndUnblockEventsInOrder) {
  deliverReply(peopleListPush({friendPerson("a"), friendPerson("b")}));
  heard.clear();
  deliverReply(personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(1413, friendPerson("a")));
  deliverReply(personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(1413, friendPerson("a")));
  deliverReply(personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(1413, friendPerson("s")));
  // Blocking a friend first announces the deletion and then the block. The repeat announces
  // nothing, and "s", who was never a friend, gets only the block.
  EXPECT_EQ(heard, (std::vector<std::string>{"Delete:a", "Block:a", "Block:s"}));
  EXPECT_EQ(ids(FriendManager::blockList), (std::vector<std::string>{"a", "s"}));
  EXPECT_FALSE(FriendManager::IsFriend("a"));
  heard.clear();
  deliverReply(targetReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(1412, "nobody"));
  deliverReply(targetReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(1412, "b"));
  deliverReply(personReply<Proto::LOGIC_CLIENT_REVERT_BLOCK_PEOPLE>(1414, friendPerson("q")));
  deliverReply(personReply<Proto::LOGIC_CLIENT_REVERT_BLOCK_PEOPLE>(1414, friendPerson("s")));
  deliverReply(targetReply<Proto::LOGIC_CLIENT_REJECT_INVITE>(1408, "r"));
  // A deletion is announced even for an id that is not in the list, whereas lifting a block is
  // announced only for a person who was blocked: "q" gives no event.
  EXPECT_EQ(heard, (std::vector<std::string>{"Delete:nobody", "Delete:b", "Unblock:s", "Reject:r"}));
  EXPECT_TRUE(FriendManager::friendList.empty());
  LogCapture log;
  heard.clear();
  // The last argument marks the reply as failed, and a failed deletion announces nothing.
  deliverReply(targetReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(1412, "b", false));
  EXPECT_TRUE(heard.empty());
}

// Every reply that has a result and arrives without it is malformed: it throws
// (the dispatch logs it) and changes no list and announces nothing.
TEST_F(FriendManagerTest, RepliesWithoutTheirResultFailAndChangeNothing) {
  // One entry in each list, so that a change to any of them would be noticed.
  deliverReply(peopleListPush({friendPerson("a")}, {friendPerson("i")}, {friendPerson("x")}));
  heard.clear();
  // Names a real friend but has no result: the check for the result has to come before "a" is
  // moved to the blocked people.
  Proto::LOGIC_CLIENT_BLOCK_PEOPLE blockWithoutResult;
  *blockWithoutResult.mutable_people() = friendPerson("a");
  const std::vector<Bytes> replies = {
      friendReply(1406, Proto::LOGIC_CLIENT_SEND_INVITE()),
      friendReply(1407, Proto::LOGIC_CLIENT_AGREE_INVITE()),
      friendReply(1408, Proto::LOGIC_CLIENT_REJECT_INVITE()),
      friendReply(1409, Proto::LOGIC_CLIENT_BATCH_SEND_INVITE()),
      friendReply(1410, Proto::LOGIC_CLIENT_BATCH_AGREE_INVITE()),
      friendReply(1411, Proto::LOGIC_CLIENT_BATCH_REJECT_INVITE()),
      friendReply(1412, Proto::LOGIC_CLIENT_DELETE_FRIEND()),
      friendReply(1413, blockWithoutResult),
      friendReply(1414, Proto::LOGIC_CLIENT_REVERT_BLOCK_PEOPLE()),
      friendReply(1415, Proto::LOGIC_CLIENT_FIND_RECOMMEND_FRIEND()),
      friendReply(1416, Proto::LOGIC_CLIENT_FIND_FRIEND()),
      friendReply(4522, Proto::LOGIC_CLIENT_SCREEN_TALK()),
  };
  for (const Bytes& reply : replies) {
    // The message prints the reply's id from its first two bytes, low byte first: 1406 is stored
    // as 126 and 5, and 126 + 256 * 5 = 1406.
    EXPECT_THROW(deliverReply(reply), Corvane::Net::BufferFormatError) << reply.data()[0] + 256 * reply.data()[1];
  }
  EXPECT_EQ(ids(FriendManager::friendList), (std::vector<std::string>{"a"}));
  EXPECT_EQ(ids(FriendManager::inviteList), (std::vector<std::string>{"i"}));
  EXPECT_EQ(ids(FriendManager::blockList), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(heard.empty());
}

TEST_F(FriendManagerTest, PrivateLinesOnlyFromFriends) {
  deliverReply(peopleListPush({friendPerson("a", 9), friendPerson("b", 1)}));
  heard.clear();
  deliverReply(friendChatPush("stranger", "me", "spam", 100));
  EXPECT_TRUE(heard.empty());
  // The player's own line comes back from the server and is filed under the friend it was sent to,
  // without raising the unread count.
  deliverReply(friendChatPush("me", "b", "mine", 200));
  EXPECT_EQ(FriendManager::FindPeopleInFriendList("b")->unreadCount, 0);
  deliverReply(friendChatPush("b", "me", "theirs", 300));
  const auto b = FriendManager::FindPeopleInFriendList("b");
  EXPECT_EQ(b->chatRecordList, (std::vector<ChatRecord>{{"me", "mine", 200}, {"b", "theirs", 300}}));
  EXPECT_EQ(b->unreadCount, 1);
  // The newer line puts "b" ahead of the higher level.
  EXPECT_EQ(ids(FriendManager::friendList), (std::vector<std::string>{"b", "a"}));
  // Both directions announce the friend's id, so the listener for "Chat:b" hears the player's own
  // line as well.
  EXPECT_EQ(heard, (std::vector<std::string>{"Chat:b", "Chat:b"}));
}

TEST_F(FriendManagerTest, StateChangeAndShieldingTouchOnlyTheFriend) {
  deliverReply(peopleListPush({friendPerson("a", 1), friendPerson("b", 5)}));
  heard.clear();
  deliverReply(stateChangedPush(friendPerson("a", 50, true, "Al")));
  // "z" is not a friend, so this push changes nothing and announces nothing.
  deliverReply(stateChangedPush(friendPerson("z", 50, true)));
  const auto a = FriendManager::FindPeopleInFriendList("a");
  EXPECT_EQ(a->level, 50);
  EXPECT_TRUE(a->IsOnlineProperty.get());
  // Not sorted again.
  EXPECT_EQ(ids(FriendManager::friendList), (std::vector<std::string>{"b", "a"}));
  deliverReply(shieldingReply("a", true));
  EXPECT_TRUE(a->canPK);
  EXPECT_EQ(heard, (std::vector<std::string>{"State:a", "Shielding:a:1"}));
  deliverReply(recommendReply({friendPerson("r1"), friendPerson("r2")}));
  // Recommended people are kept in a list of their own and do not become friends.
  EXPECT_EQ(ids(FriendManager::recommendList), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(FriendManagerTest, RequestsCarryTheirIdsAndBodies) {
  FriendManager::SendGetFriendManagerList(true);
  // Remembers that the screen is to be opened once the list has arrived.
  EXPECT_TRUE(FriendManager::IsNeedOpenAfterRecvList);
  FriendManager::SendChat("a", "");
  FriendManager::SendChat("a", "hello");
  FriendManager::SEND_CLIENT_LOGIC_BATCH_SEND_INVITE({"x", "y"});
  FriendManager::SendShielding("a", true);
  FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND();
  FriendManager::SEND_CLIENT_LOGIC_FIND_FRIEND("Bob");
  // Seven calls give six requests, because SendChat with an empty text sends nothing. The indices
  // below follow from that: sent[1] is the "hello" line.
  ASSERT_EQ(requests.sent.size(), 6u);
  EXPECT_EQ(requestHex(requests.sent[0]), "EC 0B 0C 00 00 00 00");
  EXPECT_TRUE(requests.sent[0].watched);
  const auto chat = decodeRelation<Proto::CLIENT_LOGIC_FRIEND_SEND_CHAT>(requests.sent[1].body);
  EXPECT_EQ(requests.sent[1].subId, 1);
  EXPECT_EQ(chat.user_id(), "a");
  EXPECT_EQ(chat.chat_msg(), "hello");
  // The stamp is taken when the line is sent, a little before this call, so a few seconds of
  // difference are allowed.
  EXPECT_NEAR(static_cast<double>(chat.time()), static_cast<double>(FriendManager::GetCurrentTimeStamp()), 5.0);
  EXPECT_FALSE(chat.intercept());
  const auto batch = decodeRelation<Proto::CLIENT_LOGIC_BATCH_SEND_INVITE>(requests.sent[2].body);
  EXPECT_EQ(requests.sent[2].subId, 13);
  EXPECT_EQ(batch.user_id_size(), 2);
  EXPECT_EQ(requestHex(requests.sent[3]), "EC 0B 0E 01 01 61");
  EXPECT_FALSE(requests.sent[3].watched);
  EXPECT_EQ(requestHex(requests.sent[4]), "EC 0B 0A 00 00 00 00");
  EXPECT_EQ(decodeRelation<Proto::CLIENT_LOGIC_FIND_FRIEND>(requests.sent[5].body).user_name(), "Bob");
}

TEST_F(FriendManagerTest, LimitsAndInitializeSubscribeOnce) {
  FriendManager::friendList.resize(99);
  // resize leaves null pointers behind, so each slot is given a person. At 99 the limit is not
  // reached; the hundredth friend below reaches it.
  for (auto& p : FriendManager::friendList) p = std::make_shared<People>();
  EXPECT_FALSE(FriendManager::IsReachFriendNumMax());
  FriendManager::friendList.push_back(std::make_shared<People>());
  EXPECT_TRUE(FriendManager::IsReachFriendNumMax());
  for (int i = 0; i < 49; ++i) FriendManager::blockList.push_back(std::make_shared<People>());
  EXPECT_FALSE(FriendManager::IsReachBlockNumMax());
  // Blocked people have a limit of their own: 49 are still under it and the fiftieth reaches it.
  FriendManager::blockList.push_back(std::make_shared<People>());
  EXPECT_TRUE(FriendManager::IsReachBlockNumMax());
  // Two snapshots, one load: the lists are emptied once and nothing throws.
  FriendManager manager;
  manager.Initialize();
  manager.Initialize();
  int loads = 0;
  hear<>(EGameEvent::E_OnPlayerLoaded, [&loads] { ++loads; });
  Player::player->UserId("");
  // The lists are emptied by the handler Initialize subscribed, not by a direct call. It also
  // clears m_IsInit, so the next list push counts as the first one again.
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  EXPECT_TRUE(FriendManager::friendList.empty());
  EXPECT_TRUE(FriendManager::blockList.empty());
  EXPECT_FALSE(FriendManager::m_IsInit);
  EXPECT_EQ(loads, 1);
}

// People: the friend order, the unread text and the selection command.
TEST(PeopleTest, OrderUnreadTextAndSelection) {
  struct Case {
    bool onlineA;
    std::int64_t lastA;  // 0: no lines
    std::int32_t levelA;
    bool onlineB;
    std::int64_t lastB;
    std::int32_t levelB;
    int expected;
  };
  // -1 means that `a` comes before `b`. Online state is compared first, then the time of the last
  // line, then the level, and each case lets an earlier criterion overrule a later one or leaves
  // it equal.
  const std::vector<Case> cases = {
      {false, 0, 9, false, 0, 3, -1},    // same state, no lines: higher level first
      {true, 0, 1, false, 100, 50, -1},  // online beats newer lines and level
      {false, 10, 1, false, 20, 99, 1},  // newer line beats level
      {true, 5, 7, true, 5, 7, 0},       // equal on all three
  };
  for (const Case& c : cases) {
    People a, b;
    a.Online_State(c.onlineA ? 1 : 0);
    a.Level(c.levelA);
    if (c.lastA) a.chatRecordList.push_back({"a", "x", c.lastA});
    b.Online_State(c.onlineB ? 1 : 0);
    b.Level(c.levelB);
    if (c.lastB) b.chatRecordList.push_back({"b", "x", c.lastB});
    EXPECT_EQ(a.CompareTo(b), c.expected);
    // Swapping the two must turn the sign around, or sorting by this order would not be reliable.
    EXPECT_EQ(b.CompareTo(a), -c.expected);
  }
  People p;
  p.UnreadCount(9);
  EXPECT_EQ(p.UnreadCountTxtProperty.get(), "9");
  p.UnreadCount(10);
  // Only one digit is shown: from 10 on the text becomes "...", while the count itself keeps its
  // value.
  EXPECT_EQ(p.UnreadCountTxtProperty.get(), "...");
  p.UserId = "u";
  People same;
  same.UserId = "u";
  // Two people are equal when their user ids are; `same` has neither the unread count nor anything
  // else in common with `p`.
  EXPECT_TRUE(p.Equals(same));
  std::vector<std::string> selected;
  // Declared after `selected`, so the subscription is gone before the vector its listener writes
  // to.
  Messenger::Subscription s(Messenger::AddListener(
      EGameEvent::E_SelectFriend,
      Listener<std::string>(&selected, "selected", [&selected](const std::string& id) { selected.push_back(id); })));
  // The command is found by its name. It selects the person, brings the unread count from 10 down
  // to 0 and broadcasts the user id.
  EXPECT_TRUE(p.Invoke("OnSelected"));
  EXPECT_TRUE(p.IsSelectedProperty.get());
  EXPECT_EQ(p.unreadCount, 0);
  EXPECT_EQ(selected, std::vector<std::string>{"u"});
}

}  // namespace
