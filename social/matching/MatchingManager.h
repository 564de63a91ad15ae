#pragma once
// The least of the 3v3 matching: opening its daily-mission pop-up
// ("POP_MatchMission") and the 3v3 room state.
#include <cstdint>

#include "ui/shell/UIArgs.h"

// The states of a 3v3 room: NONE, the states between, INGAME once in the war.
enum class Matching3v3StateType : std::int32_t { NONE = 0, INGAME = 6 };

class MatchingManager {
 public:
  MatchingManager() = delete;
  static void CreateMatchMissionView(const Corvane::UI::UIArgs& args);

  static Matching3v3StateType m_curRoomState() { return roomState_; }
  // A change is announced with E_MAT3V3_STATE_CHANGE.
  static void m_curRoomState(Matching3v3StateType state);

 private:
  static inline Matching3v3StateType roomState_ = Matching3v3StateType::NONE;
};
