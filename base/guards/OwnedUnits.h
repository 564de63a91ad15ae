#pragma once
// Owned turrets and guard satellites: a copy of the row with the state the server
// keeps for one instance. Made from a copy of the row, never the shared row itself.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Units.h"
#include "platform/math/Vector3.h"

class OwnedFort : public Fort {
 public:
  OwnedFort() = default;
  explicit OwnedFort(const Fort& row) : Fort(row) {}
  // The slot on its colonize station and the instance id.
  std::int8_t index = 0;
  std::int32_t uid = 0;
};

class OwnedGuard : public GuardSatellite {
 public:
  OwnedGuard() = default;
  explicit OwnedGuard(const GuardSatellite& row) : GuardSatellite(row) {}
  // The instance id, the station it stands at, and its position relative to that
  // station ((0, 0, 0) while not placed).
  std::int32_t uid = 0;
  std::int32_t colonizeUid = 0;
  bool isDamage = false;
  float positionX = 0.0f, positionY = 0.0f, positionZ = 0.0f;
  plat::Vector3 position() const { return {positionX, positionY, positionZ}; }
  void position(const plat::Vector3& p) {
    positionX = p.x;
    positionY = p.y;
    positionZ = p.z;
  }
  bool IsMax() const { return nextSid == 0; }
};

// Owned copies of the table rows of that id; none for an unknown id.
std::shared_ptr<OwnedFort> MakeOwnedFort(std::int16_t sid);
std::shared_ptr<OwnedGuard> MakeOwnedGuard(std::int16_t sid);
