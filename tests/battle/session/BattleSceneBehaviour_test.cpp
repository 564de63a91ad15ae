/*
 * Drives the battle scene's fixed tick through a test rig and checks what runs at which frame.
 * Queued commands and ticked units write to one shared trace, so a single list shows their order
 * against each other. On this rest the cases for pausing, replay, computer opponents, thrown
 * errors and the reset at battle start. Later cases cover physics, camera views, clearing the
 * scene and its effects, and the hash taken per step. Much of the state is static, so cases put
 * back the modes and cameras they set.
 */
#include "battle/session/BattleSceneBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/spawn/SpawnServices.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sim/BattleRandom.h"
#include "tests/support/BattleRig.h"
#include "tests/support/FakeOrbitCamera.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::BattleRig;

// Shared by all cases and therefore cleared in SetUp. An action appears as name@frame, a ticked
// unit as its bare name.
std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

// An action that notes the battle frame at which it is run, not the frame stamped on it; a command
// stamped 0 but run at the first tick shows as @1.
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
  // Listing happens in Start, so an object created during a step joins the tick list only once its
  // Start has run.
  void Start() override { BattleSceneBehaviour::AddFightInfo(*this, *this); }
  void OnDestroy() override { BattleSceneBehaviour::RemoveFightInfo(*this); }
  void C_FixedUpdate() override {
    // Written before onTick, so an entry that throws still leaves its name in the trace.
    trace().push_back(gameObject().name());
    if (onTick) onTick();
  }
};

class BattleSceneBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override { trace().clear(); }
  // The engine owns the object; the returned reference is good only until that object is
  // destroyed.
  Ticked& ticked(const std::string& name) { return rig.harness().engine().CreateObject(name).AddComponent<Ticked>(); }
  BattleRig rig;
};

// Commands queued after frame 41 are stamped 41 + 1 = 42 and run there ahead of the unit. The
// second "unit" in the trace is frame 43, where the queue is already empty.
TEST_F(BattleSceneBehaviourTest, ACommandRunsAtTheNextFrameInQueueOrderBeforeAnyUnit) {
  ticked("unit");
  rig.Start();
  rig.Steps(41);
  ASSERT_EQ(BattleSceneBehaviour::battleFrame, 41);
  auto first = std::make_shared<Command>("first");
  BattleSceneBehaviour::AddCurAcion(first);
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("second"));
  EXPECT_EQ(first->frame, 42);
  // Drops the 41 lines the unit has written so far.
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
  // Queued at frame 1, so stamped 2; it has to outlast the pause and still run at frame 2.
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("late"));
  BattleSceneBehaviour::PauseTime(true);
  // A repeat of the same value must not reach the units: they record one true here and one false
  // on resuming.
  BattleSceneBehaviour::PauseTime(true);
  // Five engine steps pass while the battle frame stays at 1.
  rig.harness().fixedSteps(5);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 1);
  EXPECT_TRUE(trace().empty());
  BattleSceneBehaviour::PauseTime(false);
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"late@2"}));
  EXPECT_EQ(ship.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(enemy.pauses, (std::vector<bool>{true, false}));
}

// Changes the tick list from inside a tick. Entry b is skipped in the very step that destroys it,
// and the new entry first ticks one step later, leaving a, c and late: three entries.
TEST_F(BattleSceneBehaviourTest, TheTickListRunsByLiveIndexAndSkipsWhatIsBeingDestroyed) {
  auto& a = ticked("a");
  auto& b = ticked("b");
  auto& c = ticked("c");
  rig.Start();
  rig.Steps(1);
  trace().clear();
  bool done = false;
  a.onTick = [&] {
    // exchange returns the old value, so the changes are made on the first call only; later ticks
    // of a just leave their trace line.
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
    // Appended while the list is being walked. The walk has to look at the current length, not one
    // taken at the start, for this entry to be reached in the same step.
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
  // Still queued when the scene is cleared, so it must be dropped along with the list of ticked
  // entries.
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("never"));
  BattleSceneBehaviour::inReplayMode = true;
  BattleSceneBehaviour::ClearScene();
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0);
  EXPECT_FALSE(BattleSceneBehaviour::inReplayMode);
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 0u);
  EXPECT_TRUE(BattleSceneBehaviour::SLGBattle());
  trace().clear();
  rig.Steps(1);
  // Neither the dropped command nor the object "a", which is no longer listed, leaves a line.
  EXPECT_TRUE(trace().empty());
}

// The scene's current driver, for the calls that are not static.
BattleSceneBehaviour& driver() { return *BattleSceneBehaviour::current.get(); }

// A record of named commands at their frames, in record order.
std::shared_ptr<BattleRecord> recordOf(const std::vector<std::pair<std::string, int>>& actions) {
  auto replay = std::make_shared<BattleRecord>();
  for (const auto& [name, frame] : actions) {
    auto action = std::make_shared<Command>(name);
    // Set by hand because these actions go straight into the record and are not stamped by the
    // queue.
    action->frame = frame;
    replay->actions.push_back(action);
  }
  return replay;
}

// A replay has two stages: initReplayBattle sets the mode and the record but leaves the tick shut,
// and StartReplay opens it. Steps between the two must not use up frames, or actions would run
// before the sides exist.
TEST_F(BattleSceneBehaviourTest, AReplayPlaysEachActionAtItsFrameInRecordOrderOnceItsScreenStartsIt) {
  ticked("unit");
  // Lets the unit's Start run, so it is listed before the replay begins.
  rig.harness().frames(1);
  driver().initReplayBattle(recordOf({{"late", 0}, {"a", 42}, {"b", 42}, {"c", 43}}));
  EXPECT_TRUE(BattleSceneBehaviour::inReplayMode);
  EXPECT_TRUE(BattleManager::InBattle());
  trace().clear();
  // The screen's fade: sides not spawned yet, the tick stays shut.
  rig.harness().fixedSteps(50);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0);
  EXPECT_TRUE(trace().empty());
  BattleSceneBehaviour::StartReplay();
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"late@1"})) << "a frame already past runs at the first tick";
  trace().clear();
  // 1 + 42 = 43, just far enough to reach the last action.
  rig.Steps(42);
  std::vector<std::string> actions;
  for (const auto& line : trace()) {
    // The unit ticks at each of these steps; its lines are left out so that only the actions'
    // order is compared.
    if (line != "unit") actions.push_back(line);
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"a@42", "b@42", "c@43"}));
}

// Both lists hold an action for frame 1, and the player's goes first. The computer's "later" waits
// for frame 3 although the list is already being read.
TEST_F(BattleSceneBehaviourTest, InEvpTheComputerSidesDueActionsRunAfterThePlayersOfTheFrame) {
  rig.Start();
  BattleManager::battleMode = BattleType::EVP;
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  for (auto [name, frame] : std::vector<std::pair<std::string, int>>{{"computer", 1}, {"later", 3}}) {
    auto action = std::make_shared<Command>(name);
    action->frame = frame;
    BattleSceneBehaviour::record->computerActions.push_back(action);
  }
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("player"));
  rig.Steps(3);
  EXPECT_EQ(trace(), (std::vector<std::string>{"player@1", "computer@1", "later@3"}));
  // The mode is static and would otherwise carry over into whatever runs next.
  BattleManager::battleMode = BattleType::NONE;
}

// Recording the player's side as a computer opponent copies its fleet jumps and skill
// releases into the computer list for saving; in EVP the copies are not run a second time,
// neither at their frame nor when the computer list's cursor reaches them later.
TEST_F(BattleSceneBehaviourTest, AComputerSideRecordedInEvpRunsEachCopiedCommandOnce) {
  rig.Start();
  BattleManager::battleMode = BattleType::EVP;
  // This static switch is what makes AddAndRecord also copy the player's command into the computer
  // list; it is turned off again below.
  BattleRecord::recordComputerAction = true;
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  for (auto [name, frame] : std::vector<std::pair<std::string, int>>{{"computer", 1}, {"later", 3}}) {
    auto action = std::make_shared<Command>(name);
    action->frame = frame;
    BattleSceneBehaviour::record->computerActions.push_back(action);
  }
  auto player = std::make_shared<Command>("player");
  // The type marks the command as a skill release, one of the kinds that are copied.
  player->type = ReleaseBlueMapAction::kType;
  BattleSceneBehaviour::AddAndRecord(player);
  // The copy is stamped 1 but sits behind "later" at frame 3, so the cursor meets it only after
  // frame 3. The fourth step would show a late second run.
  rig.Steps(4);
  BattleRecord::recordComputerAction = false;
  BattleManager::battleMode = BattleType::NONE;
  EXPECT_EQ(trace(), (std::vector<std::string>{"player@1", "computer@1", "later@3"}));
  // Two computer actions plus the copy. The entry is the same object as the player's command, not
  // a clone.
  ASSERT_EQ(BattleSceneBehaviour::record->computerActions.size(), 3u);
  EXPECT_EQ(BattleSceneBehaviour::record->computerActions[2], player) << "kept for saving";
}

// An action or a ticked entry that throws.
class Throwing : public ReAction {
 public:
  void replayAction() override { throw std::runtime_error("broken action"); }
};

// One throw comes from an action and one from a ticked entry. Each is caught on its own, so the
// command and the unit that follow still run and the frame still counts up.
TEST_F(BattleSceneBehaviourTest, AThrowingActionOrEntryIsLoggedAndTheTickGoesOn) {
  auto& bad = ticked("bad");
  ticked("good");
  bad.onTick = [] { throw std::runtime_error("broken unit"); };
  rig.Start();
  rig.Steps(1);
  // Capture begins after the first step, so the messages checked below come from the second one,
  // frame 2.
  testing_support::LogCapture log;
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Throwing>());
  BattleSceneBehaviour::AddCurAcion(std::make_shared<Command>("after"));
  trace().clear();
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"after@2", "bad", "good"}));
  EXPECT_TRUE(log.contains("broken action"));
  EXPECT_TRUE(log.contains("broken unit"));
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 2);
}

// Seven steps before the event show that it really resets: frame and step count return to 0, and
// the record's start time is taken from the clock at that moment.
TEST_F(BattleSceneBehaviourTest, TheBattleStartResetsFrameAndClockAndStampsTheRecord) {
  rig.Start();
  rig.Steps(7);
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  Messenger::Broadcast(EGameEvent::E_BattleStart);
  EXPECT_EQ(BattleSceneBehaviour::battleFrame, 0);
  EXPECT_EQ(BattleSceneBehaviour::clock().steps(), 0);
  EXPECT_FLOAT_EQ(BattleSceneBehaviour::recordStartTime, BattleSceneBehaviour::clock().time());
  auto action = std::make_shared<Command>("first");
  BattleSceneBehaviour::AddAndRecord(action);
  // The stamp counts from the reset frame, 0 + 1, and the time offset is measured from the
  // record's start, hence 0.
  EXPECT_EQ(action->frame, 1);
  EXPECT_FLOAT_EQ(action->timeOffset, 0.0f);
  rig.Steps(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"first@1"}));
}

TEST_F(BattleSceneBehaviourTest, BodiesMoveOnlyInStepsTheTickRan) {
  auto& object = rig.harness().engine().CreateObject("body");
  auto& box = object.AddComponent<plat::phys::BoxCollider>();
  box.setSize({1, 1, 1});
  auto& body = object.AddComponent<plat::phys::Rigidbody>();
  // Without gravity the body keeps exactly the velocity set below, so its path depends on the
  // number of steps alone.
  body.setUseGravity(false);
  body.setVelocity({0, 0, 1});
  rig.harness().frames(1);
  float before = object.transform().position().z;
  // Readying comes before the battle runs: the engine steps, but the tick does not.
  rig.Ready();
  rig.harness().fixedSteps(10);
  EXPECT_FLOAT_EQ(object.transform().position().z, before) << "no drift while readying";
  rig.Start();
  BattleSceneBehaviour::PauseTime(true);
  rig.harness().fixedSteps(10);
  EXPECT_FLOAT_EQ(object.transform().position().z, before) << "no drift while paused";
  BattleSceneBehaviour::PauseTime(false);
  rig.Steps(10);
  // At speed 1 a step of 0.02 s moves the body 0.02, so ten executed steps give 0.2. The twenty
  // steps before must have added nothing.
  EXPECT_NEAR(object.transform().position().z, before + 0.2f, 1e-4f);
}

using FakeCamera = testing_support::FakeOrbitCamera;

// The flag picks the view: true gives the jump view and false the weapon view, each fixing
// distance and pitch limits. In a station battle the call must leave the camera alone.
TEST_F(BattleSceneBehaviourTest, TheJumpAndWeaponViewsAimAtTheDriverOutsideStationBattles) {
  auto camera = std::make_shared<FakeCamera>();
  BattleOrbitCamera::Install(camera);
  driver().SetCameraToFarest(true);
  EXPECT_EQ(camera->target, &driver().gameObject());
  EXPECT_FLOAT_EQ(camera->ideal, 30.0f);
  EXPECT_FLOAT_EQ(camera->idealPitch, BattleSceneBehaviour::JUMP_PITCH);
  EXPECT_FLOAT_EQ(camera->minPitch, BattleSceneBehaviour::JUMP_PITCH);
  driver().SetCameraToFarest(false);
  EXPECT_FLOAT_EQ(camera->ideal, BattleSceneBehaviour::THROW_IN_AMMO_DISTANCE);
  EXPECT_FLOAT_EQ(camera->maxPitch, BattleSceneBehaviour::THROW_IN_AMMO);

  *camera = FakeCamera{};
  // The fake was just put back to its initial values, so a null target and a distance of -1 below
  // mean that nothing was written.
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  driver().SetCameraToFarest(true);
  EXPECT_EQ(camera->target, nullptr) << "a station battle keeps its camera";
  EXPECT_FLOAT_EQ(camera->ideal, -1.0f);
  BattleManager::colonizeState = ColonizeAttackState::None;

  // Slightly under the jump distance, where a pinch during battle switches the view mode on and
  // changes the upper pitch limit.
  camera->distance = BattleSceneBehaviour::JUMP_DISTANCE - 0.2f;
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  driver().OnPinch({});
  EXPECT_TRUE(BattleSceneBehaviour::ViewModel);
  EXPECT_FLOAT_EQ(camera->maxPitch, CommonSetting::Tuning().摄像机角度);
  driver().SetToNeedView(true);
  // Asking for the needed view ends the view mode the pinch began.
  EXPECT_FALSE(BattleSceneBehaviour::ViewModel);
  // The installed camera is global, so it is removed before the next case.
  BattleOrbitCamera::Install(nullptr);
}

// Beyond the jump distance a pinch leaves view mode off. Whether the pitch is then locked depends
// on the selection: -1 means no fleet, and 0 is already a valid index.
TEST_F(BattleSceneBehaviourTest, APinchOutOfViewModeLocksThePitchOnlyWithAFleetSelected) {
  auto camera = std::make_shared<FakeCamera>();
  BattleOrbitCamera::Install(camera);
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  for (const std::int32_t selected : {-1, 0}) {
    SCOPED_TRACE(selected);
    *camera = FakeCamera{};
    // A marker value: limits still at -7 after the pinch show that it did not touch them.
    camera->minPitch = camera->maxPitch = -7.0f;
    camera->distance = BattleSceneBehaviour::JUMP_DISTANCE + 1.0f;
    BattleManager::SelectFleetIndex(selected);
    driver().OnPinch({});
    EXPECT_FALSE(BattleSceneBehaviour::ViewModel);
    const float locked = selected >= 0 ? BattleSceneBehaviour::JUMP_PITCH : -7.0f;
    EXPECT_FLOAT_EQ(camera->minPitch, locked);
    EXPECT_FLOAT_EQ(camera->maxPitch, locked);
  }
  BattleManager::SelectFleetIndex(-1);
  BattleOrbitCamera::Install(nullptr);
}

// The look uses a random draw from the visual generator. Drawing from the battle's generator would
// shift its later rolls, and drawing only when a camera exists would make the visual sequence
// depend on the camera.
TEST_F(BattleSceneBehaviourTest, TheAttackerLookDrawsTheVisualGeneratorWithOrWithoutACamera) {
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  ship.gameObject().setTag("0");
  rig.harness().frames(1);
  plat::sim::BattleRandom battle(7);
  // Points at a local object, so it is set back to null before this test returns.
  plat::sim::SetRunningBattleRandom(&battle);
  const plat::Random::State battleBefore = battle.state();
  const plat::Random::State before = plat::Random::global().state();
  driver().lookatAttacker();
  plat::sim::SetRunningBattleRandom(nullptr);
  EXPECT_FALSE(plat::Random::global().state() == before) << "drawn without a camera";
  EXPECT_TRUE(battle.state() == battleBefore) << "the running battle's generator is not drawn";
  auto camera = std::make_shared<FakeCamera>();
  BattleOrbitCamera::Install(camera);
  driver().lookatAttacker();
  EXPECT_EQ(camera->target, &ship.gameObject());
  BattleOrbitCamera::Install(nullptr);
}

TEST_F(BattleSceneBehaviourTest, AMissingGroupLogsClearErrAndEveryUnitObjectStillGoes) {
  auto& a = rig.Ship("a", BattleCamp::Attacker);
  auto& d = rig.Ship("d", BattleCamp::Defender);
  auto& stray = rig.harness().engine().CreateObject("stray");
  stray.setTag("1");
  a.gameObject().setTag("0");
  d.gameObject().setTag("1");
  // These references turn false once their object is destroyed, which makes them usable after the
  // clearing; the plain references above are not.
  plat::Ref<plat::GameObject> strayRef(stray);
  plat::Ref<ShipBehaviour> aRef(a);
  plat::Ref<ShipBehaviour> dRef(d);
  rig.harness().frames(1);
  // An empty slot makes the group pass fail and log once. The units must then still be found by
  // other means, including the stray, which has a tag but no ship component.
  driver().attackFleets.emplace_back();  // a slot whose group is gone
  testing_support::LogCapture log;
  driver().clearBattleScene();
  // One more frame lets the requested destructions finish before the references are tested.
  rig.harness().frames(1);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "clear err"), 1);
  EXPECT_FALSE(aRef) << "the attacker went";
  EXPECT_FALSE(dRef) << "the defender went through its tag";
  EXPECT_FALSE(strayRef);
  EXPECT_TRUE(BattleSceneBehaviour::Attackers.empty());
  EXPECT_TRUE(BattleSceneBehaviour::Defenders.empty());
  driver().attackFleets.clear();
}

// Compares the total number of listeners before units exist and after they are cleared; three
// guards and three ships make a leak per unit add up.
TEST_F(BattleSceneBehaviourTest, ClearingLeavesNoUnitListenerBehind) {
  auto countAll = [] {
    std::size_t n = 0;
    for (int e = 0; e < 1000; ++e) n += Messenger::ListenerCount(EGameEvent(e));
    return n;
  };
  rig.harness().frames(1);
  // Taken after a frame, so listeners that exist without any units are part of the baseline.
  std::size_t before = countAll();
  for (int i = 0; i < 3; ++i) {
    auto& guard = rig.Guard("guard" + std::to_string(i), BattleCamp::Defender);
    guard.gameObject().setTag("1");
    rig.Ship("ship" + std::to_string(i), BattleCamp::Attacker).gameObject().setTag("0");
  }
  rig.harness().frames(1);
  // Without this check the test would also pass if the guards had not registered at all.
  EXPECT_GT(countAll(), before) << "the guards listen while they fight";
  driver().clearBattleScene();
  rig.harness().frames(1);
  EXPECT_EQ(countAll(), before);
}

// With a limit of 3, seven effects go in three slices 0.1 s apart: 3, then 6, then the last one
// for 7. The list of effects must be empty at the end.
TEST_F(BattleSceneBehaviourTest, EffectsGoBackInSlicesOfThePoolLimit) {
  auto& settings = rig.harness().engine().CreateObject("settings").AddComponent<CommonSetting>();
  settings.战斗对象池上限 = 3;
  std::vector<plat::Ref<plat::GameObject>> effects;
  for (int i = 0; i < 7; ++i) {
    auto& effect = rig.harness().engine().CreateObject("fx" + std::to_string(i));
    effects.emplace_back(effect);
    BattleEffectManager::AddEffect("fx", effects.back());
  }
  rig.harness().frames(1);
  auto gone = [&effects] {
    // A reference whose object is gone reads as false, so its negation adds 1.
    int n = 0;
    for (const auto& effect : effects) n += !effect;
    return n;
  };
  driver().StartClearEffects();
  rig.harness().frames(1);
  EXPECT_EQ(gone(), 3);
  rig.harness().advance(0.1f);
  EXPECT_EQ(gone(), 6);
  rig.harness().advance(0.1f);
  EXPECT_EQ(gone(), 7);
  EXPECT_TRUE(BattleEffectManager::effectList().empty());
}

TEST_F(BattleSceneBehaviourTest, EachExecutedStepIsHashedAfterItsDestructions) {
  auto& a = rig.Ship("a", BattleCamp::Attacker);
  rig.Ship("d", BattleCamp::Defender);
  rig.harness().frames(1);
  rig.Start();
  BattleStepHashes::Restart();
  // The unit is destroyed inside the step, so the hash matches only if it is taken after the
  // destruction has been carried out.
  rig.InStep([&a] { plat::Destroy(a.gameObject()); });
  rig.Steps(1);
  rig.harness().fixedSteps(0);
  const auto& steps = BattleStepHashes::log().steps();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].step, 1);
  // The hash is computed afresh from the scene as it is now, without the unit, and compared with
  // the logged one.
  EXPECT_EQ(steps[0].hash, BattleStateHash::Of().value()) << "taken with the unit gone";
  BattleSceneBehaviour::PauseTime(true);
  rig.harness().fixedSteps(3);
  BattleSceneBehaviour::PauseTime(false);
  rig.Steps(2);
  // One step before the pause and two after it; the three engine steps while paused add no entry.
  EXPECT_EQ(BattleStepHashes::log().steps().size(), 3u) << "steps not executed are not hashed";

  plat::sim::StepLog live = BattleStepHashes::log();
  plat::sim::StepLog replay;
  for (const auto& step : live.steps()) {
    plat::sim::StateHash hash;
    // Each live hash is fed through a new hash, so the copied log already differs at step 1, and
    // that is the step the message must name.
    hash.Add("x", std::uint64_t(step.step == 2 ? 1 : step.hash));
    replay.Record(step.step, hash);
  }
  EXPECT_EQ(BattleStepHashes::Desync(live, live), "");
  // rfind from position 0 tests for a prefix, leaving the rest of the message open.
  EXPECT_EQ(BattleStepHashes::Desync(live, replay).rfind("first differing step 1:", 0), 0u);
}

}  // namespace
