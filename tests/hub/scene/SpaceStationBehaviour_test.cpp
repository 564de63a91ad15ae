/*
 * Runs the space station behaviour in a rigged home scene and checks the centre model, upgrade
 * hologram, shield, build tags and colony ship it shows. The rig's ownCenter and ownStation set
 * what the player owns, and makeStation builds the behaviour on top of that, so the order of these
 * calls decides what the station sees at start. Later changes reach it through direct handler
 * calls or Messenger broadcasts. LaunchTest adds a docked ship to the fixture and reads the launch
 * requests that collect in rig.launches.
 */
#include "hub/scene/SpaceStationBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/boot/GameComponent.h"
#include "core/Messenger.h"
#include "hub/main/MainViewManager.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "tests/hub/scene/HomeSceneRig.h"
#include "tests/support/LogCapture.h"

namespace {

using hub_testing::HomeSceneRig;

// Lists the material names under the model's "upgrade" child, in renderer order and then slot
// order. Passing true takes in inactive renderers too, and an empty slot is listed as "null" so
// that it still counts.
std::vector<std::string> materialNames(plat::GameObject& model) {
  std::vector<std::string> names;
  for (auto* r : model.FindChild("upgrade")->GetComponentsInChildren<plat::Renderer>(true)) {
    for (const auto& m : r->sharedMaterials()) names.push_back(m ? m->name : "null");
  }
  return names;
}

class StationTest : public ::testing::Test {
 protected:
  testing_support::LogCapture log;
  HomeSceneRig rig;
};

TEST_F(StationTest, CentreModelFollowsLevelAndHologramLifecycle) {
  auto center = rig.ownCenter(3, false);
  SpaceStationBehaviour& s = rig.makeStation();
  ASSERT_TRUE(s.curLevel);
  EXPECT_EQ(s.curLevel->name(), "Hatchery_core_3(Clone)");
  EXPECT_EQ(s.curLevel->parent()->name(), "Hatchery_core");

  auto upgrading = rig.ownCenter(3, true);
  // While level 3 is upgrading, the hologram shows the level to come, 4, and the level 3 model is
  // hidden but kept so that a cancel can bring it back.
  s.BuildStartEvent(upgrading);
  ASSERT_TRUE(s.nextLevel);
  EXPECT_EQ(s.nextLevel->name(), "Hatchery_core_4(Clone)");
  EXPECT_FALSE(s.curLevel->activeSelf());
  EXPECT_EQ(materialNames(*s.nextLevel), (std::vector<std::string>{"holo", "holo"}));
  // The original materials have to be held here while the slots read "holo"; they are what puts
  // "a" and "b" back when the upgrade ends.
  ASSERT_EQ(s.srcMaterial.size(), 1u);
  EXPECT_FALSE(s.isFirst);

  // The raw pointer records the object's identity, which shows below that a repeated start event
  // makes no second model and that the finished upgrade turns this same object into curLevel.
  plat::GameObject* hologram = s.nextLevel.get();
  s.BuildStartEvent(upgrading);
  EXPECT_EQ(s.nextLevel.get(), hologram) << "a running upgrade keeps its hologram";

  auto done = rig.ownCenter(4, false);
  Messenger::Broadcast(EGameEvent::E_BuildOver, done);
  EXPECT_EQ(s.curLevel.get(), hologram);
  EXPECT_EQ(materialNames(*hologram), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(s.isFirst);
  EXPECT_FALSE(s.nextLevel);
}

TEST_F(StationTest, CancelAndIgnoredEvents) {
  rig.ownCenter(5, false);
  SpaceStationBehaviour& s = rig.makeStation();
  plat::GameObject* shown = s.curLevel.get();
  auto first = std::make_shared<Building>();
  first->type = 1;
  first->level = 1;
  Messenger::Broadcast(EGameEvent::E_BuildOver, first);
  EXPECT_EQ(s.curLevel.get(), shown) << "finishing a level-1 centre changes nothing";

  s.BuildStartEvent(rig.ownCenter(5, true));
  // The cancel event carries the building type as its first argument. Type 6 must be ignored and
  // type 1, the centre, must drop the hologram and show the current model again.
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{6}, first);
  EXPECT_TRUE(s.nextLevel) << "another type's cancel leaves the centre alone";
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{1}, first);
  EXPECT_FALSE(s.nextLevel);
  EXPECT_TRUE(s.curLevel->activeSelf());
  EXPECT_TRUE(s.isFirst);
}

// Fault mended: an upgrade that ends while no hologram is held (a snapshot replaced
// the record) showed no centre at all.
TEST_F(StationTest, OverOrCatchUpWithoutHologramPlacesTheNewLevel) {
  rig.ownCenter(2, false);
  SpaceStationBehaviour& s = rig.makeStation();
  s.buidOverEvent(rig.ownCenter(3, false));
  ASSERT_TRUE(s.curLevel);
  EXPECT_EQ(s.curLevel->name(), "Hatchery_core_3(Clone)");

  // This changes the player's record without sending an event, so the station still holds level 3
  // until a switch to the main screen makes it compare the two.
  rig.ownCenter(4, false);
  s.UISwitch(Corvane::UI::UiTag::Building);
  EXPECT_EQ(s.center->level, 3) << "only the main screen catches up";
  Messenger::Broadcast(EGameEvent::E_uiSwitch, Corvane::UI::UiTag::MainScreen);
  ASSERT_TRUE(s.curLevel);
  EXPECT_EQ(s.curLevel->name(), "Hatchery_core_4(Clone)");
  EXPECT_EQ(s.center->level, 4);
}

TEST_F(StationTest, ShareIsQueuedFromLevelFourOnChannel27) {
  struct Case {
    std::int32_t level;
    AccountPlatform channel;
    bool queued;
  };
  // The three cases pin both conditions: level 4 on Qlm queues the share, level 3 on the same
  // channel is one short, and level 5 is high enough but on another channel.
  for (const Case& c : {Case{4, AccountPlatform::Qlm, true}, Case{3, AccountPlatform::Qlm, false},
                        Case{5, AccountPlatform::TapTap, false}}) {
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    MainViewManager& views = rig.views();
    // The queue belongs to the rig and outlives each station, so an entry left by an earlier case
    // would make the next one look queued.
    views.mainViewPopUps.clear();
    // The station starts one level lower, so the event that follows is a real step up to the level
    // under test.
    rig.ownCenter(c.level - 1, false);
    SpaceStationBehaviour& s = rig.makeStation();
    s.buidOverEvent(rig.ownCenter(c.level, false));
    const bool queued = std::find(views.mainViewPopUps.begin(), views.mainViewPopUps.end(), MainViewManager::Type_Share) != views.mainViewPopUps.end();
    EXPECT_EQ(queued, c.queued) << c.level;
    plat::DestroyImmediate(s.gameObject());
  }
  // The channel is a static field, so it is put back for the tests that run afterwards.
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
}

TEST_F(StationTest, ShieldByLevelAndUpgradeState) {
  struct Case {
    std::int32_t level;
    bool upgrading;
    const char* model;  // the centre model holding the shield, or none
  };
  // The shield depends on the level of the model on show, which is one higher during an upgrade.
  // Level 9 upgrading shows model 10 and has a shield, and 10 upgrading shows 11. Level 8 shows no
  // shield, and neither does 12 while it upgrades.
  for (const Case& c : {Case{9, true, "Hatchery_core_10(Clone)"}, Case{10, false, "Hatchery_core_10(Clone)"},
                        Case{10, true, "Hatchery_core_11(Clone)"}, Case{11, false, "Hatchery_core_11(Clone)"},
                        Case{12, false, "Hatchery_core_12(Clone)"}, Case{12, true, nullptr}, Case{8, false, nullptr}}) {
    rig.ownCenter(c.level, false);
    SpaceStationBehaviour& s = rig.makeStation();
    if (c.upgrading) s.BuildStartEvent(rig.ownCenter(c.level, true));
    plat::GameObject* shield = s.m_cover();
    if (!c.model) {
      EXPECT_EQ(shield, nullptr) << c.level;
    } else {
      ASSERT_NE(shield, nullptr) << c.level << " " << c.upgrading;
      // The shield may sit deep inside the model, so this climbs until the parent is
      // "Hatchery_core"; the object reached is the centre model itself, whose name tells the
      // level.
      plat::GameObject* top = shield;
      while (top->parent() && top->parent()->name() != "Hatchery_core") top = top->parent();
      EXPECT_EQ(top->name(), c.model);
      Messenger::Broadcast(EGameEvent::E_Safe_Time_State_Change, false);
      EXPECT_FALSE(shield->activeSelf());
      Messenger::Broadcast(EGameEvent::E_Safe_Time_State_Change, true);
      EXPECT_TRUE(shield->activeSelf());
    }
    // The station is removed at once, so the next case does not run with two stations answering
    // the same broadcasts.
    plat::DestroyImmediate(s.gameObject());
  }
}

TEST_F(StationTest, BuildTagsFollowTheCentreLevel) {
  SpaceStationBehaviour& s = rig.makeStation();
  // Adds a base under the station object with its own building record. The type goes into both
  // bindType and the record, and the active flag is set last, once the record is complete.
  auto addBase = [&](const char* name, std::int32_t type, std::int32_t needs, bool active) {
    plat::GameObject& o = rig.h.engine().CreateObject(name, rig.stationObject);
    auto& base = o.AddComponent<BuildingBaseBehaviour>();
    base.bindType = type;
    base.building = std::make_shared<Building>();
    base.building->type = static_cast<std::int8_t>(type);
    base.building->needMainLevel = needs;
    o.SetActive(active);
    return &base;
  };
  BuildingBaseBehaviour* hidden = addBase("b0", 1, 0, false);
  BuildingBaseBehaviour* centre = addBase("b1", 1, 0, true);
  BuildingBaseBehaviour* centre2 = addBase("b1b", 1, 0, true);
  BuildingBaseBehaviour* needs3 = addBase("b2", 6, 3, true);
  s.refreshAllUnlockBuildings();
  EXPECT_FALSE(hidden->duiShown);
  EXPECT_TRUE(centre->duiShown) << "no centre: the first active base of type 1";
  EXPECT_FALSE(centre2->duiShown);
  EXPECT_FALSE(needs3->duiShown);

  // An upgrading level 3 centre counts as 2, which is below the 3 that b2 needs. With the upgrade
  // flag gone it counts as 3 and the tag appears.
  rig.ownCenter(3, true);
  s.refreshAllUnlockBuildings();
  EXPECT_FALSE(needs3->duiShown) << "an upgrading centre counts one level less";
  rig.ownCenter(3, false);
  s.refreshAllUnlockBuildings();
  EXPECT_TRUE(needs3->duiShown);
  EXPECT_TRUE(centre2->duiShown);
  EXPECT_FALSE(hidden->duiShown);
}

class LaunchTest : public StationTest {
 protected:
  // Gives the player one free colony station with uid 77 before the behaviour is made, then runs a
  // frame so the ship is in the dock when the test begins.
  SpaceStationBehaviour& docked() {
    rig.ownStation(77, Player::CS_FREE);
    SpaceStationBehaviour& s = rig.makeStation();
    rig.h.frames(1);
    return s;
  }
  // The 77 is the uid set in docked(), so the two must change together.
  std::vector<std::uint8_t> expectedLaunch() const { return {0xBA, 0x0B, 0x04, 77, 0, 0, 0}; }
};

TEST_F(LaunchTest, DocksTheFreeShipFrozenAtThePort) {
  SpaceStationBehaviour& s = docked();
  ColonizeShipBehaviour* ship = s.freeColonialShip.get();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->colonizeStation->uid, 77);
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), ship);
  // The frozen body and the disabled collider keep physics from moving the ship while it waits at
  // the port.
  EXPECT_EQ(ship->gameObject().GetComponent<plat::phys::Rigidbody>()->constraints(), plat::phys::kFreezeAll);
  EXPECT_FALSE(ship->gameObject().GetComponent<plat::phys::MeshCollider>()->enabled());
}

TEST_F(LaunchTest, JumpsNotBefore10SecondsWithOneRequestEvenWhenTappedTwice) {
  SpaceStationBehaviour& s = docked();
  // Turning the point by 2 degrees gives the ship a rotation to make up. With equal rotations the
  // jump never comes, as the next test shows.
  s.colonizePoint->transform().setRotation(plat::Quaternion::Euler(0, 2, 0));
  s.sendColonizeShip();
  s.sendColonizeShip();
  // Both taps are counted, yet the test finds a single request in the end.
  EXPECT_EQ(s.colonizeShipsSent, 2);
  int step = 0;
  // Steps one at a time so that the loop counter is the number of physics steps until the first
  // request. At 0.02 s each, 10 s is 500 steps; the checks accept 499 to 510, and 600 stops the
  // loop if nothing is sent.
  for (; step < 600 && rig.launches.empty(); ++step) rig.h.fixedSteps(1);
  ASSERT_EQ(rig.launches.size(), 1u);
  EXPECT_GE(step * 0.02f, 9.98f) << "the countdown is 10 s of physics steps";
  EXPECT_LE(step, 510);
  EXPECT_EQ(rig.launches[0], expectedLaunch());
  rig.h.fixedSteps(100);
  s.sendColonizeShip();
  rig.h.fixedSteps(100);
  EXPECT_EQ(rig.launches.size(), 1u) << "a second tap during the flight starts nothing";
  auto* body = s.freeColonialShip->gameObject().GetComponent<plat::phys::Rigidbody>();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_GT(plat::Vector3::Dot(body->velocity(), s.freeColonialShip->transform().forward()), 0.0f);
}

TEST_F(LaunchTest, RotationEqualToThePointsNeverJumps) {
  SpaceStationBehaviour& s = docked();
  s.sendColonizeShip();
  // 800 steps are 16 s, well past the 10 s countdown, so the missing request is not just a matter
  // of waiting longer.
  rig.h.fixedSteps(800);
  EXPECT_TRUE(rig.launches.empty());
  EXPECT_TRUE(s.launching());
}

TEST_F(LaunchTest, WithoutADockedShipNothingStarts) {
  SpaceStationBehaviour& s = rig.makeStation();
  rig.h.frames(1);
  s.sendColonizeShip();
  EXPECT_FALSE(s.launching());
  // A free station is also present, so the empty dock comes from the defending one and not from a
  // lack of ships.
  rig.ownStation(5, Player::CS_DEFEND_HOME);
  rig.ownStation(6, Player::CS_FREE);
  s.refreshColonizeShipPort();
  EXPECT_FALSE(s.freeColonialShip) << "a ship defending home keeps the dock empty";
}

}  // namespace
