#pragma once
// The floating on-screen stick of the piloting panel: the touch area that shows the
// stick where the finger goes down, and the stick whose knob follows the drag within
// MaxRange pixels and reports its offset as a normalised pair. Held virtual axes
// ("Horizontal", "Vertical") move the knob too, one pixel per axis per frame.
#include "battle/flagship/DriveShipCockpit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEvents.h"

// The stick's events (onJoystickPressed, onJoystickMoved, onJoyStickReleased) are the
// cockpit's: listeners run in the order they subscribed, keyed by owner.
class JoystickBehaviour : public plat::Behaviour, public DriveShipStickEvents {
 public:
  JoystickBehaviour() = default;
  // A copy starts without listeners.
  JoystickBehaviour(const JoystickBehaviour& other)
      : plat::Behaviour(other), MaxRange(other.MaxRange), m_StickWidget(other.m_StickWidget) {}

  float MaxRange = 50.0f;
  plat::Vector2 m_MoveDistance;
  plat::Vector2 m_TouchBeginPos;
  plat::Ref<plat::GameObject> m_StickWidget;

  void Awake() override;
  // The touch being delivered marks the touch-down point; without one, the stick's own
  // place on screen does.
  void OnEnable() override;
  void OnDisable() override;

  // Moves the knob by the drag delta (pixels), kept within MaxRange, and reports the
  // offset divided by MaxRange. No dead zone.
  void OnTouchMove(plat::Vector2 delta);

  void RemapReferences(const plat::CloneMap& map) override { map.Remap(m_StickWidget); }

 private:
  // The knob's world point for a screen point, by the UI camera that shows the stick.
  void placeKnob(plat::Vector2 screenPoint);
};

class JoystickAreaBehaviour : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  JoystickAreaBehaviour() = default;
  JoystickAreaBehaviour(const JoystickAreaBehaviour& other) = default;

  plat::Ref<JoystickBehaviour> Joystick;
  plat::Vector3 orginPos;
  bool IsDown = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnUiPress(bool pressed) override;
  void OnUiDrag(plat::Vector2 delta) override;

  void RemapReferences(const plat::CloneMap& map) override { map.Remap(Joystick); }

 private:
  void hideStick();
  bool stickShown() const;
};
