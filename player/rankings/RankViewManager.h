#pragma once
// The leaderboard manager: asks for one list at a time (3017), keeps the rows of the last
// list received (the corps boss ranking fills the same list), the player's own places and
// the timer after which they are asked for again, and carries the two zone requests the
// war's sign-up panel sends. Below the features so that the sign-up panel reaches it.
// Every reply is read whole before anything is applied; a body cut short throws. Main
// thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "player/rankings/Rank.h"

// The own-place refresh countdown; its end asks for the global player and corps lists
// of the player's own zone.
class RankRefreshEvent : public TimeEvent {
 public:
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override;
};

class RankViewManager : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override { RankList.clear(); }
  void RegistNetHandler() override;

  // The rows of the last list received, in the order sent.
  static inline std::vector<Rank> RankList;
  // Replaced by every own-place reply (1135); none before the first.
  static inline std::shared_ptr<RankRefreshEvent> rankRefreshEvent;

  // RankList cleared and refilled with one corps boss row per record, in order (the corps
  // boss ranking's rows).
  template <class Records>
  static void RefillCorpsBossRank(const Records& records) {
    RankList.clear();
    for (const Proto::CorpsProgress& record : records) RankList.push_back(Rank::FromCorpsProgress(record));
  }

  // 3017/index, watched: int16 first place 0, int16 places 100, bool !isConquer (true
  // asks for the player's own new-player zone).
  static void SendRankRsp(std::int8_t index, bool isConquer);
  // 3015/16, no body, unwatched.
  static void RefreshPlayerZone_Req();
  // 3021/47, no body, unwatched.
  static void SendApplyChangeZone();

  // ---- replies (the whole reply, the id first) ----
  // 1092 / 1093: the player or corps list. RankList is emptied first; a refusal shows its
  // text and ends there. Sub-type 2 (a local list) carries its label key before the count.
  // E_RANK_GLOBAL_RSP / E_RANK_CORPS_RSP with (sub-type, count, label, zone name).
  static void RANK_GLOBAL_RSP(Corvane::Net::ByteBuffer& reply);
  static void RANK_CORPS_RSP(Corvane::Net::ByteBuffer& reply);
  // 1301: the map war list; a refusal changes nothing. The world flag gives rows of kind 3
  // with the world icon. The trailing tip is read only when bytes remain. E_SLG_TIP with
  // (sub-type, tip), then E_RANK_STARFIELD_RSP with (sub-type, zone name, seconds, place).
  static void STAR_FIELD_RANKING_RSP(Corvane::Net::ByteBuffer& reply);
  // 1320: the solo list; RankList emptied first, a refusal warns, a sub-type other than 1
  // ends quietly. E_RANK_SOLO_RSP with (1, count, "", zone name).
  static void GET_RANK_SOLO_RSP(Corvane::Net::ByteBuffer& reply);
  // 1321: E_RANK_SOLO_INFO_RSP with (seconds, place).
  static void GET_RANK_SOLO_INFO_RSP(Corvane::Net::ByteBuffer& reply);
  // 1135: replaces the refresh timer (the old one removed first), stores
  // Player.playerRankIndex, E_RankIndex only for the player's own zone, then always
  // E_REFRSH_MYRANK with (own place, corps place, isMyRankIndex, offset or 0).
  static void REFRSH_MYRANK(Corvane::Net::ByteBuffer& reply);
  // Reply 3212: int32 zone index (Player.ZoneIndex), bool change pending, then
  // int32 seconds only when pending; E_RefreshZone with the seconds or 0.
  static void PlayerZoneInfo_Rsp(Corvane::Net::ByteBuffer& reply);
  // Reply 1380: bool success, then on failure a text shown as a warning.
  static void ApplyChangeZone_sp(Corvane::Net::ByteBuffer& reply);
};

// Makes RankViewManager the manager of its name.
bool InstallRankViewManager();
