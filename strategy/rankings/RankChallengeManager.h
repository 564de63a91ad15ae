#pragma once
// The ranking arena's manager, least form: the requests the colonize screens
// and the battle-mode hub send (entering a season with a station, the end of
// the arena guide, the season's state) and the season reply. The rest of the
// arena comes with its own screens. Main thread only.
#include <cstdint>
#include <memory>

#include "core/GeneralManager.h"
#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"

class RankChallengeManager final : public IManager {
 public:
  static constexpr std::int16_t RANK_CHALLENGE = 3043;
  static constexpr std::uint8_t SUB_ENTER_SEASON = 1, SUB_SEASON_INFO = 7, SUB_GUIDE_OVER = 8;
  // The mission row the player holds while the arena guide runs.
  static constexpr std::int16_t ArenaGuideMission = 2019;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // The last season reply: a season runs, and the time to its end or to the next one.
  static inline bool StartSeason = false;
  static inline std::shared_ptr<TimeEvent> m_stopRankTime, m_startNextRankTime;

  // 3043/1 with the int32 station uid, no ids named.
  static void EnterSeason(std::int32_t uid);
  // 3043/8 with no body, not watched.
  static void GuideOver();
  // 3043/7 with no body, not watched.
  static void GetSeasonInfo();
  // Reply 2065 (after its id): int32 id, UTF robot name, bool season running, an
  // unused int32, int32 seconds, which start the season's end or next-season timer;
  // then E_challenge_GetRankSeason (id, running, seconds). A cut reply changes nothing.
  static void GetRankSeason_Rsp(Corvane::Net::ByteBuffer& reply);
  static void ResetForTests();
  // The player holds the arena guide's mission row; false without a player.
  static bool InArenaGuide();
};
