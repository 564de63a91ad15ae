// The battle's fleet groups reading a real attack fleet, and the player's fleet jump from
// the tap in the jump view to the ships arriving at the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSides.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/session/record/RecordActions.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/RequestRecorder.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

// An orbit camera whose readings are plain fields. The setters for ideal values and limits do
// nothing, so the distance and pitch a test chose stay as they are while the battle runs.
struct Camera : BattleOrbitCamera {
  plat::GameObject* target = nullptr;
  // Equal to maxDistance, so a tap is not refused as too close unless a test lowers it.
  float distance = 14.0f;
  float pitch = 2.5f;
  bool active = true;
  bool Active() const override { return active; }
  plat::GameObject* Target() const override { return target; }
  void Target(plat::GameObject* object) override { target = object; }
  float Distance() const override { return distance; }
  float maxDistance() const override { return 14.0f; }
  void IdealDistance(float) override {}
  float Pitch() const override { return pitch; }
  void IdealPitch(float) override {}
  void IdealYaw(float) override {}
  void PitchLimits(float, float) override {}
  // Fixed, because the jump takes its position from the camera: the tests expect jumps recorded at
  // (0, 0, -30).
  Vector3 position() const override { return {0, 0, -30}; }
};

// A formation of `ships` ships of track 5 on layer 1, in master mode or not.
std::shared_ptr<Formation> formation(int ships, bool master) {
  auto f = std::make_shared<Formation>();
  f->bindBldType = 5;
  // Fills rows of three: ship 2 goes to cell (1, 0, 2), ship 3 to (1, 1, 0).
  for (int i = 0; i < ships; ++i) f->Cell(1, i / 3, i % 3)->ShipType(1);
  f->remainShipCount = ships;
  f->IsMasterMode(master);
  return f;
}

// A supporting fleet of ship type 1 with the one formation, jumping in at the point.
std::shared_ptr<BattleSupporter> supporterOf(std::shared_ptr<Formation> slot0, const Vector3& jumpPoint) {
  auto supporter = std::make_shared<BattleSupporter>();
  supporter->fleet = std::make_shared<AtkFleet>();
  auto row = UnitStage::Row();
  row->type = 1;
  // The row's key is the ship type that formation() puts in its cells. The player's fleet in
  // JumpStage has its row under 5, the track.
  supporter->fleet->ships.insert(1, row);
  supporter->fleet->formations = std::make_shared<std::vector<std::shared_ptr<Formation>>>(1, std::move(slot0));
  supporter->jumpPoints = {jumpPoint};
  return supporter;
}

// A battle ready for the player's jump: one attack fleet with one formation, its group in the
// scene, a camera looking at the scene and an empty record. The raw pointers belong to the engine
// in stage and are valid only while that lives.
struct JumpStage {
  UnitStage stage;
  testing_support::RequestRecorder requests;
  std::shared_ptr<AtkFleet> fleet = std::make_shared<AtkFleet>();
  std::shared_ptr<Camera> camera = std::make_shared<Camera>();
  BattleSceneBehaviour* driver = nullptr;
  GroupBehaviour* group = nullptr;

  explicit JumpStage(std::shared_ptr<Formation> slot0) {
    requests.install();
    BattleCommands::Install();
    auto row = UnitStage::Row();
    row->type = 5;
    fleet->uid = 12;
    fleet->ships.insert(5, row);
    // The same formation goes into the track map and into slot 0 of the array, so the two agree
    // from the start.
    fleet->formationsDic.insert(5, slot0);
    fleet->formations = std::make_shared<std::vector<std::shared_ptr<Formation>>>(1, slot0);
    BattleManager::attacker(fleet);
    plat::Engine& engine = stage.rig.harness().engine();
    driver = BattleSceneBehaviour::current.get();
    auto& point = engine.CreateObject("colonizeshipPoint");
    point.transform().setPosition({0, 0, 40});
    driver->colonizeshipPoint = point;
    group = &engine.CreateObject("group0", &driver->gameObject()).AddComponent<GroupBehaviour>();
    driver->attackFleets = {plat::Ref<GroupBehaviour>(*group)};
    // A tap counts only while the camera looks at the scene's own object; TapsThatSendNothing
    // takes this target away.
    camera->target = &driver->gameObject();
    BattleOrbitCamera::Install(camera);
    // The record is a static, so a fresh one is needed for the tests to count actions from zero.
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    stage.rig.Start();
    // Slot 0 is the only formation; selecting -1 would mean no fleet, and taps would send nothing.
    BattleManager::SelectFleetIndex(0);
  }
  // The body of a destructor runs before the members go, so the camera is taken out while the
  // object it points to still exists. Otherwise the next test would find this one installed.
  ~JumpStage() { BattleOrbitCamera::Install(nullptr); }
};

TEST(FleetJump, TheArrayIsRebuiltFromTheTrackMapAndASlotPastItIsNone) {
  AtkFleet fleet;
  fleet.formationsDic.insert(5, formation(2, false));
  // Only the map is filled so far. Until the rebuild the fleet counts no formations and slot 0 is
  // null, although track 5 has one.
  EXPECT_EQ(BattleSide::FormationCount(fleet), 0u);
  EXPECT_EQ(BattleSide::FormationAt(fleet, 0), nullptr);
  BattleSide::RebuildFormations(fleet);
  ASSERT_EQ(BattleSide::FormationCount(fleet), 1u);
  EXPECT_EQ(BattleSide::FormationAt(fleet, 0)->getUnitCount(), 2);
  EXPECT_EQ(BattleSide::FormationAt(fleet, 1), nullptr);
  EXPECT_EQ(BattleSide::FormationAt(fleet, -1), nullptr);
}

TEST(FleetJump, ATapInTheJumpViewSendsTheFleetWhichArrivesAtTheNextFrame) {
  JumpStage s(formation(3, false));
  // Pitch 2.65 is off the jump view: the hand hides, nothing is sent.
  s.camera->pitch = 2.65f;
  BattleCommands::OnTap(10.0f);
  EXPECT_EQ(s.requests.count(3006, 14), 0u);
  EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());

  s.camera->pitch = 2.55f;
  // Read before the tap, since the jump must be recorded for the frame after it.
  const std::int32_t frame = BattleSceneBehaviour::battleFrame;
  BattleCommands::OnTap(10.0f);
  ASSERT_EQ(s.requests.count(3006, 14), 1u);
  // The body is the slot, 0, and the number of ships sent, 3: outside master mode the whole
  // formation goes at once.
  EXPECT_EQ(s.requests.last(3006, 14)->body, (std::vector<std::uint8_t>{0, 3}));
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  auto* jump = dynamic_cast<FleetJumpReAction*>(BattleSceneBehaviour::record->actions.front().get());
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->frame, frame + 1);
  EXPECT_FALSE(jump->isMaster);
  EXPECT_EQ(jump->jumpPosition(), Vector3(0, 0, -30));
  // The tap only records the jump; the ships enter the battle when the next step plays the action.
  EXPECT_TRUE(BattleSceneBehaviour::Attackers.empty());

  s.stage.rig.Steps(1);
  ASSERT_EQ(BattleSceneBehaviour::Attackers.size(), 3u);
  for (const auto& unit : BattleSceneBehaviour::Attackers) {
    auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
    ASSERT_NE(ship, nullptr);
    // The ships leave the group's hierarchy on arrival, so moving the group later does not drag
    // them along.
    EXPECT_EQ(ship->gameObject().parent(), nullptr);
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*ship));
    EXPECT_EQ(ship->fleetUid, 12);
  }
  // The group itself ends up kJumpBack behind the jump point at z -30, and it has handed over its
  // ships.
  EXPECT_NEAR(s.group->transform().position().z, -30.0f - GroupBehaviour::kJumpBack, 1e-4f);
  EXPECT_TRUE(s.group->ships.empty());
}

TEST(FleetJump, MasterModeBringsOneShipPerCommandAtEachCommandsFrame) {
  JumpStage s(formation(3, true));
  BattleCommands::SendFleet({0, 0, -30}, 0);
  // Slot 0 and one ship, where the same formation outside master mode sends 3.
  EXPECT_EQ(s.requests.last(3006, 14)->body, (std::vector<std::uint8_t>{0, 1}));
  s.stage.rig.Steps(1);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 1u);
  ASSERT_EQ(s.group->ships.size(), 2u) << "the rest wait hidden in the group";
  EXPECT_FALSE(s.group->ships.front()->gameObject().activeSelf());
  BattleCommands::SendFleet({0, 0, -30}, 0);
  s.stage.rig.Steps(1);
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 2u);
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 2u);
  // One step lies between the two commands, so their recorded frames differ by exactly one.
  EXPECT_EQ(BattleSceneBehaviour::record->actions[1]->frame, BattleSceneBehaviour::record->actions[0]->frame + 1);
}

TEST(FleetJump, TheAutoCombatsThrowInAndASceneTapGoThroughTheCommandsComponent) {
  JumpStage s(formation(3, true));  // one ship a command: ships are left for the tap
  auto& commands = s.driver->gameObject().AddComponent<BattleCommands>();
  // The automatic throw-in has no tap and no pitch check in front of it here; it must still jump
  // at the camera's position.
  Messenger::Broadcast(EGameEvent::E_Automatic_ThrowInShips);
  ASSERT_EQ(s.requests.count(3006, 14), 1u);
  auto* jump = dynamic_cast<FleetJumpReAction*>(BattleSceneBehaviour::record->actions.back().get());
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->jumpPosition(), s.camera->position());
  plat::Gesture tap;
  tap.eventName = "OnTap";
  // The gesture goes to the scene's object and is taken by the component added there, which is the
  // path of a real tap.
  EXPECT_TRUE(s.driver->gameObject().SendGesture("OnTap", tap));
  EXPECT_EQ(s.requests.count(3006, 14), 2u);
  // Destroyed at once and not at the end of a frame, so that the next broadcast already finds the
  // listener gone.
  plat::DestroyImmediate(commands);
  Messenger::Broadcast(EGameEvent::E_Automatic_ThrowInShips);
  EXPECT_EQ(s.requests.count(3006, 14), 2u) << "no listener outlives the component";
}

TEST(FleetJump, ASupporterAnnouncedByTheServerJumpsInUnrecorded) {
  JumpStage s(formation(2, false));
  s.driver->gameObject().AddComponent<BattleCommands>();
  Messenger::Broadcast(EGameEvent::E_BattleSupport, supporterOf(formation(2, false), {5, 0, 0}));
  EXPECT_EQ(s.driver->supporters.size(), 1u);
  // No step has run: a supporter arrives within the broadcast itself. The player's own two ships
  // were not sent, so these two are the supporter's.
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 2u);
  EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
}

// A supporter brings no colonize ship of its own: in a battle where colonize ships charge,
// its ships must still leave the jump and take on the defenders by themselves.
TEST(FleetJump, ASupporterInAColonizeBattleStopsItsJumpAndFights) {
  for (ColonizeAttackState state : {ColonizeAttackState::ColonizeAttack, ColonizeAttackState::DoubleColonizeAttack}) {
    SCOPED_TRACE(int(state));
    JumpStage s(formation(2, false));
    s.driver->gameObject().AddComponent<BattleCommands>();
    // Set after the stage is built and before the broadcast, so the supporter arrives with the
    // colonize state already in force.
    BattleManager::colonizeState = state;
    // The attacking colonize ship still charges: the supporter is not its to carry.
    auto& colonize = s.stage.rig.harness().engine().CreateObject("colonize").AddComponent<ColonizeShipBehaviour>();
    colonize.isMove = true;
    BattleSceneBehaviour::attackColonizeShip = &colonize;
    auto& defender = s.stage.rig.Ship("defender", BattleCamp::Defender, testing_support::PlacedAt(0, 8));
    Messenger::Broadcast(EGameEvent::E_BattleSupport, supporterOf(formation(1, false), {0, 0, 4}));
    ASSERT_EQ(BattleSceneBehaviour::Attackers.size(), 1u);
    auto* ship = dynamic_cast<ShipBehaviour*>(BattleSceneBehaviour::Attackers.front().get());
    ASSERT_NE(ship, nullptr);
    // Without this the speed check at the end would also pass for a ship that never jumped.
    ASSERT_GT(ship->m_rig->velocity().magnitude(), ship->MoveSpeed()) << "launched at jump speed";
    int shotsAtDefender = 0;
    // The hook is a static that holds references to locals of this pass, so it must be cleared
    // before they go. Only EXPECTs follow, which do not leave the test, so the clearing below is
    // reached.
    WeaponBehaviour::launch = [&](const AmmoLaunch& shot) {
      if (shot.holder.get() == ship && shot.target.get() == &defender) ++shotsAtDefender;
    };

    s.stage.rig.Steps(100);
    EXPECT_TRUE(ship->isStopMove) << "it moves by its own AI";
    EXPECT_EQ(ship->target(), &defender) << "it takes on the defender in its alert range";
    EXPECT_GT(shotsAtDefender, 0) << "and fires at it";
    // The extra 1 percent allows for rounding in the physics velocity.
    EXPECT_LE(ship->m_rig->velocity().magnitude(), ship->MoveSpeed() * 1.01f) << "the jump is over";
    EXPECT_LT((ship->transform().position() - defender.transform().position()).magnitude(), 12.0f)
        << "it stays in the fight";
    WeaponBehaviour::launch = nullptr;
    // The colonize ship belongs to this pass's stage, and the static pointer must not outlast it
    // into the next pass.
    BattleSceneBehaviour::attackColonizeShip = nullptr;
  }
}

TEST(FleetJump, TapsThatSendNothing) {
  JumpStage s(formation(2, false));
  // One condition that alone must stop a tap, with the text shown when it does not.
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"camera on another object", [&] { s.camera->target = nullptr; }},
      {"view mode", [&] { BattleSceneBehaviour::ViewModel = true; }},
      {"colonize defence", [&] { BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend; }},
      {"no fleet selected", [&] { BattleManager::SelectFleetIndex(-1); }},
      {"too close", [&] { s.camera->distance = 13.98f; }},
      {"camera's object inactive", [&] { s.camera->active = false; }},
  };
  // Each case breaks one condition on a stage that could otherwise send. Everything is then put
  // back, whichever case ran, so the conditions do not add up. The count covers the whole test, so
  // it must stay 0 throughout.
  for (const Case& c : cases) {
    c.set();
    BattleCommands::OnTap(0.1f);
    EXPECT_EQ(s.requests.count(3006, 14), 0u) << c.what;
    s.camera->target = &s.driver->gameObject();
    s.camera->distance = 14.0f;
    s.camera->active = true;
    BattleSceneBehaviour::ViewModel = false;
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleManager::SelectFleetIndex(0);
  }
  // This is 0.005 short of 14 and still passes, while the 13.98 of the too close case is 0.02
  // short. The request it sends also proves that the restored stage was able to send.
  s.camera->distance = 13.995f;  // within 0.01 of the jump distance
  BattleCommands::OnTap(0.1f);
  EXPECT_EQ(s.requests.count(3006, 14), 1u);
}

}  // namespace
