// The chat, invite and block tabs of the friends screen over the friend manager's replies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "social/friends/FriendSearchItemInfo.h"
#include "social/friends/PeopleItemView.h"
#include "tests/social/friends/FriendScreenRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetShown.h"

namespace {

using namespace friend_screen_testing;
using testing_support::friendChatPush;
using testing_support::recommendReply;
using Strings = std::vector<std::string>;

// Three friends, "a" online with the highest level, then "b" and "c" offline.
class FriendChatPanelTest : public ::testing::Test {
 protected:
  // The lists and the recommendations are delivered before any test opens the screen, so each test
  // decides by its open() call how many frames pass before its first check.
  void SetUp() override {
    rig.lists({friendPerson("a", 9, true), friendPerson("b", 5), friendPerson("c", 2)});
    rig.deliver(recommendReply({friendPerson("r1")}));
  }
  void type(const std::string& text) { rig.chat().textInput()->setValue(text); }
  // Selects through the person's own OnSelected and then runs one frame, so that callers see the
  // panel after it has caught up. The id must be in the friend list, as the result of the lookup
  // is dereferenced unchecked.
  void select(const std::string& id) {
    FriendManager::FindPeopleInFriendList(id)->OnSelected();
    rig.frame();
  }

  FriendScreenRig rig;
};

// Both lines arrive while the screen is closed, so they count as unread. Selection comes only on
// the second frame after opening. That one step fills the header, loads the history and sets the
// unread count back to 0, which is why nothing is selected after open(1) and all of it is there
// after one more frame.
TEST_F(FriendChatPanelTest, TheFirstFriendIsSelectedTwoFramesAfterOpeningWithItsHistoryAndNoUnread) {
  rig.deliver(friendChatPush("a", "me", "hello", 100));
  rig.deliver(friendChatPush("a", "me", "again", 101));
  ASSERT_EQ(FriendManager::FindPeopleInFriendList("a")->unreadCount, 2);
  rig.open(1);
  EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "1/3");
  EXPECT_EQ(rig.chat().FriendNumberProperty.get(), 3);
  EXPECT_EQ(rig.chat().selectedFriend(), "") << "one frame: not yet";
  EXPECT_FALSE(rig.chat().IsShowRightPanelProperty.get());
  rig.frame();
  EXPECT_EQ(rig.chat().selectedFriend(), "a");
  EXPECT_TRUE(rig.chat().IsShowRightPanelProperty.get());
  EXPECT_EQ(rig.chat().NameTxtProperty.get(), "n-a");
  EXPECT_EQ(rig.chat().CorpsNameTxtProperty.get(), "corps");
  EXPECT_EQ(FriendManager::FindPeopleInFriendList("a")->unreadCount, 0);
  EXPECT_EQ(rig.bubbles(), (Strings{"hello", "again"}));

  // Selecting the selected friend again reloads nothing.
  plat::GameObject* table = rig.chatRoot().FindChild("RightPanel/Mid/ScrollView/Content");
  // The text is overwritten by hand as a marker. A reload would write "hello" into the first
  // bubble again, so finding "kept" afterwards proves that the second selection left the table
  // alone.
  table->GetChild(0)->FindChild("ChatTxt")->GetComponent<plat::ui::Label>()->text = "kept";
  select("a");
  EXPECT_EQ(rig.bubbles(), (Strings{"kept", "again"}));
  // "b" has no lines, so the bubbles of "a" must go and none replace them. The selected flag has
  // to move as well: it is cleared on the old friend and set on the new one.
  select("b");
  EXPECT_EQ(rig.bubbles(), Strings{});
  EXPECT_FALSE(FriendManager::FindPeopleInFriendList("a")->IsSelectedProperty.get());
  EXPECT_TRUE(FriendManager::FindPeopleInFriendList("b")->IsSelectedProperty.get());
}

// Both triggers touch the chat tab's data while the invite tab is in front: one is a line from the
// selected friend, the other adds a friend to the list. Neither may make a chat row visible, yet
// the selected friend's row must have its marks when the tab returns.
TEST_F(FriendChatPanelTest, ChatRowsStayHiddenWhileAnotherTabIsShown) {
  struct Case {
    const char* what;
    testing_support::Bytes trigger;
  };
  const Case cases[] = {
      {"a line from the selected friend", friendChatPush("a", "me", "hello", 100)},
      {"an acceptance", testing_support::personReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(1407, friendPerson("d", 1))},
  };
  rig.open(2);
  ASSERT_EQ(rig.chat().selectedFriend(), "a");
  plat::GameObject* rows = rig.chatRoot().FindChild("LeftPanel/ScrollView/WrapContent");
  ASSERT_NE(rows, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.screen().SwitchToTabInvite();
    rig.frame();
    rig.deliver(c.trigger);
    rig.frame();
    // This walks the widgets below the rows and not just the rows, because a mark inside a row
    // could be switched on by itself while the tab is hidden.
    for (const auto* widget : rows->GetComponentsInChildren<plat::ui::Widget>(true)) {
      EXPECT_FALSE(widget->isVisible()) << widget->gameObject().name() << " under the chat rows";
    }
    rig.screen().SwitchToTabChat();
    rig.frame();
    // The row is looked up by user id, not by position, because the second case adds "d" to the
    // list. Inactive rows and rows without a person are passed over.
    const plat::GameObject* selected = nullptr;
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
      const auto* row = rows->GetChild(i)->GetComponent<PeopleItemView>();
      if (row && row->gameObject().activeSelf() && row->person() && row->person()->UserId == "a") selected = &row->gameObject();
    }
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(testing_support::widgetShown(selected, "Selected"));
    EXPECT_TRUE(testing_support::widgetShown(selected, "Online"));
  }
}

// The count starts at 1/3 with only "a" online. "b" coming online makes it 2/3 and leaves the
// header alone; "a" going offline under a new name brings it back to 1/3 and changes the header,
// since "a" is the selected friend.
TEST_F(FriendChatPanelTest, StateChangesRecountTheOnlineAndRenewTheSelectedFriendsHeader) {
  rig.open(3);
  ASSERT_EQ(rig.chat().selectedFriend(), "a");
  rig.deliver(testing_support::stateChangedPush(friendPerson("b", 5, true)));
  EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "2/3");
  EXPECT_EQ(rig.chat().NameTxtProperty.get(), "n-a") << "another friend's change";
  rig.deliver(testing_support::stateChangedPush(friendPerson("a", 9, false, "Nova")));
  EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "1/3");
  EXPECT_EQ(rig.chat().NameTxtProperty.get(), "Nova");
}

// The cases share one screen and their order matters: the first needs that nothing is selected
// yet, which holds only because open(1) stops a frame before the automatic selection. The later
// ones select an online friend with no text, an offline friend with text, and an online friend
// with spaces.
TEST_F(FriendChatPanelTest, SendsAreRefusedWithoutTextSelectionOrAnOnlineFriendAndTheTextIsLost) {
  rig.open(1);  // nothing selected yet
  struct Case {
    std::string select;  // empty: none
    std::string text;
    std::string warning;  // empty: sent
  };
  const Case cases[] = {
      {"", "hi", "Friend_havecancel"},
      {"a", "", "Friend_cannotsend_02"},
      {"b", "hi", "Friend_cannotsend_01"},
      {"a", "  ", ""},  // spaces are sent as they are
  };
  for (const Case& c : cases) {
    if (!c.select.empty()) select(c.select);
    // Whatever selecting the friend may have sent is dropped here, so that the requests checked
    // below come from SendChatMsg alone.
    rig.takeRequests();
    type(c.text);
    rig.view()->ChatPanel->SendChatMsg();
    // The last case expects no warning right after a case that raised one, so it relies on
    // warning() not returning the earlier text a second time.
    EXPECT_EQ(rig.warning(), c.warning) << c.select << "/" << c.text;
    EXPECT_EQ(rig.takeRequests(), c.warning.empty() ? Strings{"3052/1"} : Strings{}) << c.select;
    EXPECT_EQ(rig.chat().textInput()->value(), "") << "the text is gone either way";
  }
}

// Whether the view follows depends on where it stood before the line arrived and on who wrote it.
// A friend's line pulls the view down only if it was already at the bottom, while the player's own
// line does so from anywhere.
TEST_F(FriendChatPanelTest, ANewLineScrollsToTheBottomWhenItIsOwnOrTheViewWasThere) {
  rig.open(3);
  for (int i = 0; i < 8; ++i) rig.deliver(friendChatPush("a", "me", "line " + std::to_string(i), 100 + i));
  FriendMessageView& view = *rig.chat().messageView();
  EXPECT_TRUE(view.IsRightScrollViewReachBottom()) << "each line came while at the bottom";
  EXPECT_EQ(FriendManager::FindPeopleInFriendList("a")->unreadCount, 0) << "read while shown";

  auto* scroll = rig.chatRoot().FindChild("RightPanel/Mid/ScrollView")->GetComponent<plat::ui::ScrollView>();
  // Goes to the top. The assertion after the frame makes sure that the eight lines really overflow
  // the view; if they all fitted, top and bottom would be the same place and the checks below
  // would mean nothing.
  scroll->ResetPosition();
  rig.frame();
  ASSERT_FALSE(view.IsRightScrollViewReachBottom());
  rig.deliver(friendChatPush("a", "me", "friend's while scrolled up", 200));
  EXPECT_FALSE(view.IsRightScrollViewReachBottom()) << "not pulled down";
  rig.deliver(friendChatPush("me", "a", "own echo", 201));
  EXPECT_TRUE(view.IsRightScrollViewReachBottom());
  // Eight lines, the friend's line sent while scrolled up and the player's own one make ten.
  EXPECT_EQ(rig.bubbles().size(), 10u);

  // Another friend's line adds no bubble; his row counts it.
  rig.deliver(friendChatPush("b", "me", "from b", 202));
  EXPECT_EQ(rig.bubbles().size(), 10u);
  EXPECT_EQ(FriendManager::FindPeopleInFriendList("b")->unreadCount, 1);
}

TEST_F(FriendChatPanelTest, PracticeFlagVersusAndDeleteActOnTheSelectedFriend) {
  rig.open(3);
  ASSERT_EQ(rig.chat().selectedFriend(), "a");
  rig.takeRequests();
  // The starting value is remembered and the replies carry its opposite, so the test holds
  // whichever way the flag begins.
  const bool before = rig.chat().CanStudyProperty.get();
  rig.chat().Shielding();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/14"});
  EXPECT_EQ(rig.chat().CanStudyProperty.get(), before) << "changes only on the reply";
  rig.deliver(testing_support::shieldingReply("b", !before));
  EXPECT_EQ(rig.chat().CanStudyProperty.get(), before) << "another friend's flag";
  rig.deliver(testing_support::shieldingReply("a", !before));
  EXPECT_EQ(rig.chat().CanStudyProperty.get(), !before);

  // Versus and delete each send their request only once the dialog is confirmed. The frame between
  // the press and the click lets the dialog appear.
  rig.chat().OnBtnVersusClicked();
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kDialogConfirm));
  EXPECT_EQ(rig.takeRequests(), Strings{"3006/18"});
  rig.chat().OnBtnDeleteClicked();
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kDialogConfirm));
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/7"});
}

// The dialog opened for "a" outlives the selection. Confirming it after the friend has gone must
// send nothing, and neither may delete or the practice flag, since there is no selected friend
// left for them to act on.
TEST_F(FriendChatPanelTest, DeletingOrBlockingTheSelectedFriendClearsTheSelectionSoNoActionReachesIt) {
  struct Case {
    const char* how;
    testing_support::Bytes reply;
  };
  const Case cases[] = {
      {"deleted", testing_support::targetReply<Proto::LOGIC_CLIENT_DELETE_FRIEND>(1412, "a")},
      {"blocked", testing_support::personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(1413, friendPerson("a", 9, true))},
  };
  for (const Case& c : cases) {
    // One rig serves both cases, so the lists are set anew to bring "a" back, and the close() at
    // the end of the loop lets the next open() select the first friend again.
    rig.lists({friendPerson("a", 9, true), friendPerson("b", 5), friendPerson("c", 2)});
    rig.open(3);
    ASSERT_EQ(rig.chat().selectedFriend(), "a") << c.how;
    rig.chat().OnBtnVersusClicked();  // the dialog is open when the friend goes
    rig.frame();
    rig.deliver(c.reply);
    EXPECT_EQ(rig.chat().selectedFriend(), "") << c.how;
    EXPECT_FALSE(rig.chat().IsShowRightPanelProperty.get()) << c.how;
    EXPECT_EQ(rig.bubbles(), Strings{}) << c.how;
    // "a" was the only friend online of three, so its going leaves none online of two.
    EXPECT_EQ(rig.chat().OnlineNumberTxtProperty.get(), "0/2") << c.how;
    rig.takeRequests();
    ASSERT_TRUE(rig.ui.click(kDialogConfirm)) << c.how;
    rig.chat().OnBtnDeleteClicked();
    rig.chat().Shielding();
    EXPECT_EQ(rig.takeRequests(), Strings{}) << c.how << ": nothing goes to the old id";
    rig.close();
  }
}

// Invitations "i1", "i2"; friend "f"; recommendations: the player, the friend, two others.
class FriendInvitePanelTest : public ::testing::Test {
 protected:
  // Requests sent while opening are thrown away at the end, so the tests can compare
  // takeRequests() and requests.sent with exactly what their own presses send.
  void SetUp() override {
    rig.lists({friendPerson("f")}, {friendPerson("i1"), friendPerson("i2")});
    rig.deliver(recommendReply({friendPerson("me"), friendPerson("f"), friendPerson("s1"), friendPerson("s2")}));
    rig.open(1);
    rig.takeRequests();
  }
  void type(const std::string& text) { rig.invite().textInput()->setValue(text); }
  // A row as the player sees it: whether it offers the invite button and whether it carries the
  // "already" mark. The defaulted comparison lets whole lists be checked in one expectation.
  struct Row {
    std::string id;
    bool button, mark;
    bool operator==(const Row&) const = default;
  };
  // Copies the present state of the rows, so a list taken before a press does not change with it.
  std::vector<Row> rows() {
    std::vector<Row> out;
    for (const auto& r : rig.invite().searchRows()) out.push_back({r->userId, r->IsShowBtnSendInvite(), r->IsShowAlreadyAdd()});
    return out;
  }

  FriendScreenRig rig;
};

// The player's own row has neither button nor mark, a friend's row has the mark only, and a
// stranger's row has the button only. Inviting "s1" turns its button into the mark at once,
// without a reply; the mark's text then says invited, where a friend's says added.
TEST_F(FriendInvitePanelTest, ResultRowsOfferTheInviteOnlyToOthersThanThePlayerAndHisFriends) {
  EXPECT_EQ(rows(), (std::vector<Row>{{"me", false, false}, {"f", false, true}, {"s1", true, false}, {"s2", true, false}}));
  plat::GameObject* table = rig.invite().textInput()->gameObject().parent()->parent()->FindChild("ScrollView/Content");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->childCount(), 4u);
  // The sprites are checked only after the tab is in front and a frame has run, so that the row
  // values have reached the widgets.
  rig.screen().SwitchToTabInvite();
  rig.frame();
  const auto buttonShown = [table](std::size_t row) {
    return table->GetChild(row)->FindChild("Invite")->GetComponent<plat::ui::Sprite>()->enabled();
  };
  EXPECT_FALSE(buttonShown(1)) << "a friend's row";
  EXPECT_TRUE(buttonShown(2));
  EXPECT_EQ(rig.invite().searchRows()[1]->AlreadyAddTextProperty.get(), "Friend_Already_Add");

  rig.invite().searchRows()[2]->OnBtnSendInvite();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/2"});
  EXPECT_EQ(rows()[2], (Row{"s1", false, true}));
  EXPECT_EQ(rig.invite().searchRows()[2]->AlreadyAddTextProperty.get(), "Friend_Already_Inivite");
}

TEST_F(FriendInvitePanelTest, NewResultRowsBindToTheirOwnPersonOnly) {
  // The capture has to exist before the reply is delivered, because the new rows are made and
  // bound from then on.
  testing_support::LogCapture log;
  rig.deliver(recommendReply({friendPerson("s3"), friendPerson("s4")}));
  rig.frame();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found"), 0) << "a row bound to the panel first";
  EXPECT_EQ(rows(), (std::vector<Row>{{"s3", true, false}, {"s4", true, false}}));
}

// The batch takes its ids from the rows that still show the button, so "me" and "f" are left out.
// Those rows are marked as soon as the request is sent, which is why a second press finds no one
// and sends nothing.
TEST_F(FriendInvitePanelTest, InviteAllSendsAndMarksOnlyTheRowsThatOfferTheInviteBeforeAnyReply) {
  rig.invite().OnBtnAllSendInvite();
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(FriendScreenRig::userIdsOf<Proto::CLIENT_LOGIC_BATCH_SEND_INVITE>(rig.requests.sent[0]), (Strings{"s1", "s2"}));
  EXPECT_EQ(rows(), (std::vector<Row>{{"me", false, false}, {"f", false, true}, {"s1", false, true}, {"s2", false, true}}));
  rig.takeRequests();
  rig.invite().OnBtnAllSendInvite();
  EXPECT_EQ(rig.takeRequests(), Strings{}) << "nobody left to invite";
}

// The first press fails for want of text but still starts the five seconds. At 4.5 s a press is
// refused; at 4.5 + 0.6 = 5.1 s one goes through. Neither the refused press nor the panel's own
// search in between starts the wait again, or the last press would come too early.
TEST_F(FriendInvitePanelTest, SearchIsThrottledFiveSecondsEvenWhenEmpty) {
  rig.invite().OnBtnSearch();
  EXPECT_EQ(rig.warning(), "Friend_cannotsend_03");
  type("nova");
  rig.advance(4.5f);
  rig.invite().OnBtnSearch();
  EXPECT_EQ(rig.warning(), "Do_Not_Operate_Frequently");
  EXPECT_EQ(rig.takeRequests(), Strings{});
  rig.view()->InvitePanel->OnSearchFriend();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/11"}) << "the panel's own search skips the throttle";
  rig.advance(0.6f);
  rig.invite().OnBtnSearch();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/11"});
  EXPECT_TRUE(rig.invite().IsShowSearchResultProperty.get());

  // The person found replaces the four recommended rows instead of joining them.
  rig.deliver(testing_support::personReply<Proto::LOGIC_CLIENT_FIND_FRIEND>(1416, friendPerson("nova")));
  EXPECT_EQ(rows(), (std::vector<Row>{{"nova", true, false}}));
}

// The lock lasts six seconds and the caption shows what is left: "5s" after one second, "4s" after
// two. The third second passes with the screen closed and still counts, so the fourth reads "2s",
// the fifth "1s", and the sixth restores the caption and unlocks the button.
TEST_F(FriendInvitePanelTest, ChangeCountsDownOnItsButtonAndSurvivesClosingMidway) {
  const auto caption = [this] { return rig.invite().ChangeBtnTextProperty.get(); };
  EXPECT_EQ(caption(), "changeAnother");
  rig.invite().OnBtnChangeRecommendFriend();
  rig.invite().OnBtnChangeRecommendFriend();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/10"}) << "one request for two presses";
  rig.deliver(recommendReply({friendPerson("s3")}));
  std::vector<std::string> seen;
  for (int second = 1; second <= 2; ++second) {
    rig.advance(1.0f);
    seen.push_back(caption());
  }
  rig.close();
  rig.advance(1.0f);
  rig.open(1);
  for (int second = 4; second <= 6; ++second) {
    rig.advance(1.0f);
    seen.push_back(caption());
  }
  EXPECT_EQ(seen, (Strings{"5s", "4s", "2s", "1s", "changeAnother"}));
  rig.takeRequests();
  rig.invite().OnBtnChangeRecommendFriend();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/10"}) << "unlocked after 6 s";
}

TEST_F(FriendInvitePanelTest, AgreeAllAndRejectAllTakeTheWholeListAndAgreeAllStopsAtTheLimit) {
  // The limit is a static of the manager, shared beyond this test. With "f" already a friend, a
  // limit of 1 means full, so agreeing is refused before anything is sent. It is raised to 100
  // before the next assertion that could end the test early.
  FriendManager::MAX_FRIEND_NUM = 1;
  rig.invite().OnBtnAllAgree();
  EXPECT_EQ(rig.warning(), "Friend_full");
  EXPECT_EQ(rig.takeRequests(), Strings{});
  FriendManager::MAX_FRIEND_NUM = 100;
  rig.invite().OnBtnAllAgree();
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(FriendScreenRig::userIdsOf<Proto::CLIENT_LOGIC_BATCH_AGREE_INVITE>(rig.requests.sent[0]),
            (Strings{"i1", "i2"})) << "the invite list in its order";
  rig.takeRequests();
  // Rejecting still has a list to send, because no reply to the agreement has come yet and both
  // invitations are still waiting.
  rig.invite().OnBtnAllReject();
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/6"});

  rig.deliver(testing_support::batchAgreeReply({{friendPerson("i1"), true}, {friendPerson("i2"), false}}));
  EXPECT_EQ(rig.warning(), "Friend_quicklypass_01") << "one of two taken";
  // The panel's count is compared with the manager's list after the reply, so the two must agree
  // whatever the reply removed.
  EXPECT_EQ(rig.invite().InviteCount(), static_cast<std::int32_t>(FriendManager::GetInviteList().size()));
}

// The list's index range runs from minus the number of blocked people up to 0: -3 for three, and
// -2 once "y" is lifted. The request goes out only after the dialog is confirmed, and the shorter
// list is checked after the reply that names "y".
TEST(FriendBlockPanelTest, ListsTheBlockedAndLiftsABlockAfterConfirmation) {
  FriendScreenRig rig;
  rig.lists({}, {}, {friendPerson("x"), friendPerson("y"), friendPerson("z")});
  rig.open(1);
  EXPECT_EQ(rig.block().BlockPeopleCount(), 3);
  EXPECT_EQ(rig.block().peopleList().minIndex(), -3);
  EXPECT_EQ(rig.block().peopleList().maxIndex(), 0);
  rig.takeRequests();
  FriendManager::GetBlockList()[1]->OnBtnRevertBlock();
  rig.frame();
  ASSERT_TRUE(rig.ui.click(kDialogConfirm));
  EXPECT_EQ(rig.takeRequests(), Strings{"3052/9"});
  rig.deliver(testing_support::personReply<Proto::LOGIC_CLIENT_REVERT_BLOCK_PEOPLE>(1414, friendPerson("y")));
  EXPECT_EQ(rig.block().BlockPeopleCount(), 2);
  EXPECT_EQ(rig.block().peopleList().minIndex(), -2);
}

}  // namespace
