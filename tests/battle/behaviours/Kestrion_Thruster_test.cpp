#include "battle/behaviours/Kestrion_Thruster.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

TEST(KestrionThrusterTest, SwitchesItsEffectChild) {
  testing_support::Harness h;
  auto& engine = h.engine();
  auto& model = engine.CreateObject("thruster");
  auto& thruster = model.AddComponent<Kestrion_Thruster>();
  // Without an "effect" child, start and stop do nothing; the search runs again later.
  thruster.StartThruster();
  EXPECT_EQ(thruster.Frame(), nullptr);
  auto& flame = engine.CreateObject("effect", &model);
  engine.CreateObject("effect", &flame);  // only the direct child counts
  thruster.StopThruster();
  EXPECT_EQ(thruster.Frame(), &flame);
  EXPECT_FALSE(flame.activeSelf());
  thruster.StartThruster();
  EXPECT_TRUE(flame.activeSelf());
}

}  // namespace
