/*
 * Checks Friend_Model without a view: a tab switch sets the index and exactly one tab flag, and
 * the chat dot, unlike the invite dot, depends on the tab shown.
 */
#include "social/friends/Friend_Model.h"

#include <gtest/gtest.h>

namespace {

TEST(Friend_ModelTest, TheChatDotLightsOnlyAwayFromTheChatTabAndTheInviteDotAsGiven) {
  struct Case {
    void (Friend_Model::*tab)();
    int index;
    bool chatDotAfterMessage;
  };
  const Case cases[] = {
      {&Friend_Model::SwitchToTabChat, 1, false},
      {&Friend_Model::SwitchToTabInvite, 2, true},
      {&Friend_Model::SwitchToTabBlock, 3, true},
  };
  for (const Case& c : cases) {
    Friend_Model model;
    // Starting on the invite tab makes the chat case a real switch, not a pass on the model's
    // initial state.
    model.SwitchToTabInvite();
    (model.*c.tab)();
    EXPECT_EQ(model.TabIndex(), c.index);
    EXPECT_EQ(model.IsTabChatProperty.get(), c.index == 1);
    EXPECT_EQ(model.IsTabInviteProperty.get(), c.index == 2);
    EXPECT_EQ(model.IsTabBlockProperty.get(), c.index == 3);
    model.IsShowTabChatRedDot(true);  // a line of the selected friend
    // On tab 1 the setter's true is dropped; on tabs 2 and 3 it stays until the switch back to
    // chat below.
    EXPECT_EQ(model.IsShowTabChatRedDot(), c.chatDotAfterMessage) << c.index;
    model.IsShowTabInviteRedDot(true);
    EXPECT_TRUE(model.IsShowTabInviteRedDot()) << "on whatever tab is shown";
    model.SwitchToTabChat();
    EXPECT_FALSE(model.IsShowTabChatRedDot()) << "going back to chat clears it";
    EXPECT_TRUE(model.IsShowTabInviteRedDot()) << "the invite dot is left alone";
  }
}

TEST(Friend_ModelTest, TabButtonsReachTheSwitchesByName) {
  Friend_Model model;
  model.Invoke("SwitchToTabBlock");
  EXPECT_EQ(model.TabIndex(), Friend_Model::TAB_BLOCK);
  model.Invoke("SwitchToTabChat");
  EXPECT_EQ(model.TabIndex(), Friend_Model::TAB_CHAT);
}

}  // namespace
