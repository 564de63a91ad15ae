#include "battle/session/BattleManager.h"

#include "player/PlayerTimers.h"

TimeEvent& PvpCountDown::InitEvent(std::int32_t timer, std::int32_t alltime) {
  timeOverAction = [] {};
  return TimeEvent::InitEvent(timer, alltime);
}

void BattleManager::RestartPvpCountDown(std::int32_t seconds) {
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent = std::make_shared<PvpCountDown>();
  pvpCountDownEvent->InitEvent(seconds, seconds);
}

void BattleManager::ResetForTests() {
  slgLimitLevel = rankLimitLevel = soloLimitLevel = 0;
  isOpenColoAttack = false;
  slgBattlePrepareTime = 0;
  pvpTips.clear();
  if (pvpCountDownEvent) StopTimer(pvpCountDownEvent);
  pvpCountDownEvent.reset();
  isSlg = isDrill = false;
  currentShip.reset();
  sceneState = BattleState::BATTLE_END;
}
