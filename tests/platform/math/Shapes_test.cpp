/*
 * Checks boxes, planes, rectangles and colours at their edges: touching faces, rays that start
 * inside or point away, and blends past the end. Box and rectangle differ in their borders, since
 * boxes count touching as contact and rectangles do not.
 */
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

using namespace plat;

TEST(Bounds, GrowContainAndRayEntry) {
  // The arguments are centre and full size, so the box starts as -1 to 1 on each axis; taking in x
  // = 3 moves only the upper x face.
  Bounds b({0, 0, 0}, {2, 2, 2});
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(b.min().Equals({-1, -1, -1}));
  EXPECT_TRUE(b.max().Equals({3, 1, 1}));
  EXPECT_TRUE(b.Contains({3, 1, 1}));  // faces are inside
  EXPECT_FALSE(b.Contains({3.01f, 0, 0}));
  // This box spans x from 3 to 5 and shares only the face at 3; the next one starts at 4.
  EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));

  float distance = 0;
  EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), distance));
  EXPECT_FLOAT_EQ(distance, 4.0f);
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 0}), distance));
  // Along +y the box is entered at y = -1, which lies one unit behind the origin.
  EXPECT_FLOAT_EQ(distance, -1.0f);  // origin inside
  EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0})));
  EXPECT_FALSE(b.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0})));
  // The nearest face is at x = 3, so the gap is 2 and its square 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4.0f);
  EXPECT_TRUE(b.ClosestPoint({0, 0, 0}).Equals({0, 0, 0}));
}

TEST(Plane, RaycastAndSides) {
  const Plane ground(Vector3::up, Vector3(0, 2, 0));
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, 8.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
  // The distance is written even when the result is false: negative for a plane behind the ray, 0
  // for a parallel one.
  EXPECT_FLOAT_EQ(enter, -8.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
  EXPECT_EQ(enter, 0.0f);
  EXPECT_TRUE(ground.GetSide({0, 3, 0}));
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, -1, 0}), -3.0f);
  EXPECT_TRUE(ground.ClosestPointOnPlane({4, 9, 1}).Equals({4, 2, 1}));
  // Three points, clockwise seen from above in the left-handed frame: normal up.
  const Plane p3({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_TRUE(p3.normal.Equals(Vector3::up));
}

TEST(Rect, HalfOpenContainsAndOverlap) {
  const Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  // The left and bottom edges belong to the rectangle, the right and top ones do not.
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
  EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 6) == Rect(1, 2, 3, 4));
  EXPECT_TRUE(r.center().Equals({5, 2.5f}));
}

TEST(Color, LerpClampsAndEqualityIsApproximate) {
  EXPECT_TRUE(Color::Lerp(Color::white, Color::red, 0.5f).Equals(Color(1, 0.5f, 0.5f, 1)));
  EXPECT_TRUE(Color::Lerp(Color::white, Color::red, 3.0f).Equals(Color::red));
  EXPECT_TRUE(Color(1, 1, 1, 1) == Color(1, 1, 1, 1.000001f));
  EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
}
