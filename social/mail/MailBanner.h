#pragma once
// One row of the mailbox's mail list: the mail it shows, whether it is selected,
// whether it has attachments and whether they are taken. Least form: the row's
// title, sender and flags as lists bind them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/OwnedRecords.h"
#include "player/UidTally.h"

class MailBanner : public plat::ui::ItemContext, public std::enable_shared_from_this<MailBanner> {
 public:
  explicit MailBanner(std::shared_ptr<Mail> mail);

  std::shared_ptr<Mail> m_Mail;

  plat::bind::Property<bool> BeSelect{false};
  plat::bind::Property<bool> HasAward{false};
  plat::bind::Property<bool> IsRead{false};
  // The attachment icon shows grey once the attachments are taken.
  plat::bind::Property<bool> AwardGrey{false};
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> Sender;

  // Shows another mail (an absent one changes nothing). Personal mails show their
  // title and sender escaped: another player wrote them.
  void Refresh(const std::shared_ptr<Mail>& mail);
  // Marks the row and the mail read, asks the server (3005/1) only when the mail
  // was unread, and announces the row with E_READMAIL.
  void ReadMail();
  // The row and the mail read, locally.
  void SetRead();
  // A mail with attachments becomes received and read, its icon grey.
  void SetReceive();
  // The same when the mail's uid is among the uids.
  void SetReceive(const UidTally& uids);
};
