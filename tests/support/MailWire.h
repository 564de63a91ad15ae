#pragma once
// Mails and battle reports as the player record holds them, and the bodies of the
// mail and report replies: mails of both display types, read or not, with and
// without attachments; short-form reports of any kind (1, 7, 9, 14).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/rows/Units.h"
#include "player/BattleReport.h"
#include "player/OwnedRecords.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"

namespace testing_support {

struct MailFields {
  std::int32_t uid = 1;
  std::uint8_t displayType = Mail::MailType_Person;
  bool isRead = false;
  std::int32_t attachments = 0;
  bool isReceive = false;
  std::int32_t leftTime = 3600;
  std::string sender = "Ann";
  std::string title = "hello";
};

inline std::shared_ptr<Mail> mailRecord(const MailFields& f) {
  auto m = std::make_shared<Mail>();
  m->uid = f.uid;
  m->displayType = f.displayType;
  m->isRead = f.isRead;
  m->isReceive = f.isReceive;
  m->leftTime = f.leftTime;
  m->sender = f.sender;
  m->title = f.title;
  m->contents = f.title + " text";
  m->userId = "u-" + f.sender;
  for (std::int32_t i = 0; i < f.attachments; ++i) {
    m->awardList.push_back({"IC_item_" + std::to_string(i + 1), 100 * (i + 1), static_cast<std::int8_t>(i % 4 + 1)});
  }
  m->hasReward = !m->awardList.empty();
  return m;
}

struct ReportFields {
  std::int64_t uid = 1;
  std::uint8_t type = BattleReport::ReportType_Pvp;
  std::int32_t leftTime = 0;
  bool isAttack = true;
  bool canShare = true;
  bool canRevenge = true;
  std::int32_t shareCD = 0;
  std::int16_t addRanking = 0;
  std::int32_t addScore = 0;
  int shipKinds = 0;
};

inline std::shared_ptr<BattleReport> reportRecord(const ReportFields& f) {
  auto r = std::make_shared<BattleReport>();
  r->uid = f.uid;
  r->type = f.type;
  r->leftTime = f.leftTime;
  r->isAttack = f.isAttack;
  r->canShare = f.canShare;
  r->canRevenge = f.canRevenge;
  r->shareCD = f.shareCD;
  r->addRanking = f.addRanking;
  r->addScore = f.addScore;
  r->attackerName = "att[ff0000]";
  r->defenderName = "def";
  r->atk_user_name = "atk-id";
  r->def_user_name = "def-id";
  for (int i = 0; i < f.shipKinds; ++i) {
    auto ship = row<Ship>(static_cast<std::int16_t>(100 + i));
    ship->count = static_cast<std::int16_t>(i + 1);
    r->ships[ship->sid] = ship;
  }
  return r;
}

// One mail record as the server writes it (the body's line breaks as sent), with
// the attachment count given or, by default, the mail's own.
inline Bytes& mailWire(Bytes& b, const Mail& m, std::optional<std::int8_t> attachmentCount = std::nullopt) {
  b.i32(m.uid).b(m.isRead).text(m.sender).text(m.title).text(m.contents).i32(m.leftTime).i16(m.functionType);
  b.u8(m.displayType).b(m.isReceive).i8(attachmentCount.value_or(static_cast<std::int8_t>(m.awardList.size())));
  for (const MailAwards& a : m.awardList) b.text(a.m_icon).i32(a.m_count).i8(a.m_quality);
  return b.text(m.userId);
}

// 1291: success and the mail's uid, or a refusal with the server's text.
inline Bytes receiveMailReply(std::int32_t uid) { return Bytes().b(true).i32(uid); }
inline Bytes receiveMailRefusal(const std::string& text) { return Bytes().b(false).text(text); }
// 6020: the display type and the uids marked received.
inline Bytes oneButtonReceiveReply(std::int32_t type, const std::vector<std::int32_t>& uids) {
  Bytes b;
  b.i32(type).i32(static_cast<std::int32_t>(uids.size()));
  for (std::int32_t uid : uids) b.i32(uid);
  return b;
}
// 1255: the report's uid and its new share cool-down.
inline Bytes reportShareReply(std::int64_t uid, std::int32_t seconds) { return Bytes().i64(uid).i32(seconds); }

}  // namespace testing_support
