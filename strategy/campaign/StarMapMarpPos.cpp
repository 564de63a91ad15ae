/*
 * Keeps a marker on the screen's edge pointing at the star the map names, for as long as that star
 * is out of view. RefreshTarget picks the star and stores its world position once; Update then
 * projects that stored point again each frame through the star map's camera and the UI camera. A
 * different choice of star therefore shows only after another RefreshTarget, which leaves at most
 * one target in Pos.
 */
#include "strategy/campaign/StarMapMarpPos.h"

#include <cmath>

#include "core/scene/SceneReference.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"

namespace {

void scaleTo(plat::GameObject& object, float scale) {
  object.transform().setLocalScale(plat::Vector3(scale, scale, scale));
}

}  // namespace

plat::Vector2 StarMapMarpPos::EdgePoint(float width, float height, float angle, float offset) {
  return MarpPos::convert(width, height, angle, offset);
}

void StarMapMarpPos::Start() { MarpPos::FitToUiRoot(gameObject(), weight, high); }

void StarMapMarpPos::RemapReferences(const plat::CloneMap& map) {
  for (plat::Ref<plat::GameObject>& marker : mark) map.Remap(marker);
}

plat::Camera* StarMapMarpPos::starMapCamera() {
  // Looked up on first use and then kept. If the scene, the map or its child is not there yet,
  // camera_ stays empty and the next call tries again.
  if (!camera_) {
    const SceneReference* scene = SceneReference::Instance();
    plat::GameObject* map = scene ? scene->FindReference("Starmap") : nullptr;
    plat::GameObject* object = map ? map->FindChild("starMapCamera") : nullptr;
    camera_ = plat::Ref<plat::Camera>(object ? object->GetComponent<plat::Camera>() : nullptr);
  }
  return camera_.get();
}

void StarMapMarpPos::RefreshTarget() {
  // Both markers are reset because the previous target may have used the other one.
  for (const plat::Ref<plat::GameObject>& marker : mark) {
    if (plat::GameObject* object = marker.get()) {
      scaleTo(*object, 0.0f);
      object->SetActive(false);
    }
  }
  Pos.clear();
  const StarMapBehaviour* map = StarMapBehaviour::instance.get();
  StarBehaviour* star = map ? map->GetStarMaskPos() : nullptr;
  if (!star) return;
  const std::shared_ptr<FieldStar>& context = star->starContext();
  // A star without a context counts as not re-occupied and takes marker 0.
  const std::size_t which = context && context->reoccupy ? 1 : 0;
  if (which >= mark.size() || !mark[which]) return;
  // The object is still inactive here; follow activates it only after placing it on the edge.
  scaleTo(*mark[which], 1.0f);
  Info info;
  info.mark = mark[which];
  info.targetPos = star->transform().position();
  Pos.push_back(std::move(info));
}

void StarMapMarpPos::Update() {
  if (!plat::ui::UiCamera::current()) return;
  for (Info& info : Pos) follow(info);
}

void StarMapMarpPos::follow(Info& info) {
  plat::GameObject* marker = info.mark.get();
  plat::Camera* camera = starMapCamera();
  plat::ui::UiCamera* ui = plat::ui::UiCamera::current();
  if (!marker || !camera || !ui) return;
  const plat::Vector3 screen = camera->WorldToScreenPoint(info.targetPos);
  info.target = ui->WorldToViewportPoint(ui->ScreenToWorldPoint(screen));
  // The viewport runs from 0 to 1 on both axes. The tests are strict, so a star exactly on the
  // border counts as off screen.
  if (info.target.x > 0.0f && info.target.x < 1.0f && info.target.y > 0.0f && info.target.y < 1.0f) {
    scaleTo(*marker, 0.0f);
    return;
  }
  scaleTo(*marker, 1.0f);
  // The angle is taken in the camera's own space, so it follows the camera's rotation: a star
  // straight above gives 90 degrees and turns the arrow to -90.
  const plat::Vector3 local = camera->transform().InverseTransformPoint(info.targetPos);
  const float angle = std::atan2(local.y, local.x) * plat::Mathf::Rad2Deg;
  if (plat::GameObject* arrow = info.Arrow()) {
    arrow->transform().setLocalEulerAngles(plat::Vector3(0.0f, 0.0f, angle - 180.0f));
  }
  const plat::Vector2 edge =
      EdgePoint(static_cast<float>(weight), static_cast<float>(high), angle, kEdgeOffset);
  marker->transform().setLocalPosition(plat::Vector3(edge.x, edge.y, 0.0f));
  if (!marker->activeSelf()) marker->SetActive(true);
}
