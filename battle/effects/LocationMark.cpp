/*
 * Draws a closed circle of points in the object's own XZ plane through its line renderer. Start
 * draws it with the stored radius, and the Radius setter stores a new one and draws again.
 */
#include "battle/effects/LocationMark.h"

#include <cmath>
#include <vector>

#include "core/KestrionDebug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace {
// 2π as a float.
constexpr float kTurn = 6.2831855f;
}  // namespace

void LocationMark::Radius(float radius) {
  m_Radius = radius;
  drawLocationMark(m_Radius, startWidth, endWidth);
}

void LocationMark::Start() { drawLocationMark(m_Radius, startWidth, endWidth); }

void LocationMark::drawLocationMark(float radius, float startLineWidth, float endLineWidth) {
  auto* line = gameObject().GetComponent<plat::LineRenderer>();
  if (!line) {
    KestrionDebug::LogWarning(" lingrander null ");
    return;
  }
  line->useWorldSpace = false;
  line->startWidth = startLineWidth;
  line->endWidth = endLineWidth;
  // Written as a negation so that NaN is raised too; a step of 0 would never end the loop below.
  if (!(m_Theta >= kMinTheta)) m_Theta = kMinTheta;
  std::vector<plat::Vector3> points;
  // The default step of 0.01 gives about 629 points, and the repeated first point closes the gap
  // left by the last step.
  for (float angle = 0.0f; angle < kTurn; angle += m_Theta) {
    points.emplace_back(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
  }
  if (!points.empty()) points.push_back(points.front());
  line->setPositionCount(int(points.size()));
  line->SetPositions(std::move(points));
}

void LocationMark::setColor(const plat::Color& color) {
  auto* renderer = gameObject().GetComponent<plat::Renderer>();
  if (!renderer) return;
  if (auto material = renderer->material()) material->SetColor("_Color", color);
}
