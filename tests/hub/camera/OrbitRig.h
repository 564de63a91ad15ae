#pragma once
// An orbit camera on a bare engine: the camera object, targets carrying view settings,
// event counters, and the camera statics reset on the way in and out.
#include <map>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "platform/gesture/Gesture.h"
#include "tests/support/Harness.h"

namespace camera_testing {

class OrbitRig {
 public:
  OrbitRig();
  ~OrbitRig();

  testing_support::Harness h;

  TBOrbit& makeCamera();
  // A target at the position with an enabled adapter.
  Corvane::Camera::TBOrbitAdapter& makeTarget(const std::string& name, plat::Vector3 position = {});
  // Counts broadcasts of the event (with arguments of those types) from now on.
  template <class... Args>
  void count(EGameEvent event) {
    subs_.emplace_back(
        Messenger::AddListener(event, Listener<Args...>(this, "count", [this, event](const Args&...) { ++counts_[event]; })));
  }
  int events(EGameEvent event) const;

  static plat::Gesture drag(float dx, float dy, int fingers = 1);
  static plat::Gesture pinch(float delta);

 private:
  std::map<EGameEvent, int> counts_;
  std::vector<Messenger::Subscription> subs_;
};

}  // namespace camera_testing
