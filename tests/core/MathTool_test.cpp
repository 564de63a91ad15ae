/*
 * Checks facing, which depends on rotation about the y axis, and ground-plane direction and
 * distance, which use world positions. Each test builds its own engine and reads results through
 * the transforms of objects created in it.
 */
#include "core/MathTool.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// The engine needs a clock; this one never advances, so time cannot affect the results.
class StillClock final : public plat::Clock {
 public:
  std::chrono::nanoseconds monotonic() const override { return {}; }
  std::chrono::system_clock::time_point wallNow() const override { return {}; }
};

TEST(MathToolTest, FacingTurnsAboutTheVerticalAxis) {
  plat::Engine engine(std::make_shared<StillClock>());
  plat::Transform& t = engine.CreateObject("ship").transform();
  EXPECT_TRUE(MathTool::IsFacingRight(t));
  MathTool::FacingLeft(t);
  EXPECT_FALSE(MathTool::IsFacingRight(t));
  EXPECT_NEAR(t.localRotation().eulerAngles().y, 180.0f, 1e-3f);
  MathTool::FacingRight(t);
  EXPECT_TRUE(MathTool::IsFacingRight(t));
  t.setLocalRotation(plat::Quaternion::Euler(30, 0, 0));
  EXPECT_TRUE(MathTool::IsFacingRight(t));  // only the vertical axis counts
}

TEST(MathToolTest, GroundPlaneUsesWorldXAndZ) {
  plat::Engine engine(std::make_shared<StillClock>());
  plat::GameObject& parent = engine.CreateObject("parent");
  // Moves the child to world x 11 while its local x stays 1, so using local positions would give a
  // wrong direction.
  parent.transform().setPosition({10, 0, 0});
  plat::Transform& a = engine.CreateObject("a", &parent).transform();
  a.setLocalPosition({1, 50, 2});
  plat::Transform& b = engine.CreateObject("b").transform();
  b.setPosition({14, -7, 6});

  // World positions are (11, 50, 2) and (14, -7, 6): x gives 14 - 11 = 3, z gives 6 - 2 = 4 and
  // lands in y, and the height gap of 57 is ignored.
  const plat::Vector2 d = MathTool::GetDirection(a, b);
  EXPECT_FLOAT_EQ(d.x, 3.0f);
  EXPECT_FLOAT_EQ(d.y, 4.0f);
  EXPECT_FLOAT_EQ(MathTool::GetDistance(a, b), 5.0f);
  // Comparing bits demands this exact float; even the neighbouring value would fail.
  EXPECT_EQ(std::bit_cast<uint32_t>(MathTool::piDivide180), 0x3C8EFA35u);
}

}  // namespace
