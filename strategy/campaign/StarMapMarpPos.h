#pragma once
// The star screen's edge marker: while the star to play next is off screen, a marker on
// the screen's edge (40 units inside) whose arrow points towards it; marker 1 for a
// re-occupied star, else marker 0. Main thread only.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "strategy/map/MarpPos.h"

namespace plat {
class Camera;
}

class StarMapMarpPos : public plat::Behaviour {
 public:
  static constexpr float kEdgeOffset = 40.0f;

  // A target: its marker, the marker's arrow (second child, found once), the star's
  // world position and its last viewport position; the map pointers' record.
  using Info = MarpPos::Info;

  // 0 the ordinary marker, 1 the marker of a re-occupied star.
  std::vector<plat::Ref<plat::GameObject>> mark;
  std::vector<Info> Pos;
  int high = 750;
  int weight = 1300;

  // The point on the edge of a W x H screen, O inside it, in the direction of the angle
  // (degrees, counter-clockwise from the right): the map pointers' rule.
  static plat::Vector2 EdgePoint(float width, float height, float angle, float offset);

  void Start() override;
  void Update() override;
  void RemapReferences(const plat::CloneMap& map) override;
  // Hides every marker and points one at the star the scene names, if any.
  void RefreshTarget();

 private:
  plat::Camera* starMapCamera();
  void follow(Info& info);

  plat::Ref<plat::Camera> camera_;
};
