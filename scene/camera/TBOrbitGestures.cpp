// The orbit camera's gestures: orbit and pan drags, pinch zoom, and the tap on empty space.
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"

void TBOrbit::InstallGestures() {
  plat::GameObject& self = gameObject();
  auto oneFinger = [](plat::DragRecognizer& drag, bool sameDirection) {
    drag.fingers = 1;
    drag.sendToSelection = false;
    drag.exclusive = true;
    drag.maxSimultaneousGestures = 1;
    drag.requireSameDirection = sameDirection;
  };
  oneFinger(plat::EnsureGesture<plat::DragRecognizer>(self, "OnDefaultDrag"), true);
  plat::EnsureGesture<plat::PinchRecognizer>(self, "OnPinch");
  oneFinger(plat::EnsureGesture<plat::DragRecognizer>(self, "OnOneFingerDrag"), false);
  // The scene's tap recognition: a tap goes to the object picked under it (a building,
  // the planet, a ship), and one that picks nothing comes to the camera as a tap on
  // empty space. Touches that begin over a widget never reach it (the global touch
  // filter), so a button pressed over the scene is not also a tap on the scene.
  plat::EnsureGesture<plat::TapRecognizer>(self, "OnTap").sendToSelection = true;
}

bool TBOrbit::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<TBOrbit> table{{"OnTap", &TBOrbit::OnTap},
                                                 {"OnDefaultDrag", &TBOrbit::OnDefaultDrag},
                                                 {"OnOneFingerDrag", &TBOrbit::OnOneFingerDrag},
                                                 {"OnPinch", &TBOrbit::OnPinch}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void TBOrbit::OnDefaultDrag(const plat::Gesture& gesture) {
  const bool severalFingers = gesture.fingerCount > 1 || engine().input().touchCount() > 1;
  if (!allowMotion || smoothLookAt || severalFingers) return;
  if (now() < nextDragTime || allowPanning || !target) return;
  IdealYaw(idealYaw + gesture.deltaMove.x * yawSensitivity * kDragGain);
  IdealPitch(idealPitch - gesture.deltaMove.y * pitchSensitivity * kDragGain);
}

void TBOrbit::OnOneFingerDrag(const plat::Gesture& gesture) {
  if (!allowPanning) return;
  const plat::GameObject* plane = panningPlane ? panningPlane.get() : &gameObject();
  const plat::Vector3 sideways = pan_lockX ? plat::Vector3::zero : plane->transform().right() * gesture.deltaMove.x;
  const plat::Vector3 ahead = pan_lockY ? plat::Vector3::zero : plane->transform().forward() * gesture.deltaMove.y;
  const plat::Vector3 step = (sideways + ahead) * (-kDragGain * panningSensitivity);
  idealPanOffset = invertPanningDirections ? idealPanOffset - step : idealPanOffset + step;
  nextDragTime = now() + kDragPause;
}

void TBOrbit::OnPinch(const plat::Gesture& gesture) {
  if (!allowPinchZoom) return;
  IdealDistance(idealDistance - gesture.delta * pinchZoomSensitivity);
  nextDragTime = now() + kDragPause;
  Messenger::Broadcast(EGameEvent::E_ShowSlider, idealDistance);
}

void TBOrbit::OnTap(const plat::Gesture& gesture) {
  if (tapHooks.mainScreenWaiting && tapHooks.mainScreenWaiting()) return;
  if (gesture.selection) return;
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->HideHighlight();
  if (tapHooks.cancelDefendEdit) tapHooks.cancelDefendEdit();
  if (tapHooks.battleSceneObject) {
    if (plat::GameObject* battle = tapHooks.battleSceneObject()) Target(battle);
  }
  Messenger::Broadcast(EGameEvent::E_TBOrbitClickEmpty);
  if (tapHooks.clearBuildingHologram) tapHooks.clearBuildingHologram();
}
