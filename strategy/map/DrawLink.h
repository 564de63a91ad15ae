#pragma once
// DrawLink: the preview arc of the fleet dispatch panel (template "DrawerLink") from a
// fleet to the chosen target, on the map curve with its apex at half the distance,
// its texture repeated once per unit of that height; two flat markers at its ends.
// MarchCircle: a ground ring under a moving object, joined to it by a drop line.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace plat {
class LineRenderer;
}

class DrawLink : public plat::Behaviour {
 public:
  // The line on the object itself, and the markers named "startCircle" and "endcCircle"
  // below it, unless the template set them.
  plat::Ref<plat::LineRenderer> lineRender;
  std::int32_t SEGMENT_COUNT = 70;
  plat::Vector3 starPoint;
  plat::Vector3 endPoint;
  plat::Ref<plat::GameObject> startCircle;
  plat::Ref<plat::GameObject> endcCircle;

  // Shows the arc and its markers; the vertices follow at the end of the frame.
  void Draw(const plat::Vector3& p1, const plat::Vector3& p2);
  // Two vertices at the last start, the arc and its markers hidden.
  void Hide();
  static plat::Vector3 CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& c,
                                                 const plat::Vector3& p2);
  void Awake() override;

 private:
  plat::Routine DrawCurve(plat::Vector3 p1, plat::Vector3 p2);
};

class MarchCircle : public plat::Behaviour {
 public:
  plat::Ref<plat::LineRenderer> rowLine;
  plat::Vector3 pos;
  plat::Vector3 oldPos;

  void Start() override;
  // Moved under its parent on the map plane whenever it was moved.
  void Update() override;
};
