/*
 * PathData supplies the points, Open hands control over from the orbit camera, and while open
 * Update places this object each frame according to percentage. MoveTo animates percentage through
 * a tween, and Move sets it directly. Neither depends on the path being open, so the position can
 * be set before opening.
 */
#include "scene/camera/CameraPath.h"

#include "scene/camera/TBOrbit.h"
#include "platform/math/Path.h"
#include "platform/tween/ValueTween.h"

namespace {

// Points whose object is gone are left out, so the path runs through the remaining ones.
std::vector<plat::Vector3> positions(const std::vector<plat::Ref<plat::GameObject>>& points) {
  std::vector<plat::Vector3> out;
  out.reserve(points.size());
  for (const auto& point : points) {
    if (const plat::GameObject* object = point.get()) out.push_back(object->transform().position());
  }
  return out;
}

}  // namespace

void CameraPath::PathData(CameraPathData* data) {
  // Null data blocks the next opening, but the paths copied earlier stay, and a path already open
  // goes on using them.
  pathData = plat::Ref<CameraPathData>(data);
  if (!data) return;
  followTarget = data->followTarget;
  movePath = data->movePath;
  lookPath = data->lookPath;
}

void CameraPath::Open(bool value) {
  if (!value) {
    open = false;
    if (TBOrbit* camera = orbit.get()) camera->setEnabled(true);
    return;
  }
  if (!pathData) return;
  if (TBOrbit* camera = orbit.get()) camera->setEnabled(false);
  open = true;
}

void CameraPath::MoveTo(float goal, int seconds) {
  plat::tween::ValueTween::Stop(gameObject());
  // The tween's callback holds a reference instead of this, so an update that arrives after the
  // component is gone does nothing.
  plat::Ref<CameraPath> self(this);
  plat::tween::ValueTween::Value(gameObject(), {.from = percentage,
                                                .to = goal,
                                                .time = static_cast<float>(seconds),
                                                .ease = plat::tween::Ease::EaseInOutCubic,
                                                .onUpdate = [self](float v) {
                                                  if (CameraPath* path = self.get()) path->Move(v);
                                                },
                                                .onComplete = {}});
}

void CameraPath::Start() { orbit = TBOrbit::mainOrbit; }

void CameraPath::Update() {
  if (!open) return;
  // The points' positions are read again each frame, so moving a point object bends the path
  // during the move.
  transform().setPosition(plat::PointOnPath(positions(movePath), percentage));
  const plat::Vector3 look = plat::PointOnPath(positions(lookPath), percentage);
  if (plat::GameObject* follow = followTarget.get()) follow->transform().setPosition(look);
  transform().LookAt(look);
}
