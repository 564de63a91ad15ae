/*
 * Draws curves into line renderers and compares chosen vertices with points worked out by hand.
 * The fixture's arc() puts a line and a Bezier on one object and leaves the line in a shared
 * pointer, through which the tests read what DrawCurve wrote. The later tests cover the chain of
 * cubic curves, the editor script and the manager, which do their drawing when a frame runs.
 */
#include "scene/camera/Bezier.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class BezierTest : public ::testing::Test {
 protected:
  // Each call moves the line pointer to the new object's renderer, so a test with two arcs must
  // save the first pointer before it calls again.
  Bezier& arc() {
    plat::GameObject& object = h.engine().CreateObject("Line");
    line = &object.AddComponent<plat::LineRenderer>();
    return object.AddComponent<Bezier>();
  }
  testing_support::Harness h;
  plat::LineRenderer* line = nullptr;
};

void expectNear(const plat::Vector3& a, const plat::Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST_F(BezierTest, AnArcHasSegmentsPlusOneVerticesFromEndToEnd) {
  Bezier& bezier = arc();
  const plat::Vector3 p1{0, 0, 0};
  const plat::Vector3 p2{10, 0, 0};
  // A full turn must give the same arc as no turn.
  for (int angle : {0, 360}) {
    bezier.DrawCurve(p1, p2, 8, angle);
    ASSERT_EQ(line->positionCount(), 51);
    expectNear(line->GetPosition(0), p1, "first");
    expectNear(line->GetPosition(50), p2, "last");
    // Vertex 25 of 50 segments is t = 0.5, where a quadratic curve weighs its points 1/4, 1/2,
    // 1/4. With the control point at (5, 8, 0) the height is 8 / 2 = 4.
    expectNear(line->GetPosition(25), {5, 4, 0}, "half way to the control point above the middle");
  }
}

TEST_F(BezierTest, A180DegreeTurnMirrorsTheArcThroughTheChord) {
  Bezier& bezier = arc();
  bezier.DrawCurve({0, 0, 0}, {10, 0, 0}, 8, 180);
  ASSERT_EQ(line->positionCount(), 51);
  expectNear(line->GetPosition(0), {0, 0, 0}, "starts at p1");
  expectNear(line->GetPosition(25), {5, -4, 0}, "mirrored");
  expectNear(line->GetPosition(50), {10, 0, 0}, "ends at p2");
}

// With both ends equal there is no chord to turn about, so the angle of 90 has no effect and no
// vertex may become NaN.
TEST_F(BezierTest, AChordOfNoLengthDrawsTheUprightArc) {
  Bezier& bezier = arc();
  const plat::Vector3 p{3, 1, 2};
  bezier.DrawCurve(p, p, 9, 90);
  ASSERT_EQ(line->positionCount(), 51);
  for (const plat::Vector3& point : line->positions()) {
    ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
  }
  expectNear(line->GetPosition(0), p, "starts at the point");
  // The height argument is the control point's own y, not a rise above the chord: (1 + 2 * 9 + 1)
  // / 4 = 5, while a control point at 1 + 9 would give 5.5.
  expectNear(line->GetPosition(25), {3, 5, 2}, "half way up to the control point");
}

TEST_F(BezierTest, MultiBezierChainsCubicCurvesThroughControlObjects) {
  for (int count : {4, 7}) {
    plat::GameObject& object = h.engine().CreateObject("Chain");
    auto& chain = object.AddComponent<plat::LineRenderer>();
    MultiBezier& multi = object.AddComponent<MultiBezier>();
    for (int i = 0; i < count; ++i) {
      plat::GameObject& point = h.engine().CreateObject("P");
      point.transform().setPosition({static_cast<float>(i), static_cast<float>(i % 2), 0});
      multi.controlPoints.emplace_back(&point);
    }
    h.frames(1);
    // Neighbouring curves share an object, so each one after the first needs three more: 4 objects
    // make 1 curve of 50 vertices, 7 make 2 curves and 100.
    const int curves = (count - 1) / 3;
    EXPECT_EQ(multi.curveCount, curves);
    ASSERT_EQ(chain.positionCount(), curves * 50) << count;
    expectNear(chain.GetPosition(49), multi.controlPoints[3]->transform().position(), "the first curve ends on its fourth object");
    expectNear(chain.positions().back(), multi.controlPoints.back()->transform().position(), "the chain ends on the last");
  }
}

TEST_F(BezierTest, TheEditorWithoutALineLogsAndDrawsNothing) {
  plat::GameObject& object = h.engine().CreateObject("Editor");
  object.AddComponent<BezierEditor>();
  testing_support::LogCapture log;
  h.frames(2);
  // The missing line is reported once per frame, and two frames were run.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "line render is null"), 2);
}

TEST_F(BezierTest, TheManagerDrawsAnUprightAndATurnedArcOnce) {
  Bezier& upright = arc();
  // Saved before the second arc() call, which points line at the turned arc's renderer.
  plat::LineRenderer* first = line;
  Bezier& turned = arc();
  plat::GameObject& object = h.engine().CreateObject("Manager");
  BezierManager& manager = object.AddComponent<BezierManager>();
  manager.startPoint = {0, 0, 0};
  manager.endPoint = {10, 0, 0};
  manager.high = 8;
  // The first slot gets the arc that is turned and the second the upright one; swapping them swaps
  // the two results below.
  manager.lineRender = turned.gameObject();
  manager.lineRender2 = upright.gameObject();
  h.frames(1);
  expectNear(first->GetPosition(25), {5, 4, 0}, "upright");
  // A quarter turn about the x axis takes the middle (5, 4, 0) to (5, 0, 4).
  expectNear(line->GetPosition(25), {5, 0, 4}, "turned by 90 degrees about the chord");
  EXPECT_EQ(BezierManager::Instance.get(), &manager);
  // The instance is static and would outlast this test's engine.
  BezierManager::Instance.reset();
}

}  // namespace
