#pragma once
// A point as the triggers file stores it: three floats, converting to and from the
// engine's vector without change.
#include "platform/math/Vector3.h"
#include "platform/refl/Fields.h"

namespace Corvane::Trigger {

struct SerializableVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  SerializableVector3() = default;
  SerializableVector3(const plat::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts both ways
  operator plat::Vector3() const { return {x, y, z}; }                      // NOLINT
  bool operator==(const SerializableVector3&) const = default;

  static const plat::refl::Fields<SerializableVector3>& fields() {
    static const auto f = plat::refl::Fields<SerializableVector3>("Corvane.Trigger.SerializableVector3")
                              .field("x", &SerializableVector3::x)
                              .field("y", &SerializableVector3::y)
                              .field("z", &SerializableVector3::z);
    return f;
  }
};

}  // namespace Corvane::Trigger
