/*
 * Refresh rebuilds the list of targets from the model's marks and hands each a pointer object;
 * Update then places those pointers every frame. The state of both cameras and the screen size are
 * flattened into a vector of bits and compared with the last one, and each Info keeps its
 * projected point and angle until that vector or its own target changes. A pointer's scale serves
 * as its visibility, zero for hidden and one for shown, so the objects are not deactivated here.
 * Start takes the frame size from the UI root; before that the defaults in the header apply.
 */
#include "strategy/map/MarpPos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "player/map/Slg.h"
#include "strategy/map/SlgGrid.h"

namespace {

// The pointers are placed every frame, mostly where they already stand: a pose is
// written only when it changes (a write is logged for the scene's readers).
void setScale(plat::GameObject* object, const plat::Vector3& scale) {
  if (object && !object->transform().localScale().Equals(scale)) object->transform().setLocalScale(scale);
}

void setLocalPosition(plat::Transform& pose, const plat::Vector3& position) {
  if (!pose.localPosition().Equals(position)) pose.setLocalPosition(position);
}

void setLocalRotation(plat::Transform& pose, const plat::Quaternion& rotation) {
  if (!pose.localRotation().Equals(rotation)) pose.setLocalRotation(rotation);
}

// The next pointer of a kind: stays on the kind's last entry once there.
std::size_t takePointer(std::size_t& next, std::size_t last) {
  // For the attack kind (first 0, last 2) successive calls return 0, 1, 2, 2, so the index stays
  // within the kind's range however many marks there are.
  const std::size_t taken = next;
  next = std::min(next + 1, last);
  return taken;
}

void pushBits(std::vector<std::uint32_t>& out, float value) { out.push_back(std::bit_cast<std::uint32_t>(value)); }

void pushBits(std::vector<std::uint32_t>& out, const plat::Vector3& v) {
  for (float value : {v.x, v.y, v.z}) pushBits(out, value);
}

// The local poses up the chain, which fix the object's world pose and its inverse.
void pushChain(std::vector<std::uint32_t>& out, const plat::Transform& pose) {
  // Every ancestor is included, so moving a parent of the camera changes the key just as moving
  // the camera does.
  for (const plat::Transform* node = &pose; node; node = node->parent()) {
    pushBits(out, node->localPosition());
    const plat::Quaternion& rotation = node->localRotation();
    for (float value : {rotation.x, rotation.y, rotation.z, rotation.w}) pushBits(out, value);
    pushBits(out, node->localScale());
  }
  // Ends the chain. Its length varies with the depth of the hierarchy, and without a marker the
  // values of one chain could line up with those that follow it.
  out.push_back(0xFFFFFFFFu);
}

// Compares bit patterns, not values: a NaN equals itself and 0.0 differs from -0.0. A mismatch of
// the second sort only costs one more projection.
bool sameBits(const plat::Vector3& a, const plat::Vector3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

plat::GameObject* MarpPos::Info::Arrow() {
  if (!arrow && mark && mark->childCount() > 1) arrow = plat::Ref<plat::GameObject>(mark->GetChild(1));
  return arrow.get();
}

void MarpPos::FitToUiRoot(const plat::GameObject& object, std::int32_t& width, std::int32_t& height) {
  if (const auto* root = object.GetComponentInParent<plat::ui::UiRoot>(true)) {
    width = root->manualWidth();
    height = root->manualHeight();
  }
}

void MarpPos::Start() { FitToUiRoot(gameObject(), weight, high); }

void MarpPos::Refresh() {
  // Update visits only the entries of Pos, so a pointer that no mark takes below must be hidden
  // here or it would stay on screen.
  for (const auto& pointer : mark) setScale(pointer.get(), plat::Vector3::zero);
  // The cached projections go with the old entries. New ones start with projected false, so they
  // are projected even if the view has not changed.
  Pos.clear();
  const Slg& model = Slg::instance();
  SlgGrid* board = SlgGrid::instance();
  std::size_t nextAttack = kFirstAttack, nextDefence = kFirstDefence, nextFortress = kFirstFortress;
  for (const auto& [key, entry] : model.slgMark) {
    if (!entry) continue;
    Info info;
    std::size_t index = 0;
    // Tested before the owner, so a fortress mark on the player's own cell still takes a fortress
    // pointer.
    if (entry->markType == SlgMark::MarkType::Fortress) {
      index = takePointer(nextFortress, kLastFortress);
    } else if (model.GridIsSelf(key)) {
      index = takePointer(nextDefence, kLastDefence);
    } else {
      index = takePointer(nextAttack, kLastAttack);
      info.isAtk = true;
    }
    // With fewer pointers in the list than the constants expect, the entry stays without one;
    // place then projects the target but moves nothing.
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
  // Leaves before the swap, so lastView_ still describes the view of the last placement when the
  // cameras come back.
  if (!world || !ui) return;
  readView(*world, *ui);
  const bool sameView = view_ == lastView_;
  for (Info& info : Pos) place(info, *world, *ui, sameView);
  // Swapping keeps both buffers allocated; readView clears the older one before filling it.
  std::swap(view_, lastView_);
}

void MarpPos::readView(const plat::Camera& world, const plat::ui::UiCamera& ui) {
  view_.clear();
  pushChain(view_, world.transform());
  for (float value : {world.fieldOfView, world.orthographicSize, world.nearClipPlane, world.farClipPlane,
                      world.rect().x, world.rect().y, world.rect().width, world.rect().height}) {
    pushBits(view_, value);
  }
  view_.push_back(world.orthographic ? 1u : 0u);
  pushChain(view_, ui.transform());
  pushBits(view_, ui.orthographicSize);
  view_.push_back(static_cast<std::uint32_t>(plat::ui::Screen::width()));
  view_.push_back(static_cast<std::uint32_t>(plat::ui::Screen::height()));
}

void MarpPos::place(Info& info, const plat::Camera& world, const plat::ui::UiCamera& ui, bool sameView) {
  if (!sameView || !info.projected || !sameBits(info.projectedFrom, info.targetPos)) {
    // From the world to screen pixels through the map's camera, then through the UI camera to its
    // viewport, where 0 to 1 on each axis is on screen.
    info.target = ui.WorldToViewportPoint(ui.ScreenToWorldPoint(world.WorldToScreenPoint(info.targetPos)));
    info.projected = true;
    info.projectedFrom = info.targetPos;
    // The angle rests on the same target and camera pose, so it expires together with the
    // projection.
    info.angle.reset();
  }
  plat::GameObject* pointer = info.mark.get();
  if (!pointer) return;
  if (OnScreen(info.target)) {
    setScale(pointer, plat::Vector3::zero);
    return;
  }
  setScale(pointer, plat::Vector3::one);
  if (!info.angle) {
    // The direction is taken in the camera's own axes: a target to its right gives 0 degrees, one
    // above 90, one below -90. The depth is left out.
    const plat::Vector3 local = world.transform().InverseTransformPoint(info.targetPos);
    info.angle = std::atan2(local.y, local.x) * plat::Mathf::Rad2Deg;
  }
  const float angle = *info.angle;
  // The arrow's zero rotation belongs to a target on the left: 180 - 180 = 0, while a target on
  // the right turns it by -180.
  if (plat::GameObject* arrow = info.Arrow()) setLocalRotation(arrow->transform(), plat::Quaternion::Euler({0.0f, 0.0f, angle - 180.0f}));
  const plat::Vector2 edge = convert(static_cast<float>(weight), static_cast<float>(high), angle, kBorderOffset);
  setLocalPosition(pointer->transform(), {edge.x, edge.y, 0.0f});
}

bool MarpPos::OnScreen(const plat::Vector3& viewport) {
  return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

plat::Vector2 MarpPos::convert(float width, float height, float angle, float offset) {
  // The angle of the frame's corner, which divides the circle into right, top, left and bottom.
  // For 1300 x 750 it is about 30 degrees.
  const float a0 = std::atan(height / width) * plat::Mathf::Rad2Deg;
  // Brings atan2's negative half into 0 to 360, as the side tests expect: -90 becomes 270 and
  // falls through to the bottom.
  if (angle < 0.0f) angle += 360.0f;
  const float w = (width - 2.0f * offset) / 2.0f;
  const float h = (height - 2.0f * offset) / 2.0f;
  const float r = angle / plat::Mathf::Rad2Deg;
  constexpr float pi = plat::Mathf::PI;
  // With 1300 x 750 and offset 40, w is 610 and h is 335. Angle 0 gives {610, 0}, 45 gives {335,
  // 335} on the top side, and 270 gives {0, -335}.
  if (angle < a0 || angle >= 360.0f - a0) return {w, w * std::tan(r)};
  if (angle < 180.0f - a0) return {h * std::tan(pi / 2.0f - r), h};
  if (angle < 180.0f + a0) return {-w, w * std::tan(pi - r)};
  return {h * std::tan(r - 3.0f * pi / 2.0f), -h};
}
