#pragma once
// UiCamera: an orthographic camera that shows UI layers and routes touches to them.
//
// Hit test: at a screen point, every camera that takes events (highest depth first)
// looks for the enabled colliders, on active objects of its event layers, that contain
// the point and are not clipped away by a panel above them. Among them the highest
// (panel depth, widget depth) wins; a tie goes to the one later in the hierarchy (it is
// drawn on top). The first camera with a hit takes the touch.
//
// Routing (UiRuntime runs it at the frame's UI events point, one touch record per
// finger): press on the hit object, hover while over it, selection moves to it; moving
// past dragThreshold starts a drag of the pressed object; release sends press(false),
// then either a drop on the object below and drag end, or a click when the finger went
// up over the object it went down on. Resting tooltipDelay seconds (real time) without
// dragging shows the tooltip.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat::ui {

class Collider;

// What the UI knows of one finger while it is down.
struct TouchRecord {
  int fingerId = 0;
  Vector2 position;       // screen pixels
  Vector2 delta;          // movement since the last frame
  Vector2 pressPosition;  // where it went down
  Vector3 worldPosition;  // last hit point in world space
  Ref<GameObject> pressed;   // the object it went down on
  Ref<GameObject> current;   // the object under it now
  bool dragStarted = false;
  bool tooltipShown = false;
  float pressTime = 0.0f;  // real time of the press
  float clickTime = 0.0f;  // real time of this finger's last click
};

struct UiHit {
  GameObject* object = nullptr;
  Collider* collider = nullptr;
  Vector3 point;
  int panelDepth = 0;
  int widgetDepth = 0;
};

class UiCamera : public Behaviour {
 public:
  // Cameras with a higher depth are in front (tested first, drawn last).
  float depth = 0.0f;
  // Half the visible height, in world units.
  float orthographicSize = 1.0f;
  // Layers shown (bit n = layer n); -1 shows all.
  int cullingMask = -1;
  // Layers whose colliders take touches; -1 means the culling mask.
  int eventReceiverMask = -1;
  bool useEvents = true;
  // Screen pixels a finger must move before a press becomes a drag.
  float dragThreshold = 10.0f;
  float tooltipDelay = 1.0f;

  bool showsLayer(int layer) const;
  bool takesEventsOn(int layer) const;

  // Screen points are pixels from the bottom left; viewport points 0..1. The z of a
  // point is its distance in front of the camera.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  // The hits of this camera at a screen point, front first.
  std::vector<UiHit> RaycastAll(Vector2 screenPoint) const;
  std::optional<UiHit> Raycast(Vector2 screenPoint) const;

  void OnEnable() override;
  void OnDisable() override;

  // Enabled cameras, highest depth first (ties: first enabled first).
  static std::vector<UiCamera*> cameras();
  // The frontmost camera that shows the layer, or null.
  static UiCamera* FindCameraForLayer(int layer);
  // The camera that sees the object's layer and takes its events, or null.
  static UiCamera* FindCameraFor(const GameObject& object);
  // The frontmost hit of all cameras; `camera` receives the camera that made it.
  static std::optional<UiHit> RaycastAllCameras(Vector2 screenPoint, UiCamera** camera = nullptr);
  // Whether a screen point is over a widget that takes touches (the hover test).
  static bool IsOverUi(Vector2 screenPoint);

  // The camera of the event being delivered; outside events the last event's camera
  // while it exists, else the frontmost camera; null when none.
  static UiCamera* current();
  // The touch being delivered, or null outside a delivery.
  static const TouchRecord* currentTouch();
  static Vector2 lastTouchPosition();
  static Vector3 lastWorldPosition();
  static GameObject* hoveredObject();
  static GameObject* selectedObject();
  // Moves the selection: the old object gets select(false), the new one select(true).
  static void SetSelectedObject(GameObject* object);

  // Hooks run when a click is delivered and after a drag has ended (touch statistics).
  // Each replaces the previous one; an empty function removes it.
  using TouchHook = std::function<void(const TouchRecord&)>;
  static void SetClickHook(TouchHook hook);
  static void SetDragEndHook(TouchHook hook);

 private:
  friend class TouchRouter;
};

}  // namespace plat::ui
