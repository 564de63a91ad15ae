/*
 * Checks the fracture component as a recorder: a successful CrackedExplosion adds an entry with
 * the target's name, the component's own position and the frame, and a failing one throws without
 * adding anything.
 */
#include "platform/addons/MeshFracture.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

using plat::addons::MeshFracture;

TEST(MeshFracture, RecordsEachShatterAtItsPlaceAndFrame) {
  testing_support::Harness h;
  auto& fracture = h.engine().CreateObject("fracture").AddComponent<MeshFracture>();
  plat::GameObject& hull = h.engine().CreateObject("hull");
  h.frames(2);
  fracture.transform().setPosition({1, 2, 3});
  fracture.CrackedExplosion(hull);
  h.frames(1);
  // The component has moved since the first shatter, yet the first entry must keep {1, 2, 3}: the
  // position is taken at the call.
  fracture.transform().setPosition({4, 5, 6});
  fracture.CrackedExplosion(hull);
  ASSERT_EQ(fracture.shatters().size(), 2u);
  EXPECT_EQ(fracture.shatters()[0].target, "hull");
  EXPECT_EQ(fracture.shatters()[0].position, (plat::Vector3{1, 2, 3}));
  EXPECT_EQ(fracture.shatters()[1].position, (plat::Vector3{4, 5, 6}));
  EXPECT_EQ(fracture.shatters()[1].frame, fracture.shatters()[0].frame + 1);
}

TEST(MeshFracture, FailsWhenAskedOrInactiveAndRecordsNothing) {
  testing_support::Harness h;
  auto& fracture = h.engine().CreateObject("fracture").AddComponent<MeshFracture>();
  plat::GameObject& hull = h.engine().CreateObject("hull");
  fracture.FailNext("no mesh");
  EXPECT_THROW(fracture.CrackedExplosion(hull), std::runtime_error);
  fracture.CrackedExplosion(hull);  // the failure was for one shatter only
  fracture.gameObject().SetActive(false);
  EXPECT_THROW(fracture.CrackedExplosion(hull), std::runtime_error);
  // Of the three calls the first and the last throw, so only the middle one is recorded.
  EXPECT_EQ(fracture.shatters().size(), 1u);
}

}  // namespace
