/*
 * Computes a widget's rectangle from its size and pivot, and fits that rectangle to anchor
 * targets. UpdateAnchors first places the widgets it depends on, then reads its current edges in
 * the parent's plane, lets PlaceAnchoredEdges replace the anchored ones, and turns the result back
 * into width, height and local position. The frame number stored by each placement is shared with
 * AnchorUpdater, so a widget already placed through a chain is not placed again in that frame.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"

namespace plat::ui {

Vector2 pivotFraction(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

float Widget::finalAlpha() const {
  Panel* owner = panel();
  return owner ? color.a * owner->finalAlpha() : color.a;
}

// The pivot is the local origin: a 100 x 100 widget spans -50 to 50 both ways with a Center pivot,
// but x 0 to 100 and y -100 to 0 with TopLeft. Other code relies on corner 0 being bottom left and
// corner 2 top right.
std::array<Vector3, 4> Widget::localCorners() const {
  const Vector2 p = pivotFraction(pivot);
  const float x0 = -p.x * static_cast<float>(width);
  const float y0 = -p.y * static_cast<float>(height);
  const float x1 = x0 + static_cast<float>(width);
  const float y1 = y0 + static_cast<float>(height);
  return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  std::array<Vector3, 4> corners = localCorners();
  for (Vector3& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

Vector3 Widget::localCenter() const {
  const std::array<Vector3, 4> c = localCorners();
  return Vector3::Lerp(c[0], c[2], 0.5f);
}

Panel* Widget::panel() const { return Panel::Find(gameObject()); }

bool Widget::isAnchored() const {
  return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

namespace {

// The target's rectangle in the plane of `space` (the anchored widget's parent). A
// target that is that parent, or a child of it (the usual anchors), is read in its own
// or its parent's plane without the round trip through the world.
RectEdges targetEdges(GameObject& target, const Transform* space) {
  std::array<Vector3, 4> corners{};
  bool inSpacePlane = false;
  const Transform& own = target.transform();
  if (const Widget* widget = target.GetComponentIfAny<Widget>()) {
    corners = widget->localCorners();
    if (space && &own == space) {
      inSpacePlane = true;
    } else if (space && own.parent() == space) {
      // A sibling's corners need just its own scale, rotation and position, applied in that order,
      // to land in the shared parent's plane.
      for (Vector3& corner : corners) corner = own.localPosition() + own.localRotation() * Vector3::Scale(own.localScale(), corner);
      inSpacePlane = true;
    } else {
      for (Vector3& corner : corners) corner = own.TransformPoint(corner);
    }
  } else if (const Panel* panel = target.GetComponentIfAny<Panel>()) {
    corners = panel->worldCorners();
  } else {
    corners.fill(own.position());
  }
  // The inverted infinities make the first corner set all four edges. Taking the minimum and
  // maximum gives the enclosing upright rectangle when the target is rotated; a plain object
  // yields a rectangle of zero size.
  RectEdges edges{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vector3& corner : corners) {
    const Vector3 local = space && !inSpacePlane ? space->InverseTransformPoint(corner) : corner;
    edges.left = std::min(edges.left, local.x);
    edges.right = std::max(edges.right, local.x);
    edges.bottom = std::min(edges.bottom, local.y);
    edges.top = std::max(edges.top, local.y);
  }
  return edges;
}

float anchoredEdge(const AnchorPoint& anchor, float low, float high) {
  // With a target from 0 to 200, relative 0.5 and absolute -10 put the edge at 90.
  return low + (high - low) * anchor.relative + static_cast<float>(anchor.absolute);
}

}  // namespace

void PlaceAnchoredEdges(const AnchorPoint& left, const AnchorPoint& right, const AnchorPoint& bottom,
                        const AnchorPoint& top, const Transform* space, RectEdges& edges) {
  // Anchors usually share targets: each target's rectangle is read once.
  const GameObject* seen[4] = {};
  // Four slots suffice, one per anchor, and the fixed array keeps the returned references valid
  // while later targets are added.
  RectEdges found[4]{};
  int count = 0;
  auto edgesOf = [&](GameObject& target) -> const RectEdges& {
    for (int i = 0; i < count; ++i) {
      if (seen[i] == &target) return found[i];
    }
    seen[count] = &target;
    found[count] = targetEdges(target, space);
    return found[count++];
  };
  auto apply = [&edgesOf](const AnchorPoint& anchor, bool horizontal, float& edge) {
    GameObject* target = anchor.target.get();
    if (!target) return;
    const RectEdges& t = edgesOf(*target);
    edge = horizontal ? anchoredEdge(anchor, t.left, t.right) : anchoredEdge(anchor, t.bottom, t.top);
  };
  apply(left, true, edges.left);
  apply(right, true, edges.right);
  apply(bottom, false, edges.bottom);
  apply(top, false, edges.top);
}

void Widget::UpdateAnchors() {
  // A widget reached again while it is still placing its targets returns here, which ends the
  // recursion in a loop of anchors.
  if (!isAnchored() || placing_) return;
  placing_ = true;
  // Stamped before the targets are visited, so a target anchored back to this widget sees it as
  // placed in this frame.
  placedFrame_ = engine().time().frameCount();
  for (const AnchorPoint* anchor : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
    GameObject* target = anchor->target.get();
    if (!target) continue;
    Widget* held = target->GetComponentIfAny<Widget>();
    if (held && held->anchorUpdate_ == AnchorUpdate::EveryFrame && held->placedFrame_ != placedFrame_) held->UpdateAnchors();
  }
  placing_ = false;
  Transform& own = transform();
  const Transform* space = own.parent();
  const Vector3 scale = own.localScale();
  const Vector3 position = own.localPosition();
  const std::array<Vector3, 4> corners = localCorners();
  // The present edges in the parent's plane, from position and scale; rotation is not taken into
  // account. Edges without an anchor keep these values.
  RectEdges now{position.x + corners[0].x * scale.x, position.y + corners[0].y * scale.y,
                position.x + corners[2].x * scale.x, position.y + corners[2].y * scale.y};
  PlaceAnchoredEdges(leftAnchor, rightAnchor, bottomAnchor, topAnchor, space, now);

  // A zero scale would divide by zero below, so it counts as 1.
  const float sx = scale.x == 0.0f ? 1.0f : scale.x;
  const float sy = scale.y == 0.0f ? 1.0f : scale.y;
  // Edges are in parent units while width and height are unscaled: edges 10 and 110 at scale 2
  // give a width of 50. Crossed edges give 0, not a negative size.
  width = std::max(0, static_cast<int>(std::lround((now.right - now.left) / sx)));
  height = std::max(0, static_cast<int>(std::lround((now.top - now.bottom) / sy)));
  const Vector2 p = pivotFraction(pivot);
  // The pivot point goes back to its fraction of the new rectangle, here x 60 for edges 10 and 110
  // with a Center pivot. It uses the unrounded edges, and z is kept.
  own.setLocalPosition({now.left + (now.right - now.left) * p.x, now.bottom + (now.top - now.bottom) * p.y, position.z});
}

void Widget::MoveRect(Vector2 delta) {
  if (!isAnchored()) {
    transform().setLocalPosition(transform().localPosition() + Vector3{delta.x, delta.y, 0.0f});
    return;
  }
  // Anchor offsets are whole units, so an anchored widget moves by rounded steps: a delta of 0.4
  // does not move it, while an unanchored one takes the fraction.
  const int dx = static_cast<int>(std::lround(delta.x));
  const int dy = static_cast<int>(std::lround(delta.y));
  // Shifting both opposite edges keeps the size. If just one of them is anchored, the other stays
  // and the widget is resized.
  if (leftAnchor.target) leftAnchor.absolute += dx;
  if (rightAnchor.target) rightAnchor.absolute += dx;
  if (bottomAnchor.target) bottomAnchor.absolute += dy;
  if (topAnchor.target) topAnchor.absolute += dy;
  UpdateAnchors();
}

void Widget::SetAnchorUpdate(AnchorUpdate mode) {
  anchorUpdate_ = mode;
  // The updater stays on the object when the mode goes back to OnDemand; its Update then skips the
  // widget.
  if (mode == AnchorUpdate::EveryFrame && !gameObject().GetComponentIfAny<AnchorUpdater>()) {
    gameObject().AddComponent<AnchorUpdater>();
  }
}

void AnchorUpdater::Update() {
  const std::int64_t frame = engine().time().frameCount();
  Widget* widget = gameObject().GetComponentIfAny<Widget>();
  // The frame check skips a widget that a dependent widget or an explicit UpdateAnchors call has
  // already placed in this frame.
  if (widget && widget->anchorUpdate_ == AnchorUpdate::EveryFrame && widget->placedFrame_ != frame) widget->UpdateAnchors();
}

void Widget::Start() {
  if (isAnchored()) UpdateAnchors();
}

// Anchor targets go through the clone map so that a copied hierarchy can anchor to its own copies.
void Widget::RemapReferences(const CloneMap& map) {
  map.Remap(leftAnchor.target);
  map.Remap(rightAnchor.target);
  map.Remap(bottomAnchor.target);
  map.Remap(topAnchor.target);
}

}  // namespace plat::ui
