#pragma once
// The challenge arena's manager: every arena request, every arena reply, the player's
// arena record, the offered challengers, the rank list of each section and the season
// with its two countdowns. Each reply is read whole before anything changes; a cut or
// oversized one changes nothing and fails that message only. Refusals show the server's
// text as a warning. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"
#include "strategy/rankings/ArenaRecords.h"

class RankChallengeManager final : public IManager {
 public:
  static constexpr std::int16_t RANK_CHALLENGE = 3043;
  static constexpr std::uint8_t SUB_ENTER_SEASON = 1, SUB_BUY_COUNT = 3, SUB_SEASON_INFO = 7, SUB_GUIDE_OVER = 8;
  // The mission row the player holds while the arena guide runs.
  static constexpr std::int16_t ArenaGuideMission = 2019;
  // Challenges one purchase buys.
  static constexpr std::int32_t BuyCount = 5;
  // Rows of every section's list: ranks 1 to 51.
  static constexpr std::int32_t RankRows = 51;

  using RankRowList = std::vector<std::shared_ptr<ChallengerRankData>>;

  void Initialize() override {}
  // Empties the challengers and lists and resets the record; the season stays.
  void UnInitialize() override;
  void RegistNetHandler() override;

  static inline bool isEnterSeason = true;
  static inline bool StartSeason = false;
  static inline std::int32_t stopRankTime = 10000;
  static inline std::int32_t startNextRankTime = 0;
  // Never changed; the main panel's own countdown reads it.
  static inline std::int32_t recoverTime = 10000;
  static inline std::int32_t ChallengeCount = 0;
  // Localisation key of the name computer-held ranks show.
  static inline std::string robortName;
  static inline std::vector<std::shared_ptr<ChallengerData>> challengers;
  // Keyed by the section's low 8 bits, in arrival order.
  static inline plat::OrderedMap<std::uint8_t, RankRowList> rankDatas;
  static inline PlayerRankData rankdata;
  // The season's countdown and the countdown to the next one; none until a season
  // reply started it. Their end actions do nothing: the season changes by replies only.
  static inline std::shared_ptr<TimeEvent> m_stopRankTime, m_startNextRankTime;

  // Whole seconds left on a countdown, a begun second counted; 0 for none.
  static std::int32_t SecondsLeft(const std::shared_ptr<TimeEvent>& timer);
  // The list of a section, or none before its first reply.
  static const RankRowList* RankList(std::int32_t section);

  // 3043/1 with the int32 station uid.
  static void EnterSeason(std::int32_t uid);
  // 3043/3 with int32 5. Sent as asked: the coin check before it is the screen's hint.
  static void BuyChallengeCount();
  // 3043/7, no body.
  static void GetSeasonInfo();
  // 3043/8, no body.
  static void GuideOver();
  // 3043/9, no body; it also allows one automatic retry by the player reply.
  static void GetPlayerInfo();
  // 3043/10, no body.
  static void ChangeChallenger();
  // 3043/11: int32 section, 51, 1.
  static void GetRankList(std::int32_t rankZone);
  // 3006/41 with the int32 challenged rank.
  static void ChallengePlayer(std::int32_t rankValue);

  // Replies after their id.
  static void GetPlayer_RSP(Corvane::Net::ByteBuffer& reply);
  static void GetRankSeason_Rsp(Corvane::Net::ByteBuffer& reply);
  static void EnterSeason_RSP(Corvane::Net::ByteBuffer& reply);
  static void ChangeChallenger_RSP(Corvane::Net::ByteBuffer& reply);
  static void BuyChallengeCount_RSP(Corvane::Net::ByteBuffer& reply);
  static void GetRankList_RSP(Corvane::Net::ByteBuffer& reply);
  static void CanStartBattle_RSP(Corvane::Net::ByteBuffer& reply);

  static void ResetForTests();
  // The player holds the arena guide's mission row; false without a player.
  static bool InArenaGuide();

 private:
  // A player reply without the player's data retries on its own once per request
  // from a screen, so a server that keeps answering so cannot make it loop.
  static inline bool autoRetryAllowed_ = true;
};

// Registers the arena manager with the manager registry (before InitManager).
bool InstallRankChallengeManager();
