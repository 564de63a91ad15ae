#pragma once
// The least of the leaderboard manager: the player's zone, asked for with
// 3015/16 (answered by 3212), and the request to change zone, 3021/47
// (answered by 1380). Below the features so that the war's sign-up panel
// reaches it; it also keeps the rows the leaderboard panel shows. Main thread only.
#include <cstdint>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "player/rankings/Rank.h"

class RankViewManager : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // The rows the leaderboard panel shows.
  static inline std::vector<Rank> RankList;
  // RankList cleared and refilled with one corps boss row per record, in order (the corps
  // boss ranking's rows).
  template <class Records>
  static void RefillCorpsBossRank(const Records& records) {
    RankList.clear();
    for (const Proto::CorpsProgress& record : records) RankList.push_back(Rank::FromCorpsProgress(record));
  }

  // 3015/16, no body, unwatched.
  static void RefreshPlayerZone_Req();
  // 3021/47, no body, unwatched.
  static void SendApplyChangeZone();

  // Reply 3212: int32 zone index (Player.ZoneIndex), bool change pending, then
  // int32 seconds only when pending; E_RefreshZone with the seconds or 0. Read
  // whole before anything is applied.
  static void PlayerZoneInfo_Rsp(Corvane::Net::ByteBuffer& reply);
  // Reply 1380: bool success, then on failure a text shown as a warning.
  static void ApplyChangeZone_sp(Corvane::Net::ByteBuffer& reply);
};
