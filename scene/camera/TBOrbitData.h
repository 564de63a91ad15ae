#pragma once
// Stored and remembered views of the orbit camera.
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/refl/Fields.h"

namespace Corvane::Camera {

// A stored viewpoint: the goal angles and distance from which an object is first shown.
struct TBOrbitData {
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  float idealDistance = 0.0f;

  static const plat::refl::Fields<TBOrbitData>& fields() {
    static const auto f = plat::refl::Fields<TBOrbitData>("TBOrbitData")
                              .field("idealYaw", &TBOrbitData::idealYaw)
                              .field("idealPitch", &TBOrbitData::idealPitch)
                              .field("idealDistance", &TBOrbitData::idealDistance);
    return f;
  }
};

// The view saved when the camera last left an object.
struct TBOrbitState {
  bool init = false;
  float idealYaw = 0.0f;
  float idealPitch = 0.0f;
  float idealDistance = 0.0f;
  plat::Vector3 position;
};

enum class ViewMode : std::int32_t { NONE = 0, NEAR_MODE = 1, FAR_MODE = 2, AUTO_MODE = 3 };

}  // namespace Corvane::Camera
