/*
 * Sends the leaderboard and zone requests and turns their replies into shared state and events. A
 * list reply is read into a local vector, moved into the static RankList and then announced, so
 * the event carries only the row count or place while listeners take the rows from RankList. The
 * own-place reply starts a countdown whose end requests lists again, with a flag that depends on
 * the player's zone at that moment. The handlers only run once RegistNetHandler has tied them to
 * their message ids.
 */
#include "player/rankings/RankViewManager.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

namespace {

// The least wire row: the fixed part of a corps row with an empty name.
constexpr std::int32_t kLeastRankRow = 2 + 2 + 1 + 4 + 1 + 4 + 1 + 2;

// A row count from the wire and its rows, into `rows` (emptied first; its buffer is
// reused): negatives are none; more rows than the bytes left can hold fail the reply
// before anything is reserved. Each row is read where it is kept.
void readRankRows(ByteBuffer& reply, std::int32_t kind, std::vector<Rank>& rows) {
  rows.clear();
  const std::int32_t count = reply.readShort();
  if (count <= 0) return;
  // A row takes at least 17 bytes, so 10 rows need 170: with 169 bytes left the reply is refused.
  // Player rows are longer still, which keeps the bound valid for them too. The product is taken
  // in 64 bits.
  if (static_cast<std::int64_t>(count) * kLeastRankRow > reply.remaining()) {
    throw Corvane::Net::BufferFormatError(
        fmt::format("rank list: {} rows cannot fit in the {} bytes left", count, reply.remaining()));
  }
  rows.reserve(static_cast<std::size_t>(count));
  // Each row starts from the defaults, which matters because bytesRead sets only the fields its
  // kind carries.
  for (std::int32_t i = 0; i < count; ++i) Rank::bytesRead(reply, kind, rows.emplace_back());
}

std::vector<Rank> readRankRows(ByteBuffer& reply, std::int32_t kind) {
  std::vector<Rank> rows;
  readRankRows(reply, kind, rows);
  return rows;
}

// Without a player the zone is 0, the same answer as for a player in zone 0.
std::int32_t ownZone() { return Player::player ? Player::player->ZoneIndex() : 0; }

// 1092 and 1093: the list emptied first, then success or the refusal's text.
void readRankListReply(ByteBuffer& reply, std::int32_t kind, EGameEvent event) {
  // The list is emptied at once; its buffer takes the new rows, which replace it only
  // once the whole reply has been read.
  std::vector<Rank> rows = std::exchange(RankViewManager::RankList, {});
  // From here on a refusal or a throw leaves RankList empty instead of showing the previous list.
  rows.clear();
  // Steps over the two-byte message id at the start of the reply.
  reply.setPosition(2);
  if (!reply.readBool()) {
    PopServerWarning(reply.readUTF());
    return;
  }
  const std::int32_t subType = reply.readByte_();
  std::string label = subType == 2 ? reply.readUTF() : std::string();
  readRankRows(reply, kind, rows);
  const std::int32_t zone = reply.readInt();
  // Counted before the move below, after which `rows` no longer holds the list.
  const auto count = static_cast<std::int32_t>(rows.size());
  RankViewManager::RankList = std::move(rows);
  Messenger::Broadcast(event, subType, count, std::move(label), Player::GetZoneName(zone));
}

}  // namespace

TimeEvent& RankRefreshEvent::InitEvent(std::int32_t timer, std::int32_t alltime) {
  // The action is set before the countdown starts. It looks the zone up when it runs, so a zone
  // change during the countdown is taken into account.
  timeOverAction = [] {
    // Zone 0 gives conquer true, which SendRankRsp writes as false; zone 3 gives conquer false,
    // written as true.
    const bool conquer = ownZone() == 0;
    RankViewManager::SendRankRsp(Rank::Type_Person, conquer);
    RankViewManager::SendRankRsp(Rank::Type_Slg, conquer);
  };
  return TimeEvent::InitEvent(timer, alltime);
}

void RankViewManager::RegistNetHandler() {
  // Wraps a plain handler in the registry's signature, dropping the id, since each handler serves
  // one fixed message.
  const auto on = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& reply) { handler(reply); });
  };
  on(Protocol::RANK_GLOBAL_RSP, &RANK_GLOBAL_RSP);
  on(Protocol::RANK_CORPS_RSP, &RANK_CORPS_RSP);
  on(Protocol::REFRSH_MYRANK, &REFRSH_MYRANK);
  on(Protocol::GET_STAR_FIELD_RANKING_RSP, &STAR_FIELD_RANKING_RSP);
  on(Protocol::E_GET_RANK_SOLO_RSP, &GET_RANK_SOLO_RSP);
  on(Protocol::E_GET_RANK_SOLO_INFO_RSP, &GET_RANK_SOLO_INFO_RSP);
  on(Protocol::ApplyChangeZone_sp, &ApplyChangeZone_sp);
  on(Protocol::PlayerZoneInfo_Rsp, &PlayerZoneInfo_Rsp);
}

void RankViewManager::SendRankRsp(std::int8_t index, bool isConquer) {
  SendGameRequest(Protocol::RANK_REQ, static_cast<std::uint8_t>(index), true, [isConquer](ByteBuffer& body) {
    body.writeShort(0);
    body.writeShort(100);
    body.writeBool(!isConquer);
  });
}

void RankViewManager::RefreshPlayerZone_Req() {
  SendGameRequest(Protocol::SYSTEM_SETTING_RSQ, static_cast<std::uint8_t>(SubProtocal::RefreshPlayerZone_Req), false);
}

void RankViewManager::SendApplyChangeZone() {
  SendGameRequest(Protocol::CORPS_PORT_REQ, static_cast<std::uint8_t>(SubProtocal::ApplyChangeZone), false);
}

void RankViewManager::RANK_GLOBAL_RSP(ByteBuffer& reply) {
  readRankListReply(reply, Rank::Type_Person, EGameEvent::E_RANK_GLOBAL_RSP);
}

void RankViewManager::RANK_CORPS_RSP(ByteBuffer& reply) {
  readRankListReply(reply, Rank::Type_Corps, EGameEvent::E_RANK_CORPS_RSP);
}

void RankViewManager::STAR_FIELD_RANKING_RSP(ByteBuffer& reply) {
  reply.setPosition(2);
  if (!reply.readBool()) return;
  const bool world = reply.readBool();
  const std::int32_t subType = reply.readByte_();
  // Read into a local vector, so a body cut short further on throws with the previous list still
  // in place.
  std::vector<Rank> rows = readRankRows(reply, world ? Rank::Type_World_Slg : Rank::Type_Slg);
  const std::int32_t seconds = reply.readInt();
  const std::int32_t place = reply.readShort();
  const std::int32_t zone = reply.readInt();
  std::string tip = reply.remaining() > 0 ? reply.readUTF() : std::string();
  // Replaced before both broadcasts, so listeners to either event find the new rows.
  RankList = std::move(rows);
  Messenger::Broadcast(EGameEvent::E_SLG_TIP, subType, std::move(tip));
  Messenger::Broadcast(EGameEvent::E_RANK_STARFIELD_RSP, subType, Player::GetZoneName(zone), seconds, place);
}

void RankViewManager::GET_RANK_SOLO_RSP(ByteBuffer& reply) {
  RankList.clear();
  reply.setPosition(2);
  if (!reply.readBool()) {
    PopServerWarning(reply.readUTF());
    return;
  }
  // RankList is already empty by now, so another sub-type leaves it empty and sends no event.
  if (reply.readByte_() != 1) return;
  std::vector<Rank> rows = readRankRows(reply, Rank::Type_Solo);
  const std::int32_t zone = reply.readInt();
  const auto count = static_cast<std::int32_t>(rows.size());
  RankList = std::move(rows);
  Messenger::Broadcast(EGameEvent::E_RANK_SOLO_RSP, std::int32_t{1}, count, std::string(), Player::GetZoneName(zone));
}

void RankViewManager::GET_RANK_SOLO_INFO_RSP(ByteBuffer& reply) {
  reply.setPosition(2);
  const std::int32_t seconds = reply.readInt();
  // Read and dropped: the place comes after this value.
  reply.readInt();
  const std::int32_t place = reply.readInt();
  Messenger::Broadcast(EGameEvent::E_RANK_SOLO_INFO_RSP, seconds, place);
}

void RankViewManager::REFRSH_MYRANK(ByteBuffer& reply) {
  reply.setPosition(2);
  const std::int32_t remain = reply.readInt();
  const std::int32_t total = reply.readInt();
  const std::int32_t ownPlace = reply.readInt();
  const std::int32_t corpsPlace = reply.readInt();
  const bool isMyRankIndex = reply.readBool();
  // The offset is on the wire only when the flag is false; reading it regardless would swallow the
  // zone that follows.
  const std::int32_t offset = isMyRankIndex ? 0 : reply.readInt();
  const std::int32_t zone = reply.readInt();

  // Otherwise the old countdown would stay registered next to the new one and send its own
  // requests.
  if (rankRefreshEvent) TimeEventManager::Instance().removeTimeEvent(rankRefreshEvent);
  rankRefreshEvent = std::make_shared<RankRefreshEvent>();
  rankRefreshEvent->InitEvent(remain, total);
  // Stored whatever zone the reply names; only the event below depends on the zone.
  if (Player::player) Player::player->playerRankIndex = ownPlace;
  if (zone == ownZone()) Messenger::Broadcast(EGameEvent::E_RankIndex, ownPlace);
  Messenger::Broadcast(EGameEvent::E_REFRSH_MYRANK, ownPlace, corpsPlace, isMyRankIndex, offset);
}

void RankViewManager::PlayerZoneInfo_Rsp(ByteBuffer& reply) {
  reply.setPosition(2);
  const std::int32_t zone = reply.readInt();
  const bool pending = reply.readBool();
  const std::int32_t seconds = pending ? reply.readInt() : 0;
  // Set before the broadcast, so listeners that ask the player for the zone get the new one.
  if (Player::player) Player::player->ZoneIndex(zone);
  Messenger::Broadcast(EGameEvent::E_RefreshZone, seconds);
}

void RankViewManager::ApplyChangeZone_sp(ByteBuffer& reply) {
  reply.setPosition(2);
  // Success carries no text and raises no event here.
  if (reply.readBool()) return;
  PopServerWarning(reply.readUTF());
}

bool InstallRankViewManager() {
  return GeneralManager::SetFactory("RankViewManager", [] { return std::make_unique<RankViewManager>(); });
}
