#pragma once
// MeshFracture: the shattering effect of a destroyed model. Nothing is drawn: each
// shatter is recorded (what shattered, where and on which frame) for tests and tools to
// read. A shatter can fail, as an effect can on a device: it throws, and the caller
// decides what a failure costs.
//
// The effect sits on one scene object, which its callers move to the model before they
// shatter it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace plat::addons {

struct Shatter {
  std::string target;
  Vector3 position;
  std::int64_t frame = 0;
};

class MeshFracture : public Behaviour {
 public:
  // Records the target's shatter at this object's position as a cracked explosion.
  // Throws std::runtime_error when the effect is not active and enabled, or when a failure
  // was asked for with FailNext (which it then clears).
  void CrackedExplosion(const GameObject& target);

  const std::vector<Shatter>& shatters() const { return shatters_; }
  // The next shatter throws with that text (for the tests of the callers' failure path).
  void FailNext(std::string why) { failure_ = std::move(why); }

 private:
  std::vector<Shatter> shatters_;
  std::optional<std::string> failure_;
};

}  // namespace plat::addons
