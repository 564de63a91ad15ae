#pragma once
// Widget: the base of everything the UI shows (labels, sprites, textures): a rectangle
// of width x height around its pivot in its object's local plane, with a colour and a
// draw depth. A disabled widget is hidden. Nothing is drawn headless; the state is what
// the game and the tests read.
#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat {
class GameObject;
class Transform;
}

namespace plat::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0..1 across and up: TopLeft is (0, 1), Center (0.5, 0.5).
Vector2 pivotFraction(Pivot pivot);

// One edge held to a target: the edge sits at the target's edge interpolated by
// `relative` (0 its left/bottom, 1 its right/top) plus `absolute` units. The target's
// rectangle is its widget's, else its panel's region, else a point at its position.
struct AnchorPoint {
  Ref<GameObject> target;
  float relative = 0.0f;
  int absolute = 0;
};

// A rectangle's edges in one plane.
struct RectEdges {
  float left, bottom, right, top;
};

// Moves each edge whose anchor has a target onto its anchored place, the targets read
// in the plane of `space` (null: world space); edges without a target keep their place.
void PlaceAnchoredEdges(const AnchorPoint& left, const AnchorPoint& right, const AnchorPoint& bottom,
                        const AnchorPoint& top, const Transform* space, RectEdges& edges);

// When a widget's anchors are placed: at its Start and whenever UpdateAnchors is called
// (on demand), or besides that once every frame, in Update.
enum class AnchorUpdate { OnDemand, EveryFrame };

class Widget : public Behaviour {
 public:
  using AnchorPoint = ui::AnchorPoint;

  Color color = Color::white;
  int depth = 0;
  int width = 100;
  int height = 100;
  Pivot pivot = Pivot::Center;
  AnchorPoint leftAnchor;
  AnchorPoint rightAnchor;
  AnchorPoint bottomAnchor;
  AnchorPoint topAnchor;

  float alpha() const { return color.a; }
  void setAlpha(float alpha) { color.a = alpha; }
  // The alpha with every panel above multiplied in.
  float finalAlpha() const;
  // Shown: the component is enabled and its object active in the hierarchy.
  bool isVisible() const { return isActiveAndEnabled(); }

  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;
  Vector3 localCenter() const;

  // The nearest panel on this object or above it; null when there is none.
  Panel* panel() const;

  bool isAnchored() const;
  // Places the edges held by anchors; edges without a target keep their place. A target
  // widget that is placed every frame and not yet placed in this frame is placed first,
  // so chains (a background held to a label held to its row) settle in one frame
  // whatever order the objects update in; a loop of anchors is cut where it closes.
  void UpdateAnchors();
  AnchorUpdate anchorUpdate() const { return anchorUpdate_; }
  // EveryFrame adds the AnchorUpdater to the object when it has none.
  void SetAnchorUpdate(AnchorUpdate mode);
  // Moves the rectangle in its parent's plane: an anchored one by shifting its anchor
  // offsets (so the next anchor update keeps the move), any other by its position.
  void MoveRect(Vector2 delta);

  void Start() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  friend class AnchorUpdater;
  AnchorUpdate anchorUpdate_ = AnchorUpdate::OnDemand;
  std::int64_t placedFrame_ = -1;
  bool placing_ = false;
};

// Places, once a frame, the anchors of the widgets on its object that ask for it.
class AnchorUpdater : public Behaviour {
 public:
  void Update() override;
};

}  // namespace plat::ui
