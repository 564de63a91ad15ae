// The replies and pushes of the 3v3 seasons, finished wars, history and match
// store. The history is held by pointer: a war is put in front of it in place,
// a new history (3950) replaces the pointer, and screens keep what they show.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "proto/SeasonClientProto.pb.h"
#include "proto/SlgClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/MatchingReplies.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::ProtoBody::readReply;
using Corvane::UI::UiTag;
using M = MatchingManager;

// Named, so that no other file of the library in one unity batch meets these helpers.
namespace matching_season_replies {

// The held history, made empty when none is held yet (a war's end or a season
// refresh before the first history).
M::History& heldHistory() {
  if (!M::warEndSettleInfo) M::warEndSettleInfo = std::make_shared<M::History>();
  return *M::warEndSettleInfo;
}

// Puts the war in front of the held history; the entry stays where it was
// put while the history is held, so the pointer returned keeps it.
M::WarEntry putInFront(Proto::WarEndSettleInfo& war) {
  M::History& history = heldHistory();
  auto& list = *history.mutable_history_list();
  Proto::WarEndSettleInfo* added = list.Add();
  added->Swap(&war);
  for (int i = list.size() - 1; i > 0; --i) list.SwapElements(i, i - 1);
  return M::WarEntry(M::warEndSettleInfo, added);
}

// Enters the result screen; while it is the current panel (where entering
// does nothing) it shows the new war in place.
void showResult(const M::WarEntry& war) {
  const Corvane::UI::UIArgs args{war, false};
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  if (panels->currentTag == UiTag::Matching3v3Result) {
    if (Corvane::UI::UIInterface* current = panels->currentUI()) current->show(args);
    return;
  }
  panels->Enter(UiTag::Matching3v3Result, args);
}

void onWarEnd(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_MELEE_END_INFO>(reply);
  M::WarEntry war;
  if (message.add_into_table()) {
    war = putInFront(*message.mutable_war_end_info());
    if (Player::player) Player::player->SoloScore(message.score());
  } else {
    auto alone = std::make_shared<Proto::WarEndSettleInfo>();
    alone->Swap(message.mutable_war_end_info());
    war = std::move(alone);
  }
  showResult(war);
  Messenger::Broadcast(EGameEvent::E_MAT3V3_END_INFO);
}

void onHistory(ByteBuffer& reply) {
  auto history = std::make_shared<M::History>(readReply<M::History>(reply));
  if (!matching_replies::Succeeded(history->resultinfo())) return;
  const bool inGame = history->melee_chat_panle();
  M::warEndSettleInfo = std::move(history);
  if (inGame) M::m_curRoomState(Matching3v3StateType::INGAME);
}

void onSeasonRefresh(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_FRESH_SEASON_INFO>(reply);
  M::History& history = heldHistory();
  history.set_season_index(message.season_index());
  history.set_season_time(message.season_info());
  if (Player::player) {
    Player::player->SoloScore(message.solo_slg_score());
    const std::int32_t segment = message.solo_seg_sid();
    if (segment < std::numeric_limits<std::int16_t>::min() || segment > std::numeric_limits<std::int16_t>::max()) {
      // Cut to 16 bits it would name another segment.
      plat::log::warning(fmt::format("MatchingManager: season segment {} is no row id; the segment stays", segment));
    } else {
      Player::player->SoloSegmentSid(static_cast<std::int16_t>(segment));
    }
  }
  Messenger::Broadcast(EGameEvent::E_Refresh_MatchSeasonInfo);
}

void onSeasonAward(ByteBuffer& reply) {
  M::seasonAwardInfo =
      std::make_shared<const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD>(
          readReply<Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD>(reply));
  Messenger::Broadcast(EGameEvent::E_SHOW_GALAXY_SEASON_REWARD);
}

void onSeasonSettle(ByteBuffer& reply) {
  auto settle = std::make_shared<const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>(
      readReply<Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>(reply));
  M::CreateSeasonInfoPage({std::move(settle)});
}

void onStoreRefresh(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE>(reply);
  // Plain fields follow the message; all are read before anything changes.
  std::string path = reply.readUTF();
  const std::int32_t crystal = reply.readInt();
  std::string title = reply.readUTF();
  std::vector<Proto::CorpsStoreGoods> goods;
  goods.reserve(static_cast<std::size_t>(message.corps_store_goods_size()));
  for (Proto::CorpsStoreGoods& item : *message.mutable_corps_store_goods()) goods.push_back(std::move(item));
  if (Player::player) Player::player->MatchCrystal(crystal);
  Messenger::Broadcast(EGameEvent::E_REFRESH_MATCH_STORE, message.next_refresh_time(), std::move(goods),
                       std::move(path), std::move(title));
}

void onBuyGoods(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE>(reply);
  if (!matching_replies::Succeeded(message.result_info())) return;
  Messenger::Broadcast(EGameEvent::E_BUY_MATCH_STORE_GOODS_RSP, message.sid(), message.count());
}

}  // namespace matching_season_replies

void matching_replies::RegisterSeasonReplies() {
  using namespace matching_season_replies;
  Register({
      {Protocol::REFRESH_MATCH_STORE, onStoreRefresh},
      {Protocol::BUY_MATCH_STORE_GOODS_RSP, onBuyGoods},
      {Protocol::SHOW_GALAXY_SEASON_REWARD, onSeasonAward},
      {Protocol::SEASON_SETTLE_INFO, onSeasonSettle},
      {Protocol::RefreshMatchSeasonInfo, onSeasonRefresh},
      {Protocol::GetPLayerIsInRoom_Rsp, M::GetPLayerIsInRoom_Rsp},
      {Protocol::MATCH_END_INFO, onWarEnd},
      {Protocol::MATCH_HISTORY, onHistory},
  });
}
