/*
 * Follows one fog from creation to destruction: it hides its area only between Boot and Shutdown,
 * and active revealers open circles in it. The component also registers itself as the current fog,
 * a shared pointer that must be null again once its object is destroyed.
 */
#include "platform/addons/Fog.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

TEST(Fog, RevealersClearCirclesWhileTheFogRunsInsideItsArea) {
  testing_support::Harness h;
  auto& fog = h.engine().CreateObject("FogOfWar").AddComponent<plat::addons::Fog>();
  EXPECT_EQ(plat::addons::Fog::current(), &fog);
  fog.Init(600, {0.0f, 0.0f, 0.0f});
  const plat::Vector3 cell{40.0f, 0.0f, 40.0f};
  EXPECT_TRUE(fog.IsRevealed(cell)) << "a fog not booted hides nothing";
  fog.Boot();
  EXPECT_FALSE(fog.IsRevealed(cell));
  EXPECT_TRUE(fog.IsRevealed({400.0f, 0.0f, 0.0f})) << "outside the area";

  auto revealer = plat::addons::Fog::CreateRevealer();
  revealer->position = cell;
  // With the centre at x = 40 and a radius of 30 the circle ends at x = 70, so 69 is revealed and
  // 71 is not.
  revealer->innerRadius = revealer->outerRadius = 30.0f;
  fog.AddRevealer(revealer);
  EXPECT_FALSE(fog.IsRevealed(cell)) << "not active yet";
  revealer->isActive = true;
  fog.AddRevealer(revealer);
  EXPECT_EQ(fog.revealers().size(), 1u);
  EXPECT_TRUE(fog.IsRevealed(cell));
  EXPECT_TRUE(fog.IsRevealed({69.0f, 0.0f, 40.0f}));
  EXPECT_FALSE(fog.IsRevealed({71.0f, 0.0f, 40.0f}));

  fog.DeleteRevealer(revealer);
  EXPECT_FALSE(fog.IsRevealed(cell));
  fog.AddRevealer(revealer);
  fog.Shutdown();
  EXPECT_TRUE(fog.revealers().empty());
  EXPECT_FALSE(fog.running());

  plat::DestroyImmediate(fog.gameObject());
  EXPECT_EQ(plat::addons::Fog::current(), nullptr);
}

}  // namespace
