#pragma once
// SlgMapunitControl: the map's unit root, parent of the cell views and effects, and the
// entry the map service uses for them. Here: the scan effect and its fog routine, and
// the cells' light checks.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class SlgMapunitControl : public plat::Behaviour {
 public:
  // The scanned cell is covered again, and its light checked afresh, this long after the
  // scan.
  static constexpr float kScanRevealSeconds = 5.0f;

  // The live unit root, or null.
  static SlgMapunitControl* instance();

  plat::Ref<plat::GameObject> radarEffect;

  // The scan of a cell: the effect "radar" at its centre, and the fog routine
  // "RevealFog" for it (a running one, of an earlier scan, stops).
  void ShowRaderEffect(std::int32_t x, std::int32_t y);
  void CheckLight(std::int32_t key);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  plat::Routine RevealFog(plat::Vector3 position);
};
