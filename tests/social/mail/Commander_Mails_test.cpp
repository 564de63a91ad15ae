// The mailbox window's shell and mail side: the tab its opening arguments choose,
// the first mail read at once, the lists, claims, deletes and one-button replies,
// and going back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/ui/Markup.h"
#include "platform/sys/Clipboard.h"
#include "tests/support/FrameTints.h"
#include "tests/social/mail/CommanderRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using mailbox_testing::CommanderRig;
using mailbox_testing::UiTag;
using testing_support::Bytes;
using testing_support::MailFields;
using Args = Corvane::UI::UIArgs;

// The body expected of a read, claim or delete request for a single mail: its uid as one 32-bit
// integer.
std::vector<std::uint8_t> uidBody(std::int32_t uid) { return Bytes().i32(uid).data(); }

// Reads the uids from the window's rows, top to bottom, so a test can check order and filtering
// apart from the player's own mail list.
std::vector<std::int32_t> shownUids(const Commander_Model& m) {
  std::vector<std::int32_t> uids;
  for (const auto& row : m.Mails.items()) uids.push_back(row->m_Mail->uid);
  return uids;
}

TEST(CommanderMails, TheOpeningArgumentsChooseTheTab) {
  struct Case {
    const char* name;
    Args args;
    std::int32_t tab;
    bool fromRank;
  };
  // Argument 2 opens the reports and 4 the arena reports; the second argument tells whether the
  // arena opened the window. The value 9 matches no tab and leaves the index at 0.
  const Case cases[] = {{"none", {}, Commander_Model::TAB_MAIL, false},
                        {"reports", {std::int32_t{2}}, Commander_Model::TAB_REPORT, false},
                        {"arena reports from the arena", {std::int32_t{4}, true}, Commander_Model::TAB_RANKREPORT, true},
                        {"unknown tab", {std::int32_t{9}}, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own rig, so the request count below starts from zero.
    CommanderRig rig;
    Commander_Model& m = rig.open(c.args);
    EXPECT_EQ(m.OptionIndex(), c.tab);
    EXPECT_EQ(m.inFromRank, c.fromRank);
    // Opening sends this request once whichever tab is chosen, even for the unknown one.
    EXPECT_EQ(rig.requests.count(3020, 5), 1u);
    if (c.tab == Commander_Model::TAB_MAIL) {
      EXPECT_EQ(m.MailType.get(), 3);
    }
  }
}

TEST(CommanderMails, TheFirstPersonalMailIsReadAtOnceAndUnreadMailsComeFirst) {
  CommanderRig rig;
  // The times are picked so that no single key explains the order. Unread mails come first by
  // rising leftTime, 100 before 500, and read mail 1 comes last although its 10 is smaller. Mail 9
  // has another display type and is left out, although its time is the smallest.
  rig.mails({{.uid = 1, .isRead = true, .leftTime = 10},
             {.uid = 2, .leftTime = 500, .sender = "B[ff0000]x", .title = "[b]hi"},
             {.uid = 3, .leftTime = 100},
             {.uid = 9, .displayType = 1, .leftTime = 1}});
  Commander_Model& m = rig.open();
  EXPECT_EQ(shownUids(m), (std::vector<std::int32_t>{3, 2, 1}));
  ASSERT_EQ(rig.requests.count(3005, 1), 1u);
  // The mail read on opening is the top row after sorting, uid 3, not the first one in the
  // player's list.
  EXPECT_EQ(rig.requests.last(3005, 1)->body, uidBody(3));
  EXPECT_TRUE(m.Mails.at(0)->BeSelect.get());
  EXPECT_EQ(m.LastSelMail(), m.Mails.at(0));
  EXPECT_EQ(m.SendTime.get(), Player::getRemainTime(100) + " ago（kept 7 days）");
  EXPECT_TRUE(m.CanReply.get());

  // Another player's texts are escaped; reading a read mail again asks nothing.
  m.Mails.at(1)->ReadMail();
  EXPECT_EQ(m.Sender.get(), plat::ui::EscapeMarkup("B[ff0000]x"));
  EXPECT_EQ(m.Title.get(), plat::ui::EscapeMarkup("[b]hi"));
  EXPECT_FALSE(m.Mails.at(0)->BeSelect.get());
  m.Mails.at(2)->ReadMail();
  // Opening asked for mail 3 and the second row for mail 2. Mail 1 was already read, so the count
  // stays at 2.
  EXPECT_EQ(rig.requests.count(3005, 1), 2u);

  // System mails show as the server wrote them.
  Player::player->Mails().back()->title = "[ff0000]Notice";
  // The title is changed before the switch, because switching selects the first system mail and
  // copies its texts into the window.
  m.SelSystemMail();
  EXPECT_EQ(shownUids(m), (std::vector<std::int32_t>{9}));
  EXPECT_EQ(m.Title.get(), "[ff0000]Notice");
  EXPECT_FALSE(m.CanReply.get());
}

TEST(CommanderMails, TheOpenTabAgainChangesNothingAndANewMailWaitsForTheNextRebuild) {
  CommanderRig rig;
  rig.mails({{.uid = 1}});
  Commander_Model& m = rig.open();
  // The mail goes into the player's list while the window keeps the rows it has built. The two
  // differ until something rebuilds the rows.
  Player::player->incrMail(testing_support::mailRecord({.uid = 2}));
  m.OptionMail();
  // Option returns false when the tab asked for is the open one, and the rows stay as they were.
  EXPECT_FALSE(m.Option(Commander_Model::TAB_MAIL));
  EXPECT_EQ(shownUids(m), (std::vector<std::int32_t>{1}));
  // Choosing the personal mails rebuilds the rows even though they are the kind already shown,
  // which brings in mail 2.
  m.SelPersonMail();
  EXPECT_EQ(m.Mails.size(), 2u);
}

// Mended: the unread mark followed the read flag itself, so it showed on read mails.
TEST(CommanderMails, OnlyUnreadRowsShowTheUnreadMark) {
  CommanderRig rig;
  rig.mails({{.uid = 1, .leftTime = 10}, {.uid = 2, .leftTime = 20}, {.uid = 3, .isRead = true, .leftTime = 5}});
  Commander_Model& m = rig.open();
  rig.frame();
  // Mail 3 has the smallest time but is already read, so it sorts last. The marks below depend on
  // this order.
  ASSERT_EQ(shownUids(m), (std::vector<std::int32_t>{1, 2, 3}));
  // Opening read the first row; the second is still unread.
  std::vector<bool> marks;
  for (const auto& row : m.Mails.items()) marks.push_back(testing_support::widgetShown(row->itemObject.get(), "Unread"));
  // The first row was read on opening and the third arrived read, which leaves the mark on the
  // middle row.
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
}

// Mended: the report list had no tab binding, so its rows stayed over the mail tab.
TEST(CommanderMails, ReportRowsHideOnTheMailTab) {
  CommanderRig rig;
  rig.reports({{.uid = 7, .leftTime = static_cast<std::int32_t>(mailbox_testing::kNow - 60)}});
  Commander_Model& m = rig.open({std::int32_t{2}});
  rig.frame();
  ASSERT_EQ(m.Reports.size(), 1u);
  // Looks the row up again on each call, since a tab change may refill the list and a kept pointer
  // could then be stale.
  const auto rowShown = [&] { return testing_support::widgetShown(m.Reports.at(0)->itemObject.get()); };
  EXPECT_TRUE(rowShown());
  m.OptionMail();
  rig.frame();
  EXPECT_FALSE(rowShown());
  // The arena tab lists another kind of report, so passing through it makes the report tab fill
  // its rows anew before they are checked again.
  m.OptionRankReport();
  m.OptionReport();
  rig.frame();
  ASSERT_EQ(m.Reports.size(), 1u);
  EXPECT_TRUE(rowShown());
}

TEST(CommanderMails, AttachmentsFillTheCellsAndAMailWithoutThemLeavesThemAlone) {
  CommanderRig rig;
  rig.mails({{.uid = 1, .attachments = 2, .leftTime = 1}, {.uid = 2, .isRead = true, .leftTime = 2}});
  Commander_Model& m = rig.open();
  // One cell per attachment: the mail has two, and the opening read has already filled them.
  ASSERT_EQ(m.AwardList.size(), 2u);
  EXPECT_EQ(m.AwardList.at(1)->AwardIcon.get(), "IC_item_2");
  rig.frame();
  EXPECT_EQ(testing_support::FrameTints(
                rig.view()->gameObject().FindChild("Layout/ContentBox/mails/Content/MissionScroll/Anchor/Awards"), "Quality"),
            (std::vector<std::string>{"b3b3b3", "00a0e9"}))
      << "each attachment's frame takes its quality's colour";
  EXPECT_TRUE(m.CanReceive.get());
  EXPECT_FALSE(m.Received.get());
  const plat::ui::Panel* area = plat::ui::Panel::Find(rig.view()->m_EmailContontView->gameObject());
  ASSERT_NE(area, nullptr);
  // With attachments the lower edge of the text area sits at 241 to leave room for the cells. For
  // a mail without them it drops to 100.
  EXPECT_EQ(area->bottomAnchor.absolute, 241);
  EXPECT_EQ(area->leftAnchor.absolute, -207);
  m.Mails.at(1)->ReadMail();
  EXPECT_FALSE(m.CanReceive.get());
  // The two cells of the former mail stay in the list. CanReceive, now false, is what tells that
  // the selected mail has nothing to claim, so the list size must not be used for that.
  EXPECT_EQ(m.AwardList.size(), 2u);
  EXPECT_EQ(area->bottomAnchor.absolute, 100);
}

TEST(CommanderMails, AClaimMarksTheRowOfTheMailTheReplyNames) {
  CommanderRig rig;
  rig.mails({{.uid = 1, .attachments = 1, .leftTime = 1}, {.uid = 2, .attachments = 1, .leftTime = 2}});
  Commander_Model& m = rig.open();
  m.ReceiveMailAwad();
  ASSERT_EQ(rig.requests.count(3005, 3), 1u);
  // The claim is for the selected mail, here the first row that opening selected.
  EXPECT_EQ(rig.requests.last(3005, 3)->body, uidBody(1));
  m.Mails.at(1)->ReadMail();  // another mail selected before the reply
  // The reply is matched by uid and not by selection: row 0 turns grey and its record is marked
  // received, while Received describes selected mail 2 and stays false.
  rig.deliver(1291, testing_support::receiveMailReply(1));
  EXPECT_EQ(m.Mails.at(0)->awardIconColor.get(), "808080");
  EXPECT_TRUE(Player::player->Mails()[0]->isReceive);
  EXPECT_EQ(m.Mails.at(1)->awardIconColor.get(), "FFFFFF");
  EXPECT_FALSE(m.Received.get());
  // This reply names the selected mail, so now the window's own flag changes too.
  rig.deliver(1291, testing_support::receiveMailReply(2));
  EXPECT_TRUE(m.Received.get());

  // A refusal carries server text, which is escaped before it reaches the banner, so its colour
  // tag shows as plain characters.
  rig.deliver(1291, testing_support::receiveMailRefusal("[ff0000]no"));
  EXPECT_EQ(testing_support::takeBannerWarning(), plat::ui::EscapeMarkup("[ff0000]no"));
}

TEST(CommanderMails, DeletingIsRefusedUntilReceivedAndTheLastRowLeavesAnEmptyWindow) {
  CommanderRig rig;
  rig.mails({{.uid = 1, .attachments = 1, .leftTime = 1}, {.uid = 2, .leftTime = 2}});
  Commander_Model& m = rig.open();
  // Mail 1 still holds an unclaimed attachment, so the call ends in a warning before any request.
  // The rig's text table lacks this key, and the banner is expected to carry the key itself.
  m.Delete();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Email_Delete_Tips");
  EXPECT_EQ(rig.requests.count(3005, 2), 0u);

  Player::player->Mails()[0]->isReceive = true;
  // Row and record go at once, with no reply delivered in between. The selection moves to the row
  // that takes the place of the deleted one.
  m.Delete();
  EXPECT_EQ(rig.requests.last(3005, 2)->body, uidBody(1));
  EXPECT_EQ(shownUids(m), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Player::player->Mails().size(), 1u);
  EXPECT_EQ(m.LastSelMail(), m.Mails.at(0));

  // Mail 2 has no attachments, so it can go without a claim. Removing the last row must also clear
  // the selection, the texts and the claim button, or the window would still show a mail that is
  // gone.
  m.Delete();
  EXPECT_TRUE(m.Mails.empty());
  EXPECT_FALSE(m.HasMails.get());
  EXPECT_EQ(m.LastSelMail(), nullptr);
  EXPECT_EQ(m.Title.get(), "");
  EXPECT_EQ(m.Content.get(), "");
  EXPECT_FALSE(m.CanReceive.get());
  m.Delete();  // nothing selected: nothing sent
  // Two deletes were sent, one per mail; neither the refused call nor the one without a selection
  // added to them.
  EXPECT_EQ(rig.requests.count(3005, 2), 2u);
}

TEST(CommanderMails, OneButtonOperationsAndTheirReplies) {
  CommanderRig rig;
  Commander_Model& m = rig.open();
  // With an empty mailbox none of the three operations may send anything. Their sub-codes are 9
  // for read, 7 for receive and 8 for delete.
  m.OneBtnRead();
  m.OneBtnReceive();
  m.OneBtnDelete();
  for (std::uint8_t sub : {9, 7, 8}) EXPECT_EQ(rig.requests.count(3005, sub), 0u) << int(sub);

  rig.mails({{.uid = 1, .attachments = 1, .leftTime = 1},
             {.uid = 2, .attachments = 1, .leftTime = 2},
             {.uid = 3, .leftTime = 3}});
  // The mails were put in after the window opened, so the rows have to be rebuilt before the
  // operations can see them.
  m.SelPersonMail();
  m.OneBtnRead();
  m.OneBtnReceive();
  m.OneBtnDelete();
  for (std::uint8_t sub : {9, 7, 8}) {
    ASSERT_EQ(rig.requests.count(3005, sub), 1u) << int(sub);
    EXPECT_EQ(rig.requests.last(3005, sub)->body, uidBody(3));
  }

  // The read reply marks the rows themselves, so no rebuild is needed for the flags to change.
  rig.deliver(6022, Bytes().i32(3));
  for (const auto& row : m.Mails.items()) EXPECT_TRUE(row->IsRead.get());
  EXPECT_TRUE(m.PersonMailNew.get());  // attachments still waiting

  // The receive reply names mails 2 and 3; the selected mail 1 stays unreceived.
  rig.deliver(6020, testing_support::oneButtonReceiveReply(3, {2, 3}));
  EXPECT_EQ(m.Mails.at(0)->awardIconColor.get(), "FFFFFF");
  EXPECT_EQ(m.Mails.at(1)->awardIconColor.get(), "808080");
  EXPECT_FALSE(m.Received.get());
  // Naming mail 1, the selected one, is what finally turns the window's Received flag on.
  rig.deliver(6020, testing_support::oneButtonReceiveReply(3, {1}));
  EXPECT_TRUE(m.Received.get());

  // A delete reply that removes nothing leaves the window as it was.
  for (auto& mail : Player::player->Mails()) mail->isReceive = false;
  // The same reply is delivered twice and only the isReceive flags differ: with all of them false
  // the three mails stay, with all of them true they go.
  rig.deliver(6021, Bytes().i32(3));
  EXPECT_EQ(m.Mails.size(), 3u);
  EXPECT_TRUE(m.HasMails.get());
  for (auto& mail : Player::player->Mails()) mail->isReceive = true;
  rig.deliver(6021, Bytes().i32(3));
  EXPECT_TRUE(m.Mails.empty());
  EXPECT_FALSE(m.HasMails.get());
  // The new-mail mark goes out together with the last mail.
  EXPECT_FALSE(m.MailNew.get());
}

TEST(CommanderMails, BackReturnsTheHomeSceneUnlessTheArenaOpenedIt) {
  for (bool fromRank : {false, true}) {
    SCOPED_TRACE(fromRank);
    CommanderRig rig;
    // The home scene has to exist before the mailbox opens, as opening is what hides it.
    plat::GameObject& home = rig.homeScene();
    // The arena panel is entered first in both runs, so going back has the same panel to return to
    // and the flag is the one difference.
    rig.manager->Enter(UiTag::Rank);
    rig.frame();
    rig.manager->Enter(UiTag::Commander, {std::int32_t{4}, fromRank});
    rig.frame();
    Commander_View& view = *rig.view();
    EXPECT_EQ(view.model->inFromRank, fromRank);
    EXPECT_FALSE(home.activeSelf());
    const int before = rig.shows(UiTag::Rank);
    view.back();
    rig.frame();
    EXPECT_EQ(rig.shows(UiTag::Rank), before + 1);
    // The home scene comes back only when the arena did not open the mailbox: active for false,
    // still hidden for true.
    EXPECT_EQ(home.activeSelf(), !fromRank);
    // Going back clears the flag and the tab index, so the next opening does not inherit them.
    EXPECT_FALSE(view.model->inFromRank);
    EXPECT_EQ(view.model->OptionIndex(), 0);
  }
}

TEST(CommanderMails, ReplyingOpensTheSendMailPopUpForTheSender) {
  CommanderRig rig;
  // The pop-up gets a probe in its place before the command runs; the probe records the arguments
  // it is shown with.
  rig.addProbePanel("POP_SendEmail", "Probe_View");
  rig.mails({{.uid = 1, .sender = "Ann"}});
  Commander_Model& m = rig.open();
  // Invoke finds the command by its name as a string, so renaming the command breaks this call at
  // run time and not at compile time.
  ASSERT_TRUE(m.Invoke("ShowMailPamel"));
  rig.frame();
  auto* ui = Corvane::UI::UIManager::Instance();
  auto* probe = dynamic_cast<testing_support::Probe_View*>(ui->cachePopViewNamed["POP_SendEmail"].get());
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(probe->lastArgs.size(), 2u);
  // The arguments are the sender's name, then the sender's id. The cast throws unless the value
  // was stored as exactly std::string, so passing a character pointer would fail here.
  EXPECT_EQ(std::any_cast<std::string>(probe->lastArgs[0]), "Ann");
  EXPECT_EQ(std::any_cast<std::string>(probe->lastArgs[1]), "u-Ann");
}

TEST(CommanderMails, TheSupportAddressComesFromTheSettings) {
  CommanderRig rig;
  Commander_Model& m = rig.open();
  ASSERT_TRUE(m.Invoke("CopyEmail"));
  // Compared with the setting and not with a literal, so a changed address needs no change here.
  EXPECT_EQ(plat::Clipboard::Text(), CommonSetting::Tuning().supportMail);
  EXPECT_EQ(testing_support::takeBannerWarning(), "CopyToClipboard");
}

}  // namespace
