/*
 * Plays the same stage scene four times and demands the same state hash at each step, whatever the
 * frame time and the other run settings. The options and seed are shared, so a difference can only
 * come from how the run was driven. It also demands that the scene gave enough events and ray hits
 * for equal hashes to mean something.
 */
#include <gtest/gtest.h>

#include "platform/sim/DrawCheck.h"
#include "tests/support/StageScene.h"

namespace {

using testing_support::RunStageScene;
using testing_support::StageSceneOptions;

TEST(Determinism, TwoHundredBodiesHashTheSameAtEveryStepAcrossFrameRatesUptimesAndPools) {
  bool wasEnabled = plat::sim::DrawCheck::enabled();
  plat::sim::DrawCheck::setEnabled(true);
  plat::sim::DrawCheck::ResetCount();
  StageSceneOptions options;
  options.bodies = 200;
  options.steps = 300;
  options.seed = 1234;
  auto first = RunStageScene(options, 1.0f / 30.0f);
  auto again = RunStageScene(options, 1.0f / 30.0f);
  auto slower = RunStageScene(options, 0.05f, 0.0f, true);
  auto later = RunStageScene(options, 0.05f, 1000.0f);
  // Covers all four runs, so it is read before the check's earlier setting is put back.
  EXPECT_EQ(plat::sim::DrawCheck::offStepDraws(), 0u);
  plat::sim::DrawCheck::setEnabled(wasEnabled);

  // Checked first, because two empty logs would also show no difference.
  ASSERT_EQ(first.log.steps().size(), 300u);
  EXPECT_EQ(plat::sim::StepLog::FirstDifference(first.log, again.log), "");
  EXPECT_EQ(plat::sim::StepLog::FirstDifference(first.log, slower.log), "");
  EXPECT_EQ(plat::sim::StepLog::FirstDifference(first.log, later.log), "");
  EXPECT_EQ(first.samples, later.samples);
  // The scene does what it is there for: events of every kind and rays that hit.
  EXPECT_GT(first.enters, 0u);
  EXPECT_GT(first.stays, 0u);
  EXPECT_GT(first.exits, 0u);
  EXPECT_GT(first.collisions, 0u);
  EXPECT_EQ(first.enters, later.enters);
  int hits = 0;
  // A sample of "-" is a ray that hit nothing; each other one adds 1.
  for (const std::string& s : first.samples) hits += s != "-";
  EXPECT_GT(hits, 30);
}

}  // namespace
