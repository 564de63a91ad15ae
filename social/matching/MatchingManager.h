#pragma once
// The least of the 3v3 matching: opening its daily-mission pop-up ("POP_MatchMission").
#include "ui/shell/UIArgs.h"

class MatchingManager {
 public:
  MatchingManager() = delete;
  static void CreateMatchMissionView(const Corvane::UI::UIArgs& args);
};
