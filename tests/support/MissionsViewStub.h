#pragma once
// A stand-in for the guide's side of the mission manager: registered while it lives,
// it hands each guide mission to what the test set, else to the view registered before
// it (nothing without one), and restores that view when it goes.
#include <functional>
#include <memory>

#include "player/missions/MissionsView.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class MissionsViewStub final : public ViewStub<MissionsView> {
 public:
  MissionsViewStub() : ViewStub(missionsView()) {}

  std::function<void(const std::shared_ptr<Mission>&)> guideMissionArrived;

  void GuideMissionArrived(const std::shared_ptr<Mission>& mission) override {
    pass(guideMissionArrived, &MissionsView::GuideMissionArrived, mission);
  }
};

}  // namespace testing_support
