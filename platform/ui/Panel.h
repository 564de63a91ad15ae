#pragma once
// Panel: groups the widgets below it; carries an alpha that multiplies theirs, a depth
// that orders it against other panels (hits and drawing), and an optional clip region
// outside which its widgets are neither seen nor touched.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Event.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

enum class Clipping { None, Clip, ConstrainButDontClip };

class Panel : public Behaviour {
 public:
  float alpha = 1.0f;
  int depth = 0;
  Clipping clipping = Clipping::None;
  // Centre (x, y) and size (z, w) of the clip region in the panel's local plane.
  Vector4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
  // Added to the region's centre; a scroll view moves the panel one way and the
  // offset the other, so the region stays where it is on screen.
  Vector2 clipOffset;
  // Width of the soft border inside the region's edge (no effect on hits).
  Vector2 clipSoftness{4.0f, 4.0f};
  // Called whenever the clip region moved (a wrap-around list re-wraps here).
  Delegate<void(Panel&)> onClipMove;
  // Edges of the clip region held to targets, placed by UpdateAnchors.
  AnchorPoint leftAnchor;
  AnchorPoint rightAnchor;
  AnchorPoint bottomAnchor;
  AnchorPoint topAnchor;

  // Alpha with every panel above multiplied in.
  float finalAlpha() const;
  bool clips() const { return clipping == Clipping::Clip; }
  // The region in the local plane, offset included: centre (x, y), size (z, w).
  Vector4 finalClipRegion() const;
  // Corners of the region (bottom left, top left, top right, bottom right), in the
  // local plane and in world space. A panel without clipping reports its base region.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;
  // Whether a world point is inside this panel's clip region; always true without clipping.
  bool IsVisible(const Vector3& worldPoint) const;
  // Whether the point passes the clip regions of this panel and every panel above it.
  static bool IsVisibleThroughPanels(const GameObject& object, const Vector3& worldPoint);

  // Moves the panel by `relative` in its parent's plane and the clip offset back by
  // the same amount, then calls onClipMove.
  void MoveBy(const Vector3& relative);
  // Sets the clip offset directly (moving the panel is up to the caller), then onClipMove.
  void SetClipOffset(Vector2 offset);

  // The offset that would bring a content box [min, max] (panel-local) inside the clip
  // region: content larger than the region keeps it covered, smaller content puts its
  // point at `smallContentAt` (0..1 across and up; top left by default) onto the region's.
  Vector2 CalculateConstrainOffset(Vector2 contentMin, Vector2 contentMax, Vector2 smallContentAt = {0.0f, 1.0f}) const;

  bool isAnchored() const;
  // Places the region's edges held by anchors (in the panel's own plane, so the region
  // stays where it is placed while a scroll view moves the panel); the others keep theirs.
  void UpdateAnchors();
  void RemapReferences(const CloneMap& map) override;
  // Draws the panel's widgets again at once (headless: counted).
  void Refresh() { ++refreshes_; }
  int refreshCount() const { return refreshes_; }

  // The nearest panel on the object or above it.
  static Panel* Find(const GameObject& object);

 private:
  int refreshes_ = 0;
};

}  // namespace plat::ui
