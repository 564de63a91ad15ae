#include "strategy/map/MarpPos.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "player/map/Slg.h"
#include "strategy/map/SlgGrid.h"

namespace {

void setScale(plat::GameObject* object, const plat::Vector3& scale) {
  if (object) object->transform().setLocalScale(scale);
}

// The next pointer of a kind: stays on the kind's last entry once there.
std::size_t takePointer(std::size_t& next, std::size_t last) {
  const std::size_t taken = next;
  next = std::min(next + 1, last);
  return taken;
}

}  // namespace

plat::GameObject* MarpPos::Info::Arrow() {
  if (!arrow && mark && mark->childCount() > 1) arrow = plat::Ref<plat::GameObject>(mark->GetChild(1));
  return arrow.get();
}

void MarpPos::Start() {
  plat::GameObject* root = plat::Engine::current().Find(kUiRootName);
  // The toolkit's root has a manual height only; the design width stays.
  if (const auto* uiRoot = root ? root->GetComponent<plat::ui::UiRoot>() : nullptr) high = uiRoot->manualHeight();
}

void MarpPos::Refresh() {
  for (const auto& pointer : mark) setScale(pointer.get(), plat::Vector3::zero);
  Pos.clear();
  const Slg& model = Slg::instance();
  SlgGrid* board = SlgGrid::instance();
  std::size_t nextAttack = kFirstAttack, nextDefence = kFirstDefence, nextFortress = kFirstFortress;
  for (const auto& [key, entry] : model.slgMark) {
    if (!entry) continue;
    Info info;
    std::size_t index = 0;
    if (entry->markType == SlgMark::MarkType::Fortress) {
      index = takePointer(nextFortress, kLastFortress);
    } else if (model.GridIsSelf(key)) {
      index = takePointer(nextDefence, kLastDefence);
    } else {
      index = takePointer(nextAttack, kLastAttack);
      info.isAtk = true;
    }
    if (index < mark.size()) info.mark = mark[index];
    setScale(info.mark.get(), plat::Vector3::one);
    const plat::Vector3 centre = board ? board->GetCellCenter(entry->x, entry->y) : plat::Vector3::zero;
    info.targetPos = centre + kTargetOffset;
    Pos.push_back(std::move(info));
  }
}

void MarpPos::Update() {
  if (Pos.empty()) return;
  // One look-up of each camera a frame: finding the main camera walks the scene.
  const plat::Camera* world = plat::Camera::main();
  const plat::ui::UiCamera* ui = plat::ui::UiCamera::FindCameraFor(gameObject());
  if (!world || !ui) return;
  for (Info& info : Pos) place(info, *world, *ui);
}

void MarpPos::place(Info& info, const plat::Camera& world, const plat::ui::UiCamera& ui) {
  info.target = ui.WorldToViewportPoint(ui.ScreenToWorldPoint(world.WorldToScreenPoint(info.targetPos)));
  plat::GameObject* pointer = info.mark.get();
  if (!pointer) return;
  if (OnScreen(info.target)) {
    setScale(pointer, plat::Vector3::zero);
    return;
  }
  setScale(pointer, plat::Vector3::one);
  const plat::Vector3 local = world.transform().InverseTransformPoint(info.targetPos);
  const float angle = std::atan2(local.y, local.x) * plat::Mathf::Rad2Deg;
  if (plat::GameObject* arrow = info.Arrow()) arrow->transform().setLocalEulerAngles({0.0f, 0.0f, angle - 180.0f});
  const plat::Vector2 edge = convert(static_cast<float>(weight), static_cast<float>(high), angle, kBorderOffset);
  pointer->transform().setLocalPosition({edge.x, edge.y, 0.0f});
}

bool MarpPos::OnScreen(const plat::Vector3& viewport) {
  return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

plat::Vector2 MarpPos::convert(float width, float height, float angle, float offset) {
  const float a0 = std::atan(height / width) * plat::Mathf::Rad2Deg;
  if (angle < 0.0f) angle += 360.0f;
  const float w = (width - 2.0f * offset) / 2.0f;
  const float h = (height - 2.0f * offset) / 2.0f;
  const float r = angle / plat::Mathf::Rad2Deg;
  constexpr float pi = plat::Mathf::PI;
  if (angle < a0 || angle >= 360.0f - a0) return {w, w * std::tan(r)};
  if (angle < 180.0f - a0) return {h * std::tan(pi / 2.0f - r), h};
  if (angle < 180.0f + a0) return {-w, w * std::tan(pi - r)};
  return {h * std::tan(r - 3.0f * pi / 2.0f), -h};
}
