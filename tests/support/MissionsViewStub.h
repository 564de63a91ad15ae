#pragma once
// A stand-in for the guide's side of the mission manager: registered while it lives,
// it hands each guide mission to what the test sets, and restores the view registered
// before it when it goes.
#include <functional>
#include <memory>

#include "player/missions/MissionsView.h"

namespace testing_support {

class MissionsViewStub final : public MissionsView {
 public:
  MissionsViewStub() : previous_(missionsView().get()) { missionsView().Register(*this); }
  ~MissionsViewStub() override {
    missionsView().Unregister(*this);
    if (previous_) missionsView().Register(*previous_);
  }
  MissionsViewStub(const MissionsViewStub&) = delete;
  MissionsViewStub& operator=(const MissionsViewStub&) = delete;

  std::function<void(const std::shared_ptr<Mission>&)> guideMissionArrived;

  void GuideMissionArrived(const std::shared_ptr<Mission>& mission) override {
    if (guideMissionArrived) guideMissionArrived(mission);
  }

 private:
  MissionsView* previous_;
};

}  // namespace testing_support
