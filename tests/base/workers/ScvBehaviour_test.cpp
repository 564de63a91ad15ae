/*
 * Checks how the worker figure plays its states and which animation and sound each state has. A
 * state asked for while the figure is hidden waits in cachState and is played by ShowStage, which
 * then sets cachState back to 0. The engine flame is found as a child object, so it is created
 * before the component is added.
 */
#include "base/workers/ScvBehaviour.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

TEST(ScvBehaviour, AStateAskedForWhileHiddenPlaysWhenShown) {
  testing_support::Harness h;
  auto& figure = h.engine().CreateObject("Scv");
  figure.AddComponent<plat::Animator>();
  auto& flame = h.engine().CreateObject("EngineFlame", &figure);
  auto& particles = flame.AddComponent<plat::ParticleSystem>();
  auto& scv = figure.AddComponent<ScvBehaviour>();
  h.frames(1);
  EXPECT_TRUE(particles.isPlaying());
  scv.setNpcAni(5);
  EXPECT_EQ(scv.State(), 5);
  scv.HideStage();
  scv.setNpcAni(2);
  EXPECT_EQ(scv.State(), 5);  // nothing played while hidden
  EXPECT_EQ(scv.cachState, 2);
  scv.ShowStage();
  EXPECT_EQ(scv.State(), 2);
  EXPECT_EQ(scv.cachState, 0);
  scv.StartEngine(false);
  EXPECT_FALSE(particles.isPlaying());
  // A second figure gives way to the first.
  auto& other = h.engine().CreateObject("Scv2");
  other.AddComponent<ScvBehaviour>();
  EXPECT_EQ(ScvBehaviour::Instance(), &scv);
}

// State 9 shares the animation of state 1, while states without a sound, such as 0 and 6, give an
// empty name.
TEST(ScvBehaviour, AnimationsAndSoundsOfTheStates) {
  EXPECT_EQ(ScvBehaviour::AnimationOf(1), "plot");
  EXPECT_EQ(ScvBehaviour::AnimationOf(4), "Tip");
  EXPECT_EQ(ScvBehaviour::AnimationOf(9), "plot");
  EXPECT_EQ(ScvBehaviour::SoundOf(1), "SE_scv2");
  EXPECT_EQ(ScvBehaviour::SoundOf(5), "SE_scv3");
  EXPECT_EQ(ScvBehaviour::SoundOf(6), "");
  EXPECT_EQ(ScvBehaviour::SoundOf(0), "");
}

}  // namespace
