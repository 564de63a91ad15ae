#pragma once
// The commander window's mission tab as the window drives it: switched on when the
// window shows its mission tab, off when it leaves it. The tab itself is the
// missions feature's (guide/missions/Mission_View), placed by the window's template.
#include "ui/shell/UIInterface.h"

class CommanderMissionTab : public Corvane::UI::UIInterface {
 public:
  CommanderMissionTab() = default;
  CommanderMissionTab(const CommanderMissionTab& other) : Corvane::UI::UIInterface(other) {}

  virtual void MissionShow() = 0;
  virtual void MissionHide() = 0;
};
