#pragma once
// The least of the 3v3 matching: opening its daily-mission pop-up
// ("POP_MatchMission") and the 3v3 card pop-up, and the 3v3 room state.
#include <cstdint>

#include "ui/shell/UIArgs.h"

// The states of a 3v3 room: NONE, the states between, WAITGAMEBEGAIN while the game is
// about to begin, INGAME once in the war.
enum class Matching3v3StateType : std::int32_t { NONE = 0, WAITGAMEBEGAIN = 5, INGAME = 6 };

class MatchingManager {
 public:
  MatchingManager() = delete;
  static void CreateMatchMissionView(const Corvane::UI::UIArgs& args);
  // Opens the 3v3 card pop-up (POP_ExtractTenBlueprint) beside the panels.
  static void CreateExtractTenBluePrint(const Corvane::UI::UIArgs& args);

  static Matching3v3StateType m_curRoomState() { return roomState_; }
  // A change is announced with E_MAT3V3_STATE_CHANGE; WAITGAMEBEGAIN marks the 3v3
  // card pop-up as due (Slg3v3Manager::needExtract).
  static void m_curRoomState(Matching3v3StateType state);

 private:
  static inline Matching3v3StateType roomState_ = Matching3v3StateType::NONE;
};
