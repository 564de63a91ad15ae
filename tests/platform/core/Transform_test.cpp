/*
 * Builds small object chains in a test harness and checks how local poses combine into world poses
 * and back. Each test gets its own engine, so no objects carry over between them.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

using plat::Quaternion;
using plat::Vector3;

TEST(Transform, ComposesTheWorldPoseThroughTheParentChain) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("root");
  plat::GameObject& arm = h.engine().CreateObject("arm", &root);
  plat::GameObject& hand = h.engine().CreateObject("hand", &arm);
  root.transform().setLocalPosition({0, 0, 10});
  root.transform().setLocalRotation(Quaternion::Euler(0, 90, 0));
  arm.transform().setLocalPosition({0, 0, 1});
  arm.transform().setLocalScale({2, 2, 2});
  hand.transform().setLocalPosition({0, 1, 1});

  EXPECT_EQ(arm.transform().position(), Vector3(1, 0, 10));
  // The local offset (0, 1, 1) doubles to (0, 2, 2) under the arm's scale, turns to (2, 2, 0)
  // under the root's yaw, and is added to the arm's (1, 0, 10).
  EXPECT_EQ(hand.transform().position(), Vector3(3, 2, 10));
  EXPECT_EQ(hand.transform().lossyScale(), Vector3(2, 2, 2));
  EXPECT_EQ(hand.transform().rotation() * Vector3::forward, Vector3::right);
  EXPECT_EQ(arm.transform().InverseTransformPoint(hand.transform().position()), Vector3(0, 1, 1));

  hand.transform().setPosition({1, 0, 10});
  EXPECT_EQ(hand.transform().localPosition(), Vector3(0, 0, 0));
  hand.transform().setRotation(Quaternion::identity);
  // The parents already contribute a 90 degree yaw, so a world identity needs -90 locally.
  EXPECT_EQ(hand.transform().localRotation(), Quaternion::Euler(0, -90, 0));
}

TEST(Transform, AZeroScaleDoesNotDivideByZero) {
  testing_support::Harness h;
  plat::GameObject& flat = h.engine().CreateObject("flat");
  flat.transform().setLocalScale({0, 1, 1});
  EXPECT_EQ(flat.transform().InverseTransformPoint({5, 2, 3}), Vector3(0, 2, 3));
}

}  // namespace
