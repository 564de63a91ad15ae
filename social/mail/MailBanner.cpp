#include "social/mail/MailBanner.h"

#include <utility>

#include "core/Messenger.h"
#include "platform/ui/Markup.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"

MailBanner::MailBanner(std::shared_ptr<Mail> mail) {
  registerProperty("BeSelect", BeSelect);
  registerProperty("HasAward", HasAward);
  registerProperty("IsRead", IsRead);
  registerProperty("AwardGrey", AwardGrey);
  registerProperty("Title", Title);
  registerProperty("Sender", Sender);
  Refresh(mail);
}

void MailBanner::Refresh(const std::shared_ptr<Mail>& mail) {
  if (!mail) return;
  // A mail's texts are set once, when it is read from the wire: the row shows them again
  // only for another mail.
  if (m_Mail != mail) {
    m_Mail = mail;
    const bool personal = m_Mail->displayType == Mail::MailType_Person;
    Title.set(personal ? plat::ui::EscapeMarkup(m_Mail->title) : m_Mail->title);
    Sender.set(personal ? plat::ui::EscapeMarkup(m_Mail->sender) : m_Mail->sender);
  }
  HasAward.set(m_Mail->hasReward);
  IsRead.set(m_Mail->isRead);
  AwardGrey.set(m_Mail->hasReward && m_Mail->isReceive);
}

void MailBanner::ReadMail() {
  if (!m_Mail) return;
  IsRead.set(true);
  if (!m_Mail->isRead) CommonRequests(GameRequestSender()).SendReadMail(m_Mail->uid);
  m_Mail->isRead = true;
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
  SetRead();
  AwardGrey.set(true);
}

void MailBanner::SetReceive(const UidTally& uids) {
  if (m_Mail && m_Mail->hasReward && uids.contains(m_Mail->uid)) SetReceive();
}
