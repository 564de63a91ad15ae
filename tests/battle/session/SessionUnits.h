#pragma once
// Unit placement for the battle session's tests.
#include "platform/math/Vector3.h"
#include "tests/support/BattleRig.h"

namespace session_fakes {

// The rig's default unit, standing at the position.
inline testing_support::UnitSetup at(const plat::Vector3& position) {
  testing_support::UnitSetup setup;
  setup.position = position;
  return setup;
}

}  // namespace session_fakes
