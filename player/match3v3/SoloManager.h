#pragma once
// The least of the solo mode: its state (1 idle to 6 in game), the question
// whether a solo game of the player runs (5500/13, answered by 4507) and the
// join (5500/11). State lives in the class for the process. Main thread only.
#include <cstdint>

#include "core/IManager.h"
#include "net/ByteBuffer.h"

class SoloManager : public IManager {
 public:
  static std::int32_t curState() { return curState_; }
  // Every set broadcasts E_Solo_State_Change with the new value, then stores it.
  static void curState(std::int32_t value);

  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 5500/13, no body, unwatched.
  static void SendGetSoloState();
  // 5500/11, no body, unwatched: joins the running solo game.
  static void JoinSolo();
  // Reply 4507 (the whole reply, the id first): a refusal does nothing; state 1
  // while the battle-mode hub or the matching screen is current sets the state
  // to 6 and joins; then E_Get_Solo_State_RSP with the state.
  static void SOLO_SOLO_STATE(Corvane::Net::ByteBuffer& reply);

  static void ResetForTests() { curState_ = 1; }

 private:
  static inline std::int32_t curState_ = 1;
};
