#pragma once
// Camera: a view of the 3D scene as state and plain maths (nothing is drawn). Screen
// points are pixels from the bottom left of the screen (plat::ui::Screen), viewport
// points 0..1 across the camera's rect; the z of either is the distance in front of the
// camera along its forward axis.
//
// A degenerate lens (a rect of no area, near >= far, a field of view outside (0, 180),
// an orthographic size of 0, a non-finite value) is replaced by the nearest usable one
// for the maths, with one warning until the lens is valid again, so every conversion
// gives finite numbers.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace plat {

class RenderTexture;

class Camera : public Behaviour {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  bool orthographic = false;
  // Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras with a higher depth draw later (on top).
  float depth = 0.0f;
  // Layers shown (bit n = layer n); -1 shows all.
  int cullingMask = -1;
  // Where Render draws: a render target, or the screen when null.
  std::shared_ptr<RenderTexture> targetTexture;

  // Draws the camera's view now into targetTexture (RenderTexture.h's log).
  void Render() const;

  // Every camera is listed while it exists, so that main() need not walk the scene.
  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera" (the order of
  // Engine::Find), or null. Answered from the listed cameras when one alone qualifies;
  // with several the scene is searched in that order.
  static Camera* main();
  // Every camera in existence (enabled or not), in no set order.
  static const std::vector<Camera*>& all();

  // The part of the screen drawn into, 0..1; set values are clamped to the screen.
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& rect);
  // The rect in screen pixels.
  Rect pixelRect() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point: away from the camera's position in
  // perspective, along its forward axis when orthographic.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

 private:
  struct Lens {
    float fieldOfView;
    float orthographicSize;
    float nearClip;
    float farClip;
    Rect pixels;
  };
  // The lens the maths uses, degenerate values replaced (warns once per bad spell).
  Lens lens() const;

  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  mutable bool warnedDegenerate_ = false;
};

}  // namespace plat
