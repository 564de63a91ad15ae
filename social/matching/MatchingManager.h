#pragma once
// The least of the 3v3 matching: opening its daily-mission pop-up
// ("POP_MatchMission") and the 3v3 card pop-up, the 3v3 room state, and the
// questions for the room's state (3055/1) and whether the player is in a
// match room (5500/17, answered by 3948). State lives in the class for the
// process. Main thread only.
#include <cstdint>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UIArgs.h"

// The states of a 3v3 room: NONE, the states between, WAITGAMEBEGAIN while the game is
// about to begin, INGAME once in the war.
enum class Matching3v3StateType : std::int32_t { NONE = 0, WAITGAMEBEGAIN = 5, INGAME = 6 };

class MatchingManager : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override;

  // 3055/1 with an empty room-state message (a size of 0), unwatched.
  static void SendGet3v3State();
  // 5500/17, no body, unwatched.
  static void SendGetPLayerIsInRoom();
  // Reply 3948: one bool (true when the player is in no match room), announced
  // as E_GetPLayerIsInRoom_Rsp.
  static void GetPLayerIsInRoom_Rsp(Corvane::Net::ByteBuffer& reply);

  static void CreateMatchMissionView(const Corvane::UI::UIArgs& args);
  // Opens the 3v3 card pop-up (POP_ExtractTenBlueprint) beside the panels.
  static void CreateExtractTenBluePrint(const Corvane::UI::UIArgs& args);

  static Matching3v3StateType m_curRoomState() { return roomState_; }
  // A change is announced with E_MAT3V3_STATE_CHANGE; WAITGAMEBEGAIN marks the 3v3
  // card pop-up as due (Slg3v3Manager::needExtract).
  static void m_curRoomState(Matching3v3StateType state);
  static void ResetForTests() { roomState_ = Matching3v3StateType::NONE; }

 private:
  static inline Matching3v3StateType roomState_ = Matching3v3StateType::NONE;
};
