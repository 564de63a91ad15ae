#pragma once
// What the battle screen needs of its in-battle display: a sub-panel with the flag
// that the piloting panel is up (driveShippanel), which the shell reads on closing and
// clears when the pilot leaves.
#include "ui/shell/UIInterface.h"

class BattlePanelBase : public UISubInterface {
 public:
  bool driveShippanel = false;

 protected:
  BattlePanelBase() = default;
  BattlePanelBase(const BattlePanelBase& other) : UISubInterface(other) {}
};
