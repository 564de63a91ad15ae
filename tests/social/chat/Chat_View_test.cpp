// The chat panel: lists filled by pushes (newest first, at most 50) and by list
// replies refilled in place without blocked senders, the strip's latest message,
// the channel tabs following the corps and the 3v3 room, sending on each channel,
// the world sub-channel, system messages and notices, and the panel's listeners
// gone with it.
#include "social/chat/Chat_View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/WidgetShown.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using chat_testing::ChatRig;
using chat_testing::UiTag;
using testing_support::ChatLine;

// These tests feed the panel through the wire: a reply goes to the chat manager, which broadcasts
// it to the panel's listeners, and an open panel applies waiting pushes on its next frame.
// ChatRig's push helpers run that frame themselves, while a bare deliverReply leaves the push
// waiting, which is how the burst tests queue many lines before one frame. Line numbers carry the
// order throughout, since line N comes from user uN, named PN, so a list's content can be read
// back as a run of numbers. The later tests compare a burst with the same pushes given one frame
// each.
ChatLine numbered(int i, std::int32_t age = 30) {
  return ChatLine{"u" + std::to_string(i), "P" + std::to_string(i), 1, 1, age, "line " + std::to_string(i), 0};
}

std::vector<ChatLine> numberedLines(int from, int count) {
  std::vector<ChatLine> lines;
  for (int i = from; i < from + count; ++i) lines.push_back(numbered(i));
  return lines;
}

TEST(ChatPanel, PushesGoFirstAndTheFiftyFirstDropsTheOldestAndTheNotice) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  Chat_View& view = *rig.view();
  ASSERT_TRUE(view.notice);
  EXPECT_EQ(view.notice->name(), "0");
  // Shown on purpose first, so that the hidden notice after the fifty-first push is a change and
  // not the starting state.
  view.ShowNotice(true);
  for (int i = 1; i <= 50; ++i) rig.worldPush(numbered(i));
  ASSERT_EQ(chat.GlobalChatList.size(), 50u);
  EXPECT_TRUE(view.NoticeShown());
  rig.worldPush(numbered(51));
  EXPECT_EQ(chat.GlobalChatList.size(), 50u);
  EXPECT_EQ(chat.GlobalChatList.at(0)->rawMsg, "line 51");
  EXPECT_EQ(chat.GlobalChatList.at(49)->rawMsg, "line 2");
  EXPECT_FALSE(view.NoticeShown());
  EXPECT_EQ(chat.LastMsg(), "line 51");

  // Corps and room lines go to their own lists; the room list rests at the bottom.
  rig.corpsPush(numbered(60));
  rig.deliver(chat_testing::kRoomPush, testing_support::chatPush(numbered(61)));
  EXPECT_EQ(ChatRig::texts(chat.ChatList), (std::vector<std::string>{"line 60"}));
  EXPECT_EQ(ChatRig::texts(chat.RoomChatList), (std::vector<std::string>{"line 61"}));
  EXPECT_EQ(view.roomView->contentPivot, plat::ui::Pivot::Bottom);
  EXPECT_EQ(view.cropsView->contentPivot, plat::ui::Pivot::Top) << "four rows or fewer";
}

TEST(ChatPanel, APushIntoAFullListShowsItsLineInTheRowTheOldestLeft) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  Chat_View& view = *rig.view();
  for (int i = 1; i <= 50; ++i) rig.worldPush(numbered(i));
  plat::GameObject& list = view.globalGrid->gameObject();
  const std::size_t children = list.childCount();
  // Keeping this pointer matters: a line held elsewhere is not refilled, so the old message object
  // stays itself and only its row passes to the new line. That is why oldest ends with no
  // itemObject.
  const auto oldest = chat.GlobalChatList.at(49);
  plat::GameObject* row = oldest->itemObject.get();
  ASSERT_NE(row, nullptr);
  // Hidden by its binding: inactive or its widget off, whichever the toolkit does.
  const auto replayShown = [row] {
    plat::GameObject* button = row->FindChild("replay");
    auto* widget = button->GetComponent<plat::ui::Widget>();
    return button->activeSelf() && (!widget || widget->enabled());
  };
  // The oldest line carries no replay code, so its button starts hidden. The check after the push
  // then proves that the reused row's bindings moved to the new line.
  ASSERT_FALSE(replayShown());

  ChatLine coded = numbered(51);
  // The number in brackets at the start is what makes the line replayable and brings up the
  // button.
  coded.text = "[258] gg";
  rig.worldPush(coded);
  const auto newest = chat.GlobalChatList.at(0);
  EXPECT_EQ(newest->itemObject.get(), row);
  EXPECT_EQ(oldest->itemObject.get(), nullptr);
  EXPECT_EQ(list.childCount(), children) << "no row made, none left behind";
  EXPECT_EQ(row->FindChild("msg")->GetComponent<plat::ui::Label>()->text, newest->Msg.get());
  EXPECT_EQ(row->FindChild("name")->GetComponent<plat::ui::Label>()->text, "P51");
  EXPECT_TRUE(replayShown()) << "the row's buttons follow its new line";

  // Laid out as if each push had made its row: the oldest line first, the newest last.
  std::vector<plat::Transform*> laidOut;
  for (plat::Transform* child : view.globalGrid->GetChildList()) {
    // The notice sits in the same grid but has no chat line, so it is left out by address before
    // the orders are compared.
    if (&child->gameObject() != view.notice.get()) laidOut.push_back(child);
  }
  std::vector<plat::Transform*> byAge;
  // The highest index is the oldest line. The test k-- > 0 compares before it decrements, so the
  // loop visits 49 down to 0 and the unsigned index is never used after wrapping.
  for (std::size_t k = chat.GlobalChatList.size(); k-- > 0;) byAge.push_back(&chat.GlobalChatList.at(k)->itemObject->transform());
  EXPECT_EQ(laidOut, byAge);
}

TEST(ChatPanel, ListRepliesRefillRowsInPlaceAndSkipBlockedSenders) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  // Ten rows are more than the four that rest at the top, so the corps list turns to its bottom
  // pivot.
  rig.deliver(chat_testing::kCorpsList, testing_support::chatList(numberedLines(1, 10), true));
  ASSERT_EQ(chat.ChatList.size(), 10u);
  EXPECT_EQ(rig.view()->cropsView->contentPivot, plat::ui::Pivot::Bottom) << "more than four rows";
  const auto firstRow = chat.ChatList.at(0);
  rig.deliver(chat_testing::kCorpsList, testing_support::chatList(numberedLines(20, 3), true));
  EXPECT_EQ(ChatRig::texts(chat.ChatList), (std::vector<std::string>{"line 20", "line 21", "line 22"}));
  EXPECT_EQ(chat.ChatList.at(0), firstRow) << "row 0 refilled, not replaced";
  EXPECT_EQ(chat.LastMsg(), "line 20");

  // A blocked first entry: row 0 takes the second entry and the strip is left alone.
  chat.LastMsg("before");
  rig.block("u30");
  rig.deliver(chat_testing::kCorpsList, testing_support::chatList(numberedLines(30, 2), true));
  // The list shrinks from three rows to one: u30 is skipped without leaving a gap, and the rows
  // past the reply's end go.
  EXPECT_EQ(ChatRig::texts(chat.ChatList), (std::vector<std::string>{"line 31"}));
  EXPECT_EQ(chat.LastMsg(), "before");

  // A count the body cannot hold reads nothing and keeps the list.
  testing_support::Bytes lying;
  // The body claims 250 entries but holds a single text, so the reply has to be turned down before
  // any row is touched.
  lying.u8(250).text("u1");
  rig.deliver(chat_testing::kCorpsList, lying);
  EXPECT_EQ(chat.ChatList.size(), 1u);
}

TEST(ChatPanel, TheLatestMessageIsTheYoungerFirstRowAndATieGoesToTheCorps) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  chat.LastMsg("kept");
  chat.PickLatestMessage();
  EXPECT_EQ(chat.LastMsg(), "kept") << "both lists empty";
  // The fourth argument of numbered is the line's age, so a smaller number means a younger line.
  rig.deliver(chat_testing::kWorldList, testing_support::chatList({numbered(1, 30)}, false));
  EXPECT_EQ(chat.LastMsg(), "line 1") << "no corps rows";
  rig.deliver(chat_testing::kCorpsList, testing_support::chatList({numbered(2, 30)}, true));
  EXPECT_EQ(chat.LastMsg(), "line 2") << "equal ages: the corps row";
  // Age 29 is younger than the corps row's 30, so the strip goes back to the world line.
  rig.deliver(chat_testing::kWorldList, testing_support::chatList({numbered(3, 29)}, false));
  EXPECT_EQ(chat.LastMsg(), "line 3");
  // A typed colour shows on the strip as typed.
  rig.worldPush(ChatLine{"u9", "X", 1, 1, 0, "[ff0000]loud", 0});
  // The strip's text is stored escaped. Taking the markup out gives back what the sender typed,
  // where an unescaped colour code would have vanished.
  EXPECT_EQ(plat::ui::StripMarkup(chat.LastMsg()), "[ff0000]loud");
}

TEST(ChatPanel, TabsFollowTheCorpsAndTheRoom) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  Chat_View& view = *rig.view();
  EXPECT_FALSE(view.tap_corps->activeSelf());
  Messenger::Broadcast(EGameEvent::E_ShowCorpsChat);
  EXPECT_TRUE(chat.ShowCorpsChannel.get());
  EXPECT_TRUE(view.tap_corps->activeSelf());
  rig.corpsPush(numbered(1));
  // The corps tab has to be the selected one before the corps is left, or the fall back to the
  // world channel below would show nothing.
  chat.SwitchToCorps();
  Messenger::Broadcast(EGameEvent::E_CORPS_QUIT_RSP);
  EXPECT_TRUE(chat.ChatList.empty());
  EXPECT_FALSE(chat.ShowCorpsChannel.get());
  EXPECT_FALSE(view.tap_corps->activeSelf());
  EXPECT_EQ(chat.ChatIndex.get(), Chat_Model::Type_Global);

  MatchingManager::m_curRoomState(Matching3v3StateType::WAITPLAYERJOIN);
  EXPECT_TRUE(chat.ShowRoomChannel.get());
  rig.deliver(chat_testing::kRoomPush, testing_support::chatPush(numbered(2)));
  // Leaving the room undoes what the first state brought: its lines go and its tab is hidden.
  MatchingManager::m_curRoomState(Matching3v3StateType::NONE);
  EXPECT_TRUE(chat.RoomChatList.empty());
  EXPECT_FALSE(chat.ShowRoomChannel.get());
  EXPECT_FALSE(view.tap_room->activeSelf());

  // Opened over the 3v3 room screen the room channel is selected; the corps tab follows the corps id.
  rig.manager->Enter(UiTag::Matching3V3_View);
  rig.frame();
  // Set after the panel's frame and without any event, so the corps tab can only come back because
  // OpenChat looks at the id.
  CorpsManager::corpsId = std::string("c1");
  chat.OpenChat();
  EXPECT_EQ(chat.ChatIndex.get(), Chat_Model::Type_Room);
  EXPECT_TRUE(chat.ShowCorpsChannel.get());
  EXPECT_TRUE(chat.IsChatShow.get());
  EXPECT_FALSE(chat.ChatAll.get());
  // The window is open at this point, so the click closes it and brings back the rolling strip.
  chat.ChatClick();
  EXPECT_FALSE(chat.ShowChat.get());
  EXPECT_TRUE(chat.ShowRollMsg.get());
}

// Mended: no list followed the selected channel, so all three showed at once.
TEST(ChatPanel, EachChannelShowsOnlyItsOwnList) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  MatchingManager::m_curRoomState(Matching3v3StateType::WAITPLAYERJOIN);
  rig.worldPush(numbered(1));
  rig.corpsPush(numbered(2));
  rig.deliver(chat_testing::kRoomPush, testing_support::chatPush(numbered(3)));
  using Lists = std::vector<bool>;  // world, corps, room
  const auto shown = [&] {
    const auto first = [](const plat::bind::ObservableList<ChatMsg>& list) {
      // An empty list counts as not shown, so an expected true also proves that the list has a
      // row.
      return !list.empty() && testing_support::widgetShown(list.at(0)->itemObject.get());
    };
    return Lists{first(chat.GlobalChatList), first(chat.ChatList), first(chat.RoomChatList)};
  };
  struct Case {
    const char* command;
    void (Chat_Model::*select)();
    Lists lists;
  };
  const Case cases[] = {{"SwitchToCorps", &Chat_Model::SwitchToCorps, {false, true, false}},
                        {"SwitchToRoom", &Chat_Model::SwitchToRoom, {false, false, true}},
                        {"SwitchToGlobal", &Chat_Model::SwitchToGlobal, {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    (chat.*c.select)();
    rig.frame();
    EXPECT_EQ(shown(), c.lists);
  }
  // A line pushed to a list out of sight stays out of sight.
  chat.SwitchToRoom();
  // A new row needs the same hiding as the rows that were there at the switch, and the push must
  // not bring its list into view.
  rig.worldPush(numbered(4));
  EXPECT_EQ(shown(), (Lists{false, false, true}));
}

// Mended: nothing in the open window closed it; the strip that toggles it shows only
// while it is closed.
TEST(ChatPanel, TheStripOpensTheWindowAndItsCloseButtonClosesIt) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  plat::GameObject& panel = rig.view()->gameObject();
  plat::GameObject* strip = panel.FindChild("Layout/Layout/Strip");
  ASSERT_NE(strip, nullptr);
  // A click on the object itself, not a call of the model's command, so the test also covers the
  // wiring between the two.
  ASSERT_TRUE(rig.ui.click(*strip));
  EXPECT_TRUE(chat.ShowChat.get());
  EXPECT_FALSE(testing_support::widgetShown(strip));
  plat::GameObject* close = panel.FindChild("Layout/Layout/chatAnchors/chat/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(rig.ui.click(*close));
  EXPECT_FALSE(chat.ShowChat.get());
  EXPECT_FALSE(chat.IsChatShow.get());
  EXPECT_TRUE(testing_support::widgetShown(strip));
}

// Mended: the rows had no sprites for the sender's head, corps title and rank.
TEST(ChatPanel, RowsShowTheSendersIcons) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  rig.worldPush(ChatLine{.portrait = 4, .titleSid = 1});
  rig.corpsPush(ChatLine{.portrait = 3, .titleSid = 1, .rankSid = 1});
  const auto sprite = [](const ChatMsg& row, const char* path) -> std::string {
    plat::GameObject* object = row.itemObject ? row.itemObject->FindChild(path) : nullptr;
    const auto* shown = object ? object->GetComponent<plat::ui::Sprite>() : nullptr;
    return shown ? shown->spriteName() : "<none>";
  };
  const ChatMsg& world = *chat.GlobalChatList.at(0);
  EXPECT_EQ(sprite(world, "head"), "Head_4");
  // Two empty names would be equal, so the property is checked for content before the sprite is
  // compared with it.
  EXPECT_FALSE(world.RankIcon.get().empty());
  EXPECT_EQ(sprite(world, "rank"), world.RankIcon.get());
  const ChatMsg& corps = *chat.ChatList.at(0);
  EXPECT_EQ(sprite(corps, "head"), "Head_3");
  EXPECT_FALSE(corps.TitleIcon.get().empty());
  EXPECT_EQ(sprite(corps, "title"), corps.TitleIcon.get());
  EXPECT_EQ(sprite(corps, "rank"), corps.RankIcon.get());
}

TEST(ChatPanel, LinesGoOutOnTheSelectedChannelAndTheOwnPushClearsTheInput) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  EXPECT_EQ(rig.requests.count(3040, 2), 1u) << "the panel asks for its sub-channel when shown";
  // Drops the sub-channel request, so that the total of three further down counts only the chat
  // lines.
  rig.requests.sent.clear();
  struct Case {
    std::int32_t channel;
    std::int16_t mainId;
    std::uint8_t subId;
  };
  // Room and world lines share the main id 3019 and differ only in the sub id, 4 against 3, so
  // both parts have to be checked.
  for (const Case& c : {Case{Chat_Model::Type_Corps, 3021, 4}, Case{Chat_Model::Type_Room, 3019, 4},
                        Case{Chat_Model::Type_Global, 3019, 3}}) {
    chat.ChatIndex.set(c.channel);
    chat.InputMsg.set("hello");
    EXPECT_TRUE(chat.CanSend.get());
    chat.ChatSend();
    EXPECT_EQ(rig.requests.count(c.mainId, c.subId), 1u) << c.channel;
    EXPECT_EQ(chat.InputMsg.get(), "hello") << "kept until the server pushes it back";
  }
  chat.ChatIndex.set(Chat_Model::Type_Notice);
  chat.ChatSend();
  EXPECT_EQ(rig.requests.sent.size(), 3u) << "the notice channel sends nothing";

  rig.worldPush(ChatLine{"u2", "Bo", 1, 1, 0, "other", 0});
  EXPECT_EQ(chat.InputMsg.get(), "hello");
  // The sender's id decides: "me" is the rig's player, so this push is the answer to the player's
  // own line, while the one from u2 left the input alone.
  rig.worldPush(ChatLine{"me", "Me", 1, 1, 0, "hello", 0});
  EXPECT_EQ(chat.InputMsg.get(), "");
  EXPECT_FALSE(chat.CanSend.get());
}

TEST(ChatPanel, APricedWorldLineAsksFirstAndLeavesTheCoinsToTheServer) {
  ChatRig rig;
  Chat_Model::hooks.worldLinePrice = [] { return 5; };
  Chat_Model& chat = rig.show();
  Player::player->Coin(100);
  rig.requests.sent.clear();
  chat.InputMsg.set("hi all");
  chat.ChatSend();
  // The price is 5 and the player has 100 coins, yet nothing goes out before the question is
  // answered.
  EXPECT_EQ(rig.requests.count(3019, 3), 0u);
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->Msg(), "costs 5");
  dialog->model->rightButton();
  EXPECT_EQ(rig.requests.count(3019, 3), 1u);
  EXPECT_EQ(Player::player->Coin(), 100) << "the server answers with the new amount";
  // No push has come back, so the input still holds "hi all" and can be sent again. The count
  // rises at once, without a second dialog.
  chat.ChatSend();
  EXPECT_EQ(rig.requests.count(3019, 3), 2u) << "asked once";

  // A player short of coins sends nothing and keeps the line.
  Player::player->Coin(2);
  // Two coins are fewer than the price of five, so the count stays at 2.
  chat.ChatSend();
  EXPECT_EQ(rig.requests.count(3019, 3), 2u);
  EXPECT_EQ(chat.InputMsg.get(), "hi all");
}

TEST(ChatPanel, TheSubChannelShowsChangesAndRestoresItsLabel) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  Chat_View& view = *rig.view();
  rig.deliver(chat_testing::kChannelViews, testing_support::channelViews(12, 40, nullptr));
  // Put together from the rig's texts: "channel_select" and the number inside the colour tags,
  // then "channel_Tip".
  const std::string label = "[f2b61b]Channel 12[-] (change)";
  EXPECT_EQ(view.ChannelLabelText(), label);
  EXPECT_EQ(chat.NoticeStr.get(), "now in 12 of 40");
  EXPECT_EQ(view.CurChannelID, 12);

  rig.requests.sent.clear();
  // None of these is a channel to change to: the current one, nothing, no number, zero and a
  // negative. Each is turned down in the panel, so the label comes back without a request.
  for (const char* text : {"12", "", "abc", "0", "-3"}) {
    // Stands for what the player typed over the label, so that the restored text is a visible
    // change in each round.
    view.SetChannelLabel("typing");
    chat.OnFinish(text);
    EXPECT_EQ(view.ChannelLabelText(), label) << text;
  }
  EXPECT_TRUE(rig.requests.sent.empty());
  chat.OnFinish("15");
  EXPECT_EQ(rig.requests.count(3040, 1), 1u);

  // Refused: the label back and the server's text, escaped, as a warning.
  view.SetChannelLabel("typing");
  rig.deliver(chat_testing::kChannelChanged, testing_support::channelRefused("[ff0000]full"));
  EXPECT_EQ(view.ChannelLabelText(), label);
  // The warning is escaped like chat text, so the server's colour code survives as characters when
  // the markup is taken out.
  EXPECT_EQ(plat::ui::StripMarkup(testing_support::takeBannerWarning()), "[ff0000]full");

  // Changed: the world list emptied, the notice kept in it, the corps text on the strip.
  rig.worldPush(numbered(1));
  rig.corpsPush(numbered(2));
  rig.worldPush(numbered(3));
  // Hidden first, so that the notice seen after the change was brought back by it.
  view.ShowNotice(false);
  rig.deliver(chat_testing::kChannelChanged, testing_support::channelChanged(15, 41, nullptr));
  EXPECT_TRUE(chat.GlobalChatList.empty());
  EXPECT_EQ(chat.LastMsg(), "line 2");
  EXPECT_EQ(chat.NoticeStr.get(), "now in 15 of 41");
  EXPECT_TRUE(view.NoticeShown());
  EXPECT_EQ(view.notice->parent(), &view.globalGrid->gameObject());
  EXPECT_EQ(view.CurChannelID, 15);
}

TEST(ChatPanel, SystemMessagesListAndAFourthNoticeDropsTheOldestKept) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  Messenger::Broadcast(EGameEvent::E_AddMsg, std::string(), std::string("mined"));
  ASSERT_EQ(chat.Messages.size(), 1u);
  EXPECT_EQ(chat.Messages.at(0)->Icon.get(), "Icon_inform");
  for (int i = 1; i <= 4; ++i) {
    Messenger::Broadcast(EGameEvent::E_SERVER_MSG, std::string("ic"), "notice " + std::to_string(i), std::int16_t{1},
                         std::vector<std::string>{});
  }
  // Four notices into three places leave 4, 3 and 2, newest first. The message list has no such
  // limit here and keeps all four besides "mined", five in total.
  ASSERT_EQ(chat.Notice.size(), 3u);
  EXPECT_EQ(chat.Notice.at(0)->Msg.get(), "notice 4");
  EXPECT_EQ(chat.Notice.at(2)->Msg.get(), "notice 2");
  EXPECT_EQ(chat.Messages.size(), 5u);
  // A click on an entry removes that entry from its own list; the messages still number five
  // afterwards.
  chat.Notice.at(0)->OnClick();
  EXPECT_EQ(chat.Notice.size(), 2u);
  chat.Messages.at(4)->OnClick();
  EXPECT_EQ(chat.Messages.size(), 4u);
}

TEST(ChatPanel, ARoomLinkJoinsOnlyWhenTheTouchIsOnTheLink) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  rig.corpsPush(ChatLine{"u1", "Ann", 1, 1, 0, testing_support::roomLink("r7", "host"), 0});
  chat.SwitchToCorps();
  // The corps list is out of sight until its tab is selected, and the tap needs a visible label,
  // so the switch gets its frame before the touch.
  rig.frame();
  const auto row = chat.ChatList.at(0);
  // "join " is five characters, the link follows.
  ASSERT_TRUE(rig.touchText(*row, 1));
  EXPECT_EQ(rig.requests.count(3055, 3), 0u) << "touch on the plain text";
  // Characters 0 to 4 are "join ", so 7 is the third character of the link.
  ASSERT_TRUE(rig.touchText(*row, 7));
  ASSERT_EQ(rig.requests.count(3055, 3), 1u);
}

// What the panel shows after one frame, however many pushes came before it: the
// lines, rows, layout, resting points, strip and input as one frame per push gives.
// Replies and tab switches between the pushes see the lists as they would then.
TEST(ChatPanel, PushesBeforeOneFrameShowWhatOneFrameEachWouldShow) {
  using Step = std::function<void(ChatRig&, Chat_Model&)>;
  const auto push = [](std::int16_t id, ChatLine line, bool corps = false) -> Step {
    // Captured by value because the step runs long after push has returned, and twice, once for
    // each mode. It delivers without a frame, unlike ChatRig::deliver, so that the caller decides
    // when frames run.
    return [=](ChatRig&, Chat_Model&) { testing_support::deliverReply(id, testing_support::chatPush(line, corps)); };
  };
  std::vector<Step> steps;
  // The notice and the typed text are set up to be changed later, by the overflowing world list
  // and by the player's own push, so both effects take part in the comparison.
  steps.push_back([](ChatRig& rig, Chat_Model& chat) {
    rig.view()->ShowNotice(true);
    chat.InputMsg.set("typed");
  });
  for (int i = 1; i <= 30; ++i) {
    // Ages run from 0 to 6 so that the time texts differ, and each fifth line has a replay code,
    // so reused rows have to switch their button both ways.
    ChatLine line = numbered(i, i % 7);
    if (i % 5 == 0) line.text = testing_support::replayLine(900 + i, " gg");
    steps.push_back(push(chat_testing::kWorldPush, line));
  }
  // A world list reply between pushes refills what the pushes made.
  steps.push_back([](ChatRig&, Chat_Model&) {
    testing_support::deliverReply(chat_testing::kWorldList, testing_support::chatList(numberedLines(100, 4), false));
  });
  for (int i = 31; i <= 33; ++i) steps.push_back(push(chat_testing::kCorpsPush, numbered(i), true));
  steps.push_back([](ChatRig&, Chat_Model& chat) { chat.SwitchToCorps(); });
  // These arrive with the corps tab selected, while the three before them came with it out of
  // sight, so the list is filled in both states.
  for (int i = 34; i <= 40; ++i) steps.push_back(push(chat_testing::kCorpsPush, numbered(i), true));
  for (int i = 41; i <= 43; ++i) steps.push_back(push(chat_testing::kRoomPush, numbered(i)));
  // The reply left four world lines. These 67 and the player's own make 72, so 22 have to leave
  // and the list ends full, at 50.
  for (int i = 44; i <= 110; ++i) steps.push_back(push(chat_testing::kWorldPush, numbered(i)));
  steps.push_back(push(chat_testing::kWorldPush, ChatLine{"me", "Me", 1, 1, 0, "my own line", 0}));
  steps.push_back(push(chat_testing::kCorpsPush, numbered(111), true));

  const auto shown = [&steps](bool framePerPush) {
    ChatRig rig;
    Chat_Model& chat = rig.show();
    for (const Step& step : steps) {
      step(rig, chat);
      // The only difference between the two runs; both start from a rig of their own and end with
      // one more frame.
      if (framePerPush) rig.frame();
    }
    rig.frame();
    std::vector<std::string> out;
    const auto list = [&out](const char* name, const plat::bind::ObservableList<ChatMsg>& lines) {
      for (const auto& line : lines.items()) {
        plat::GameObject* row = line->itemObject.get();
        const auto* label = row ? row->FindChild("msg")->GetComponent<plat::ui::Label>() : nullptr;
        // Model values and the label's text are taken side by side, with the row's height, so a
        // row that shows another line's text or sits in the wrong place fails too.
        out.push_back(std::string(name) + " " + line->rawMsg + "|" + line->Msg.get() + "|" + line->PlayerName.get() +
                      "|" + line->Time.get() + "|" + line->HeadIcon.get() + "|" + line->RankIcon.get() + "|" +
                      (line->CanReplay.get() ? "replay" : "-") + "|" + (label ? label->text : "no row") + "|" +
                      (row ? std::to_string(row->transform().localPosition().y) : "") +
                      (row && row->activeInHierarchy() ? "" : " hidden"));
      }
    };
    list("world", chat.GlobalChatList);
    list("corps", chat.ChatList);
    list("room", chat.RoomChatList);
    Chat_View& view = *rig.view();
    for (plat::ui::ScrollView* scroll : {view.globleView.get(), view.cropsView.get(), view.roomView.get()}) {
      const plat::Vector3 at = scroll->transform().localPosition();
      out.push_back("view " + std::to_string(static_cast<int>(scroll->contentPivot)) + " " + std::to_string(at.x) +
                    "," + std::to_string(at.y));
    }
    for (plat::ui::Grid* grid : {view.globalGrid.get(), view.corpsGrid.get(), view.roomGride.get()}) {
      out.push_back("children " + std::to_string(grid->gameObject().childCount()));
    }
    out.push_back("strip " + chat.LastMsg() + (chat.ShowRollMsg.get() ? " rolling" : ""));
    out.push_back("notice " + std::string(view.NoticeShown() ? "shown" : "hidden") + ", input '" +
                  chat.InputMsg.get() + "'");
    EXPECT_EQ(chat.waitingPushes(), 0u);
    return out;
  };
  const std::vector<std::string> oneFrameEach = shown(true);
  // 50 world lines, 11 corps lines (3 + 7 + 1) and 3 room lines, then 8 for the panel: three
  // views, three child counts, the strip and the notice with the input. Fixing the size first
  // keeps two short results from passing as equal.
  ASSERT_EQ(oneFrameEach.size(), 50u + 11u + 3u + 8u);
  EXPECT_EQ(oneFrameEach[0].substr(0, 18), "world my own line|");
  EXPECT_EQ(shown(false), oneFrameEach);
}

// A burst into a full list around lines held elsewhere and the selected line: the free
// oldest lines go first together between them, and the panel shows what one frame per
// push shows (lines, labels, row places, the selection, the held lines' values).
TEST(ChatPanel, ABurstAroundHeldAndSelectedLinesShowsWhatOneFrameEachWouldShow) {
  const auto shown = [](bool framePerPush) {
    ChatRig rig;
    Chat_Model& chat = rig.show();
    for (int i = 1; i <= 50; ++i) {
      testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(i)));
    }
    // Both runs fill the list in the same way, so a difference can only come from the burst that
    // follows.
    rig.frame();
    const std::vector<std::shared_ptr<ChatMsg>> held = {chat.GlobalChatList.at(45), chat.GlobalChatList.at(38)};
    chat.GlobalChatList.setSelectedItem(chat.GlobalChatList.ptrAt(41));
    for (int i = 51; i <= 70; ++i) {
      testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(i, i % 3)));
      if (framePerPush) rig.frame();
    }
    rig.frame();
    std::vector<std::string> out;
    for (const auto& line : chat.GlobalChatList.items()) {
      plat::GameObject* row = line->itemObject.get();
      out.push_back(line->rawMsg + "|" + line->PlayerName.get() + "|" + line->Time.get() + "|" +
                    (row ? row->FindChild("msg")->GetComponent<plat::ui::Label>()->text + "|" +
                               std::to_string(row->transform().localPosition().y)
                         : "no row"));
    }
    for (const auto& line : held) out.push_back("held " + line->rawMsg + "|" + line->PlayerName.get());
    out.push_back("selected " + std::to_string(chat.GlobalChatList.selectedIndex()));
    out.push_back("children " + std::to_string(rig.view()->globalGrid->gameObject().childCount()));
    return out;
  };
  const std::vector<std::string> oneFrameEach = shown(true);
  ASSERT_EQ(oneFrameEach.size(), 50u + 2u + 2u);
  EXPECT_EQ(oneFrameEach[0].substr(0, 8), "line 70|");
  EXPECT_EQ(oneFrameEach[50], "held line 5|P5");
  EXPECT_EQ(shown(false), oneFrameEach);
}

// Pushed-out lines nobody else holds become the new lines in their rows; a line held
// elsewhere, or the selected one, leaves as itself and keeps its values.
TEST(ChatPanel, PushedOutLinesHeldElsewhereKeepTheirValuesAndTheRestAreRefilled) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  for (int i = 1; i <= 50; ++i) testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(i)));
  rig.frame();
  plat::GameObject& list = rig.view()->globalGrid->gameObject();
  const std::size_t children = list.childCount();
  const auto held = chat.GlobalChatList.at(48);  // "line 2"
  plat::GameObject* heldRow = held->itemObject.get();
  chat.GlobalChatList.setSelectedItem(chat.GlobalChatList.ptrAt(47));  // "line 3"
  const ChatMsg* selected = chat.GlobalChatList.ptrAt(47);
  // A plain pointer on purpose: a shared one would count as a holder and keep the line from being
  // refilled. It serves only for comparing addresses later.
  const ChatMsg* free = chat.GlobalChatList.ptrAt(49);  // "line 1"
  for (int i = 51; i <= 54; ++i) testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(i)));
  rig.frame();

  EXPECT_EQ(held->rawMsg, "line 2");
  EXPECT_EQ(held->PlayerName.get(), "P2");
  EXPECT_EQ(held->itemObject.get(), nullptr) << "its row shows another line";
  EXPECT_EQ(chat.GlobalChatList.indexOf(held.get()), -1);
  EXPECT_EQ(chat.GlobalChatList.indexOf(selected), -1);
  EXPECT_EQ(chat.GlobalChatList.selectedIndex(), -1) << "as when the selected line leaves";
  EXPECT_EQ(chat.GlobalChatList.ptrAt(3), free) << "the free oldest line became the first pushed";
  const std::vector<std::string> texts = ChatRig::texts(chat.GlobalChatList);
  ASSERT_EQ(texts.size(), 50u);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    SCOPED_TRACE(k);
    const ChatMsg& line = *chat.GlobalChatList.ptrAt(k);
    EXPECT_EQ(texts[k], "line " + std::to_string(54 - k));
    ASSERT_NE(line.itemObject.get(), nullptr);
    EXPECT_EQ(line.itemObject->FindChild("msg")->GetComponent<plat::ui::Label>()->text, texts[k]);
    EXPECT_EQ(line.itemObject->FindChild("name")->GetComponent<plat::ui::Label>()->text, "P" + std::to_string(54 - k));
  }
  EXPECT_EQ(chat.GlobalChatList.ptrAt(2)->itemObject.get(), heldRow) << "a new line took the held line's row";
  EXPECT_EQ(list.childCount(), children);
}

// While the panel's object is inactive no frame of it runs: pushes fill the lists at once.
TEST(ChatPanel, PushesIntoAnInactivePanelFillItsListsAtOnce) {
  ChatRig rig;
  Chat_Model& chat = rig.show();
  testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(1)));
  EXPECT_EQ(chat.waitingPushes(), 1u) << "the open panel takes it on its frame";
  // The first push is still waiting when the panel goes inactive, so the second has to bring it in
  // as well, and ahead of itself, for the order below to hold.
  rig.manager->GetUIObject(UiTag::Chat)->SetActive(false);
  testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(2)));
  EXPECT_EQ(chat.waitingPushes(), 0u);
  EXPECT_EQ(ChatRig::texts(chat.GlobalChatList), (std::vector<std::string>{"line 2", "line 1"}));
  EXPECT_EQ(chat.LastMsg(), "line 2");
}

// The panel's line is what the push map holds when the panel hears the event: a push
// that a listener of the event causes rewrites the map for the listeners after it,
// and a map broadcast by anyone else is read as it is.
TEST(ChatPanel, PushedLinesAreWhatTheMapHoldsWhenThePanelHearsThem) {
  struct Case {
    const char* what;
    bool answerFirst;  // the answering listener ahead of the panel's
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"answer after the panel", false, {"line 2", "line 1"}},
      {"answer before the panel", true, {"line 2", "line 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChatRig rig;
    Chat_Model& chat = rig.show();
    rig.block("pest");
    // The first world line is answered by a blocked sender's corps line and a second world line.
    bool answered = false;
    // Taking the panel's listeners off and adding them again after the answering one puts the
    // panel behind it in the calling order.
    if (c.answerFirst) chat.RemoveListeners();
    const Messenger::Subscription answer(Messenger::AddListener(
        EGameEvent::E_GLOBAL_CHAT_PUSH, Listener<ChatMessageDic>(&answered, "answer", [&answered](const ChatMessageDic&) {
          // The answer pushes a world line itself, which raises the same event again; without this
          // flag it would answer its own answer without end.
          if (std::exchange(answered, true)) return;
          testing_support::deliverReply(chat_testing::kCorpsPush,
                                        testing_support::chatPush(ChatLine{"pest", "P", 1, 1, 1, "spam", 1}, true));
          testing_support::deliverReply(chat_testing::kWorldPush, testing_support::chatPush(numbered(2)));
        })));
    if (c.answerFirst) chat.AddListeners();
    rig.worldPush(numbered(1));
    EXPECT_EQ(ChatRig::texts(chat.GlobalChatList), c.texts);
    // The blocked sender's line went through the shared map as well, but must not show in the
    // corps list.
    EXPECT_TRUE(chat.ChatList.empty());
    EXPECT_EQ(ChatManager::lastMsg, "line 1") << "each push's own line, the outer one last";

    // A map of someone else's, and the manager's map changed after a push of its own, are read as they are.
    rig.worldPush(numbered(3));
    const ChatMessageDic elsewhere{{"userID", std::string("u7")}, {"msg", std::string("from elsewhere")}};
    Messenger::Broadcast(EGameEvent::E_GLOBAL_CHAT_PUSH, elsewhere);
    ChatManager::chatMessageDic["msg"] = std::string("edited");
    // Only the text was changed, so the panel gets "edited" together with the sender u3 that the
    // last push left in the map.
    Messenger::Broadcast(EGameEvent::E_GLOBAL_CHAT_PUSH, ChatManager::chatMessageDic);
    rig.frame();
    ASSERT_EQ(chat.GlobalChatList.size(), 5u);
    EXPECT_EQ(chat.GlobalChatList.at(0)->rawMsg, "edited");
    EXPECT_EQ(chat.GlobalChatList.at(0)->userID, "u3") << "the map still holds the last push";
    EXPECT_EQ(chat.GlobalChatList.at(1)->rawMsg, "from elsewhere");
    EXPECT_EQ(chat.GlobalChatList.at(1)->userID, "u7");
    EXPECT_EQ(chat.GlobalChatList.at(2)->rawMsg, "line 3");
  }
}

TEST(ChatPanel, ItsListenersGoWithThePanel) {
  ChatRig rig;
  rig.show();
  // Shows that the panel was listening at all, without which the zero after its destruction would
  // mean nothing.
  EXPECT_GT(Messenger::ListenerCount(EGameEvent::E_GLOBAL_CHAT_PUSH), 0u);
  rig.h.engine().DestroyImmediate(*rig.manager->GetUIObject(UiTag::Chat));
  rig.frame();
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_GLOBAL_CHAT_PUSH), 0u);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_AddMsg), 0u);
  // The manager notes the last message whether or not a panel listens, so the push still leaves
  // its text there.
  rig.worldPush(numbered(1));  // reaches nobody
  EXPECT_EQ(ChatManager::lastMsg, "line 1");
}

}  // namespace
