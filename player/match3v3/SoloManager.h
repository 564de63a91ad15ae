#pragma once
// The solo mode: the match state (1 idle to 6 in a solo war), the opponent found,
// the seconds waited and the ready countdown, the player's solo standing and past
// wars; the solo requests, their replies and the solo pushes, and the end pop-up
// asked for at a war's end (MatchView). State lives in the class for the process.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IManager.h"
#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "proto/SlgObjProto.pb.h"
#include "proto/soloSlgObj.pb.h"

// The ready countdown of a found match; its end asks the manager to report it.
class SoloCountTime : public TimeEvent {
 public:
  // Sets the completion to SoloManager::MatchCountDownOver, then starts.
  TimeEvent& InitEvent(std::int32_t timer, std::int32_t alltime) override;
};

class SoloManager : public IManager {
 public:
  // Registers the thirteen reply handlers (again after every snapshot).
  void Initialize() override;
  // State 1 (announced even when already 1), counting off, the wait at 0.
  void UnInitialize() override;
  void RegistNetHandler() override {}

  static std::int32_t curState() { return curState_; }
  // Every set broadcasts E_Solo_State_Change with the new value, then stores it,
  // so a listener reading curState during the broadcast sees the old value.
  static void curState(std::int32_t value);

  // The opponent of the current match; an empty record until one is found.
  static inline Proto::MatchResult matchResult;
  static inline std::string corpsName;
  // The seconds waited are counted (by the Timer component) while this is set.
  static inline bool startTime = false;
  static inline std::int32_t waitTimer = 0;
  static inline std::int32_t soloRank = 0;  // 0: unranked
  static inline std::int32_t solo_join_count = 0;
  static inline std::int32_t win_count = 0;
  // Past solo wars, newest first once a war is reported after the last push.
  static inline std::vector<Proto::ClientSoloEndInfo> soloHistoryList;

  // The ready countdown, made on first use and reused for every match.
  static const std::shared_ptr<SoloCountTime>& m_soloCountTime();

  // ---- requests ----
  static void SendStartMatch();              // 3050/1, watched
  static void SendReadyMatch(bool isAccept);  // 3050/2, watched
  static void SendCancelMatch();             // 3050/3, watched
  // 3050/4 (watched) only in states 3 and 4; nothing in any other state.
  static void MatchCountDownOver();
  static void SendGetSoloState();  // 5500/13, no body, unwatched
  static void JoinSolo();          // 5500/11, no body, unwatched

  // The map war is over (no war kind); the end pop-up shows (MatchView).
  static void soloend();

  // ---- replies (the whole reply, the id first; a body cut short throws and changes nothing) ----
  static void START_MATCH_RSP(Corvane::Net::ByteBuffer& reply);      // 4501
  static void CONFIRM_MATCH_RSP(Corvane::Net::ByteBuffer& reply);    // 4502
  static void CANCEL_MATCH_RSP(Corvane::Net::ByteBuffer& reply);     // 4503
  static void MATCH_RESULT(Corvane::Net::ByteBuffer& reply);         // 4504
  static void OTHER_READY_STATE(Corvane::Net::ByteBuffer& reply);    // 4505
  static void ENTER_SOLO_SLG(Corvane::Net::ByteBuffer& reply);       // 4506
  // 4507: a refusal does nothing; state 1 while the battle-mode hub or the
  // matching screen is current sets the state to 6 and joins; then
  // E_Get_Solo_State_RSP with the state.
  static void SOLO_SOLO_STATE(Corvane::Net::ByteBuffer& reply);
  static void NewSolo(Corvane::Net::ByteBuffer& reply);              // 4508
  static void SoloEndInfo(Corvane::Net::ByteBuffer& reply);          // 4509
  static void Match_Timeout(Corvane::Net::ByteBuffer& reply);        // 4510
  static void SOLO_ENERGY(Corvane::Net::ByteBuffer& reply);          // 4515
  static void PLAYER_SOLO_INFO(Corvane::Net::ByteBuffer& reply);     // 1322
  static void REFRESH_ENERGYPOINTS(Corvane::Net::ByteBuffer& reply);  // 4028

  static void ResetForTests();

 private:
  static inline std::int32_t curState_ = 1;
  static inline std::shared_ptr<SoloCountTime> countTime_;
};
