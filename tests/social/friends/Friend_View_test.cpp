// The friends screen: its tab on opening, the tab dots, the recommendation request, the
// home scene, and the tabs detached while the screen is closed.
#include "social/friends/Friend_View.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/social/friends/FriendScreenRig.h"

namespace {

using namespace friend_screen_testing;
using testing_support::recommendReply;
using Strings = std::vector<std::string>;

TEST(Friend_ViewTest, OpensOnTheChatTabWithFriendsElseOnTheInviteTabAndAsksOnceForRecommendations) {
  struct Case {
    int friends;
    bool recommendations;
    std::int32_t tab;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {0, false, Friend_Model::TAB_INVITE, {"3052/10"}},
      {2, false, Friend_Model::TAB_CHAT, {"3052/10"}},
      {2, true, Friend_Model::TAB_CHAT, {}},
  };
  // Each case opens the screen twice: the first opening only leaves state behind, the second is
  // the one checked.
  for (const Case& c : cases) {
    FriendScreenRig rig;
    std::vector<Proto::People> friends;
    for (int i = 0; i < c.friends; ++i) friends.push_back(friendPerson("f" + std::to_string(i)));
    rig.lists(friends);
    // Delivered before the opening, because a recommendation list already held is what keeps the
    // screen from asking with 3052/10.
    if (c.recommendations) rig.deliver(recommendReply({friendPerson("r1")}));
    rig.open();
    // Leaves the block tab selected and, being away from chat, a lit chat dot; the second opening
    // must replace the tab, and clear the dot when it lands on chat.
    rig.screen().TabIndex(Friend_Model::TAB_BLOCK);
    rig.screen().IsShowTabChatRedDot(true);
    rig.close();
    // Drops what the first opening sent, so only the second opening's requests are compared.
    rig.takeRequests();
    rig.open();
    EXPECT_EQ(rig.view()->GetTabIndex(), c.tab) << c.friends;
    EXPECT_EQ(rig.screen().IsTabChatProperty.get(), c.tab == Friend_Model::TAB_CHAT);
    if (c.tab == Friend_Model::TAB_CHAT) {
      EXPECT_FALSE(rig.screen().IsShowTabChatRedDot());
    }
    EXPECT_EQ(rig.takeRequests(), c.requests) << c.friends << c.recommendations;
    // An empty list keeps the range of a single entry: 0 friends give -1, 2 friends give -2.
    EXPECT_EQ(rig.chat().peopleList().minIndex(), -std::max(c.friends, 1));
    EXPECT_EQ(rig.chat().peopleList().maxIndex(), 0);
  }
}

TEST(Friend_ViewTest, TheFullListAskedForTheScreenOpensIt) {
  FriendScreenRig rig;
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  // The true argument ties the reply to the screen: the test never enters the Friend tag itself,
  // the arriving list does.
  FriendManager::SendGetFriendManagerList(true);
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/12"});
  rig.lists({friendPerson("a", 3, true)});
  EXPECT_EQ(rig.manager->currentTag, UiTag::Friend);
  // The first friend is selected only after the screen has run a further frame; lists() has
  // already run one.
  rig.frame();
  EXPECT_EQ(rig.chat().selectedFriend(), "a");
}

TEST(Friend_ViewTest, TheChatDotLightsOnlyAwayFromTheChatTabAndTheInviteDotFollowsTheInvites) {
  FriendScreenRig rig;
  rig.lists({friendPerson("a", 3, true)}, {friendPerson("i1")});
  // Three frames let the first friend become selected, which the messages below rely on.
  rig.open(3);
  ASSERT_EQ(rig.chat().selectedFriend(), "a");
  EXPECT_TRUE(rig.screen().IsShowTabInviteRedDot()) << "one invitation pending, on the chat tab";

  rig.deliver(testing_support::friendChatPush("a", "me", "on the chat tab", 100));
  EXPECT_FALSE(rig.screen().IsShowTabChatRedDot());
  rig.screen().SwitchToTabInvite();
  rig.deliver(testing_support::friendChatPush("a", "me", "on the invite tab", 101));
  EXPECT_TRUE(rig.screen().IsShowTabChatRedDot());
  rig.screen().SwitchToTabChat();
  EXPECT_FALSE(rig.screen().IsShowTabChatRedDot());

  // The agreed person was the only invitation, so the count falls from 1 to 0 and the dot goes out
  // with it.
  rig.deliver(testing_support::personReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(1407, friendPerson("i1")));
  EXPECT_EQ(rig.invite().InviteCount(), 0);
  EXPECT_FALSE(rig.screen().IsShowTabInviteRedDot()) << "the last invitation agreed";
}

TEST(Friend_ViewTest, ClosingShowsTheHomeSceneAgainOnlyWhenItWasShownBefore) {
  for (bool shownBefore : {true, false}) {
    FriendScreenRig rig;
    // Set before opening, since the screen has to restore the state it found: a scene already
    // hidden must stay hidden after closing.
    rig.homeScene->SetActive(shownBefore);
    rig.open();
    EXPECT_FALSE(rig.homeScene->activeSelf()) << "hidden while the screen is open";
    rig.close(UiTag::Battle);
    EXPECT_EQ(rig.homeScene->activeSelf(), shownBefore);
  }
}

TEST(Friend_ViewTest, EventsWhileClosedChangeNothingAndTheNextOpeningShowsTheManagersState) {
  FriendScreenRig rig;
  rig.lists({friendPerson("a", 3, true), friendPerson("b", 2, false)}, {}, {friendPerson("x")});
  rig.open(3);
  ASSERT_EQ(rig.chat().selectedFriend(), "a");
  rig.close();
  // Closing drops the selection and hides the right panel, so the next opening has to select a
  // friend afresh.
  EXPECT_EQ(rig.chat().selectedFriend(), "");
  EXPECT_FALSE(rig.chat().IsShowRightPanelProperty.get());

  // Four events reach the manager while the tabs are detached: a line from "a", an invitation, a
  // block and the deletion of "b".
  rig.deliver(testing_support::friendChatPush("a", "me", "while closed", 100));
  rig.deliver(testing_support::invitePush(friendPerson("i1"), "i1"));
  rig.deliver(testing_support::personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(1413, friendPerson("y")));
  rig.deliver(testing_support::targetReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(1412, "b"));
  // The closed tabs keep their old figures: one of two friends online, no invitations, one blocked
  // person.
  EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "1/2") << "not recomputed while closed";
  EXPECT_EQ(rig.invite().InviteCount(), 0);
  EXPECT_EQ(rig.block().BlockPeopleCount(), 1);
  // Once "b" is deleted "a" is the only friend left, so front() is "a".
  EXPECT_EQ(FriendManager::GetFriendList().front()->unreadCount, 1) << "the manager counts the line";

  // Reopening rebuilds each tab from the manager: "b" is gone, giving "1/1", the invitation
  // counts, and "y" joins "x" among the blocked.
  rig.open(3);
  EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "1/1");
  EXPECT_EQ(rig.invite().InviteCount(), 1);
  EXPECT_EQ(rig.block().BlockPeopleCount(), 2);
  EXPECT_EQ(rig.chat().selectedFriend(), "a");
  // The line was never pushed to an open tab, so its bubble has to come from the record the
  // manager kept.
  EXPECT_EQ(rig.bubbles(), std::vector<std::string>{"while closed"});
}

}  // namespace
