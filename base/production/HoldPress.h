#pragma once
// What one frame's input says to a production screen's held presses. Main thread only.
namespace plat {
class GameObject;
}

struct HoldPress {
  // A touch or the primary mouse button is down.
  bool pressed = false;
  // The press is over a widget that takes touches.
  bool overUi = false;
  // The object the press's ray hits through the UI cameras; null for none or when not pressed.
  const plat::GameObject* under = nullptr;
  // A dialog of the overlay is showing.
  bool dialogShowing = false;
  float deltaTime = 0.0f;
};

// Reads the current frame: the first touch that is down (else the last touch
// position, for the mouse), cast through the UI cameras only while pressed.
HoldPress ReadHoldPress();
