// The leaderboard replies through the real dispatch into a fresh manager. The first byte
// chooses the setting (bit 0: a player, bit 1: the player in a new-player zone); the rest
// is a reply run. A bad body fails that one message (logged), never the client; at most
// one own-place refresh timer is ever listed.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "player/rankings/RankViewManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void resetRankings() {
  RankViewManager::RankList.clear();
  RankViewManager::rankRefreshEvent.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  float now = 10.0f;
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}),
                          [] { InstallRankViewManager(); });
  resetRankings();
  if (data[0] & 1) {
    Player::player = std::make_shared<Player>();
    if (data[0] & 2) Player::player->ZoneIndex(2);
  }
  // Other managers' replies start timers of their own, so the refresh timer is
  // followed by identity: one that a later reply replaced must no longer run.
  std::shared_ptr<RankRefreshEvent> seen;
  fuzz_support::dispatchReplyRun(data + 1, size - 1, [&seen] {
    if (RankViewManager::RankList.size() > 32767) __builtin_trap();
    const std::shared_ptr<RankRefreshEvent>& current = RankViewManager::rankRefreshEvent;
    if (seen && seen != current && TimeEventManager::Instance().contains(*seen)) __builtin_trap();
    seen = current;
  });
  now += 100.0f;
  TimeEventManager::Instance().scan();
  resetRankings();
  fuzz_support::resetBase();
  return 0;
}
