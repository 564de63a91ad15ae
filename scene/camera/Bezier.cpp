/*
 * Samples Bezier curves into line renderers as runs of short straight segments. Single arcs go
 * through Bezier::DrawCurve, which the manager calls from Start for two objects and the editor
 * calls on every Update for one. MultiBezier draws a chain of cubics itself and relies on Start
 * having found its renderer and counted its curves.
 */
#include "scene/camera/Bezier.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace {

// While the reference is empty, each call searches the object again; null means it has no
// renderer.
plat::LineRenderer* lineOf(plat::Ref<plat::LineRenderer>& line, plat::GameObject& self) {
  if (!line) line = plat::Ref<plat::LineRenderer>(self.GetComponent<plat::LineRenderer>());
  return line.get();
}

}  // namespace

// Quadratic, with three points: the weights sum to 1 and are 1/4, 1/2, 1/4 at t = 0.5. With both
// ends at y 0 and the control point at y 50, the arc peaks at 25.
plat::Vector3 Bezier::CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& control,
                                                const plat::Vector3& p2) {
  const float u = 1.0f - t;
  return p1 * (u * u) + control * (2.0f * u * t) + p2 * (t * t);
}

// Rodrigues' rotation matrix, written out by rows; an axis not of unit length would distort the
// point.
plat::Vector3 Bezier::RotateAroundVector(const plat::Vector3& p, const plat::Vector3& o, float c, float s) {
  const float k = 1.0f - c;
  return {p.x * (o.x * o.x * k + c) + p.y * (o.x * o.y * k - o.z * s) + p.z * (o.x * o.z * k + o.y * s),
          p.x * (o.x * o.y * k + o.z * s) + p.y * (o.y * o.y * k + c) + p.z * (o.y * o.z * k - o.x * s),
          p.x * (o.x * o.z * k - o.y * s) + p.y * (o.y * o.z * k + o.x * s) + p.z * (o.z * o.z * k + c)};
}

void Bezier::DrawCurve(const plat::Vector3& p1, const plat::Vector3& p2, int high, int angle) {
  plat::LineRenderer* line = lineOf(lineRenderer, gameObject());
  if (!line) return;
  const plat::Vector3 middle = (p1 + p2) * 0.5f;
  const plat::Vector3 control{middle.x, static_cast<float>(high), middle.z};
  const float radians = static_cast<float>(angle) * 0.017453292f;
  const float c = plat::Mathf::Cos(radians);
  const float s = plat::Mathf::Sin(radians);
  const plat::Vector3 chord = p2 - p1;
  // A chord of no length has no axis to turn about: the arc stays upright.
  const bool turned = angle != 0 && angle != 360 && chord.sqrMagnitude() > 0.0f;
  const plat::Vector3 axis = turned ? chord.normalized() : plat::Vector3::zero;
  plat::Vector3 shift;
  for (int index = 0; index <= SEGMENT_COUNT; ++index) {
    const float t = static_cast<float>(index) / static_cast<float>(SEGMENT_COUNT);
    plat::Vector3 point = CalculateCubicBezierPoint(t, p1, control, p2);
    if (turned) {
      const plat::Vector3 r = RotateAroundVector(point, axis, c, s);
      // The rotation is about a line through the origin, so it also displaces the arc. The first
      // point is p1, and taking its displacement off every point puts the axis on the chord: both
      // ends stay where they were.
      if (index == 0) shift = r - point;
      point = r - shift;
    }
    // The count must cover an index before that index is set. It ends at SEGMENT_COUNT + 1, so 50
    // segments take 51 points.
    line->setPositionCount(index + 1);
    line->SetPosition(index, point);
  }
}

// The first arc turns by angle and the second stands upright; either is skipped on its own if its
// object or Bezier is missing.
void BezierManager::DrawCurveLine(const plat::Vector3& from, const plat::Vector3& to) {
  if (plat::GameObject* first = lineRender.get()) {
    if (auto* arc = first->GetComponent<Bezier>()) arc->DrawCurve(from, to, high, angle);
  }
  if (plat::GameObject* second = lineRender2.get()) {
    if (auto* arc = second->GetComponent<Bezier>()) arc->DrawCurve(from, to, high, 0);
  }
}

// Replaces any endPoint, high and lineColor set beforehand; startPoint keeps its value.
void BezierEditor::Start() {
  lineColor = plat::Color{1, 1, 1, 1};
  endPoint = plat::Vector3{0, 0, 100};
  high = 50;
}

void BezierEditor::Update() {
  plat::GameObject* object = line.get();
  if (!object) {
    plat::log::error("line render is null");
    return;
  }
  if (!b) b = plat::Ref<Bezier>(object->GetComponent<Bezier>());
  if (!lineMaterial) {
    if (auto* renderer = object->GetComponent<plat::LineRenderer>()) lineMaterial = renderer->sharedMaterial();
  }
  DrawCurveLine(startPoint, endPoint);
}

void BezierEditor::DrawCurveLine(const plat::Vector3& from, const plat::Vector3& to) {
  if (!lineTexture.empty() && lineMaterial) lineMaterial->SetTexture("_MainTex", lineTexture);
  if (Bezier* arc = b.get()) arc->DrawCurve(from, to, high, 0);
}

plat::Vector3 MultiBezier::CalculateCubicBezierPoint(float t, const plat::Vector3& p0, const plat::Vector3& p1,
                                                     const plat::Vector3& p2, const plat::Vector3& p3) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void MultiBezier::Start() {
  lineOf(lineRenderer, gameObject());
  // Neighbouring curves share an end point, so n curves take 3n + 1 points: 7 points give 2
  // curves, and 0 to 3 give none.
  curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

void MultiBezier::DrawCurve() {
  plat::LineRenderer* line = lineRenderer.get();
  if (!line || curveCount < 1 || SEGMENT_COUNT <= 0) return;
  if (static_cast<int>(controlPoints.size()) < curveCount * 3 + 1) return;
  for (int i = 0; i < curveCount; ++i) {
    plat::Vector3 p[4];
    for (int k = 0; k < 4; ++k) {
      const plat::GameObject* point = controlPoints[static_cast<std::size_t>(i * 3 + k)].get();
      if (!point) return;
      p[k] = point->transform().position();
    }
    for (int j = 0; j < SEGMENT_COUNT; ++j) {
      // t runs from 1/SEGMENT_COUNT to 1. Leaving out 0 keeps a joint from being added twice, as
      // it is the previous curve's last point.
      const float t = static_cast<float>(j + 1) / static_cast<float>(SEGMENT_COUNT);
      line->setPositionCount(i * SEGMENT_COUNT + j + 1);
      line->SetPosition(i * SEGMENT_COUNT + j, CalculateCubicBezierPoint(t, p[0], p[1], p[2], p[3]));
    }
  }
}
