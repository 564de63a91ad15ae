/*
 * Works out a panel's clip region as the base region plus the clip offset, and derives corners,
 * visibility, constraints and anchored edges from that sum. Scrolling shifts the transform and the
 * offset in opposite directions, so the region stays put while the content slides under it. Moves
 * made through these methods end with onClipMove, after the new state is in place.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace plat::ui {

Panel* Panel::Find(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (Panel* panel = at->GetComponentIfAny<Panel>()) return panel;
  }
  return nullptr;
}

float Panel::finalAlpha() const {
  float result = alpha;
  for (const GameObject* at = gameObject().parent(); at; at = at->parent()) {
    // The nearest panel above brings in its own ancestors by recursion: alpha 0.5 under 0.5 under
    // 0.8 gives 0.2.
    if (const Panel* above = at->GetComponentIfAny<Panel>()) return result * above->finalAlpha();
  }
  return result;
}

Vector4 Panel::finalClipRegion() const {
  return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

std::array<Vector3, 4> Panel::localCorners() const {
  const Vector4 r = finalClipRegion();
  const float x0 = r.x - r.z * 0.5f;
  const float y0 = r.y - r.w * 0.5f;
  const float x1 = r.x + r.z * 0.5f;
  const float y1 = r.y + r.w * 0.5f;
  return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

std::array<Vector3, 4> Panel::worldCorners() const {
  std::array<Vector3, 4> corners = localCorners();
  for (Vector3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

bool Panel::IsVisible(const Vector3& worldPoint) const {
  if (!clips()) return true;
  const Vector3 local = transform().InverseTransformPoint(worldPoint);
  const Vector4 r = finalClipRegion();
  // The region is stored as centre and full size, hence the halves: centre 0 and width 300 accept
  // x from -150 to 150, edges included.
  return std::fabs(local.x - r.x) <= r.z * 0.5f && std::fabs(local.y - r.y) <= r.w * 0.5f;
}

bool Panel::IsVisibleThroughPanels(const GameObject& object, const Vector3& worldPoint) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (const Panel* panel : at->GetComponents<Panel>()) {
      // A panel that is switched off does not clip, though the walk goes on to those above it.
      if (panel->isActiveAndEnabled() && !panel->IsVisible(worldPoint)) return false;
    }
  }
  return true;
}

void Panel::MoveBy(const Vector3& relative) {
  transform().setLocalPosition(transform().localPosition() + relative);
  // Moving by 50 in x takes the offset from 0 to -50, so the region's centre keeps its place in
  // the parent. The two cancel exactly for a panel with unit scale and no rotation.
  clipOffset = clipOffset - Vector2{relative.x, relative.y};
  onClipMove(*this);
}

void Panel::SetClipOffset(Vector2 offset) {
  clipOffset = offset;
  onClipMove(*this);
}

Vector2 Panel::CalculateConstrainOffset(Vector2 contentMin, Vector2 contentMax, Vector2 smallContentAt) const {
  const Vector4 r = finalClipRegion();
  const Vector2 viewMin{r.x - r.z * 0.5f, r.y - r.w * 0.5f};
  const Vector2 viewMax{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  auto axis = [](float cMin, float cMax, float vMin, float vMax, float at) {
    // Larger content moves only to close a gap: with view 0..100, content 20..200 gives -20,
    // -150..50 gives 50, and -20..150 gives 0. Smaller content is aligned instead: 10..40 with at
    // = 1 gives 100 - 40 = 60.
    if (cMax - cMin > vMax - vMin) {
      if (cMin > vMin) return vMin - cMin;
      if (cMax < vMax) return vMax - cMax;
      return 0.0f;
    }
    // Exact at the ends: 0 is the low side, 1 the high side.
    return (vMin * (1.0f - at) + vMax * at) - (cMin * (1.0f - at) + cMax * at);
  };
  return {axis(contentMin.x, contentMax.x, viewMin.x, viewMax.x, smallContentAt.x),
          axis(contentMin.y, contentMax.y, viewMin.y, viewMax.y, smallContentAt.y)};
}

bool Panel::isAnchored() const {
  return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void Panel::UpdateAnchors() {
  if (!isAnchored()) return;
  const Vector4 r = finalClipRegion();
  RectEdges edges{r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  PlaceAnchoredEdges(leftAnchor, rightAnchor, bottomAnchor, topAnchor, &transform(), edges);
  // Targets that cross over give an empty region rather than a negative size.
  const float width = std::max(0.0f, edges.right - edges.left);
  const float height = std::max(0.0f, edges.top - edges.bottom);
  // The offset is taken out because finalClipRegion adds it again: edges 0 and 200 with offset 30
  // store centre 70, which reads back as 100.
  baseClipRegion = {(edges.left + edges.right) * 0.5f - clipOffset.x, (edges.bottom + edges.top) * 0.5f - clipOffset.y,
                    width, height};
  onClipMove(*this);
}

void Panel::RemapReferences(const CloneMap& map) {
  map.Remap(leftAnchor.target);
  map.Remap(rightAnchor.target);
  map.Remap(bottomAnchor.target);
  map.Remap(topAnchor.target);
}

}  // namespace plat::ui
