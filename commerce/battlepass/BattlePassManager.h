#pragma once
// The least of the battle pass: its state request (3060/20), whether a record
// is held and its three completion flags.
class BattlePassManager {
 public:
  BattlePassManager() = delete;
  static void SendRefreshBattlePass();
  static inline bool hasBattlePassData = false;
  static inline bool HasDailyCompleted = false;
  static inline bool HasChallengeCompleted = false;
  static inline bool HasResourceCompleted = false;
};
