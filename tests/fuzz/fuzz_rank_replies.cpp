// The leaderboard and arena replies through the real dispatch into fresh managers. The
// first byte chooses the setting (bit 0: a player, bit 1: the player in a new-player zone,
// bit 2: an arena season running); the rest is a reply run. A bad body fails that one
// message (logged), never the client; at most one own-place refresh timer and one timer
// of each arena countdown are ever listed, and every arena section holds 51 rows.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "player/rankings/RankViewManager.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void resetRankings() {
  RankViewManager::RankList.clear();
  RankViewManager::rankRefreshEvent.reset();
  RankChallengeManager::ResetForTests();
}

// A timer that a later reply replaced must no longer run.
template <class Timer>
void checkReplaced(std::shared_ptr<Timer>& seen, const std::shared_ptr<Timer>& current) {
  if (seen && seen != current && TimeEventManager::Instance().contains(*seen)) __builtin_trap();
  seen = current;
}

void checkArena() {
  for (const auto& [section, rows] : RankChallengeManager::rankDatas) {
    if (rows.size() != static_cast<std::size_t>(RankChallengeManager::RankRows)) __builtin_trap();
  }
  if (RankChallengeManager::challengers.size() > 32767) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  float now = 10.0f;
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}),
                          [] {
                            InstallRankViewManager();
                            InstallRankChallengeManager();
                          });
  resetRankings();
  if (data[0] & 1) {
    Player::player = std::make_shared<Player>();
    if (data[0] & 2) Player::player->ZoneIndex(2);
  }
  RankChallengeManager::StartSeason = (data[0] & 4) != 0;
  // Other managers' replies start timers of their own, so the refresh timer is
  // followed by identity: one that a later reply replaced must no longer run.
  std::shared_ptr<RankRefreshEvent> seen;
  std::shared_ptr<TimeEvent> seenSeason, seenNext;
  fuzz_support::dispatchReplyRun(data + 1, size - 1, [&] {
    if (RankViewManager::RankList.size() > 32767) __builtin_trap();
    checkReplaced(seen, RankViewManager::rankRefreshEvent);
    checkReplaced(seenSeason, RankChallengeManager::m_stopRankTime);
    checkReplaced(seenNext, RankChallengeManager::m_startNextRankTime);
    checkArena();
  });
  now += 100.0f;
  TimeEventManager::Instance().scan();
  resetRankings();
  fuzz_support::resetBase();
  return 0;
}
