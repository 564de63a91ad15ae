#pragma once
// What a gesture recogniser reports to its handlers (MessageTable methods taking a
// gesture): where and how the fingers moved, and the object the main camera picked
// under the gesture's start point.
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat {

class GameObject;

enum class GesturePhase { Started, Updated, Ended };
// Screen directions: Left is towards smaller x, Up towards larger y.
enum class SwipeDirection { None, Left, Right, Up, Down };
// The class of recogniser that reported a gesture, whatever event name it reports under
// (a drag recogniser named "OnDefaultDrag" still reports drags). None: made by hand.
enum class GestureKind { None, Tap, Drag, Pinch, Swipe, Finger };

struct Gesture {
  // The recogniser's event name ("OnTap", "OnPinch" ...), the method the handlers list.
  std::string eventName;
  GestureKind kind = GestureKind::None;
  GesturePhase phase = GesturePhase::Ended;
  // Screen pixels: where the gesture began and where its fingers are now (their centre).
  Vector2 startPosition;
  Vector2 position;
  int fingerCount = 1;
  // The finger of a finger-down or finger-up event; the first finger otherwise.
  int fingerId = 0;
  // Drag: movement since the last report, and in all.
  Vector2 deltaMove;
  Vector2 totalMove;
  // Pinch: change of the gap between the two fingers since the last report, and in all.
  float delta = 0.0f;
  float gap = 0.0f;
  // Tap: taps in the run so far (1 for a single tap).
  int taps = 0;
  // Swipe: the direction of the stroke (totalMove holds it in pixels).
  SwipeDirection direction = SwipeDirection::None;
  // The object the main camera picked at the start point (null when none) and where.
  Ref<GameObject> selection;
  Vector3 hitPoint;
};

}  // namespace plat
