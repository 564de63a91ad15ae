/*
 * Checks how a player's mail list is cleared and sorted, and how battle reports are read and kept
 * in order. Mails go in through the Mails setter, one operation runs, and the result is compared
 * as a list of uids, so a wrong member and a wrong position both fail. The in-place sorts at the
 * end of the ordering test work on one list, each starting from the order the sort before it left.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/player/PlayerRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

// Each mail gets displayType 1, so a test that needs another type changes it on the returned mail.
std::shared_ptr<Mail> mail(std::int32_t uid, bool read, bool reward, bool received, std::string sender, std::int32_t left) {
  auto m = std::make_shared<Mail>();
  m->uid = uid;
  m->isRead = read;
  m->hasReward = reward;
  m->isReceive = received;
  m->sender = std::move(sender);
  m->leftTime = left;
  m->displayType = 1;
  return m;
}

std::vector<std::int32_t> uids(const Player::MailList& list) {
  std::vector<std::int32_t> v;
  for (const auto& m : list) v.push_back(m->uid);
  return v;
}

TEST(PlayerMail, ClearKeepsUntakenAttachmentsAndUnreadSystemMail) {
  player_tests::PlayerRig rig;
  Player& p = rig.makePlayer();
  p.Mails({mail(1, true, false, false, "System", 1), mail(2, false, false, false, "System", 2),
           mail(3, true, true, false, "Ana", 3)});
  // Mail 1 is read and has no reward, so it goes. Mail 2 stays because it is unread, mail 3
  // because its reward is not yet received, although it has been read.
  p.ClearMail();
  EXPECT_EQ(uids(p.Mails()), (std::vector<std::int32_t>{2, 3}));
}

TEST(PlayerMail, OrdersByReadStateThenTime) {
  player_tests::PlayerRig rig;
  Player& p = rig.makePlayer();
  p.Mails({mail(1, true, false, false, "b", 5), mail(2, false, false, false, "a", 9), mail(3, false, false, false, "c", 1),
           mail(4, true, false, false, "d", 2)});
  EXPECT_EQ(uids(p.GetMailsByMailType(1)), (std::vector<std::int32_t>{3, 2, 4, 1}));
  EXPECT_TRUE(p.GetMailsByMailType(3).empty());

  // Equal keys keep the held order; times sort as signed numbers over their whole range;
  // another display type is left out.
  const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  Player other;
  auto system = mail(20, false, false, false, "s", 0);
  system->displayType = 2;
  other.Mails({mail(10, false, false, false, "a", 7), mail(11, true, false, false, "b", highest),
               mail(12, false, false, false, "c", 7), system, mail(13, false, false, false, "d", -1),
               mail(14, true, false, false, "e", lowest), mail(15, false, false, false, "f", highest),
               mail(16, false, false, false, "g", 7)});
  // Unread mails come first by time: -1, the three of 7 in held order (10, 12, 16), then the
  // highest. The read ones follow, lowest before highest; comparing that pair by subtraction would
  // overflow.
  EXPECT_EQ(uids(other.GetMailsByMailType(1)), (std::vector<std::int32_t>{13, 10, 12, 16, 15, 14, 11}));
  EXPECT_EQ(uids(other.GetMailsByMailType(2)), (std::vector<std::int32_t>{20}));
  p.SortMailByTimeAndByType();
  EXPECT_EQ(uids(p.Mails()), (std::vector<std::int32_t>{3, 2, 4, 1}));
  // With false the latest comes first, whatever the read state: times 9, 5, 2, 1.
  p.SortMailByTime(false);
  EXPECT_EQ(uids(p.Mails()), (std::vector<std::int32_t>{2, 1, 4, 3}));
  p.SortMailByName();
  EXPECT_EQ(uids(p.Mails()), (std::vector<std::int32_t>{2, 1, 3, 4}));
}

TEST(PlayerMail, ReportListReadsTheNewReportByteAndSorts) {
  player_tests::PlayerRig rig;
  Player& p = rig.makePlayer();
  testing_support::Bytes b;
  b.u8(1).i8(0);
  Corvane::Net::ByteBuffer empty(std::vector<std::uint8_t>(b.data()));
  EXPECT_TRUE(p.bytesReadReports(empty).empty());
  EXPECT_EQ(p.NewReport, 1);
  auto late = std::make_shared<BattleReport>();
  late->leftTime = 9;
  auto early = std::make_shared<BattleReport>();
  early->leftTime = 1;
  // The later report goes in first, so plain insertion order would leave it at the front.
  p.addReport(late);
  p.addReport(early);
  EXPECT_EQ(p.Reports().front(), early);
}

}  // namespace
