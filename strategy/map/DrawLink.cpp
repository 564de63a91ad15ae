/*
 * Draws the dispatch arc on its line renderer and keeps a ground ring beneath a moving object.
 * Awake fills the references the template left empty, Draw places the markers at once and leaves
 * the vertices to the DrawCurve routine, and Hide collapses the line to starPoint, which Draw
 * stored. The ring works apart from the arc and polls its own position each frame.
 */
#include "strategy/map/DrawLink.h"

#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "strategy/map/MarchCurve.h"

namespace {
const plat::Vector3 kLinkMarkerScale{12.0f, 1.0f, 12.0f};
constexpr float kRingLocalScale = 0.3f;
}  // namespace

plat::Vector3 DrawLink::CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& c,
                                                  const plat::Vector3& p2) {
  return march_curve::Point(t, p1, c, p2);
}

void DrawLink::Awake() {
  if (!lineRender) lineRender = plat::Ref<plat::LineRenderer>(gameObject().GetComponent<plat::LineRenderer>());
  if (!startCircle) startCircle = plat::Ref<plat::GameObject>(gameObject().FindChild("startCircle"));
  if (!endcCircle) endcCircle = plat::Ref<plat::GameObject>(gameObject().FindChild("endcCircle"));
  for (plat::GameObject* marker : {startCircle.get(), endcCircle.get()}) {
    if (marker) marker->SetActive(false);
  }
}

void DrawLink::Draw(const plat::Vector3& p1, const plat::Vector3& p2) {
  // Only an object active in the hierarchy starts the routine; the start point and markers are set
  // either way.
  if (gameObject().activeInHierarchy()) StartRoutine(DrawCurve(p1, p2));
  starPoint = p1;
  if (plat::GameObject* marker = startCircle.get()) {
    marker->transform().setPosition(p1);
    marker->transform().setLocalScale(kLinkMarkerScale);
    marker->SetActive(true);
  }
  if (plat::GameObject* marker = endcCircle.get()) {
    marker->transform().setPosition(p2);
    marker->transform().setLocalScale(kLinkMarkerScale);
    marker->SetActive(true);
  }
}

plat::Routine DrawLink::DrawCurve(plat::Vector3 p1, plat::Vector3 p2) {
  const float h = plat::Vector3::Distance(p1, p2) * 0.5f;
  co_await plat::WaitForEndOfFrame{};
  plat::LineRenderer* line = lineRender.get();
  if (!line || SEGMENT_COUNT < 1) co_return;
  // The texture's x scale is h: ends 40 apart give h = 20.
  if (std::shared_ptr<plat::Material> look = line->material()) look->SetVector("_MainTex_ST", {h, 1.0f, 0.0f, 0.0f});
  const plat::Vector3 c = march_curve::Control(p1, p2, h);
  std::vector<plat::Vector3> points(static_cast<std::size_t>(SEGMENT_COUNT));
  for (std::int32_t i = 1; i <= SEGMENT_COUNT; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(SEGMENT_COUNT);
    // With 70 segments t starts at 1/70 rather than 0, so the first vertex is set to p1 directly;
    // the second lies at 2/70 and the last at t = 1.
    points[static_cast<std::size_t>(i - 1)] = i == 1 ? p1 : march_curve::Point(t, p1, c, p2);
  }
  line->SetPositions(std::move(points));
}

void DrawLink::Hide() {
  if (plat::LineRenderer* line = lineRender.get()) line->SetPositions({starPoint, starPoint});
  gameObject().SetActive(false);
  for (plat::GameObject* marker : {startCircle.get(), endcCircle.get()}) {
    if (marker) marker->SetActive(false);
  }
}

void MarchCircle::Start() {
  rowLine = plat::Ref<plat::LineRenderer>(gameObject().GetComponent<plat::LineRenderer>());
  transform().setLocalScale({kRingLocalScale, kRingLocalScale, kRingLocalScale});
}

void MarchCircle::Update() {
  const plat::Vector3 at = transform().position();
  // The parent's movement carries the ring off oldPos, which lets the work below run; a ring at
  // rest leaves here.
  if (at.Equals(oldPos)) return;
  plat::Transform* parent = transform().parent();
  // With the parent at (30, 20, 40) the line drops from there to (30, 0, 40); without a parent the
  // ring's own position is the top.
  const plat::Vector3 above = parent ? parent->position() : at;
  pos = {above.x, 0.0f, above.z};
  if (plat::LineRenderer* drop = rowLine.get()) drop->SetPositions({above, pos});
  transform().setPosition(pos);
  oldPos = transform().position();
}
