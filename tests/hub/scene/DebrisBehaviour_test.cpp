/*
 * Checks the hit points of SpaceHulk and the drift of DebrisBehaviour, above all which random
 * generator each draws from. Hit points use the battle's generator while one is set as running and
 * the global visual one otherwise; drift uses the generator its static pointer names. The tests
 * prove this by comparing generator states or by replaying the same seed.
 */
#include "scene/scripts/DebrisBehaviour.h"

#include <gtest/gtest.h>

#include <set>

#include "core/RandomNew.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sim/BattleRandom.h"
#include "tests/support/Harness.h"

namespace {

TEST(SpaceHulk, HitPointsByTonnageNeverReachTheUpperBound) {
  struct Case {
    std::uint8_t tons;
    std::set<std::int32_t> allowed;
  };
  // Tonnages 0 and 4 lie outside the three known sizes and give a single hit point.
  for (const Case& c : {Case{1, {1, 2}}, Case{2, {5, 6, 7, 8, 9}}, Case{3, {15, 16, 17, 18, 19}}, Case{0, {1}},
                        Case{4, {1}}}) {
    std::set<std::int32_t> seen;
    // With at most five equally likely values, 400 draws leave practically no chance of missing
    // one, so the sets can be compared for equality.
    for (int i = 0; i < 400; ++i) {
      SpaceHulk h;
      h.tonsLevel = c.tons;
      h.initHP();
      seen.insert(h.HP);
    }
    EXPECT_EQ(seen, c.allowed) << int(c.tons);
  }
}

TEST(SpaceHulk, HitPointsTakeTheBattleGeneratorOnlyWhileABattleRuns) {
  plat::sim::BattleRandom battle(99);
  // Same seed as the battle's generator, so its first draw foretells the hit points.
  plat::sim::BattleRandom copy(99);
  const auto visual = plat::Random::global().state();
  plat::sim::SetRunningBattleRandom(&battle);
  SpaceHulk h;
  h.tonsLevel = 3;
  h.initHP();
  // Cleared before the second initHP(), which must fall back to the visual generator, and before
  // the local generator goes away.
  plat::sim::SetRunningBattleRandom(nullptr);
  EXPECT_EQ(plat::Random::global().state(), visual);
  EXPECT_EQ(h.HP, copy.Range(15, 20));
  h.initHP();
  EXPECT_NE(plat::Random::global().state(), visual);
}

TEST(DebrisBehaviour, DriftDrawsOnlyTheVisualGeneratorAndPushesItsBody) {
  testing_support::Harness h;
  RandomNew::seed(1234);
  const std::int32_t expected = [] {
    const std::int32_t v = RandomNew::Range();
    // Seeds again after peeking, so the foretold value is once more the next draw; a single draw
    // by the drift would shift it.
    RandomNew::seed(1234);
    return v;
  }();
  plat::Random visual(5);
  DebrisBehaviour::random = &visual;
  plat::GameObject& object = h.engine().CreateObject("debris");
  auto& body = object.AddComponent<plat::phys::Rigidbody>();
  // Without gravity, the velocity checked at the end has to come from the drift's push.
  body.setUseGravity(false);
  auto& debris = object.AddComponent<DebrisBehaviour>();
  debris.rotationSpeed = 2.0f;
  // Longer than twice the 5-second maximum between renewals, so the drift is renewed during the
  // run.
  h.advance(12.0f);
  DebrisBehaviour::random = nullptr;
  EXPECT_EQ(RandomNew::Range(), expected) << "RandomNew untouched by the drift";
  EXPECT_GE(debris.refreshCD, 0.25f);
  EXPECT_LE(debris.refreshCD, 5.0f);
  for (float v : {debris.rotationalAxis.x, debris.rotationalAxis.y, debris.rotationalAxis.z}) EXPECT_LE(std::abs(v), 0.5f);
  EXPECT_GT(body.velocity().magnitude(), 0.0f);

  plat::Random replay(5);
  float first = replay.Range(0.25f, 5.0f);
  plat::Random again(5);
  // Needs no engine or game object: renewDrift() is called directly, with a generator that repeats
  // the replay's seed.
  DebrisBehaviour probe;
  DebrisBehaviour::random = &again;
  probe.renewDrift();
  DebrisBehaviour::random = nullptr;
  EXPECT_EQ(probe.refreshCD, first) << "refreshCD is the first of the seven draws";
}

}  // namespace
