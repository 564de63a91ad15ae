#pragma once
// The AR view of the colony ship: while its object is on, the AR camera replaces
// the game's cameras, a small copy of the home planet's colony ship stands on the
// first surface the session finds, and gestures move, turn and scale the copy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ar/ArSession.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiCamera.h"

class ARIOSComponent : public plat::Behaviour {
 public:
  static constexpr int kCopyLayer = 18;
  static constexpr int kUiLayer = 8;
  static constexpr float kCopyScale = 0.1f;
  static constexpr float kMinScale = 0.05f;
  static constexpr float kMaxScale = 0.3f;
  static constexpr float kExtraTurnDegrees = 60.0f;

  plat::Ref<plat::Camera> m_camera;
  bool sessionStarted = false;
  plat::Ref<plat::Camera> m_SavedCamera;
  plat::Ref<plat::ui::UiCamera> m_SavedUICamera;
  plat::Ref<plat::GameObject> m_SavedParentTransform;
  plat::Ref<plat::GameObject> m_ShowObject;
  std::vector<plat::Ref<plat::ParticleSystem>> m_ShowObjectFx;
  std::vector<plat::Ref<plat::LineRenderer>> m_ShowObjectRl;
  float m_RotValue = 0.005f;
  float m_ScaleValue = 10.0f;
  // The layers the gesture ray caster of this object hits (all until tracking starts).
  int rayMask = -1;
  // The session's camera projection last applied to the AR camera.
  plat::Matrix4x4 projection = plat::Matrix4x4::identity;

  ARIOSComponent() = default;
  ARIOSComponent(const ARIOSComponent&) = delete;

  // Adds the copy's gestures: one-finger drag moves, two-finger drag turns, pinch scales.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

  void FirstFrameUpdate(const plat::ar::CameraFrame& frame);
  void OnARAnchorAdded(const plat::ar::PlaneAnchor& anchor);
  void OnPinch(const plat::Gesture& gesture);
  void OnDefaultDrag(const plat::Gesture& gesture);
  void OnDefaultDrag2(const plat::Gesture& gesture);

 private:
  void stopListening();

  plat::ar::ArSession* listenedSession_ = nullptr;
  std::int32_t frameHandle_ = 0;
  std::int32_t anchorHandle_ = 0;
};
