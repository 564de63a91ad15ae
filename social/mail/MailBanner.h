#pragma once
// One row of the mailbox's mail list: the mail it shows (shared with the player's
// list), whether it is selected, its preview, age, sender and title, whether it has
// attachments and whether they are taken.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/OwnedRecords.h"
#include "player/UidTally.h"

class MailBanner : public plat::ui::ItemContext, public std::enable_shared_from_this<MailBanner> {
 public:
  // The preview's length in UTF-16 units.
  static constexpr int kBriefingUnits = 20;

  explicit MailBanner(std::shared_ptr<Mail> mail);

  std::shared_ptr<Mail> m_Mail;

  plat::bind::Property<bool> BeSelect{false};
  plat::bind::Property<bool> HasAward{false};
  plat::bind::Property<bool> IsRead{false};
  // The attachment icon's tint: grey once the mail's attachments are taken.
  plat::bind::Property<std::string> awardIconColor{"FFFFFF"};
  plat::bind::Property<std::string> Briefing;
  plat::bind::Property<std::string> SendTime;
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> Sender;
  // Bound by the row's template; never set.
  plat::bind::Property<std::int32_t> CoinCount{0};

  // Shows another mail, or the same one again (an absent one changes nothing); the
  // row is unselected. Personal mails show their texts escaped: another player wrote them.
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
  // -1, 0 or 1: by the mail's age (newer first), then by uid, a strict weak order
  // for the sorts.
  int CompareTo(const MailBanner& other) const;

  // The first kBriefingUnits UTF-16 units of a body (one less rather than split a
  // surrogate pair), "..." appended, then every line break removed.
  static std::string BriefingOf(const std::string& contents);
};
