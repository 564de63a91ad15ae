/*
 * Draws range rings through a test engine and checks the points that land in the line renderer.
 * Each test builds its ring with makeRing, sets fields on the mark, then calls Radius, which
 * redraws at once, so most checks need no frame.
 */
#include <gtest/gtest.h>

#include "battle/effects/LocationMark.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::Vector3;

struct Ring {
  plat::Ref<plat::GameObject> object;
  plat::Ref<plat::LineRenderer> line;
  plat::Ref<LocationMark> mark;
};

// The line renderer goes on before the mark, so it is already there when the mark is added;
// without it, line stays null.
Ring makeRing(testing_support::Harness& h, bool withLine = true) {
  auto& object = h.engine().CreateObject("ShipRangeMark");
  Ring ring{object, nullptr, nullptr};
  if (withLine) ring.line = &object.AddComponent<plat::LineRenderer>();
  ring.mark = &object.AddComponent<LocationMark>();
  return ring;
}

TEST(LocationMarkTest, PointCountsInFloatAccumulation) {
  testing_support::Harness h;
  struct Case {
    float theta;
    int points;
  };
  // 629 angles below 2π with the default step and 62,820 at the raised minimum, each
  // with the first point repeated to close the ring.
  for (Case c : {Case{0.01f, 630}, Case{0.0f, 62821}, Case{-1.0f, 62821}}) {
    // The expected counts depend on how the float sum of steps rounds, so reaching the angles by
    // another formula can shift them.
    Ring ring = makeRing(h);
    ring.mark->m_Theta = c.theta;
    ring.mark->Radius(2.0f);
    EXPECT_EQ(ring.line->positionCount(), c.points) << "theta " << c.theta;
    EXPECT_EQ(ring.line->GetPosition(0), Vector3(2, 0, 0));
    EXPECT_EQ(ring.line->GetPosition(c.points - 1), ring.line->GetPosition(0)) << "closed";
    EXPECT_GE(ring.mark->m_Theta, LocationMark::kMinTheta);
  }
}

TEST(LocationMarkTest, RadiusAndWidthsAreDrawnInTheRingsOwnSpace) {
  testing_support::Harness h;
  Ring ring = makeRing(h);
  ring.object->transform().setPosition({5, 1, 5});
  ring.mark->startWidth = 0.3f;
  ring.mark->Radius(3.0f);
  EXPECT_FALSE(ring.line->useWorldSpace);
  EXPECT_FLOAT_EQ(ring.line->startWidth, 0.3f);
  EXPECT_FLOAT_EQ(ring.line->endWidth, 0.1f);
  // The object stands at (5, 1, 5), yet each point is 3 from the origin: points are local offsets,
  // and the transform places them.
  for (const Vector3& p : ring.line->positions()) {
    EXPECT_NEAR(p.magnitude(), 3.0f, 1e-4f);
    EXPECT_EQ(p.y, 0.0f);
  }
  ring.mark->Radius(0.0f);
  for (const Vector3& p : ring.line->positions()) EXPECT_EQ(p, Vector3::zero) << "radius 0: all at the centre";
}

TEST(LocationMarkTest, AnInactiveRingRedrawsAndStartDrawsTheCurrentValues) {
  testing_support::Harness h;
  Ring ring = makeRing(h);
  ring.object->SetActive(false);
  ring.mark->Radius(4.0f);
  EXPECT_EQ(ring.line->GetPosition(0), Vector3(4, 0, 0));
  ring.object->SetActive(true);
  // The frame lets Start run; it must redraw with radius 4, not fall back to a default.
  h.frames(1);
  EXPECT_EQ(ring.line->positionCount(), 630);
  EXPECT_EQ(ring.line->GetPosition(0), Vector3(4, 0, 0));
}

TEST(LocationMarkTest, WithoutALineRendererItWarnsAndDrawsNothing) {
  testing_support::Harness h;
  testing_support::LogCapture log;
  Ring ring = makeRing(h, false);
  ring.mark->Radius(2.0f);
  // The capture opens before the ring is made and no frame runs, so the count covers adding the
  // mark and one Radius call.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, " lingrander null "), 1);
  EXPECT_FLOAT_EQ(ring.mark->Radius(), 2.0f);
}

}  // namespace
