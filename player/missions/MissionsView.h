#pragma once
// What the mission manager asks of the layers above it: the guide's triggers for a
// guide mission. The guide registers its implementation when its trigger engine is
// installed; until then a call is logged once by name. Main thread only.
#include <memory>

#include "core/ViewSlot.h"

class Mission;

class MissionsView {
 public:
  virtual ~MissionsView() = default;

  // A guide (1) or local guide (3) mission arrived or changed: its triggers are set up.
  virtual void GuideMissionArrived(const std::shared_ptr<Mission>& mission) = 0;
};

// The registered implementation.
ViewSlot<MissionsView>& missionsView();
