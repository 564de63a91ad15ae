// The mail record's reader and the mail cells: attachments and line breaks read from
// the wire, counts that cannot fit refused, the list row's preview, age, tint, read and
// receive marks and order, and the award cell's amount and quality.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "platform/sys/Prefs.h"
#include "player/OwnedRecords.h"
#include "player/Player.h"
#include "social/mail/MailAward.h"
#include "social/mail/MailBanner.h"
#include "tests/social/mail/CommanderRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/MailWire.h"

namespace {

using mailbox_testing::CommanderRig;
using testing_support::Bytes;
using testing_support::MailFields;
using testing_support::mailRecord;
using testing_support::mailWire;

// Reads one record from the front of the bytes. Whatever the reader throws passes through to the
// caller, which the refusal test below relies on.
std::shared_ptr<Mail> readBack(const Bytes& bytes) {
  Corvane::Net::ByteBuffer buffer = testing_support::over(bytes);
  return Mail::bytesRead(buffer);
}

// Lets a call name its uids in braces, as in tally({6, 8}).
UidTally tally(std::initializer_list<std::int32_t> uids) {
  const std::vector<std::int32_t> list(uids);
  return UidTally(list);
}

TEST(MailRecord, AttachmentsLineBreaksAndTheNewFlagAreReadAsSent) {
  Mail sent = *mailRecord({.uid = 7, .attachments = 2});
  // In characters this is a, backslash, n, b, two backslashes, n, backslash. The first pair
  // becomes a line break. Of the two backslashes the second pairs with the n, so the first one
  // stays, as does the last, which has nothing after it.
  sent.contents = "a\\nb\\\\n\\";
  Bytes bytes;
  std::shared_ptr<Mail> mail = readBack(mailWire(bytes, sent));
  EXPECT_EQ(mail->contents, "a\nb\\\n\\") << "every backslash-n pair, a lone backslash kept";
  ASSERT_EQ(mail->awardList.size(), 2u);
  // The second entry is the one checked because its values are right only if the reader moved past
  // the whole first attachment.
  EXPECT_EQ(mail->awardList[1].m_icon, "IC_item_2");
  EXPECT_EQ(mail->awardList[1].m_count, 200);
  EXPECT_EQ(mail->awardList[1].m_quality, 2);
  EXPECT_TRUE(mail->hasReward);
  EXPECT_EQ(mail->userId, "u-Ann");

  // No attachments for a count of 0 or below; the user id still follows.
  for (const std::int8_t count : {0, -1}) {
    // Widened because a std::int8_t streams as a character, not as a number.
    SCOPED_TRACE(static_cast<int>(count));
    Bytes bytes;
    // The third argument sets the count on the wire while the record holds no attachments. If -1
    // were taken as an unsigned 255, the fields after the count would be consumed as attachments.
    mailWire(bytes, *mailRecord({.uid = 8}), count);
    std::shared_ptr<Mail> none = readBack(bytes);
    EXPECT_FALSE(none->hasReward);
    EXPECT_TRUE(none->awardList.empty());
    EXPECT_EQ(none->userId, "u-Ann");
  }

  struct Case {
    bool isRead, isReceive, isNew;
  };
  // A mail stops being new when both flags are set. No case gives the mail attachments, so being
  // read is not enough even when there is nothing to receive.
  for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                       Case{true, true, false}}) {
    Mail m;
    m.isRead = c.isRead;
    m.isReceive = c.isReceive;
    EXPECT_EQ(m.IsNew(), c.isNew) << c.isRead << c.isReceive;
  }
}

TEST(MailRecord, CountsThatCannotFitTheBytesLeftAreRefusedBeforeAnythingIsKept) {
  Bytes attachments;
  // The count claims 100 attachments while the bytes of one follow.
  mailWire(attachments, *mailRecord({.attachments = 1}), 100);
  EXPECT_THROW(readBack(attachments), Corvane::Net::EndOfDataError);

  Bytes list;
  // The same mismatch one level up: the list claims 60 mails and holds one.
  list.i8(60);
  mailWire(list, *mailRecord({}));
  Corvane::Net::ByteBuffer buffer = testing_support::over(list);
  EXPECT_THROW(Player::bytesReadMails(buffer), Corvane::Net::EndOfDataError);

  Bytes two;
  // The counterpart to the refusals: a truthful count must pass. The second mail is longer than
  // the first, so the list is also read with records of unequal size.
  two.i8(2);
  mailWire(two, *mailRecord({.uid = 1}));
  mailWire(two, *mailRecord({.uid = 2, .attachments = 3}));
  Corvane::Net::ByteBuffer fits = testing_support::over(two);
  EXPECT_EQ(Player::bytesReadMails(fits).size(), 2u);
}

TEST(MailBanner, ThePreviewCutsTwentyUnitsKeepsSurrogatePairsAndDropsLineBreaks) {
  struct Case {
    const char* what;
    std::string contents;
    std::string briefing;
  };
  const std::string twenty = "abcdefghijklmnopqrst";
  // The limit counts UTF-16 units, and the four-byte character takes two. After 19 letters it
  // would end at unit 21, so it is dropped whole and 19 letters remain; after 18 it ends at 20 and
  // stays. A line break uses up a unit before it is removed: 19 letters and a break fill the cut,
  // and the z behind them is not pulled in. The dots are added even when nothing was cut.
  const std::vector<Case> cases{
      {"empty", "", "..."},
      {"line break", "a\nb", "ab..."},
      {"twenty", twenty, twenty + "..."},
      {"twenty-five", twenty + "uvwxy", twenty + "..."},
      {"a pair across the cut", twenty.substr(0, 19) + "\xF0\x9F\x98\x80" + "z", twenty.substr(0, 19) + "..."},
      {"a pair ending at the cut", twenty.substr(0, 18) + "\xF0\x9F\x98\x80" + "z",
       twenty.substr(0, 18) + "\xF0\x9F\x98\x80..."},
      {"a break inside the cut", twenty.substr(0, 19) + "\n" + "z", twenty.substr(0, 19) + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MailBanner::BriefingOf(c.contents), c.briefing);
  }
}

TEST(MailBanner, TheRowShowsAgeTintAndEscapedPersonalTextsAndUnselectsOnRefresh) {
  CommanderRig rig;
  auto personal = mailRecord({.uid = 1, .attachments = 1, .leftTime = 3600, .sender = "[ff0000]Ann"});
  personal->contents = "[b]hi";
  MailBanner row(personal);
  // Only the opening bracket is rewritten, to "[[]", so the player's text shows as typed instead
  // of acting as markup.
  EXPECT_EQ(row.Sender.get(), "[[]ff0000]Ann");
  EXPECT_EQ(row.Briefing.get(), "[[]b]hi...");
  EXPECT_EQ(row.SendTime.get(), Player::getRemainTime(3600) + " ago");
  EXPECT_TRUE(row.HasAward.get());
  EXPECT_EQ(row.awardIconColor.get(), "FFFFFF");
  EXPECT_EQ(row.CoinCount.get(), 0);

  // A system mail's texts are the game's own; a received flag sent without attachments
  // still greys the icon.
  auto system = mailRecord({.uid = 2, .displayType = Mail::MailType_System, .isReceive = true, .sender = "[b]Ops"});
  // Set first so that the check after Refresh proves the selection was cleared and was not merely
  // off from the start.
  row.BeSelect.set(true);
  row.Refresh(system);
  EXPECT_FALSE(row.BeSelect.get());
  EXPECT_EQ(row.Sender.get(), "[b]Ops");
  EXPECT_FALSE(row.HasAward.get());
  EXPECT_EQ(row.awardIconColor.get(), "808080");
}

TEST(MailBanner, ReadingAsksOnlyForUnreadMailAndReceivingNeedsAttachments) {
  CommanderRig rig;
  // Held by a shared_ptr because ReadMail announces the row itself as one, and the pointers are
  // compared below.
  auto row = std::make_shared<MailBanner>(mailRecord({.uid = 5, .attachments = 1}));
  std::vector<std::shared_ptr<MailBanner>> announced;
  // Declared after the vector its listener writes to, so it is destroyed before that vector.
  Messenger::Subscription heard(Messenger::AddListener(
      EGameEvent::E_READMAIL, Listener<std::shared_ptr<MailBanner>>(
                                  &rig, "test", [&](const std::shared_ptr<MailBanner>& r) { announced.push_back(r); })));
  row->ReadMail();
  row->ReadMail();
  EXPECT_EQ(rig.requests.count(3005, 1), 1u) << "a read mail is not asked again";
  EXPECT_EQ(announced, (std::vector<std::shared_ptr<MailBanner>>{row, row})) << "but is opened every time";
  EXPECT_TRUE(row->m_Mail->isRead);

  // With no attachments neither form marks anything, even when the tally names the mail's uid.
  MailBanner bare(mailRecord({.uid = 6}));
  bare.SetReceive();
  bare.SetReceive(tally({6}));
  EXPECT_FALSE(bare.m_Mail->isReceive);
  EXPECT_FALSE(bare.m_Mail->isRead);
  EXPECT_EQ(bare.awardIconColor.get(), "FFFFFF");

  // With attachments the tally decides: {6, 8} leaves uid 7 alone, {6, 7} marks it received and
  // also read. The icon's tint follows at once.
  MailBanner other(mailRecord({.uid = 7, .attachments = 2}));
  other.SetReceive(tally({6, 8}));
  EXPECT_FALSE(other.m_Mail->isReceive) << "not named";
  other.SetReceive(tally({6, 7}));
  EXPECT_TRUE(other.m_Mail->isReceive);
  EXPECT_TRUE(other.m_Mail->isRead);
  EXPECT_FALSE(other.IsRead.get()) << "the bound mark waits for the next refresh";
  EXPECT_EQ(other.awardIconColor.get(), "808080");
}

TEST(MailBanner, CompareToIsAStrictOrderOverRandomAgesWithTies) {
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 random(65);
  // Six possible ages for twelve rows make ties certain in each round.
  std::uniform_int_distribution<std::int32_t> age(0, 5);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::shared_ptr<MailBanner>> rows;
    for (std::int32_t uid = 0; uid < 12; ++uid) {
      // Uids run down from 100 to 89, against the order expected among equal ages. If CompareTo
      // returned 0 for a tie, the stable sort below would keep this order and the uid check would
      // fail.
      rows.push_back(std::make_shared<MailBanner>(mailRecord({.uid = 100 - uid, .leftTime = age(random)})));
    }
    for (const auto& a : rows) {
      EXPECT_EQ(a->CompareTo(*a), 0);
      // Swapping the sides must negate the result exactly, so returning 1 one way and -2 the other
      // would fail too.
      for (const auto& b : rows) EXPECT_EQ(a->CompareTo(*b), -b->CompareTo(*a));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const Mail& before = *rows[i - 1]->m_Mail;
      const Mail& after = *rows[i]->m_Mail;
      EXPECT_TRUE(before.leftTime < after.leftTime || (before.leftTime == after.leftTime && before.uid < after.uid));
    }
  }
}

TEST(MailAward, CellsShowQualityIconAndTheAbbreviatedAmount) {
  CommanderRig rig;
  struct Case {
    std::int8_t quality;
    const char* colour;
  };
  // Qualities 1 to 4 have a colour; 0 and 5 lie just outside that range and give an empty one.
  for (const Case c : {Case{1, "b3b3b3"}, Case{2, "00a0e9"}, Case{3, "a348cf"}, Case{4, "f57a25"}, Case{5, ""},
                       Case{0, ""}}) {
    MailAward cell(MailAwards("IC_item", 15000, c.quality));
    EXPECT_EQ(cell.Quality.get(), c.colour) << static_cast<int>(c.quality);
    EXPECT_EQ(cell.AwardType.get(), 0) << "an attachment carries no kind";
    EXPECT_EQ(cell.AwardIcon.get(), "IC_item");
    EXPECT_EQ(cell.AwardNumber.get(), "15.00K");
    EXPECT_TRUE(cell.ShowNumber.get());
  }

  MailAward cell(MailAward::Type_Res, "IC_stone", 15000);
  EXPECT_EQ(cell.Quality.get(), "") << "no quality given";
  // Refreshing with 0 hides the number but leaves its text alone, so ShowNumber has to be
  // consulted before AwardNumber is trusted.
  cell.Refresh(MailAward::Type_Equip, "IC_gun", 0);
  EXPECT_EQ(cell.AwardType.get(), MailAward::Type_Equip);
  EXPECT_EQ(cell.AwardIcon.get(), "IC_gun");
  EXPECT_FALSE(cell.ShowNumber.get());
  EXPECT_EQ(cell.AwardNumber.get(), "15.00K") << "an amount of 0 keeps the last text";

  // The amount's format follows the language when the cell is refreshed: 15000 reads "15.00K"
  // under EN and "15,000" under CN. The preference is shared by the process, so it is set back to
  // EN at the end for the tests that follow.
  processPrefs().SetString("USER_LANGUAGE", "CN");
  cell.Refresh("IC_stone", 15000);
  EXPECT_EQ(cell.AwardNumber.get(), "15,000");
  EXPECT_EQ(cell.AwardType.get(), MailAward::Type_Equip) << "the kind stays";
  processPrefs().SetString("USER_LANGUAGE", "EN");
}

}  // namespace
