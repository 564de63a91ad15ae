/*
 * Keeps a list of the cameras in existence and turns a camera's settings into matrices, point
 * conversions and rays. The constructors and the destructor maintain the list, which main() scans
 * before it falls back on a scene search. The maths takes its settings from lens(), which starts
 * from pixelRect() and replaces unusable values, so code that divides by pixel sizes must go
 * through it. Conversions between screen and world pass through viewport space. They work in the
 * object's own frame with +z ahead, while worldToCameraMatrix flips z.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Screen.h"

namespace plat {

namespace {

constexpr float kMinimumClip = 1e-5f;
constexpr float kMinimumFieldOfView = 1e-3f;
constexpr float kMaximumFieldOfView = 179.999f;
constexpr float kMinimumSize = 1e-5f;

// Non-finite input becomes 0, even positive infinity, which would otherwise clamp to 1.
float clamp01(float value) { return std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f; }

// Every camera in existence (main thread only). Never destroyed, so that a camera that
// outlives the statics at exit can still take itself off.
std::vector<Camera*>& listedCameras() {
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

void unlist(Camera* camera) {
  std::vector<Camera*>& cameras = listedCameras();
  const auto found = std::find(cameras.begin(), cameras.end(), camera);
  // The last entry fills the gap, which avoids shifting the rest but changes the order. Nothing
  // may therefore rely on the order of the list.
  if (found != cameras.end()) {
    *found = cameras.back();
    cameras.pop_back();
  }
}

// Whether a search of the engine's scenes (Engine::Find's order) would stop at this
// camera: enabled, on an active object tagged as the main camera that no destroy has
// reached, in the engine's active or surviving scene (so of this engine).
bool qualifies(const Camera& camera, const Engine& engine) {
  // The attached test must come first, since the lines below ask for the game object.
  if (!camera.attached() || !camera.enabled()) return false;
  const GameObject& object = camera.gameObject();
  if (!object.activeInHierarchy() || !object.CompareTag(Camera::kMainCameraTag)) return false;
  const Scene* scene = object.scene();
  // Compares addresses, so an object without a scene fails here too.
  if (scene != &engine.scenes().activeScene() && scene != &engine.scenes().persistentScene()) return false;
  // Walks up to the root because a destroy that has reached an ancestor rules this camera out as
  // well.
  for (const GameObject* node = &object; node; node = node->parent()) {
    if (node->destroying()) return false;
  }
  return true;
}

}  // namespace

// The object enters the list here and leaves it in the destructor, so listed pointers refer to
// existing cameras.
Camera::Camera() { listedCameras().push_back(this); }

Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView(other.fieldOfView),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      cullingMask(other.cullingMask),
      rect_(other.rect_),
      warnedDegenerate_(other.warnedDegenerate_) {
  // A copy is a camera of its own and has to list itself; a defaulted copy constructor would leave
  // it out of all() and main().
  listedCameras().push_back(this);
}

Camera::~Camera() { unlist(this); }

const std::vector<Camera*>& Camera::all() { return listedCameras(); }

// Counts the qualifying cameras and remembers the first. With none or one the answer does not
// depend on order. With two or more the list cannot tell which comes first, so the tagged objects
// are searched in scene order, at a higher cost.
Camera* Camera::main() {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return nullptr;
  Camera* only = nullptr;
  std::size_t qualified = 0;
  for (Camera* camera : listedCameras()) {
    if (qualifies(*camera, *engine) && ++qualified == 1) only = camera;
  }
  if (qualified <= 1) return only;
  for (GameObject* object : engine->FindGameObjectsWithTag(kMainCameraTag)) {
    // An object may carry several cameras, and the first of them may be disabled.
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->enabled()) return camera;
    }
  }
  return nullptr;
}

// Clamps edges rather than position and size, so a rect that hangs over the screen is cropped, not
// moved: x -0.25 with width 0.5 becomes 0 to 0.25. A maximum below its minimum is raised to it, so
// the stored size is never negative.
void Camera::setRect(const Rect& rect) {
  const float xMin = clamp01(rect.xMin());
  const float yMin = clamp01(rect.yMin());
  const float xMax = clamp01(rect.xMax());
  const float yMax = clamp01(rect.yMax());
  rect_ = Rect::MinMaxRect(xMin, yMin, xMax < xMin ? xMin : xMax, yMax < yMin ? yMin : yMax);
}

Rect Camera::pixelRect() const {
  const float width = static_cast<float>(ui::Screen::width());
  const float height = static_cast<float>(ui::Screen::height());
  return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

// Copies the settings and repairs the copy; the public fields keep what the caller set. A later
// fault overwrites an earlier one, so the warning names the last one found.
Camera::Lens Camera::lens() const {
  Lens lens{fieldOfView, orthographicSize, nearClipPlane, farClipPlane, pixelRect()};
  std::string fault;
  // Written as a negated comparison so that NaN counts as a fault too. The minimum of one pixel
  // keeps the aspect ratio and the screen conversions from dividing by zero.
  if (!(lens.pixels.width >= 1.0f) || !(lens.pixels.height >= 1.0f)) {
    fault = "a rect of no area";
    lens.pixels.width = Mathf::Max(lens.pixels.width, 1.0f);
    lens.pixels.height = Mathf::Max(lens.pixels.height, 1.0f);
  }
  if (!std::isfinite(lens.nearClip) || !std::isfinite(lens.farClip) || lens.nearClip >= lens.farClip ||
      (!orthographic && lens.nearClip <= 0.0f)) {
    fault = "near and far clip planes out of order";
    // Near is repaired before far, because far is judged against it. With near 10 and far 5, far
    // becomes 10 + 10 = 20; a perspective near of 0 becomes 1e-5 and a far of 1000 stays.
    // Orthographic cameras may keep a near plane at or behind the camera.
    if (!std::isfinite(lens.nearClip) || (!orthographic && lens.nearClip <= 0.0f)) lens.nearClip = kMinimumClip;
    if (!std::isfinite(lens.farClip) || lens.farClip <= lens.nearClip) {
      lens.farClip = lens.nearClip + Mathf::Max(std::fabs(lens.nearClip), 1.0f);
    }
  }
  if (!orthographic && !(lens.fieldOfView > 0.0f && lens.fieldOfView < 180.0f)) {
    fault = "a field of view outside (0, 180)";
    // 200 degrees becomes 179.999; zero, negative values and NaN become 0.001. The tangent of half
    // the angle thus stays finite and above zero.
    lens.fieldOfView = std::isfinite(lens.fieldOfView) && lens.fieldOfView >= 180.0f ? kMaximumFieldOfView
                                                                                      : kMinimumFieldOfView;
  }
  // The test uses the absolute size, so a negative size passes and turns the picture over.
  if (orthographic && !(std::fabs(lens.orthographicSize) >= kMinimumSize && std::isfinite(lens.orthographicSize))) {
    fault = "an orthographic size of 0";
    lens.orthographicSize = kMinimumSize;
  }
  if (fault.empty()) {
    // A valid lens rearms the warning. While the lens stays bad, a change from one fault to
    // another is not logged again.
    warnedDegenerate_ = false;
  } else if (!warnedDegenerate_) {
    warnedDegenerate_ = true;
    // aspect() and projectionMatrix() need no object, so lens() may run on an unattached camera.
    const std::string owner = attached() ? gameObject().name() : std::string("(unattached)");
    log::warning("Camera " + owner + " has " + fault + "; a usable lens stands in for it");
  }
  return lens;
}

float Camera::aspect() const {
  const Lens l = lens();
  return l.pixels.width / l.pixels.height;
}

// The pose is built with unit scale, so the object's own scale does not affect the view.
Matrix4x4 Camera::worldToCameraMatrix() const {
  // Camera space looks down -z; the object looks down +z.
  const Matrix4x4 pose = Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one);
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  const Lens l = lens();
  const float ratio = l.pixels.width / l.pixels.height;
  if (orthographic) {
    const float halfWidth = l.orthographicSize * ratio;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -l.orthographicSize, l.orthographicSize, l.nearClip, l.farClip);
  }
  return Matrix4x4::Perspective(l.fieldOfView, ratio, l.nearClip, l.farClip);
}

// Divides the local offset by the visible extent at the point's depth. With a 90 degree field,
// depth 10 gives a half height of 10, so a local y of 5 maps to 0.5 + 5 / 20 = 0.75. Behind a
// perspective camera the half height is negative, which mirrors x and y; callers can tell by the
// negative z.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
  const Lens l = lens();
  const float ratio = l.pixels.width / l.pixels.height;
  float halfHeight = l.orthographicSize;
  if (!orthographic) {
    // A point on the camera's plane maps to the far edge of the screen rather than infinity.
    const float depthAhead = std::fabs(local.z) < kMinimumClip ? (local.z < 0.0f ? -kMinimumClip : kMinimumClip) : local.z;
    halfHeight = Mathf::Tan(l.fieldOfView * 0.5f * Mathf::Deg2Rad) * depthAhead;
  }
  return {0.5f + local.x / (2.0f * halfHeight * ratio), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

// Undoes WorldToViewportPoint: with a 90 degree field, y 0.75 at z 10 gives (1.5 - 1) * 10 = 5. In
// perspective a z of 0 yields the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Lens l = lens();
  const float ratio = l.pixels.width / l.pixels.height;
  const float halfHeight =
      orthographic ? l.orthographicSize : Mathf::Tan(l.fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
  const Vector3 local{(2.0f * viewport.x - 1.0f) * halfHeight * ratio, (2.0f * viewport.y - 1.0f) * halfHeight,
                      viewport.z};
  return transform().position() + transform().rotation() * local;
}

// Measured from the rect's corner, not the screen's: with a rect starting at 400 and 800 wide, x
// 600 gives 0.25.
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect pixels = lens().pixels;
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect pixels = lens().pixels;
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const float nearClip = lens().nearClip;
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClip});
  if (orthographic) return Ray(onNear, transform().forward());
  // The repaired near plane is above zero in perspective, so the start point differs from the
  // camera's position and gives a direction.
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() const { Graphics::Render(gameObject(), targetTexture); }

}  // namespace plat
