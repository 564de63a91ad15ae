#include "battle/session/BattleSceneBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/BattleManager.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;

std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

class Command : public ReAction {
 public:
  explicit Command(std::string name) : name_(std::move(name)) {}
  void replayAction() override { trace().push_back(name_ + "@" + std::to_string(BattleSceneBehaviour::battleFrame)); }

 private:
  std::string name_;
};

// Anything ticked: it records its ticks and may act from inside one.
class Ticked : public plat::Behaviour, public FightInterface {
 public:
  std::function<void()> onTick;
  void Start() override { BattleSceneBehaviour::AddFightInfo(*this, *this); }
  void OnDestroy() override { BattleSceneBehaviour::RemoveFightInfo(*this); }
  void C_FixedUpdate() override {
    trace().push_back(gameObject().name());
    if (onTick) onTick();
  }
};

class BattleSceneBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override { trace().clear(); }
  Ticked& ticked(const std::string& name) { return rig.harness().engine().CreateObject(name).AddComponent<Ticked>(); }
  BattleRig rig;
};

TEST_F(BattleSceneBehaviourTest, ACommandRunsAtTheNextFrameInQueueOrderBeforeAnyUnit) {
  ticked("unit");
  rig.Start();
  rig.Steps(41);
  ASSERT_EQ(BattleSceneBehaviour::battleFrame, 41);
  auto first = std::make_shared<Command>("first");
  BattleSceneBehaviour::AddCurAcion(first);
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("second"));
  EXPECT_EQ(first->frame, 42);
  trace().clear();
  rig.Steps(2);
  EXPECT_EQ(trace(), (std::vector<std::string>{"first@42", "second@42", "unit", "unit"}));
  EXPECT_TRUE(BattleSceneBehaviour::lastFrameActions().empty());
}

// A side unit that records its pauses.
class Pausing : public FightBehavior {
 public:
  std::vector<bool> pauses;
  void PauseSelf(bool pause) override { pauses.push_back(pause); }
};

TEST_F(BattleSceneBehaviourTest, WhilePausedNothingRunsAndUnitsHearOnlyAChange) {
  auto& ship = rig.harness().engine().CreateObject("ship").AddComponent<Pausing>();
  auto& enemy = rig.harness().engine().CreateObject("enemy").AddComponent<Pausing>();
  BattleSceneBehaviour::Attackers.emplace_back(ship);
  BattleSceneBehaviour::Defenders.emplace_back(enemy);
  rig.Start();
  rig.Steps(1);
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("late"));
  BattleSceneBehaviour::PauseTime(true);
  BattleSceneBehaviour::PauseTime(true);
  rig.harness().fixedSteps(5);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 1);
  EXPECT_TRUE(trace().empty());
  BattleSceneBehaviour::PauseTime(false);
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"late@2"}));
  EXPECT_EQ(ship.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(enemy.pauses, (std::vector<bool>{true, false}));
}

TEST_F(BattleSceneBehaviourTest, TheTickListRunsByLiveIndexAndSkipsWhatIsBeingDestroyed) {
  auto& a = ticked("a");
  auto& b = ticked("b");
  auto& c = ticked("c");
  rig.Start();
  rig.Steps(1);
  trace().clear();
  bool done = false;
  a.onTick = [&] {
    if (std::exchange(done, true)) return;
    ticked("late");                                  // starts before the next step
    BattleSceneBehaviour::AddFightInfo(c, c);        // already listed: stays once
    plat::Destroy(b.gameObject());                   // skipped from now on
  };
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"a", "c"}));
  trace().clear();
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"a", "c", "late"}));
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 3u);
}

TEST_F(BattleSceneBehaviourTest, AnEntryAddedDuringTheTickIsTickedInTheSameStep) {
  auto& a = ticked("a");
  rig.Start();
  rig.Steps(1);
  auto& added = rig.harness().engine().CreateObject("added").AddComponent<Ticked>();
  added.setEnabled(false);  // no Start of its own: listed by hand
  bool done = false;
  a.onTick = [&] {
    if (!std::exchange(done, true)) BattleSceneBehaviour::AddFightInfo(added, added);
  };
  trace().clear();
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"a", "added"}));
}

TEST_F(BattleSceneBehaviourTest, ClearingForgetsTheBattle) {
  ticked("a");
  rig.Start();
  rig.Steps(3);
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("never"));
  BattleSceneBehaviour::inReplayMode = true;
  BattleSceneBehaviour::ClearScene();
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 0u);
  EXPECT_TRUE(BattleSceneBehaviour::SLGBattle());
  trace().clear();
  rig.Steps(1);
  EXPECT_TRUE(trace().empty());
}

}  // namespace
