#pragma once
// DrawLine: the arc of one march on the map (component of the pooled "Drawer", whose
// object carries the curve's line renderer). It grows the arc a vertex a frame, shows
// the two end markers, moves the march's model (own fleet or foreign arrow) along the
// arc with the march's time, colours the arc by owner, and at the march's end plays
// the end: the start marker shrinks, the arc retracts towards its end, the end marker
// shrinks, and an own model rises back to its hover height. The march display makes
// one per moving march and destroys it. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace plat {
class LineRenderer;
}
class FleetMarch;
class PlayMarchEffect;

class DrawLine : public plat::Behaviour {
 public:
  static constexpr float kMarkerScale = 12.0f;
  static constexpr std::int32_t kHighCap = 30;

  plat::Ref<PlayMarchEffect> marchEffect;
  plat::Ref<plat::LineRenderer> rowLine;
  plat::Ref<plat::LineRenderer> lineRender;
  std::shared_ptr<FleetMarch> marchFleet;
  plat::Vector3 sPos;
  plat::Vector3 tPos;
  std::array<plat::Ref<plat::GameObject>, 3> models;
  plat::Ref<plat::GameObject> curModel;
  plat::Ref<plat::GameObject> startPoint;
  plat::Ref<plat::GameObject> endPoint;
  plat::Ref<plat::GameObject> marchCircle;
  bool startCircle = false;
  bool lineFade = false;
  bool endCircle = false;
  bool ifCompany = false;
  std::int32_t SEGMENT_COUNT = 80;
  float lineFadeOut = 8.0f;
  bool openScale = false;
  bool openScale2 = false;
  float fadeDelta = 0.0f;
  float scaleDelta = 0.0f;
  float scaleDelta2 = 0.0f;
  bool playUp = true;
  float deltaStep = 2.0f;
  float curHigh = 0.0f;
  bool ifMoving = false;
  bool drawing = false;

  // Values of 31 and more are stored as 30.
  std::int32_t High() const { return m_high; }
  void High(std::int32_t value) { m_high = value > kHighCap ? kHighCap : value; }

  // Builds the line of the march (ifCompany set before): markers, spare models, ground
  // ring, ends and apex; the whole curve at once, or grown by the routine.
  void Draw(const std::shared_ptr<FleetMarch>& march, bool immediately);
  void Init();
  void DrawCurveImmediately(const plat::Vector3& p1, const plat::Vector3& p2);
  // The point of the march at that elapsed time: t = time / totalTime, at most 1 and at
  // least -1 (a march whose start still lies ahead stands on the curve's extension
  // before its start); t = 1 when the total is not positive or t is not a number.
  plat::Vector3 GetBezierPoint(float time) const;
  static plat::Vector3 CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& c,
                                                 const plat::Vector3& p2);
  void FleetModelMove();

  void FixedUpdate() override;
  // A line hidden while it grows is completed at once.
  void OnDisable() override;

 private:
  plat::Routine DrawCurve(plat::Vector3 p1, plat::Vector3 p2);
  void writeVertices(float from);
  void growMarker(bool& growing, float& delta, const plat::Ref<plat::GameObject>& marker);
  void finishStep();
  void rise();

  std::int32_t m_high = 0;
  // The march's own end has run from this line (once, not each step of the rise).
  bool marchFinished_ = false;
  bool laidOutAtBase_ = false;
};
