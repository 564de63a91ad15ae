#pragma once
// What the flagship and its drive states need of the piloting panel: the panel
// implements this and hands the flagship a shared handle, which the flagship keeps
// weakly (a closed or destroyed panel simply reads as none).
#include <cstdint>

#include "battle/units/HookList.h"
#include "platform/core/GameObject.h"

class DriveShipLock;

// The stick's three events; listeners run in the order they subscribed, keyed by owner.
struct DriveShipStickEvents {
  // The listener types: pressed, moved (normalised x, y), released.
  using OnJoystickPressed = void();
  using OnJoystickMoved = void(float, float);
  using OnJoyStickReleased = void();

  HookList<OnJoystickPressed> onJoystickPressed;
  HookList<OnJoystickMoved> onJoystickMoved;
  HookList<OnJoyStickReleased> onJoyStickReleased;
};

class DriveShipCockpit {
 public:
  virtual ~DriveShipCockpit() = default;

  // The panel model's UIState: its widgets show (true) or hide.
  virtual void SetUIState(bool shown) = 0;
  // The model's property "Missile<index>Amount" (index 1 to 3), where it has one.
  virtual void SetMissileAmount(std::int32_t index, std::int32_t count) = 0;
  // The turn-round button; showing it broadcasts E_WhenDriveShipCanTurnRound each time.
  virtual void SetBtnTurnRoundVisible(bool visible) = 0;
  // The boost now added to the flagship's speed (the slider area's Speed).
  virtual float BoostSpeed() const = 0;
  // The sight sprite's object (its local position is set by the stick), or none.
  virtual plat::GameObject* Sight() = 0;
  // The stick's events and the stick area's switch, or none without a stick.
  virtual DriveShipStickEvents* Stick() = 0;
  virtual void SetStickAreaEnabled(bool enabled) = 0;
  // The lock sets and markers the panel keeps.
  virtual DriveShipLock& Locks() = 0;
};
