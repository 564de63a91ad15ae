#include "strategy/map/MarkEffect.h"

#include <algorithm>
#include <cmath>

#include "core/scene/SceneReference.h"
#include "platform/phys/Physics.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// The point the map camera ("slgCamera") looks at through the screen's centre; zero
// when its ray hits nothing.
plat::Vector3 lookedAtPoint(const plat::Camera& world) {
  SceneReference* references = SceneReference::Instance();
  plat::GameObject* object = references ? references->FindReference("slgCamera") : nullptr;
  const plat::Camera* map = object ? object->GetComponent<plat::Camera>() : nullptr;
  const plat::Camera& camera = map ? *map : world;
  const plat::Vector3 centre{static_cast<float>(plat::ui::Screen::width() / 2),
                             static_cast<float>(plat::ui::Screen::height() / 2), 0.0f};
  plat::phys::RaycastHit hit;
  if (plat::phys::Physics::Raycast(camera.ScreenPointToRay(centre), hit)) return hit.point;
  return plat::Vector3::zero;
}

}  // namespace

void MarkEffect::FixedUpdate() {
  if (!followUI) return;
  const plat::Camera* world = plat::Camera::main();
  // A scene that names no UI camera (a panel's template cannot reach the UI root's) takes
  // the one that draws the pointer.
  if (!uicamera) uicamera = plat::Ref<plat::ui::UiCamera>(plat::ui::UiCamera::FindCameraFor(*followUI));
  const plat::ui::UiCamera* ui = uicamera.get();
  // Without either camera there is nowhere to project the mark to.
  if (!world || !ui) {
    followUI->SetActive(false);
    return;
  }
  isActive = false;
  const plat::Vector3 g = lookedAtPoint(*world);
  plat::Vector3 p = transform().localPosition();
  const float dx = p.x - g.x;
  const float dz = p.z - g.z;
  if (std::sqrt(dx * dx + dz * dz) > kNearDistance) {
    const float phi = std::atan2(dz, dx);
    p = {g.x + kNearDistance * std::cos(phi), 0.0f, g.z + kNearDistance * std::sin(phi)};
  }
  const plat::Vector3 u = ui->ScreenToWorldPoint(world->WorldToScreenPoint(p));
  float x = u.x;
  float y = u.y;
  if (TL_Anchor && BR_Anchor) {
    const plat::Vector3 tl = TL_Anchor->transform().position();
    const plat::Vector3 br = BR_Anchor->transform().position();
    x = std::clamp(u.x, std::min(tl.x, br.x), std::max(tl.x, br.x));
    y = std::clamp(u.y, std::min(br.y, tl.y), std::max(br.y, tl.y));
  }
  isActive = x != u.x || y != u.y;
  followUI->SetActive(isActive);
  if (!isActive) return;
  followUI->transform().setPosition({x, y, 0.0f});
  const float alpha = std::atan2(u.y - y, u.x - x) * plat::Mathf::Rad2Deg;
  followUI->transform().setEulerAngles({0.0f, 0.0f, alpha + 90.0f});
}

void MarkEffect::DestroyEffect() {
  if (followUI) ResourcesLoader::returnObjectByName(followUI->name(), followUI);
}
