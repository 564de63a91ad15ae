// March lines: the curve's apex and vertices, the end sequence, colours, and a leg
// without time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "strategy/map/DrawLine.h"
#include "strategy/map/DrawLink.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/MarchRig.h"

namespace {

using testing_support::MarchRig;

// Dereferences the object and its component unchecked, so callers need a drawn line. The result
// refers into that object and is usable as long as it lives.
DrawLine& lineOf(const plat::Ref<plat::GameObject>& object) { return *object->GetComponent<DrawLine>(); }

TEST(SlgLines, ApexIsHalfTheTruncatedLengthCappedAt30AndTheFirstVertexIsTheStart) {
  struct Case {
    GridPostion to;
    // One cell apart gives 9, the far corner reaches the cap of 30, and a march onto its own cell
    // has length 0 and a flat line.
    std::int32_t high;
  } cases[] = {{{1, 0}, 9}, {{9, 9}, 30}, {{0, 0}, 0}};
  for (const Case& c : cases) {
    MarchRig rig;
    auto march = rig.attack(7, 1, {0, 0}, c.to, 10);
    plat::Ref<plat::GameObject> object = rig.display().DrawLine(march, false, true);
    ASSERT_TRUE(object.get());
    DrawLine& line = lineOf(object);
    EXPECT_EQ(line.High(), c.high) << c.to.m_x << "," << c.to.m_y;
    const plat::LineRenderer& render = *line.lineRender;
    ASSERT_EQ(render.positionCount(), 80);
    EXPECT_TRUE(render.GetPosition(0).Equals(line.sPos)) << "vertex 0 is the start itself";
    EXPECT_TRUE(render.GetPosition(79).Equals(line.tPos));
    // A quadratic curve at t = 1/2 weighs start, apex and end by 1/4, 1/2 and 1/4. With 80
    // vertices, vertex 39 stands at (39 + 1) / 80 = 1/2. By the same count vertex 0 would be at
    // 1/80, which is why it is checked separately to be the start itself.
    const float middle = 0.25f * line.sPos.y + 0.5f * static_cast<float>(c.high) + 0.25f * line.tPos.y;
    EXPECT_NEAR(render.GetPosition(39).y, middle, 1e-4f) << "t = 1/2";
    EXPECT_FLOAT_EQ(line.startPoint->transform().localScale().x, 12.0f);
  }
}

TEST(SlgLines, AGrownLineAddsAVertexAFrameAfterATenthOfASecond) {
  MarchRig rig;
  auto march = rig.attack(7, 1, {0, 0}, {3, 2}, 10);
  DrawLine& line = lineOf(rig.display().DrawLine(march, false, false));
  EXPECT_TRUE(line.drawing);
  rig.h.frames(5);
  EXPECT_LT(line.lineRender->positionCount(), 80);
  // 95 frames in total: 80 for the vertices, the rest for the initial tenth of a second.
  rig.h.frames(90);
  EXPECT_FALSE(line.drawing);
  EXPECT_EQ(line.lineRender->positionCount(), 80);
  EXPECT_FLOAT_EQ(line.endPoint->transform().localScale().x, 12.0f) << "markers grown";
}

TEST(SlgLines, TheEndShrinksTheStartRetractsInTenStepsAndShrinksTheEndMarker) {
  MarchRig rig;
  auto march = rig.attack(7, 1, {0, 0}, {3, 2}, 10);
  DrawLine& line = lineOf(rig.display().DrawLine(march, false, true));
  // A copy, not a reference, because the retraction below overwrites the line's vertices.
  const std::vector<plat::Vector3> drawn = line.lineRender->positions();
  // Starts the end sequence by hand. The start marker shrinks first, then the line retracts, then
  // the end marker shrinks.
  line.startCircle = true;
  int shrink = 0;
  while (line.startCircle && shrink < 100) {
    rig.h.fixedSteps(1);
    ++shrink;
  }
  // 12 * 0.8^21 is about 0.111 and 12 * 0.8^22 about 0.089, so the 22nd step is the first below
  // 0.1.
  EXPECT_EQ(shrink, 22) << "12 to 0.1 by a fifth a step";
  // The step that ended the shrink retracted first.
  int fade = 1;
  while (line.lineFade && fade < 100) {
    rig.h.fixedSteps(1);
    ++fade;
    // Looks inside the retraction once, at its fourth step, when fadeDelta is about 0.4.
    if (fade != 4) continue;
    // Vertices the retraction passed stand at one point; the others stay where drawn.
    const std::vector<plat::Vector3>& now = line.lineRender->positions();
    ASSERT_EQ(now.size(), drawn.size());
    int passedCount = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      // The same (i + 1) / 80 as in drawing. At 0.4 it covers vertices 0 to 31, which makes 32;
      // the tolerance of 1 below allows for float rounding at the border.
      const bool passed = static_cast<float>(i + 1) / 80.0f <= line.fadeDelta;
      passedCount += passed ? 1 : 0;
      EXPECT_TRUE(now[i].Equals(passed ? now[0] : drawn[i])) << "vertex " << i;
    }
    EXPECT_NEAR(passedCount, 32, 1) << "four tenths retracted";
  }
  EXPECT_EQ(fade, 10);
  const plat::Vector3 end = line.lineRender->GetPosition(79);
  EXPECT_TRUE(line.lineRender->GetPosition(0).Equals(end)) << "the curve withdrew onto its end";
  int gone = 0;
  // The cap turns a shrink that never reaches zero into a failure instead of an endless loop.
  while (line.endCircle && gone < 1000) {
    rig.h.fixedSteps(1);
    ++gone;
  }
  EXPECT_LT(gone, 1000) << "the float shrink ends";
  EXPECT_EQ(line.endPoint->transform().localScale().x, 0.0f);
}

TEST(SlgLines, AFinishedOwnMarchRisesToItsHoverHeightInAbout74StepsAndFinishesOnce) {
  MarchRig rig;
  auto march = rig.attack(7, 1, {2, 2}, {3, 2}, 10, 10.0f);
  march->state = 1;
  march->finish() = true;
  // Creates the fleet model before the line is drawn, as the rise moves that model.
  rig.display().RefreshAtkModel(march);
  DrawLine& line = lineOf(rig.display().DrawLine(march, false, true));
  int finished = 0;
  testing_support::MapViewStub view;
  // Stands in for the map view: counts the call and hands the march back to the display, which
  // then ends the line.
  view.finishMarch = [&](const FleetMarch& m) {
    ++finished;
    rig.display().FinishMarch(m);
  };
  int steps = 0;
  while (line.playUp && steps < 200) {
    rig.h.fixedSteps(1);
    ++steps;
  }
  EXPECT_NEAR(steps, 74, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(march->curState(), 0);
  EXPECT_FALSE(rig.display().marchATKLines.contains(7)) << "the line ends";
}

TEST(SlgLines, LinesAreColouredByOwner) {
  struct Case {
    const char* corps;
    bool company;
    // Another corps is red with or without company. The own corps is blue with it and green
    // without, and an empty corps with it is blue too.
    plat::Color start;
  } cases[] = {{"c2", true, {1, 0, 0, 1}}, {"c2", false, {1, 0, 0, 1}}, {MarchRig::kCorps, true, {0, 0, 1, 1}},
               {"", true, {0, 0, 1, 1}}, {MarchRig::kCorps, false, {0, 1, 0, 1}}};
  for (const Case& c : cases) {
    MarchRig rig;
    auto march = rig.attack(7, 1, {0, 0}, {3, 2}, 10, 2.0f);
    // Overrides the owner from the rig, before the model is refreshed and the line drawn.
    march->corpsID = c.corps;
    rig.display().RefreshAtkModel(march);
    DrawLine& line = lineOf(rig.display().DrawLine(march, c.company, true));
    if (c.company) line.curModel = rig.display().fleetATKModel[7];
    line.FleetModelMove();
    const plat::Color got = line.lineRender->startColor;
    // Alpha is left out of the comparison.
    EXPECT_TRUE(got.r == c.start.r && got.g == c.start.g && got.b == c.start.b) << c.corps << " " << c.company;
  }
}

TEST(SlgLines, ALegWithoutTimeStandsAtItsEndAndTimesOffTheCurveStayBounded) {
  MarchRig rig;
  auto march = rig.attack(7, 1, {0, 0}, {3, 2}, 10);
  DrawLine& line = lineOf(rig.display().DrawLine(march, false, true));
  EXPECT_TRUE(line.GetBezierPoint(0.0f).Equals(line.sPos));
  const plat::Vector3 before = line.GetBezierPoint(-5.0f);
  EXPECT_LT(before.x, line.sPos.x) << "a start still ahead lies before the start";
  // With a total time of 10, -10 is one full curve before the start. Anything earlier is held
  // there, just as late times are held at the end.
  EXPECT_TRUE(line.GetBezierPoint(-1e9f).Equals(line.GetBezierPoint(-10.0f))) << "bounded at one curve";
  EXPECT_TRUE(line.GetBezierPoint(1e9f).Equals(line.tPos));
  // Time divided by a total of 0 has no usable value, so the end point is expected whatever the
  // time, NaN included.
  march->totalTime() = 0;
  for (float time : {0.0f, 3.0f, -3.0f, std::nanf("")}) {
    const plat::Vector3 p = line.GetBezierPoint(time);
    EXPECT_TRUE(p.Equals(line.tPos)) << time;
  }
  march->totalTime() = 10;
  const plat::Vector3 p = line.GetBezierPoint(std::nanf(""));
  // With a valid total time a NaN input has no prescribed point; the result just has to be made of
  // real numbers.
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

TEST(SlgLines, APreviewArcRisesHalfItsLengthAndRepeatsItsTextureAsOften) {
  MarchRig rig;
  plat::Ref<plat::GameObject> object = ResourcesLoader::rentObject("DrawerLink");
  ASSERT_TRUE(object.get());
  DrawLink& link = *object->GetComponent<DrawLink>();
  // Gives the renderer a material before Draw, as the texture scale is read back from it below.
  link.lineRender->setSharedMaterials({std::make_shared<plat::Material>("link")});
  const plat::Vector3 from{0, 0, 0};
  const plat::Vector3 to{20, 0, 0};
  link.Draw(from, to);
  EXPECT_TRUE(link.endcCircle->activeSelf());
  rig.h.frames(1);
  const plat::LineRenderer& line = *link.lineRender;
  ASSERT_EQ(line.positionCount(), 70);
  EXPECT_TRUE(line.GetPosition(0).Equals(from));
  // Length 20 gives apex 10. Vertex 34 of 70 is at (34 + 1) / 70 = 1/2, where ends at height 0
  // leave half the apex.
  EXPECT_FLOAT_EQ(line.GetPosition(34).y, 5.0f) << "apex 10: B(1/2) is half of it";
  // The x part of the texture scale, 10 repeats for a length of 20.
  EXPECT_FLOAT_EQ(line.sharedMaterial()->GetVector("_MainTex_ST")->x, 10.0f);
  link.Hide();
  // Hiding also cuts the renderer from 70 positions to 2, so the old arc does not stay in it.
  EXPECT_EQ(link.lineRender->positionCount(), 2);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(link.startCircle->activeSelf());
}

}  // namespace
