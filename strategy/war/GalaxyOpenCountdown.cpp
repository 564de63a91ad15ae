/*
 * Copies the manager's opening time on the first step and counts that copy down, so later replies
 * do not shift a running count; once ended, further steps only return Stop.
 */
#include "strategy/war/GalaxyOpenCountdown.h"

#include "player/Player.h"
#include "strategy/war/GalaxyBattleManager.h"

GalaxyOpenCountdown::Next GalaxyOpenCountdown::Step() {
  if (ended_) return Next::Stop;
  if (!counter_) {
    counter_ = GalaxyBattleManager::nextOpenTime;
    if (*counter_ <= 0) {
      // Counting on would pass 0 without ever reaching it.
      time_.clear();
      ended_ = true;
      return Next::Stop;
    }
  }
  --*counter_;
  time_ = Player::getRemainTime(*counter_);
  if (*counter_ != 0) return Next::Continue;
  ended_ = true;
  GalaxyBattleManager::GetGalaxyBattle();
  return Next::Leave;
}
