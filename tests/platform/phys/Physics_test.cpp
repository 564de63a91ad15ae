/*
 * Places colliders on a StageRig and puts questions to the static Physics queries: rays, sweeps
 * and overlaps. No test runs a simulation step, so a query has to pick up poses, sizes and enabled
 * states as they were last written. The order in which colliders are made matters in several
 * tests, because registration numbers settle distance ties and order the overlap results. Expected
 * distances are worked out by hand from the shapes, and the names helpers turn results into object
 * names so that a whole order is compared at once.
 */
#include "platform/phys/Physics.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Ray;
using plat::Vector3;
using plat::phys::Collider;
using plat::phys::Physics;
using plat::phys::RaycastHit;
using testing_support::LogCapture;
using testing_support::StageRig;

// Keeps the order of the hits, so comparing the result checks order as well as content. Each hit
// must hold a collider, since the pointer is followed without a test.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit& hit : hits) out.push_back(hit.collider->gameObject().name());
  return out;
}

std::vector<std::string> names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (const Collider* c : colliders) out.push_back(c->gameObject().name());
  return out;
}

TEST(PhysicsQueries, AllHitsComeByDistanceWithTiesByRegistration) {
  StageRig stage;
  // Registered far first, then two at the same distance in mirrored places, then near.
  stage.box("far", {0, 0, 10});
  // The two boxes are 1.4 wide and centred at x = 0.6 and -0.6, so they cover -0.1 to 1.3 and -1.3
  // to 0.1. Both therefore lie across the ray at x = 0, with front faces at z = 4.5.
  auto& tieB = stage.box("tieB", {0.6f, 0, 5}, {1.4f, 1, 1});
  stage.box("tieA", {-0.6f, 0, 5}, {1.4f, 1, 1});
  stage.box("near", {0, 0, 2});
  std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, Vector3::forward));
  EXPECT_EQ(names(hits), (std::vector<std::string>{"near", "tieB", "tieA", "far"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
  EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 4.5f);

  RaycastHit nearest;
  // Starting at z = 3 leaves "near" behind, as it ends at 2.5, so the tied pair is the closest
  // thing ahead.
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 3}, Vector3::forward, nearest));
  EXPECT_EQ(nearest.collider->gameObject().name(), "tieB");  // tie to the lower number
  EXPECT_EQ(nearest.normal, Vector3::back);
  EXPECT_EQ(nearest.point, (Vector3{0, 0, 4.5f}));
  EXPECT_EQ(nearest.transform(), &nearest.collider->transform());

  // Rejoining gives a new, higher number; renumbering restores the scene-tree order.
  tieB.setEnabled(false);
  tieB.setEnabled(true);
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 3}, Vector3::forward, nearest));
  EXPECT_EQ(nearest.collider->gameObject().name(), "tieA");
  Physics::ResetRegistration();
  // tieB is the second box made, hence number 2 after renumbering, below tieA again.
  EXPECT_EQ(tieB.registration(), 2u);
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 3}, Vector3::forward, nearest));
  EXPECT_EQ(nearest.collider->gameObject().name(), "tieB");
}

TEST(PhysicsQueries, OverlapsComeByRegistrationAndNonAllocStopsAtItsBuffer) {
  StageRig stage;
  stage.sphere("c", {0, 0, 3});
  stage.sphere("a", {0, 0, -1});
  stage.sphere("b", {2, 0, 0});
  stage.sphere("outside", {9, 0, 0});
  // By distance the order would be a, b, c (1, 2 and 3 away); the expected c, a, b is the order of
  // creation.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 3.0f)), (std::vector<std::string>{"c", "a", "b"}));

  std::array<Collider*, 4> buffer{nullptr, nullptr, nullptr, nullptr};
  // The span covers two of the four slots. Three spheres overlap, so the query has to stop early,
  // and the null in the third slot shows that nothing was written past the span.
  int written = Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, std::span(buffer.data(), 2));
  EXPECT_EQ(written, 2);
  EXPECT_EQ(buffer[1]->gameObject().name(), "a");
  EXPECT_EQ(buffer[2], nullptr);

  std::array<RaycastHit, 3> hits{};
  // A marker value just outside the span handed over below; it must survive the call.
  hits[2].distance = -7.0f;
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, -9}, Vector3::forward), std::span(hits.data(), 2)), 2);
  // Ray hits are filled by distance, unlike overlaps: "a" at z = -1 comes before "c" at z = 3,
  // though "c" was registered first.
  EXPECT_EQ(hits[0].collider->gameObject().name(), "a");
  EXPECT_EQ(hits[2].distance, -7.0f);
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, -9}, Vector3::forward), std::span<RaycastHit>()), 0);
}

TEST(PhysicsQueries, DefaultMasksSkipIgnoreRaycastForCastsOnly) {
  StageRig stage;
  auto& hidden = stage.box("hidden", {0, 0, 3});
  hidden.gameObject().setLayer(plat::phys::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  // CheckSphere goes with the casts here and skips the layer by default, while OverlapSphere at
  // the same place and radius finds the box.
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.5f));
  EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, Physics::kNoLimit, plat::phys::kAllLayers));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics::layers().LayerToName(2), "Ignore Raycast");
  // Layer 19 does not meet itself but does meet 18, so the pair table is not simply all true.
  EXPECT_FALSE(Physics::layers().Meet(19, 19));
  EXPECT_TRUE(Physics::layers().Meet(19, 18));
}

TEST(PhysicsQueries, ARayNeverHitsTheShapeItStartsIn) {
  StageRig stage;
  auto& mesh = stage.engine().CreateObject("mesh").AddComponent<plat::phys::MeshCollider>();
  mesh.setMeshBounds(plat::Bounds({0, 0, 0}, {2, 2, 2}));
  mesh.transform().setPosition({0, 0, 20});
  // Each origin lies inside its own shape, and off centre. The capsule runs along x with radius
  // 0.5 and height 3, so its cap centres are at x = 1 and -1; the origin at x = 1.2 is in the
  // rounded end, past the straight part.
  struct Case {
    Collider* inside;
    Vector3 origin;
  } cases[] = {
      {&stage.box("box", {0, 0, 0}, {2, 2, 2}), {0.5f, 0.5f, 0.5f}},
      {&stage.sphere("sphere", {0, 0, 5}, 1.0f), {0, 0.5f, 5}},
      {&stage.capsule("capsule", {0, 0, 10}, 0.5f, 3.0f, 0), {1.2f, 0, 10}},
      {&mesh, {0.9f, -0.9f, 20}},
  };
  for (const Case& c : cases) {
    for (const Vector3& direction : {Vector3::forward, Vector3::back, Vector3::up}) {
      // The shapes stand in a row along z, so a ray may well hit the others. Only the one it
      // starts in must be absent.
      for (const RaycastHit& hit : Physics::RaycastAll(Ray(c.origin, direction))) {
        EXPECT_NE(hit.collider, c.inside) << c.inside->gameObject().name();
      }
    }
  }
  // From outside each one is hit at its surface.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3{3, 0, 10}, Vector3::left, hit));  // capsule along x: tip at 1.5
  EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
  // The ray comes down 0.3 beside the capsule's axis, where the surface is sqrt(0.25 - 0.09) = 0.4
  // high, so the distance is 2.6.
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 3, 10.3f}, Vector3::down, hit));  // side of the capsule
  EXPECT_NEAR(hit.distance, 3.0f - std::sqrt(0.25f - 0.09f), 1e-5f);
  // At x = 0.6 the unit sphere is 0.8 high, giving 2.2. The normal points from the centre to the
  // hit, so its x is 0.6 / 1.
  ASSERT_TRUE(Physics::Raycast(Vector3{0.6f, 3, 5}, Vector3::down, hit));  // sphere off centre
  EXPECT_NEAR(hit.distance, 3.0f - std::sqrt(1.0f - 0.36f), 1e-5f);
  EXPECT_NEAR(hit.normal.x, 0.6f, 1e-5f);
}

TEST(PhysicsQueries, RotatedAndScaledShapesGiveExactDistancesAndBounds) {
  StageRig stage;
  auto& box = stage.box("box", {0, 0, 0}, {2, 1, 1});
  box.transform().setRotation(Quaternion::Euler(0, 45, 0));
  plat::Bounds b = box.bounds();
  float c = std::sqrt(0.5f);
  // After a 45 degree turn about y, the half sizes 1 and 0.5 both add to x and to z: 0.7071 * 1.5
  // = 1.0607. The height is untouched by the turn.
  EXPECT_NEAR(b.extents.x, c * 1.0f + c * 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.z, c * 1.0f + c * 0.5f, 1e-5f);

  // A corner seen along the diagonal: the box's half-diagonal in the xz plane.
  RaycastHit hit;
  auto& cube = stage.box("cube", {0, 0, 10}, {1, 1, 1});
  cube.transform().setRotation(Quaternion::Euler(0, 45, 0));
  // The scale doubles the unit size, so the half sides are 1 and the half-diagonal is sqrt(2). The
  // front corner is then at z = 8.586, 3.586 from the origin of the ray.
  cube.transform().setLocalScale({2, 2, 2});
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 5}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider, &cube);
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-5f);
}

TEST(PhysicsQueries, AQueryReadsPosesWrittenJustBefore) {
  StageRig stage;
  auto& box = stage.box("box", {0, 0, 5});
  {
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    box.transform().setPosition({0, 10, 5});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    auto& parent = stage.engine().CreateObject("parent");
    // Passing false keeps the local pose, so the box is still out of the ray's way until the
    // parent moves.
    box.gameObject().SetParent(&parent, false);  // local (0, 10, 5) under a parent at 0
    // Only the parent is written, yet the child's world position becomes (0, 0, 5). The query must
    // notice moves inherited from above.
    parent.transform().setPosition({0, -10, 0});
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    // Changing the size alone must count too: a depth of 4 around z = 5 puts the front face at 3.
    box.setSize({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
  }
  {
    // More writes than the log keeps: the world looks at everything and still sees the move.
    std::vector<plat::GameObject*> others;
    // The <= makes one object more than the limit, so one write to each already overfills the log.
    // They carry no colliders and cannot get in the way of the ray.
    for (std::size_t i = 0; i <= plat::Transform::kWriteLogLimit; ++i) {
      others.push_back(&stage.engine().CreateObject("other"));
    }
    for (plat::GameObject* other : others) other->transform().setPosition({1, 1, 1});
    // With the parent back at 0 the box returns to its local (0, 10, 5), off the ray. This write
    // comes after the log has been overfilled.
    box.transform().parent()->setPosition({0, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  }
}

TEST(PhysicsQueries, StartOverlapsComeAtDistanceZeroInAllHitSweepsOnly) {
  StageRig stage;
  stage.box("start", {0, 0, 0.5f});
  auto& later = stage.sphere("later", {0, 0, 6}, 1.0f);
  // "start" fills z from 0 to 1, so the sphere of radius 0.5 already overlaps it. "later" has its
  // surface at z = 5, which the sphere's front reaches after 5 - 0.5 = 4.5.
  std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward);
  ASSERT_EQ(names(hits), (std::vector<std::string>{"start", "later"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_TRUE(hits[0].point.Equals(Vector3::zero));
  EXPECT_TRUE(hits[0].normal.Equals(Vector3::back));
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hits[1].point.z, 5.0f, 1e-3f);

  RaycastHit single;
  // The single-hit sweep passes over the box it starts in and reports the sphere behind it, where
  // the all-hit form lists both.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::forward, single));
  EXPECT_EQ(single.collider, &later);

  std::vector<RaycastHit> boxes = Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Vector3::forward);
  ASSERT_EQ(names(boxes), (std::vector<std::string>{"start", "later"}));
  EXPECT_EQ(boxes[0].distance, 0.0f);
  EXPECT_NEAR(boxes[1].distance, 4.5f, 1e-3f);
}

TEST(PhysicsQueries, SphereSweepsMeetEdgesAndCornersOfBoxes) {
  StageRig stage;
  stage.box("box", {0, 0, 5}, {2, 2, 2});
  // Passing the box's top edge (y = 1, z = 4) 0.3 above: the sphere of radius 0.5 meets
  // the edge where its centre is 0.5 from it.
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 1.3f, 0}, 0.5f, Vector3::forward, hit));
  EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(0.25f - 0.09f), 1e-3f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
  // At 1.6 the sphere's lowest point is y = 1.1, clear of the top at 1.
  EXPECT_FALSE(Physics::SphereCast({0, 1.6f, 0}, 0.5f, Vector3::forward, hit));
  // The swept box reaches down to y = 0.8, so its flat front meets the box's face at z = 4 after
  // 3.5. The sphere at the same height, touching only the edge, got 3.6.
  std::vector<RaycastHit> swept = Physics::BoxCastAll({0, 1.3f, 0}, {0.5f, 0.5f, 0.5f}, Vector3::forward);
  ASSERT_EQ(swept.size(), 1u);
  EXPECT_NEAR(swept[0].distance, 3.5f, 1e-3f);
}

TEST(PhysicsQueries, HundredthSizedBoxesAreFound) {
  StageRig stage;
  stage.box("mote", {0, 0, 2}, {0.01f, 0.01f, 0.01f});
  RaycastHit hit;
  // The half side is 0.005, so x = 0.004 hits and 0.006 passes by; the front face is at 1.995.
  ASSERT_TRUE(Physics::Raycast(Vector3{0.004f, 0, 0}, Vector3::forward, hit));
  EXPECT_NEAR(hit.distance, 1.995f, 1e-5f);
  EXPECT_FALSE(Physics::Raycast(Vector3{0.006f, 0, 0}, Vector3::forward));
  // The query box starts at z = 2.0045, which is 0.0005 inside the mote's back face at 2.005. In
  // the next line it starts at 2.006, a gap of 0.001.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 2.0095f}, {0.005f, 0.005f, 0.005f}).size(), 1u);
  EXPECT_EQ(Physics::OverlapBox({0, 0, 2.011f}, {0.005f, 0.005f, 0.005f}).size(), 0u);
}

TEST(PhysicsQueries, BadInputGivesNoHitAndOneWarning) {
  StageRig stage;
  stage.box("box", {0, 0, 3});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::array<RaycastHit, 1> buffer{};
  std::array<Collider*, 1> overlaps{};
  struct Case {
    const char* name;
    // Returns true when the query finds something, whatever its own return type, so one
    // expectation of false serves every case.
    std::function<bool()> query;
  } cases[] = {
      {"zero direction", [] { return Physics::Raycast(Vector3::zero, Vector3::zero); }},
      {"NaN direction", [&] { return Physics::Raycast(Vector3::zero, {nan, 0, 1}); }},
      {"infinite origin", [&] { return Physics::Raycast({inf, 0, 0}, Vector3::forward); }},
      {"zero distance", [] { return Physics::Raycast(Vector3::zero, Vector3::forward, 0.0f); }},
      {"NaN distance", [&] { return Physics::Raycast(Vector3::zero, Vector3::forward, nan); }},
      {"negative distance", [] { return Physics::Raycast(Vector3::zero, Vector3::forward, -1.0f); }},
      {"zero line", [] { return Physics::Linecast({0, 0, 3}, {0, 0, 3}); }},
      {"zero radius", [] { return !Physics::SphereCastAll(Vector3::zero, 0.0f, Vector3::forward).empty(); }},
      {"NaN radius", [&] { return !Physics::OverlapSphere({0, 0, 3}, nan).empty(); }},
      {"NaN position", [&] { return Physics::CheckSphere({nan, 0, 3}, 1.0f); }},
      {"zero box", [] { return !Physics::OverlapBox({0, 0, 3}, Vector3::zero).empty(); }},
      {"NaN box sweep", [&] { return !Physics::BoxCastAll(Vector3::zero, Vector3::one, {0, 0, nan}).empty(); }},
      {"NonAlloc ray", [&] { return Physics::RaycastNonAlloc(Ray(Vector3::zero, {nan, 0, 0}), buffer) != 0; }},
      {"NonAlloc overlap", [&] { return Physics::OverlapSphereNonAlloc({0, 0, 3}, -1.0f, overlaps) != 0; }},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the count to that query's own warnings.
    LogCapture log;
    EXPECT_FALSE(c.query()) << c.name;
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 1) << c.name;
  }
  // "No limit" reaches the box; a far one joins and is still reached.
  EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, inf));
  stage.box("far", {0, 0, 1e6f});
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, Vector3::forward)).size(), 2u);
}

TEST(PhysicsQueries, ANonFiniteColliderStaysOutOfTheWorldUntilFinite) {
  StageRig stage;
  auto& box = stage.box("box", {0, 0, 3});
  LogCapture log;
  box.setSize({1, std::numeric_limits<float>::quiet_NaN(), 1});
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  // The second query repeats the miss to show that the warning is given once for the bad state and
  // not once per query.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  EXPECT_FALSE(box.inWorld());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "not finite"), 1);
  // A finite size is enough to bring the collider back; nothing has to be enabled again.
  box.setSize(Vector3::one);
  EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
  box.transform().setPosition({std::numeric_limits<float>::infinity(), 0, 3});
  EXPECT_EQ(stage.world().colliderCount(), 0u);
}

TEST(PhysicsQueries, DisabledInactiveAndMarkedCollidersLeaveQueriesAndPooledCopiesRejoin) {
  StageRig stage;
  auto& box = stage.box("box", {0, 0, 3});
  box.setEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  box.setEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
  box.gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
  box.gameObject().SetActive(true);
  plat::GameObject& copy = plat::Instantiate(box.gameObject());
  // The copy's front face is at z = 0.5, ahead of the original's at 2.5, so the ray meets the copy
  // first.
  copy.transform().setPosition({0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, -1}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "box(Clone)");
  EXPECT_NE(hit.collider->registration(), box.registration());
  plat::Destroy(copy);  // from the mark on
  // No step has run since Destroy, but the marked copy no longer blocks the ray and the original
  // behind it is hit.
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, -1}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider, &box);
}

}  // namespace
