#pragma once
// The camp war's season state and its sign-up requests: whether the player is
// signed up, the seconds until it next opens, the notice and the last result.
// One instance made by the registry lives for the process; its state is the
// class's own and survives a new snapshot and a return to login until the next
// replies replace it. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "proto/SlgObjProto.pb.h"

class GalaxyBattleManager : public IManager {
 public:
  // Player level that opens the camp war (server settings 1323).
  static inline std::int32_t galaxyLimitLevel = 0;
  // Seconds until the camp war opens (3927, and the map's countdown reply 1351).
  static inline std::int32_t nextOpenTime = 0;
  static inline bool isSgin = false;
  // The player's camp won the last camp war.
  static inline bool isWin = false;
  // The chat offers its room channel (push 3951).
  static inline bool isEnd = false;
  static inline std::string teamA;
  static inline std::string teamB;
  // The camp war panel's notice.
  static inline std::string tips;
  static inline std::string warID;
  // The camps' rates in percent, without the sign ("12.5").
  static inline std::string teamAPercent;
  static inline std::string teamBPercent;
  // Icon of the camp war store's gift, set by the match store.
  static inline std::string storeIconPath;
  // The players of the last camp war; the result panel sorts it in place.
  static inline std::vector<Proto::CampPlayerAwardInfo> playerInfo;

  // Loads the result panel ("GalaxyVictory") beside the panels; filled by the
  // result panel's own installation (empty: nothing is shown).
  static inline std::function<void()> loadResultPanel;

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 5500/18, unwatched: the camp war information (3927).
  static void GetGalaxyBattle();
  // 5500/19, watched: sign up (3925).
  static void Sgin();
  // The shared dialog asking to cancel the sign-up; confirming runs CancelSgin.
  static void ConfirmCancelSgin();
  // 5500/20, watched: cancel the sign-up (3926).
  static void CancelSgin();
  // 5500/22, watched: the last camp war's result (3928).
  static void GetGalaxyBattleEnd();
  static void Report() {}

  // Reply handlers, given the whole reply (the id first).
  static void ReceiveSgin(Corvane::Net::ByteBuffer& reply);
  static void ReceiveCancelSgin(Corvane::Net::ByteBuffer& reply);
  static void ReceiveInGalaxyBattle(Corvane::Net::ByteBuffer& reply);
  static void ReceiveGalaxyBattleEnd(Corvane::Net::ByteBuffer& reply);
  static void SetGameState(Corvane::Net::ByteBuffer& reply);

  // A camp's rate (a share of 1) in percent: times 100 as a float, widened,
  // halves to even at two places, the shortest text ("12.5", "50", "33.33").
  static std::string RateText(float rate);

  static void ResetForTests();
};
