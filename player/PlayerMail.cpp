/*
 * Reads the player's mails and battle reports and keeps both lists in order. Mails live in mails_,
 * held in whatever order the last sort or arrival left; some sorts reorder that list in place,
 * while others append a sorted part to a caller's list or return a filtered copy. The sorts that
 * compare mails are stable, so mails with equal keys keep their held order.
 */
#include <algorithm>
#include <locale>
#include <stdexcept>

#include "player/Player.h"

using Corvane::Net::ByteBuffer;

namespace {

bool byTime(const std::shared_ptr<Mail>& a, const std::shared_ptr<Mail>& b, bool ascending) {
  return ascending ? a->leftTime < b->leftTime : a->leftTime > b->leftTime;
}

void appendSorted(const Player::MailList& from, bool read, bool ascending, Player::MailList& target) {
  Player::MailList part;
  for (const auto& m : from) {
    if (m->isRead == read) part.push_back(m);
  }
  std::stable_sort(part.begin(), part.end(), [ascending](const auto& a, const auto& b) { return byTime(a, b, ascending); });
  target.insert(target.end(), part.begin(), part.end());
}

}  // namespace

Player::ReportList Player::bytesReadReports(ByteBuffer& buffer) {
  NewReport = buffer.readByte_();
  ReportList list;
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) list.push_back(BattleReport::bytesReadShowReport(buffer));
  std::stable_sort(list.begin(), list.end(), BattleReport::Before);
  return list;
}

Player::MailList Player::bytesReadMails(ByteBuffer& buffer) {
  MailList list;
  const int n = buffer.readByte();
  // Weighs the announced count against the least bytes that many mails take, before the loop
  // relies on it.
  CheckCountFits(buffer, n, Mail::kLeastRecordBytes, "mails");
  for (int i = 0; i < n; ++i) list.push_back(Mail::bytesRead(buffer));
  return list;
}

void Player::addReport(const std::shared_ptr<BattleReport>& report) {
  if (!report) return;
  reports_.push_back(report);
  // Sorting after each arrival keeps the list in the order bytesReadReports gives it; equal
  // reports stay in order of arrival.
  std::stable_sort(reports_.begin(), reports_.end(), BattleReport::Before);
}

void Player::incrMail(const std::shared_ptr<Mail>& mail) {
  // A null mail is dropped here because the sorts and filters dereference each entry unchecked.
  if (mail) mails_.push_back(mail);
}

Player::MailList Player::GetMailsByMailType(std::int32_t displayType) const {
  // Unread first, then by time, then in the held order: each mail's keys and place
  // packed in one number (read flag, time, place from the top bit down), so a plain
  // sort of numbers gives the stable order without following the mails' pointers.
  std::vector<std::uint64_t> keys;
  keys.reserve(mails_.size());
  for (std::size_t i = 0; i < mails_.size(); ++i) {
    const Mail& m = *mails_[i];
    if (m.displayType != displayType) continue;
    // Flipping the sign bit makes signed times compare correctly as unsigned: -1 becomes
    // 0x7FFFFFFF, 0 becomes 0x80000000.
    const std::uint64_t time = static_cast<std::uint32_t>(m.leftTime) ^ 0x80000000u;
    // Bit 63 is the read flag, bits 62 to 31 the time, bits 30 to 0 the place, so a place must
    // stay below 2^31. No two keys are equal, since the places differ.
    keys.push_back((std::uint64_t{m.isRead} << 63) | (time << 31) | i);
  }
  std::sort(keys.begin(), keys.end());
  MailList list;
  list.reserve(keys.size());
  for (const std::uint64_t key : keys) list.push_back(mails_[key & 0x7FFFFFFFu]);
  return list;
}

void Player::ClearMail() {
  // Goes from the back so that an erase shifts only entries already visited.
  for (std::size_t i = mails_.size(); i-- > 0;) {
    const auto& m = *mails_[i];
    // A mail goes only when it has no reward left to take and is not an unread one from "System".
    // A read mail with an unclaimed reward stays; an unread player mail without a reward goes.
    const bool nothingToTake = !m.hasReward || m.isReceive;
    const bool unreadSystem = !m.isRead && m.sender == "System";
    if (nothingToTake && !unreadSystem) mails_.erase(mails_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Player::SortMailByType(bool Readed) {
  // True puts unread mails first, false puts read ones first; within each group the held order
  // stays.
  std::stable_sort(mails_.begin(), mails_.end(), [Readed](const auto& a, const auto& b) {
    return Readed ? (!a->isRead && b->isRead) : (a->isRead && !b->isRead);
  });
}

void Player::SortMailByTime(bool isAscending) {
  std::stable_sort(mails_.begin(), mails_.end(), [isAscending](const auto& a, const auto& b) { return byTime(a, b, isAscending); });
}

void Player::SortUnReadMailByTime(bool isAscending, MailList& target) const { appendSorted(mails_, false, isAscending, target); }

void Player::SortReadMailByTime(bool isAscending, MailList& target) const { appendSorted(mails_, true, isAscending, target); }

void Player::SortMailByTimeAndByType() {
  // Built aside because appendSorted still reads mails_. Unread 9, read 2, unread 4 become unread
  // 4, unread 9, read 2.
  MailList rebuilt;
  appendSorted(mails_, false, true, rebuilt);
  appendSorted(mails_, true, true, rebuilt);
  mails_ = std::move(rebuilt);
}

void Player::SortMailByName() {
  std::locale locale = std::locale::classic();
  try {
    locale = std::locale("");
  } catch (const std::runtime_error&) {
    // No usable user locale: byte order.
  }
  // The facet belongs to the locale object, which must therefore outlive the sort.
  const auto& collate = std::use_facet<std::collate<char>>(locale);
  std::stable_sort(mails_.begin(), mails_.end(), [&collate](const auto& a, const auto& b) {
    return collate.compare(a->sender.data(), a->sender.data() + a->sender.size(), b->sender.data(),
                           b->sender.data() + b->sender.size()) < 0;
  });
}
