#pragma once
// The least of the battle manager that the main hub reads and writes until the
// battle session lands: the entry levels and switches of the server settings,
// the PvP season countdown and the two mode flags the main screen clears.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Buildings.h"
#include "battle/session/BattleState.h"
#include "core/timer/TimeEvent.h"

// The PvP season countdown; it ends without an action.
class PvpCountDown : public TimeEvent {
 public:
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override;
};

class BattleManager {
 public:
  BattleManager() = delete;

  static inline std::int32_t slgLimitLevel = 0;
  static inline std::int32_t rankLimitLevel = 0;
  static inline std::int32_t soloLimitLevel = 0;
  static inline bool isOpenColoAttack = false;
  static inline std::int32_t slgBattlePrepareTime = 0;
  static inline std::string pvpTips;
  static inline std::shared_ptr<PvpCountDown> pvpCountDownEvent;
  static inline bool isSlg = false;
  static inline bool isDrill = false;
  // The colonize station the colony ship screens show, or none.
  static inline std::shared_ptr<ColonizeStation> currentShip;
  // The session state.
  static inline BattleState sceneState = BattleState::BATTLE_END;

  // Restarts the countdown with the seconds as both its time left and its whole.
  static void RestartPvpCountDown(std::int32_t seconds);
  static void ResetForTests();
};
