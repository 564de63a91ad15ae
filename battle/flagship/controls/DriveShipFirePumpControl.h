#pragma once
// The flagship's thrust nozzles: their animator's "Right" and "Up" blend follow the
// piloting panel's stick, eased per physics step.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DriveShipPanel2;
namespace plat {
class Animator;
}

class DriveShipFirePumpControl : public plat::Behaviour {
 public:
  DriveShipFirePumpControl() = default;
  DriveShipFirePumpControl(const DriveShipFirePumpControl& other) = default;

  plat::Ref<DriveShipPanel2> m_driveShipPanel;
  float targetX = 0.0f;
  float targetY = 0.0f;
  plat::Ref<plat::Animator> animator;

  // Takes the battle's piloting panel (there is one).
  void Awake() override;
  void OnEnable() override;
  // Stops listening; the stick is the panel's, which outlives the flagship.
  void OnDisable() override;
  void FixedUpdate() override;

  void OnJoystickMoved(float x, float y);
  void OnJoystickReleased();
};
