// The player's commands that need no fleet records: focus fire, the tactical weapon's aim
// and its fallback point, the blueprint release, and the taps that send nothing.
#include "battle/session/commands/BattleCommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/ai/CureShipAIState.h"
#include "battle/ai/LockState.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/scripts/SceneLifetimes.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/sim/DrawCheck.h"
#include "tests/battle/session/SessionUnits.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShotTemplates.h"

namespace {

using plat::Vector3;
using testing_support::UnitSetup;

using session_fakes::at;

// Owns a started battle with an empty record for the commands to write to. The destructor body
// runs before the rig member is destroyed, so BattleManager is reset while the rig still exists.
struct CommandRig {
  testing_support::BattleRig rig;
  CommandRig() {
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    rig.Start();
  }
  ~CommandRig() { BattleManager::ResetForTests(); }
  // Makes an attacking ship that may take a target within its alert range. With the default of 12,
  // a ship at z 0 reaches a target at z 5, while one at z 40 is 35 away and does not.
  testing_support::TestShip& attacker(const std::string& name, const Vector3& position, float alert = 12.0f) {
    auto& ship = rig.Ship(name, BattleCamp::Attacker, at(position));
    ship.ship()->alert = alert;
    ship.ship()->lockTarget = true;
    return ship;
  }
  // True when the ship's state is a LockState aimed at this very object; the addresses are
  // compared, so another unit with the same uid does not count.
  static bool locked(const ShipBehaviour& ship, const FightBehavior& target) {
    const auto* lock = dynamic_cast<const LockState*>(ship.mAIState.get());
    return lock && lock->Target.get() == &target;
  }
};

TEST(BattleCommands, FocusFireAimsAtTheFirstMatchingDefenderInListOrder) {
  CommandRig r;
  auto& guard = r.rig.Guard("guard", BattleCamp::Defender, at({0, 0, 5}));
  guard.uid = 7;
  auto& ship = r.rig.Ship("ship", BattleCamp::Defender, at({0, 0, 6}));
  // The guard matches through its uid and the ship through its formationUid, so both answer to 7
  // and the order in Defenders decides.
  ship.formationUid = 7;
  auto& near = r.attacker("near", {0, 0, 0});
  auto& far = r.attacker("far", {0, 0, 40});
  BattleCommands::pointFireTarget(7);
  EXPECT_TRUE(CommandRig::locked(near, guard)) << "the guard comes first in the list";
  EXPECT_FALSE(CommandRig::locked(far, guard)) << "out of alert range";
  EXPECT_EQ(guard.beSelectedDic.size(), 1u);

  // The ship first in the list: it is the target now.
  std::erase(BattleSceneBehaviour::Defenders, plat::Ref<FightBehavior>(guard));
  // Putting the guard back at the end leaves the ship as the first match for 7.
  BattleSceneBehaviour::Defenders.emplace_back(guard);
  BattleCommands::pointFireTarget(7);
  EXPECT_TRUE(CommandRig::locked(near, ship));
  // The entry under the ship's type stays in the dictionary and its value becomes null, so the
  // lookup still finds something to dereference.
  EXPECT_EQ(*guard.beSelectedDic.find(near.ship()->type), nullptr) << "the old target forgets the ship";

  // No living defender of the uid: nothing changes.
  BattleCommands::pointFireTarget(8);
  EXPECT_TRUE(CommandRig::locked(near, ship));
}

TEST(BattleCommands, ARepairShipKeepsItsOwnTargetUnderFocusFire) {
  CommandRig r;
  auto& enemy = r.rig.Ship("enemy", BattleCamp::Defender, at({0, 0, 5}));
  enemy.formationUid = 3;
  auto& medic = r.attacker("medic", {0, 0, 0});
  bool running = plat::sim::DrawCheck::battleRunning();
  // The state is built by hand, outside a battle step, so the draw check is told that no battle
  // runs for the length of this construction and then gets its earlier value back.
  plat::sim::DrawCheck::setBattleRunning(false);
  medic.mAIState = std::make_shared<CureShipAIState>();
  plat::sim::DrawCheck::setBattleRunning(running);
  BattleCommands::pointFireTarget(3);
  // An order that was obeyed would have put a LockState here, as it does for the attackers in the
  // test above.
  EXPECT_TRUE(dynamic_cast<CureShipAIState*>(medic.mAIState.get()));
}

TEST(BattleCommands, FocusFireIsRecordedAndCarriedOutAtTheNextFrame) {
  CommandRig r;
  auto& enemy = r.rig.Ship("enemy", BattleCamp::Defender, at({0, 0, 5}));
  enemy.formationUid = 4;
  auto& ship = r.attacker("ship", {0, 0, 0});
  // Read before the order is given, because the action is stamped relative to this frame.
  const std::int32_t frame = BattleSceneBehaviour::battleFrame;
  BattleSceneBehaviour::PointFirePre(enemy, 4);
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  const auto& action = *BattleSceneBehaviour::record->actions.front();
  EXPECT_EQ(action.type, PointFireReAction::kType);
  EXPECT_EQ(action.frame, frame + 1);
  // The order has been recorded but not carried out, so the ship has not locked on yet.
  EXPECT_FALSE(CommandRig::locked(ship, enemy));
  r.rig.Steps(1);
  ASSERT_EQ(BattleSceneBehaviour::lastFrameActions().size(), 1u);
  EXPECT_EQ(*enemy.beSelectedDic.find(ship.ship()->type), ship.ship()) << "carried out in that step";
}

TEST(BattleCommands, ATacticalWeaponWithoutAUnitInItsCastFliesAheadOfTheRecordedAim) {
  CommandRig r;
  testing_support::UseShotTemplates();
  // Only attacking units on the line: a damaging weapon finds none.
  r.attacker("own", {0, 0, 20});
  // A camera far from the aim line: if the fallback point were worked out from the camera, the
  // target would land near 999 instead of on the z axis.
  struct CameraAway : BattleOrbitCamera {
    plat::GameObject* Target() const override { return nullptr; }
    void Target(plat::GameObject*) override {}
    float Distance() const override { return 14; }
    float maxDistance() const override { return 14; }
    void IdealDistance(float) override {}
    float Pitch() const override { return 2.5f; }
    void IdealPitch(float) override {}
    void IdealYaw(float) override {}
    void PitchLimits(float, float) override {}
    Vector3 position() const override { return {999, 999, 999}; }
  };
  BattleOrbitCamera::Install(std::make_shared<CameraAway>());
  auto weapon = testing_support::ShotWeapon(testing_support::ShotFamily::Bullet);
  // The direction has length 2. The ray brings it to length 1, otherwise the fallback point below
  // would lie at twice the distance from the origin.
  const plat::Ray aim({0, 0, -10}, {0, 0, 2});
  plat::phys::RaycastHit hit;
  // With true the cast looks for defenders, so the attacker at z 20 is passed over although it
  // stands on the line, and the hit stays without a collider.
  EXPECT_EQ(BattleCommands::GetPredictTargets(true, 1.0f, aim, hit), nullptr);
  EXPECT_EQ(hit.collider, nullptr);
  BattleCommands::SendBattleUseAmo(weapon, aim, Vector3::up);
  plat::GameObject* target = plat::Engine::current().Find("target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->transform().position(), Vector3(0, 0, -10 + BattleCommands::kFallbackDistance))
      << "the recorded origin, not the camera";
  EXPECT_NE(target->GetComponent<FollowDestroy>(), nullptr);
  plat::GameObject* shooter = plat::Engine::current().Find("shooter");
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->transform().position(), Vector3(0, 0, -10));
  // The shooter starts at the recorded origin and faces along the aim, here straight down z.
  EXPECT_NEAR(shooter->transform().forward().z, 1.0f, 1e-5f);
  // The installed camera is static state and has to go before another test runs.
  BattleOrbitCamera::Install(nullptr);

  // A defender in the cast is the target; a healing weapon looks for own units.
  auto& enemy = r.rig.Ship("enemy", BattleCamp::Defender, at({0, 0, 30}));
  // The enemy at z 30 stands behind the attacker at z 20 and is still the one returned, so the
  // side filter applies before the nearest hit is chosen.
  EXPECT_EQ(BattleCommands::GetPredictTargets(true, 1.0f, aim, hit), &enemy.gameObject());
  EXPECT_NE(hit.collider, nullptr);
  EXPECT_EQ(BattleCommands::GetPredictTargets(false, 1.0f, aim, hit)->name(), "own");
}

TEST(BattleCommands, ABlueprintReleaseIsRecordedAndBroadcastAtTheNextFrameButNotInAReplay) {
  CommandRig r;
  std::vector<std::int32_t> released;
  // The lambda writes to released by reference. The subscription is declared after the vector and
  // so is destroyed before it, which keeps the listener from outliving what it writes to.
  auto listening = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ReleaseBlueMap,
      Listener<std::int32_t>(&released, "released", [&](const std::int32_t& track) { released.push_back(track); })));
  BattleCommands::ReleaseBlueMap(52);
  EXPECT_TRUE(released.empty()) << "never at once";
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  EXPECT_EQ(BattleSceneBehaviour::record->actions.front()->type, ReleaseBlueMapAction::kType);
  r.rig.Steps(1);
  EXPECT_EQ(released, std::vector<std::int32_t>{52});
  BattleSceneBehaviour::inReplayMode = true;
  BattleCommands::ReleaseBlueMap(53);
  // The flag is put back before the step, so a release that had been queued in spite of it would
  // be carried out there and show up as 53.
  BattleSceneBehaviour::inReplayMode = false;
  r.rig.Steps(1);
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  EXPECT_EQ(released, std::vector<std::int32_t>{52}) << "a replay releases from its record only";
}

TEST(BattleCommands, ATacticalWeaponIsRecordedWithItsAimAndQueuedButNotInAReplay) {
  CommandRig r;
  const plat::Ray aim({1, 2, -10}, {0, 0, 4});
  BattleCommands::UseTacticalWeapon(5250, aim, Vector3::up);
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  // The record holds actions through their base type, and the cast both checks the kind and gives
  // access to the aim. The direction given with length 4 is stored with length 1.
  const auto* shot = dynamic_cast<const UseAmmoAction*>(BattleSceneBehaviour::record->actions.front().get());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->weaponSid, 5250);
  EXPECT_EQ(shot->origin, Vector3(1, 2, -10));
  EXPECT_EQ(shot->dir, Vector3(0, 0, 1));
  EXPECT_EQ(shot->frame, BattleSceneBehaviour::battleFrame + 1) << "carried out at the next frame";
  BattleSceneBehaviour::inReplayMode = true;
  BattleCommands::UseTacticalWeapon(5250, aim, Vector3::up);
  BattleSceneBehaviour::inReplayMode = false;
  // The second call added nothing, so the count stays at the one action from before the replay
  // flag was set.
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
}

TEST(BattleCommands, AFleetJumpOutsideTheGroupsIsLoggedAndDoesNothing) {
  CommandRig r;
  testing_support::LogCapture log;
  const std::size_t before = BattleSceneBehaviour::Attackers.size();
  BattleCommands::InitAttack(3, {0, 0, 0}, false);
  // The logged text ends with the index that was passed in, 3. The call returns without adding
  // attackers, which the unchanged list size confirms.
  EXPECT_TRUE(log.contains("攻击编队Group不正确，传入Index: 3"));
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), before);
}

}  // namespace
