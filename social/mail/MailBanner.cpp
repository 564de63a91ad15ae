/*
 * Drives one mail row: Refresh copies a shared mail into the bound properties, and the read and
 * receive methods change the mail itself together with the row. Because the mail object is shared,
 * those flags are seen by whoever else holds it. Opening a row goes through ReadMail, which tells
 * the server if needed and then broadcasts the row.
 */
#include "social/mail/MailBanner.h"

#include <algorithm>
#include <utility>

#include "core/Messenger.h"
#include "platform/text/Utf16Ops.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"

namespace {

constexpr const char* kTakenTint = "808080";
constexpr const char* kOpenTint = "FFFFFF";

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

MailBanner::MailBanner(std::shared_ptr<Mail> mail) {
  registerProperty("BeSelect", BeSelect);
  registerProperty("HasAward", HasAward);
  registerProperty("IsRead", IsRead);
  registerProperty("awardIconColor", awardIconColor);
  registerProperty("Briefing", Briefing);
  registerProperty("SendTime", SendTime);
  registerProperty("Title", Title);
  registerProperty("Sender", Sender);
  registerProperty("CoinCount", CoinCount);
  registerCommand("ReadMail", [this] { ReadMail(); });
  Refresh(mail);
}

std::string MailBanner::BriefingOf(const std::string& contents) {
  const int length = plat::text::Utf16Length(contents);
  int cut = std::min(kBriefingUnits, length);
  // A pair straddling the limit is left out whole: if unit 20 of a 25-unit body is a high
  // surrogate, the cut moves from 20 to 19.
  if (cut < length && cut > 0 && isHighSurrogate(plat::text::CharAt(contents, cut - 1))) --cut;
  std::string briefing = plat::text::Substring(contents, 0, cut) + "...";
  // Line breaks go after the cut, so they count towards the 20 units and the preview can come out
  // shorter.
  std::erase(briefing, '\n');
  return briefing;
}

void MailBanner::Refresh(const std::shared_ptr<Mail>& mail) {
  if (!mail) return;
  BeSelect.set(false);
  // A mail's texts and age are set once, when it is read from the wire: the row works
  // them out again only for another mail.
  if (m_Mail != mail) {
    m_Mail = mail;
    const bool personal = m_Mail->displayType == Mail::MailType_Person;
    auto shown = [personal](std::string text) { return personal ? plat::ui::EscapeMarkup(text) : text; };
    Sender.set(shown(m_Mail->sender));
    Title.set(shown(m_Mail->title));
    SendTime.set(Player::getRemainTime(m_Mail->leftTime) + plat::ui::Localization::Get("MainScreen_ago"));
    // The body is cut before it is escaped, so the cut cannot fall inside an escape.
    Briefing.set(shown(BriefingOf(m_Mail->contents)));
  }
  // These flags can change while the row keeps the same mail, so they are copied on each refresh.
  IsRead.set(m_Mail->isRead);
  HasAward.set(m_Mail->hasReward);
  awardIconColor.set(m_Mail->isReceive ? kTakenTint : kOpenTint);
}

void MailBanner::ReadMail() {
  if (!m_Mail) return;
  IsRead.set(true);
  // Tests the mail's flag before the next line sets it; the other way round the request would
  // never be sent.
  if (!m_Mail->isRead) CommonRequests(GameRequestSender()).SendReadMail(m_Mail->uid);
  m_Mail->isRead = true;
  // The row must already be owned by a shared_ptr, or shared_from_this throws. Mails read earlier
  // are announced as well.
  Messenger::Broadcast(EGameEvent::E_READMAIL, shared_from_this());
}

void MailBanner::SetRead() {
  if (!m_Mail) return;
  m_Mail->isRead = true;
  IsRead.set(true);
}

void MailBanner::SetReceive() {
  if (!m_Mail || !m_Mail->hasReward) return;
  m_Mail->isReceive = true;
  m_Mail->isRead = true;
  awardIconColor.set(kTakenTint);
}

void MailBanner::SetReceive(const UidTally& uids) {
  if (m_Mail && m_Mail->hasReward && uids.contains(m_Mail->uid)) SetReceive();
}

// A row without a mail counts as age 0 and uid 0. Ages 30 and 90 give -1; with equal ages, uids 9
// and 5 give 1.
int MailBanner::CompareTo(const MailBanner& other) const {
  const std::int32_t mine = m_Mail ? m_Mail->leftTime : 0;
  const std::int32_t theirs = other.m_Mail ? other.m_Mail->leftTime : 0;
  if (mine != theirs) return mine < theirs ? -1 : 1;
  const std::int32_t uid = m_Mail ? m_Mail->uid : 0;
  const std::int32_t otherUid = other.m_Mail ? other.m_Mail->uid : 0;
  if (uid != otherUid) return uid < otherUid ? -1 : 1;
  return 0;
}
