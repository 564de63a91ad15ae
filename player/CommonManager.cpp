/*
 * Routes player-related server replies by number to small handlers and manages the queue of top
 * announcements. One static table pairs each reply id with its handler; RegistNetHandler registers
 * every row with GeneralManager and HandledReplies lists the same ids, so a new reply needs just a
 * new row. Handlers read the body in wire order, change the held player or the manager's lists,
 * and where the screen must follow they send a Messenger broadcast or call the PlayerView.
 */
#include "player/CommonManager.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "player/Award.h"
#include "player/CommonChecks.h"
#include "player/CommonGains.h"
#include "player/OwnedRecords.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/UidTally.h"
#include "player/announce/TopAnnounceBanner.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;


namespace {

// The held record; a reply that needs one before the first login fails that message only.
Player& held() {
  // Handlers call this anew for each reply and do not keep the reference, as it is good only while
  // Player::player holds that record.
  if (!Player::player) throw BufferFormatError("player reply before the first snapshot");
  return *Player::player;
}

void popUpgrade(CommonManager& m, ByteBuffer& b) {
  Messenger::Broadcast(EGameEvent::E_SCV_CLOSE);
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    UpgradeInfo info;
    info.level = b.readShort();
    info.crystal = b.readInt();
    info.alloy = b.readInt();
    info.coin = b.readInt();
    // An entry equal to one already queued is dropped, so a repeated reply does not queue the same
    // level-up twice.
    if (std::find(m.upgradeInfoList.begin(), m.upgradeInfoList.end(), info) == m.upgradeInfoList.end()) {
      m.upgradeInfoList.push_back(info);
    }
  }
  // Asked for only after the loop, so that the pop-up finds all the levels of this reply in the
  // list.
  if (PlayerView* view = playerView().For("QueueLevelUpPop")) view->QueueLevelUpPop();
  Messenger::Broadcast(EGameEvent::E_PLAYER_UPGRADE);
}

void mailAddAward(ByteBuffer& b) {
  Player& p = held();
  // The leading bool decides what the rest of the body is: a coin amount or a whole mail list. The
  // coin amount is absolute, so it is set and not added.
  if (b.readBool()) {
    p.Coin(b.readInt());
  } else {
    p.Mails(Player::bytesReadMails(b));
  }
}

void setShareCD(std::int64_t uid, std::int32_t cd) {
  // The loop does not stop at the first match, so every report with this uid gets the value. An
  // unknown uid changes nothing.
  for (auto& r : held().Reports()) {
    if (r->uid == uid) r->shareCD = cd;
  }
}

void refreshHourglass(ByteBuffer& b) {
  // The whole list read before any count is set.
  const int n = b.readShort();
  // An entry is two int16, hence 4 bytes each.
  CheckCountFits(b, n, 4, "hourglass counts");
  std::vector<std::pair<std::int16_t, std::int16_t>> counts;
  // A negative count turned straight into size_t would ask for a huge reservation; max makes it 0.
  counts.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = b.readShort();
    counts.emplace_back(sid, b.readShort());
  }
  auto& list = held().TimeHourglassList();
  for (const auto& entry : counts) {
    const std::int16_t sid = entry.first;
    auto it = std::find_if(list.begin(), list.end(), [sid](const auto& h) { return h->sid == sid; });
    // The count replaces the held one, unlike the deltas of reply 1313. An id that is not in the
    // list is skipped.
    if (it != list.end()) (*it)->count = entry.second;
  }
  // The sort has to come before the partition, which keeps this order inside both groups. Sort ids
  // 1, 2, 3 with counts 0, 5, 2 end up as 2, 3, 1.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b2) { return a->sortid < b2->sortid; });
  // Empty entries go behind filled ones, the order otherwise kept.
  std::stable_partition(list.begin(), list.end(), [](const auto& h) { return h->count >= 1; });
  Messenger::Broadcast(EGameEvent::E_Refresh_TimeHourglass);
}

// A list count from the wire that the bytes left cannot hold fails the message.
int checkedCount(ByteBuffer& b, std::int32_t entryBytes) {
  const std::int32_t n = b.readInt();
  // Dividing the bytes left avoids a product that could overflow. With 50 bytes left and 12 per
  // entry, a count of 4 passes and 5 throws. The vector in receiveMailAwards is sized from this
  // result, so the check also bounds that allocation.
  if (n < 0 || n > b.remaining() / entryBytes) throw BufferFormatError("list count beyond the bytes left");
  return n;
}

void receiveMailAwards(ByteBuffer& b) {
  const std::int32_t type = b.readInt();
  const int n = checkedCount(b, 4);
  // Each uid named marks one mail of that type, in the held list's order, as many
  // mails as the uid is named.
  std::vector<std::int32_t> named(static_cast<std::size_t>(n));
  for (std::int32_t& uid : named) uid = b.readInt();
  // Uids 5, 5, 9 mark at most two mails with uid 5 and one with uid 9.
  UidTally tally(named);
  std::vector<std::int32_t> received;
  received.reserve(named.size());
  for (const auto& mail : held().Mails()) {
    if (tally.spent()) break;
    // The type is tested first because take uses up one naming: a mail of another type with the
    // same uid must not spend it.
    if (mail->displayType != type || !tally.take(mail->uid)) continue;
    mail->isReceive = true;
    received.push_back(mail->uid);
  }
  // Sent even when no mail matched. The list holds the uids actually marked, which can be fewer
  // than the reply named.
  Messenger::Broadcast(EGameEvent::E_ONE_BTN_RECEIVE_MAILAWARD_RSP, type, received);
}

void deleteMails(ByteBuffer& b) {
  const std::int32_t type = b.readInt();
  auto& mails = held().Mails();
  const auto before = mails.size();
  // A mail must be both read and received to go, so one with an award still to collect stays.
  std::erase_if(mails, [type](const auto& m) { return m->displayType == type && m->isRead && m->isReceive; });
  // Unlike the receive and read replies, this one is announced only when something was removed.
  if (mails.size() != before) Messenger::Broadcast(EGameEvent::E_ONE_BTN_DELETE_MAIL_RSP, type);
}

void readMails(ByteBuffer& b) {
  const std::int32_t type = b.readInt();
  for (auto& m : held().Mails()) {
    if (m->displayType == type) m->isRead = true;
  }
  Messenger::Broadcast(EGameEvent::E_ONE_BTN_READ_MAIL_RSP, type);
}

void vomit(ByteBuffer& b) {
  const bool ok = b.readBool();
  const std::string text = b.readUTF();
  // Sent before the view is looked up, so listeners hear of the reply even when there is no view
  // to show the text.
  Messenger::Broadcast(EGameEvent::E_QLM_VOMIT_RSP);
  PlayerView* view = playerView().For(ok ? "PopSuccess" : "PopWarning");
  if (!view) return;
  if (ok) {
    view->PopSuccess(text);
  } else {
    view->PopWarning(text);
  }
}

using Handler = std::function<void(CommonManager&, ByteBuffer&)>;

const std::vector<std::pair<std::int16_t, Handler>>& handlers() {
  // Built once, on the first call. The lambdas capture nothing and get the manager as an argument,
  // so the table is not tied to one manager object.
  static const std::vector<std::pair<std::int16_t, Handler>> table = {
      {1233, [](CommonManager&, ByteBuffer& b) {
         auto award = Award::bytesRead(b);
         if (!award) return;
         award->RefreshPlayerRes();
         Messenger::Broadcast(EGameEvent::E_REFRESH_PLAYER_RESOURCE);
       }},
      {1234, popUpgrade},
      {1096, [](CommonManager&, ByteBuffer& b) {
         held().addReport(BattleReport::bytesReadShowReport(b));
         Messenger::Broadcast(EGameEvent::E_ReportAdd);
       }},
      {1010, [](CommonManager&, ByteBuffer& b) {
         auto mail = Mail::bytesRead(b);
         held().incrMail(mail);
         Messenger::Broadcast(EGameEvent::E_MailAdd, mail->uid);
       }},
      {1063, [](CommonManager&, ByteBuffer& b) { mailAddAward(b); }},
      {1150, [](CommonManager&, ByteBuffer& b) {
         // The uid is read in its own statement because C++ does not fix the order in which call
         // arguments are evaluated; two reads inside one call could come out swapped. The share
         // replies below do the same.
         const std::int64_t uid = b.readLong();
         Messenger::Broadcast(EGameEvent::E_ReportChange, uid, b.readBool());
       }},
      {1254, [](CommonManager& m, ByteBuffer& b) {
         auto announce = AnnounceItem::ByteRead(b);
         // The banner shows only static and rolling ones; another kind queued would never end.
         if (announce->m_type != AnnounceType::StaticAnnounce && announce->m_type != AnnounceType::RollingAnnounce) {
           plat::log::warning("announcement of an unknown type dropped");
           return;
         }
         if (m.announceList.size() >= CommonManager::kMaxQueuedAnnouncements) {
           plat::log::warning("announcement dropped: the queue is full");
           return;
         }
         m.announceList.push_back(std::move(announce));
         // Listeners are woken only while no announcement is showing. ShowTopAnnounce sets the
         // flag and StopShowTopAnnounce clears it; in between, a new item just waits in the queue.
         if (!m.hasAnnounce) Messenger::Broadcast(EGameEvent::E_GetAnnounce_RSP);
       }},
      {1255, [](CommonManager&, ByteBuffer& b) {
         const std::int64_t uid = b.readLong();
         setShareCD(uid, b.readInt());
         Messenger::Broadcast(EGameEvent::E_Report_Share_RSP, uid);
       }},
      {1256, [](CommonManager&, ByteBuffer& b) {
         // An entry is an int64 uid and an int32 value, 12 bytes together.
         const int n = checkedCount(b, 12);
         for (int i = 0; i < n; ++i) {
           const std::int64_t uid = b.readLong();
           setShareCD(uid, b.readInt());
         }
       }},
      {1306, [](CommonManager&, ByteBuffer& b) { held().RemainSafeTime(b.readInt()); }},
      {1313, [](CommonManager&, ByteBuffer& b) { RefreshAllAddRes(b); }},
      {2072, [](CommonManager&, ByteBuffer& b) {
         // The sent value is inverted: true on the wire turns isTestFly off.
         const bool testFly = !b.readBool();
         GameComponent::isTestFly = testFly;
         plat::log::info(fmt::format("isTestFly {}", testFly));
       }},
      {1325, [](CommonManager&, ByteBuffer& b) { Messenger::Broadcast(EGameEvent::E_Report_Other_RSP, b.readUTF()); }},
      {1344, [](CommonManager& m, ByteBuffer& b) { m.canshare = b.readBool(); }},
      {1345, [](CommonManager&, ByteBuffer& b) { refreshHourglass(b); }},
      {1347, [](CommonManager&, ByteBuffer& b) {
         const std::int16_t sid = b.readShort();
         std::string first = b.readUTF();
         std::string second = b.readUTF();
         if (PlayerView* view = playerView().For("CreateEvaluationPage")) view->CreateEvaluationPage(sid, first, second);
       }},
      {1348, [](CommonManager&, ByteBuffer& b) { Messenger::Broadcast(EGameEvent::E_QLM_EVALUTION_RSP, b.readByte_()); }},
      {1349, [](CommonManager&, ByteBuffer& b) { vomit(b); }},
      {1530, [](CommonManager&, ByteBuffer& b) { ShowAwardPanel(b); }},
      {6020, [](CommonManager&, ByteBuffer& b) { receiveMailAwards(b); }},
      {6021, [](CommonManager&, ByteBuffer& b) { deleteMails(b); }},
      {6022, [](CommonManager&, ByteBuffer& b) { readMails(b); }},
  };
  return table;
}

}  // namespace

namespace {

TopAnnounceBanner* bannerOn(plat::GameObject* announceObj) {
  return announceObj ? announceObj->GetComponent<TopAnnounceBanner>() : nullptr;
}

}  // namespace

void CommonManager::ShowTopAnnounce(plat::GameObject* announceObj) {
  if (announceList.empty() || !announceList.front()) return;
  // The announcement stays at the front of the queue; showing it does not remove it.
  if (TopAnnounceBanner* banner = bannerOn(announceObj)) banner->StartShow(announceList.front());
  hasAnnounce = true;
}

void CommonManager::StopShowTopAnnounce(plat::GameObject* announceObj) {
  if (TopAnnounceBanner* banner = bannerOn(announceObj)) banner->StopShow();
  // From here on a newly queued announcement sends E_GetAnnounce_RSP again. The queue itself is
  // left as it is.
  hasAnnounce = false;
}

bool CommonManager::showTopAnnounce() const {
  using Corvane::UI::UiTag;
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui || announceList.empty()) return false;
  const UiTag t = ui->currentTag;
  // The banner is wanted on these four screens only; on any other the queue simply waits.
  return t == UiTag::MainScreen || t == UiTag::Expedition_View || t == UiTag::ColonizeShip || t == UiTag::SLG;
}

void CommonManager::SendExpBar_Add(std::int32_t beforeExp, std::int32_t addExp, std::int32_t localLevel) {
  Messenger::Broadcast(EGameEvent::E_ExpBar_Add, beforeExp, addExp, localLevel);
}

void CommonManager::Judge_MilitaryRank() {
  const std::shared_ptr<Player>& p = Player::player;
  if (!p) return;
  // The leading :: picks the free function of CommonChecks; without it the name would find this
  // member, which takes no arguments. The call also stores the new rank, so one promotion opens
  // the page once.
  if (::Judge_MilitaryRank(PlayerStoredValues(), p->HonorSid())) PopupOpeners::Promotion_Page({std::int32_t{1}});
}

void CommonManager::UnInitialize() {
  upgradeInfoList.clear();
  announceList.clear();
  canShareWeibo = false;
  // Must be reset along with the queue: if it stayed true, reply 1254 would queue new
  // announcements without waking a listener.
  hasAnnounce = false;
  canShareWeChat = false;
  canShareQZnoe = false;
}

void CommonManager::RegistNetHandler() {
  for (const auto& [id, handler] : handlers()) {
    // The handler is copied into the callback, but this is a plain pointer, so the callback may
    // run only while the manager is alive.
    GeneralManager::RegistProtocal(id, [this, h = handler](std::int16_t, ByteBuffer& b) { h(*this, b); });
  }
}

const std::vector<std::int16_t>& CommonManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = [] {
    std::vector<std::int16_t> v;
    for (const auto& [id, h] : handlers()) v.push_back(id);
    return v;
  }();
  return ids;
}

bool InstallCommonManager() {
  // Only the way to make the manager is registered here; the object is created when the factory is
  // called.
  return GeneralManager::SetFactory("CommonManager", [] { return std::make_unique<CommonManager>(); });
}

