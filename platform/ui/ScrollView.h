#pragma once
// ScrollView: lets the player drag the content of the clipping panel on its object.
// Drags reach it from the objects below that carry a DragScrollView. Releasing a drag
// with the spring effect glides the content back inside the panel's region.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Panel;

enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public Behaviour {
 public:
  Movement movement = Movement::Horizontal;
  // Which axes move with Movement::Custom (non-zero x: horizontal, non-zero y: vertical).
  Vector2 customMovement{1.0f, 0.0f};
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  // Where the content rests in the region: ResetPosition puts this point of the content's
  // box onto the same point of the region, and content smaller than the region springs
  // back to it.
  Pivot contentPivot = Pivot::TopLeft;

  Event<> onDragStarted;
  Event<> onDragFinished;
  // Raised when the content comes to rest after a drag (at once, or after springing back).
  Event<> onStoppedMoving;

  Panel* panel() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  bool isDragging() const { return dragging_; }
  bool isPressed() const { return pressed_; }

  // The box of the widgets below the panel, in the panel's local plane (min, max); a
  // zero box at the origin when there are none.
  std::pair<Vector2, Vector2> contentBounds() const;
  // Whether the content fits the region on the axes this view moves.
  bool contentFits() const;

  // Moves the content by a panel-local offset, only along the axes this view moves.
  void MoveRelative(const Vector3& relative);
  // Brings the content inside the region: at once, or by springing. False when it was inside.
  bool RestrictWithinBounds(bool instant);
  // Stops a spring glide of the content where it is (nothing when none runs).
  void DisableSpring();
  // Puts the content back at its start (its contentPivot onto the region's), along the axes it moves.
  void ResetPosition();

  // Driven by DragScrollView (or directly by code).
  void Press(bool pressed);
  void Drag(Vector2 screenDelta);

  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool dragging_ = false;
  Connection springFinished_;
};

// Forwards the presses and drags of its object to the nearest scroll view above it.
class DragScrollView : public Behaviour, public UiEventHandler {
 public:
  void OnUiPress(bool pressed) override;
  void OnUiDrag(Vector2 delta) override;

 private:
  ScrollView* target() const;
};

// Whether the player is dragging UI content now: set when a drag-and-drop item starts
// and stops dragging, to the pressed state when a scroll view is pressed, cleared when a
// scroll view is disabled. Game code reads it to keep gestures from acting meanwhile.
bool IsUiDragging();
void SetUiDragging(bool dragging);

}  // namespace plat::ui
