#pragma once
// The mission list view of the mailbox's missions tab. Least form: showing and
// hiding are recorded and nothing more; the mission list comes with its screens.
#include "platform/core/Behaviour.h"

class Mission_View : public plat::Behaviour {
 public:
  bool visible = false;
  int shows = 0;
  int hides = 0;

  void MissionShow() {
    visible = true;
    ++shows;
  }
  void MissionHide() {
    visible = false;
    ++hides;
  }
};
