#pragma once
// Records that the snapshot and the common replies carry for other
// subsystems: mails, battle reports (their own header), space debris and
// announcements. Each reads exactly its wire record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "player/Award.h"
#include "player/BattleReport.h"

// Throws EndOfDataError when count entries of at least leastBytes each cannot fit the
// bytes left, before a reader allocates for them; a count of 0 or less always fits.
void CheckCountFits(const Corvane::Net::ByteBuffer& buffer, std::int32_t count, std::int32_t leastBytes,
                    std::string_view what);

// One attachment of a mail: its icon's sprite name, its amount and its quality grade.
struct MailAwards {
  MailAwards() = default;
  MailAwards(std::string icon, std::int32_t count, std::int8_t quality)
      : m_icon(std::move(icon)), m_count(count), m_quality(quality) {}

  std::string m_icon;
  std::int32_t m_count = 0;
  std::int8_t m_quality = 0;
};

class Mail {
 public:
  static constexpr std::uint8_t MailType_System = 1;
  static constexpr std::uint8_t MailType_Person = 3;

  std::int32_t uid = 0;
  bool isRead = false;
  std::string sender;
  std::string title;
  std::string contents;
  std::int32_t leftTime = 0;
  std::int16_t functionType = 0;
  std::uint8_t displayType = 0;
  bool isReceive = false;
  // True exactly when awardList is not empty; set by the reader.
  bool hasReward = false;
  std::vector<MailAwards> awardList;
  std::string userId;

  // Unread, or its attachments not taken (the received flag as sent, also for a mail
  // without attachments).
  bool IsNew() const { return !isRead || !isReceive; }

  // One record; the body's backslash-n pairs become line breaks. A count of
  // attachments that the bytes left cannot hold throws before anything is kept.
  static std::shared_ptr<Mail> bytesRead(Corvane::Net::ByteBuffer& buffer);
  // The least bytes of one record (empty texts, no attachment) and of one attachment.
  static constexpr std::int32_t kLeastRecordBytes = 18;
  static constexpr std::int32_t kLeastAttachmentBytes = 6;
};

// A wreck hulk floating around the colony ship: int32 uid, byte tonnage (1 small,
// 2 medium, 3 large), float x, y, z relative to the ship. Hit points are drawn here.
struct SpaceHulk {
  std::int32_t uid = 0;
  std::uint8_t tonsLevel = 0;
  float x = 0, y = 0, z = 0;
  std::int32_t HP = 0;

  // Reads the whole record; none when its position is not finite.
  static std::optional<SpaceHulk> bytesRead(Corvane::Net::ByteBuffer& buffer);
  // Draws the hit points from the engine's general random source (the battle-only
  // generator while a battle runs): 1-2, 5-9 or 15-19 by tonnage, 1 for any other.
  void initHP();
  // A new instance of "debris_s", "debris_m" or "debris_l" by tonnage; null for
  // another tonnage or a missing template.
  plat::Ref<plat::GameObject> getModel() const;
  plat::Vector3 Position() const { return {x, y, z}; }
};

enum class AnnounceType : std::int8_t { NONE = 0, StaticAnnounce = 1, RollingAnnounce = 2 };

// One server announcement of the top banner. The banner counts rollingNum and
// lastedTime down in the record itself, so a stopped one goes on with what is left.
class AnnounceItem {
 public:
  AnnounceType m_type = AnnounceType::NONE;
  std::string m_annoceText;
  // Passes still to scroll (rolling).
  std::int32_t rollingNum = 0;
  // Seconds still to show (static).
  float lastedTime = 0.0f;
  // int8 type; a rolling one then int8 passes, a static one int32 seconds; both
  // then the text. Another type carries nothing more.
  static std::shared_ptr<AnnounceItem> ByteRead(Corvane::Net::ByteBuffer& buffer);
};
