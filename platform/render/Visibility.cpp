/*
 * Works out once per frame which renderers the cameras can see and tells listeners about changes.
 * Run collects a view volume per usable camera, then walks the listeners and has refresh update
 * each one's renderer. The volumes must be rebuilt before any refresh, since seen reads them from
 * the shared list.
 */
#include "platform/render/Visibility.h"

#include <array>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace plat {

namespace {

// A camera's view volume: inside is where every plane's a·x + b·y + c·z + d is ≥ 0.
struct ViewVolume {
  // Stored in pairs, two opposite planes for each clip axis.
  std::array<Vector4, 6> planes;
  int cullingMask = -1;
};

// The volumes of this pass's cameras (main thread only), kept to reuse their storage.
std::vector<ViewVolume>& volumes() {
  static std::vector<ViewVolume> list;
  return list;
}

bool shows(int mask, int layer) {
  // The range test keeps the shift valid. A mask of 5 shows layers 0 and 2.
  return mask == -1 || (layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0);
}

ViewVolume volumeOf(const Camera& camera) {
  const Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
  auto row = [&](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  const Vector4 w = row(3);
  ViewVolume volume;
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z. Each side of
    // that gives one plane: w + x >= 0 and w - x >= 0.
    volume.planes[2 * axis] = w + row(axis);
    volume.planes[2 * axis + 1] = w - row(axis);
  }
  volume.cullingMask = camera.cullingMask;
  return volume;
}

// Whether the box meets the volume: no plane has the box's farthest corner outside.
bool meets(const ViewVolume& volume, const Bounds& box) {
  for (const Vector4& p : volume.planes) {
    // Takes the corner furthest along the plane's normal. For the plane x + 1 >= 0 and a centre at
    // x = -2, an extent of 1 reaches -1 and passes, while 0.5 reaches -1.5 and fails.
    const float x = box.center.x + (p.x >= 0.0f ? box.extents.x : -box.extents.x);
    const float y = box.center.y + (p.y >= 0.0f ? box.extents.y : -box.extents.y);
    const float z = box.center.z + (p.z >= 0.0f ? box.extents.z : -box.extents.z);
    if (p.x * x + p.y * y + p.z * z + p.w < 0.0f) return false;
  }
  return true;
}

bool seen(const Renderer& renderer) {
  if (!renderer.isActiveAndEnabled()) return false;
  const int layer = renderer.gameObject().layer();
  const Bounds box = renderer.bounds();
  for (const ViewVolume& volume : volumes()) {
    if (shows(volume.cullingMask, layer) && meets(volume, box)) return true;
  }
  return false;
}

}  // namespace

void Visibility::Install(Engine& engine) {
  if (!engine.hooks().visibility) engine.hooks().visibility = &Visibility::Run;
}

void Visibility::Run(Engine& engine) {
  PhaseList& listeners = engine.lifecycle().visibilityListeners();
  // Leaves before any camera work when nobody listens.
  if (listeners.size() == 0) return;
  std::vector<ViewVolume>& list = volumes();
  list.clear();
  for (const Camera* camera : Camera::all()) {
    if (camera->attached() && camera->isActiveAndEnabled() && &camera->engine() == &engine) list.push_back(volumeOf(*camera));
  }
  const std::int64_t frame = engine.time().frameCount();
  listeners.Run([&](Behaviour& listener) {
    Renderer* renderer = listener.gameObject().GetComponentIfAny<Renderer>();
    if (!renderer || !refresh(*renderer, frame)) return;
    if (renderer->visible_) {
      engine.lifecycle().Invoke(listener, "OnBecameVisible", [&] { listener.OnBecameVisible(); });
    } else {
      engine.lifecycle().Invoke(listener, "OnBecameInvisible", [&] { listener.OnBecameInvisible(); });
    }
  });
}

bool Visibility::refresh(Renderer& renderer, std::int64_t frame) {
  // Several listeners may share one renderer. Only the first call in a frame moves visible_ to
  // wasVisible_, so the later ones get the same answer and are told of the change too.
  if (renderer.visibilityFrame_ != frame) {
    renderer.visibilityFrame_ = frame;
    renderer.wasVisible_ = renderer.visible_;
    renderer.visible_ = renderer.forced_ ? *renderer.forced_ : seen(renderer);
  }
  return renderer.visible_ != renderer.wasVisible_;
}

}  // namespace plat
