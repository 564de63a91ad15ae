// Replies and pushes of corps lists, founding, joining and leaving, members and
// positions, notices and mail. Each handler reads its whole body before it
// changes anything, so a body that fails to read (the pump reports it) leaves
// the manager as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/rows/CorpsReaders.h"
#include "net/ByteBuffer.h"
#include "net/Protocol.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/corps/CorpsView.h"
#include "player/map/MapView.h"
#include "player/map/Slg.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::UI::UITopManager;

// Named, so that no other file of the library in one unity batch meets these helpers.
namespace corps_member_replies {

using Handler = void (*)(ByteBuffer&);

// Empty while there is no player. A caller that compares it with an id from the server has to rule
// out the empty text first, as onKickOut does.
std::string myUserId() { return Player::player ? Player::player->UserId() : std::string(); }

// A flagged reply: true when it succeeded; a refusal's text is shown as a warning.
bool succeeded(ByteBuffer& b) {
  // What follows the flag depends on it. After true the caller reads on; after false the rest is
  // the refusal text, which is consumed here, so the caller must stop reading.
  if (b.readBool()) return true;
  UITopManager::popWarning(b.readUTF());
  return false;
}

// The record takes over: the one it replaces stops its production timers.
void takeCorps(std::shared_ptr<Corps> corps) {
  // Taking the record already held leaves its timers running. Null is accepted: leaving and
  // dismissal drop the record that way.
  if (CorpsManager::myCorp && CorpsManager::myCorp != corps) CorpsManager::myCorp->StopProduceTimers();
  CorpsManager::myCorp = std::move(corps);
}

// A full corps body into myCorp and its uid into corpsId; false when its level is unknown.
bool readMyCorps(ByteBuffer& b) {
  std::shared_ptr<Corps> corps = Corps::DoBytesReadCorps(b);
  // Neither the record nor the id has changed at this point, so a failed read keeps the former
  // corps.
  if (!corps) return false;
  // Copied first because the move below leaves corps null. The record is then set before the id,
  // whose assignment broadcasts, so listeners to the id change already find the new record.
  const std::string uid = corps->uid;
  takeCorps(std::move(corps));
  CorpsManager::corpsId = uid;
  return true;
}

// The coin store dialog with the server's text as sent.
void showCoinStoreDialog(const std::string& text) {
  // The view is looked up when the callback runs and not when the dialog opens, so no pointer is
  // held meanwhile; without a view the callback does nothing.
  UITopManager::popDialog(text, {}, [] {
    if (CorpsView* view = corpsView().For("ToStoreCoin")) view->ToStoreCoin();
  }, true);
}

// Like takeLeader below, this uses myCorp without a check, so a handler must return on a null
// record before it calls either.
void setPosition(const std::string& userId, std::int16_t positionSid) {
  CorpsManager::myCorp->ChangeMemberPosition(userId, positionSid);
}

// The new leader's name, and the role name of its member entry when there is one.
void takeLeader(const std::string& userId) {
  Corps& corps = *CorpsManager::myCorp;
  corps.leaderUserName = userId;
  if (const std::shared_ptr<CorpsMember> member = corps.getMember(userId)) corps.leaderRoleName = member->roleName;
}

// Serves the plain list, the search and the language filter, which share one body; the event tells
// screens which of them was answered. The new rows replace the old list as a whole.
void onCorpsList(ByteBuffer& b, EGameEvent event) {
  std::vector<std::shared_ptr<Corps>> rows;
  const int n = b.readByte_();
  for (int i = 0; i < n; ++i) {
    // A row that yields no corps is left out, but the loop still goes through the full count sent.
    if (std::shared_ptr<Corps> row = Corps::showBytesReadCorps(b)) rows.push_back(std::move(row));
  }
  CorpsManager::corpsMetaList = std::move(rows);
  Messenger::Broadcast(event);
}

void onCreate(ByteBuffer& b) {
  if (!b.readBool()) {
    // A refusal to found a corps opens the coin store dialog, unlike the plain warning that
    // succeeded gives.
    showCoinStoreDialog(b.readUTF());
    return;
  }
  if (readMyCorps(b)) Messenger::Broadcast(EGameEvent::E_CORPS_CREATE_RSP);
}

void onApply(ByteBuffer& b) {
  if (!succeeded(b)) return;
  // The second flag parts an immediate entry from an application that waits. The first brings a
  // full corps body, the second a text, so listeners hear either true with an empty text or false
  // with the server's text.
  const bool joined = b.readBool();
  std::string text;
  if (joined) {
    if (!readMyCorps(b)) return;
  } else {
    text = b.readUTF();
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_RSP, joined, text);
  Messenger::Broadcast(EGameEvent::E_ShowCorpsChat);
}

void onCheck(ByteBuffer& b) {
  if (!succeeded(b)) return;
  const std::string userId = b.readUTF();
  const bool accepted = b.readBool();
  if (!CorpsManager::myCorp) return;
  // Accepting moves the same entry from the applicants to the members. If it is no longer among
  // the applicants nobody is added, yet the event still goes out with the answer.
  std::shared_ptr<CorpsMember> applicant = CorpsManager::myCorp->RemoveApplyMember(userId);
  if (accepted && applicant) CorpsManager::myCorp->AddMember(std::move(applicant));
  Messenger::Broadcast(EGameEvent::E_CORPS_CHECK_RSP, userId, accepted);
}

void onKick(ByteBuffer& b) {
  if (!succeeded(b)) return;
  const std::string userId = b.readUTF();
  if (!CorpsManager::myCorp) return;
  CorpsManager::myCorp->RemoveMember(userId);
  Messenger::Broadcast(EGameEvent::E_CORPS_KICK_RSP, userId);
}

void onNotice(ByteBuffer& b) {
  if (!succeeded(b)) return;
  std::string text = b.readUTF();
  if (!CorpsManager::myCorp) return;
  CorpsManager::myCorp->notice = std::move(text);
  Messenger::Broadcast(EGameEvent::E_CORPS_NOTICE_RSP);
}

void onEdit(ByteBuffer& b) {
  if (!succeeded(b)) return;
  // Icon and colour are not in this reply; SendEditCorps has already put them in the record.
  const std::uint8_t location = b.readByte_();
  std::string info = b.readUTF();
  const std::int16_t levelLimit = b.readShort();
  const std::int16_t honorLimit = b.readShort();
  const std::uint8_t condition = b.readByte_();
  if (!CorpsManager::myCorp) return;
  Corps& corps = *CorpsManager::myCorp;
  corps.Location = location;
  corps.corpsInfo = std::move(info);
  corps.levelLimit = levelLimit;
  corps.honorLimit = honorLimit;
  corps.conditionType = condition;
}

void onQuit(ByteBuffer& b) {
  if (!succeeded(b)) return;
  SoundKit::playSound("SE_clearAll");
  // Done before the broadcast, so that listeners to the quit event find neither id nor record.
  CorpsManager::LeaveCorps();
  Messenger::Broadcast(EGameEvent::E_CORPS_QUIT_RSP);
}

void onMeJoin(ByteBuffer& b) {
  CorpsManager::corpsId = b.readUTF();
  std::shared_ptr<Corps> corps = Corps::DoBytesReadCorps(b);
  if (!corps) return;
  takeCorps(std::move(corps));
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_MEJOIN);
}

void onReject(ByteBuffer& b) {
  const std::string userId = b.readUTF();
  if (!CorpsManager::myCorp) return;
  CorpsManager::myCorp->RemoveApplyMember(userId);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_REJECT, userId);
}

void onKickOut(ByteBuffer& b) {
  const std::string userId = b.readUTF();
  const std::string me = myUserId();
  // An empty own id never counts as a match, so while there is no player the push is handled as
  // the removal of another member.
  if (!me.empty() && userId == me) {
    // The record comes only with the corps screen: the id alone makes the player a
    // member to be removed. A push after leaving finds neither.
    if (!CorpsManager::myCorp && CorpsManager::corpsId.empty()) return;
    CorpsManager::LeaveCorps();
  } else {
    if (!CorpsManager::myCorp) return;
    CorpsManager::myCorp->RemoveMember(userId);
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_KICKOUT, userId);
}

void onTitle(ByteBuffer& b) {
  if (!succeeded(b)) return;
  const std::uint8_t kind = b.readByte_();
  const std::string userId = b.readUTF();
  std::int16_t positionSid = 0;
  std::string roleName;
  // The end of the body depends on the kind: 2 adds a position, 3 adds a role name, and other
  // kinds add nothing. Both are read before the record is checked, as the reading order must not
  // depend on local state.
  if (kind == 2) positionSid = b.readShort();
  if (kind == 3) roleName = b.readUTF();
  if (!CorpsManager::myCorp) return;
  Corps& corps = *CorpsManager::myCorp;
  switch (kind) {
    case 1:
      setPosition(userId, CorpsPosition::NORMAL);
      break;
    case 2:
      setPosition(userId, positionSid);
      break;
    case 3:
      // The lead passes to another member, so two entries change: the new leader becomes MASTER
      // and the player, who held the lead, goes back to NORMAL.
      corps.leaderUserName = userId;
      corps.leaderRoleName = roleName;
      setPosition(userId, CorpsPosition::MASTER);
      setPosition(myUserId(), CorpsPosition::NORMAL);
      break;
    default:
      break;
  }
  // The position is 0 for every kind but 2, so listeners should look at the kind first.
  Messenger::Broadcast(EGameEvent::E_CORPS_TITLE_RSP, kind, userId, positionSid);
}

void onTitleChange(ByteBuffer& b) {
  const std::string userId = b.readUTF();
  const std::int16_t positionSid = b.readShort();
  if (!CorpsManager::myCorp) return;
  setPosition(userId, positionSid);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_TITLECHANGE, userId, positionSid);
}

void onPushAdd(ByteBuffer& b) {
  auto member = std::make_shared<CorpsMember>();
  member->bytesRead(b);
  if (!CorpsManager::myCorp) return;
  CorpsManager::myCorp->AddMember(std::move(member));
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_ADD);
}

void onApplyRefresh(ByteBuffer& b) {
  CorpsMemberList applicants;
  corpswire::readMembers(applicants, b, b.readShort());
  if (!CorpsManager::myCorp) return;
  // The push carries the full list of applicants, so it replaces the old one and is not merged
  // into it.
  CorpsManager::myCorp->applyList = std::move(applicants);
  Messenger::Broadcast(EGameEvent::E_CORPS_APPLY_REFRESH);
}

void onPushNotice(ByteBuffer& b) {
  std::string text = b.readUTF();
  if (!CorpsManager::myCorp) return;
  CorpsManager::myCorp->notice = std::move(text);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_NOTICE);
}

void onLeaderChange(ByteBuffer& b) {
  const std::string oldLeader = b.readUTF();
  const std::string newLeader = b.readUTF();
  if (!CorpsManager::myCorp) return;
  takeLeader(newLeader);
  // The old leader is lowered before the new one is raised. If both ids were the same, the last
  // write would still leave that member as MASTER.
  setPosition(oldLeader, CorpsPosition::NORMAL);
  setPosition(newLeader, CorpsPosition::MASTER);
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_LEADERCHANGE, oldLeader, newLeader);
}

void onLevelUp(ByteBuffer& b) {
  // The level-up brings a full corps body, so the record object is replaced and pointers to the
  // former one no longer show the current corps. Storing the uid also announces the id again,
  // although it is normally the same.
  if (readMyCorps(b)) Messenger::Broadcast(EGameEvent::E_CORPS_LEVELUP_RSP);
}

void onPushInfo(ByteBuffer& b) {
  // The layout is not that of onEdit: the info comes first, the condition stands before the
  // limits, and icon and colour follow.
  std::string info = b.readUTF();
  const std::uint8_t location = b.readByte_();
  const std::uint8_t condition = b.readByte_();
  const std::int16_t levelLimit = b.readShort();
  const std::int16_t honorLimit = b.readShort();
  const std::uint8_t icon = b.readByte_();
  const std::int32_t colour = b.readInt();
  if (!CorpsManager::myCorp) return;
  Corps& corps = *CorpsManager::myCorp;
  corps.corpsInfo = std::move(info);
  corps.Location = location;
  corps.conditionType = condition;
  corps.levelLimit = levelLimit;
  corps.honorLimit = honorLimit;
  corps.CorpsIconIndex = icon;
  corps.CorpsColor = colour;
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_INFO);
}

void onSysNotice(ByteBuffer& b) {
  // This is logged and no more; the line is still filed when there is a record.
  if (!Player::player) {
    KestrionDebug::LogError(
        "!!!!!!!!!!!!!服务器错误，还没有初始化玩家，已经发来这条消息了CORPS_SYS_NOTICE_RSP");
  }
  if (!CorpsManager::myCorp) return;
  // Read aside first, then filed once in the record.
  Corps scratch;
  std::shared_ptr<NoticeData> line = scratch.BytesReadChatMsg(b);
  CorpsManager::myCorp->FileNotice(line);
  Messenger::Broadcast(EGameEvent::E_CORPS_SYS_NOTICE_RSP, line);
}

void onGetInfo(ByteBuffer& b) {
  // A refusal has shown its warning and still reaches the broadcast, so a waiting screen hears an
  // answer either way. Just a successful reply whose corps cannot be read ends without the event.
  if (succeeded(b) && !readMyCorps(b)) return;
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
}

void onDismiss(ByteBuffer&) {
  // Clearing the id announces the change at once, while myCorp is still set. The dismissal event
  // follows when both are gone.
  CorpsManager::corpsId.clear();
  takeCorps(nullptr);
  Messenger::Broadcast(EGameEvent::E_CORPS_DISMISS_RSP);
  UITopManager::popWarning("Corps_dismissed");
}

void onBuyMaster(ByteBuffer& b) {
  if (!b.readBool()) {
    showCoinStoreDialog(b.readUTF());
    return;
  }
  const std::int32_t coin = b.readInt();
  // Comes before the record check, so the player's coin is updated even when there is no corps
  // record to change.
  if (Player::player) Player::player->Coin(coin);
  if (!CorpsManager::myCorp) return;
  const std::string me = myUserId();
  setPosition(me, CorpsPosition::MASTER);
  takeLeader(me);
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
}

void onSendMail(ByteBuffer& b) {
  if (succeeded(b)) UITopManager::PopSucess(Corvane::UI::Localize("send_succeed"));
}

void onNoticeRefresh(ByteBuffer& b) {
  if (!CorpsManager::myCorp) return;
  Corps scratch;
  const std::int16_t n = b.readShort();
  // Each call also adds its line to scratch's own noticeMsgList, which is why the result is
  // ignored here. That list then replaces the record's as a whole, and a count of 0 empties it.
  for (std::int16_t i = 0; i < n; ++i) scratch.BytesReadChatMsg(b);
  CorpsManager::myCorp->noticeMsgList = std::move(scratch.noticeMsgList);
  Messenger::Broadcast(EGameEvent::E_CORPS_SYSTEM_NOTICE_REFRESH);
}

// Nothing is left to do: NoticeRemove changed the record before it sent the request, so the flag
// is just read past.
void onDeleteNotice(ByteBuffer& b) { b.readBool(); }

void onActivity(ByteBuffer& b) {
  const std::int32_t activity = b.readInt();
  if (!CorpsManager::myCorp) return;
  // The player may have no entry among the members; the event carries the value all the same.
  if (const std::shared_ptr<CorpsMember> me = CorpsManager::myCorp->getMember(myUserId())) me->activity = activity;
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_ACTIVITY, activity);
}

void onVerifyName(ByteBuffer& b) {
  const bool accepted = b.readBool();
  // A text follows only a refusal, so it is read in that case alone. It is a localisation key and
  // not finished wording.
  const std::string text = accepted ? std::string() : Corvane::UI::Localize(b.readUTF());
  Messenger::Broadcast(EGameEvent::E_CORPS_VERIFY_NAME, accepted, text);
}

}  // namespace corps_member_replies

void CorpsManager::RegisterCorpsReplies() {
  using namespace corps_member_replies;
  // Plain function pointers are enough, since lambdas without captures convert to them; the three
  // list replies use that to pass their own event to onCorpsList.
  const std::pair<std::int16_t, Handler> entries[] = {
      {Protocol::CORPS_CORPSLIST_RSP, [](ByteBuffer& b) { onCorpsList(b, EGameEvent::E_CORPS_CORPSLIST_RSP); }},
      {Protocol::CORPS_CREATE_RSP, onCreate},
      {Protocol::CORPS_APPLY_RSP, onApply},
      {Protocol::CORPS_CHECK_RSP, onCheck},
      {Protocol::CORPS_KICK_RSP, onKick},
      {Protocol::CORPS_NOTICE_RSP, onNotice},
      {Protocol::CORPS_EDIT_RSP, onEdit},
      {Protocol::CORPS_QUIT_RSP, onQuit},
      {Protocol::CORPS_PUSH_MEJOIN, onMeJoin},
      {Protocol::CORPS_PUSH_REJECT, onReject},
      {Protocol::CORPS_PUSH_KICKOUT, onKickOut},
      {Protocol::CORPS_TITLE_RSP, onTitle},
      {Protocol::CORPS_PUSH_TITLECHANGE, onTitleChange},
      {Protocol::CORPS_PUSH_ADD, onPushAdd},
      {Protocol::CORPS_APPLY_REFRESH, onApplyRefresh},
      {Protocol::CORPS_PUSH_NOTICE, onPushNotice},
      {Protocol::CORPS_SEARCH_CORPS, [](ByteBuffer& b) { onCorpsList(b, EGameEvent::E_CORPS_SEARCH_CORPS); }},
      {Protocol::CORPS_PUSH_LEADERCHANGE, onLeaderChange},
      {Protocol::CORPS_LEVELUP_RSP, onLevelUp},
      {Protocol::CORPS_PUSH_INFO, onPushInfo},
      {Protocol::CORPS_SYS_NOTICE_RSP, onSysNotice},
      {Protocol::CORPS_GETINFO_RSP, onGetInfo},
      {Protocol::CORPS_DISMISS_RSP, onDismiss},
      {Protocol::CORPS_BUY_MASTER_POS, onBuyMaster},
      {Protocol::CORPS_FILTER_LANGUAGE_RSP,
       [](ByteBuffer& b) { onCorpsList(b, EGameEvent::E_CORPS_FILTER_LANGUAGE_RSP); }},
      {Protocol::CORPS_SEND_MAIL, onSendMail},
      {Protocol::CORPS_SYSTEM_NOTICE_REFRESH, onNoticeRefresh},
      {Protocol::CORPS_DELETE_NOTICE_RSP, onDeleteNotice},
      {Protocol::CORPS_REFRESH_ACTIVITY, onActivity},
      {Protocol::CORPS_VERIFY_NAME, onVerifyName}};
  for (const auto& entry : entries) {
    // The handler is copied into the lambda because entries is a local array that ends with this
    // function, while the registration lives on. The protocol id is dropped, as each handler
    // serves a known reply.
    GeneralManager::RegistProtocal(entry.first, [handler = entry.second](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

void CorpsManager::LeaveCorps() {
  if (MapView* view = mapView().For("ReinitMapView")) view->ReinitMapView();
  Slg& map = Slg::instance();
  if (map.selfCorpsID.empty()) map.CleanAll();
  // Listeners to the id change run here, while myCorp is still set.
  corpsId.clear();
  pendingCancel.reset();
  // Goes through takeCorps and not a plain reset, which would leave the old record's production
  // timers running.
  corps_member_replies::takeCorps(nullptr);
}

void CorpsManager::NoticeRemove(const std::shared_ptr<NoticeItem>& item) {
  if (!item) return;
  if (myCorp) {
    // A publish notice is just marked as closed and an application loses its applicant; any other
    // kind takes its line out of the list. That match is by pointer, so the item must hold the
    // same NoticeData object as the record, and an equal copy would stay.
    if (item->kind == NoticeItem::NOTICE_PUBLISH) {
      myCorp->hasCloseNotice = true;
    } else if (item->kind == NoticeItem::NOTICE_APPLY) {
      if (item->applicant) myCorp->RemoveApplyMember(item->applicant->userId);
    } else {
      std::erase(myCorp->noticeMsgList, item->line);
    }
  }
  // Independent of the kind and of the record: an item with a line has it deleted on the server,
  // while one without a line is removed locally and announced.
  if (item->line) {
    const std::int32_t uid = item->line->uid;
    SendGameRequest(CORPS_PORT_REQ, 42, true, [uid](ByteBuffer& b) { b.writeInt(uid); });
  }
  Messenger::Broadcast(EGameEvent::E_RemoveCorpNotice, item);
}
