/*
 * Exercises the home planet: what a tap does with and without a defending ship, how the orbiting
 * ship model is made, replaced and returned to its pool, and how the planet spins. It also covers
 * the guide actions that send a colonize ship or announce its animation. The tests drive time by
 * hand through the rig, because launches, fades and spin show their results only as frames pass.
 * Several checks go through static state such as the selected planet and the current battle ship.
 */
#include "hub/scene/PlanetBehaviour.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "hub/SceneWiring.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/scene/GuideActions.h"
#include "hub/scene/VisualScripts.h"
#include "platform/phys/Collider.h"
#include "strategy/colonize/ColonizeManager.h"
#include "tests/hub/scene/HomeSceneRig.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"

namespace {

using hub_testing::HomeSceneRig;

class PlanetTest : public ::testing::Test {
 protected:
  // The collider is on the object before the planet behaviour is added. The field is published
  // after that but before the test runs a frame, which is early enough for the planet to find and
  // hide it.
  PlanetTest() {
    plat::GameObject& object = rig.h.engine().CreateObject("homeworld");
    object.AddComponent<plat::phys::SphereCollider>();
    planet = &object.AddComponent<PlanetBehaviour>();
    field = &rig.h.engine().CreateObject("field");
    AsteroidFieldInstance::planetAsteroidField = plat::Ref<plat::GameObject>(field);
  }
  // Clears the static reference while the rig, and with it the field object, still exists; members
  // are destroyed after this body.
  ~PlanetTest() override { AsteroidFieldInstance::planetAsteroidField.reset(); }
  bool colliderOn() const { return planet->gameObject().GetComponent<plat::phys::Collider>()->enabled(); }

  // Declared before the rig, so it is built first and destroyed last and spans the rig's whole
  // life.
  testing_support::LogCapture log;
  HomeSceneRig rig;
  PlanetBehaviour* planet = nullptr;
  plat::GameObject* field = nullptr;
};

TEST_F(PlanetTest, TapWithoutADefendingShipLaunchesFromTheStation) {
  // A station that is owned but free does not count as defending home, so the tap takes the launch
  // path.
  rig.ownStation(8, Player::CS_FREE);
  SpaceStationBehaviour& station = rig.makeStation();
  rig.openMain();
  rig.h.frames(1);
  EXPECT_FALSE(field->activeSelf()) << "the planet hides its field at start";
  planet->OnTapPlanet(false, false);
  EXPECT_TRUE(station.launching());
  // Two seconds is longer than the 1 s fade of the other path, so a panel that was merely late
  // would be open by now.
  rig.h.advance(2.0f);
  EXPECT_NE(rig.manager->currentTag, Corvane::UI::UiTag::ColonizeShip) << "no panel opens";
  EXPECT_TRUE(planet->isRotate);
}

TEST_F(PlanetTest, TapWithADefendingShipFadesToItInOrbitAndOpensThePanel) {
  auto defending = rig.ownStation(9, Player::CS_DEFEND_HOME);
  rig.openMain();
  rig.h.frames(1);
  planet->OnTapPlanet(true, false);
  EXPECT_FALSE(planet->playerColonialShip) << "the ship comes when the 1 s fade ends";
  // Passes the end of the fade with 0.2 s to spare; the ship, the field and the panel are all
  // checked after it.
  rig.h.advance(1.2f);
  ColonizeShipBehaviour* ship = planet->playerColonialShip.get();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->transform().position(), PlanetBehaviour::kOrbitPoint);
  EXPECT_EQ(BattleManager::currentShip, defending);
  EXPECT_FALSE(colliderOn());
  EXPECT_FALSE(planet->isRotate);
  EXPECT_TRUE(field->activeSelf());
  EXPECT_EQ(field->transform().position(), PlanetBehaviour::kOrbitPoint);
  EXPECT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::ColonizeShip);

  // The current battle ship is still station 9, which the model in orbit already stands for, so no
  // new model is made.
  planet->loginColonialShip(false, false);
  EXPECT_EQ(planet->playerColonialShip.get(), ship) << "the same station keeps its model";
  // Station 10 has the same template path as station 9, so the new model follows from the change
  // of station, not of path.
  BattleManager::currentShip = rig.ownStation(10, Player::CS_DEFEND_HOME);
  planet->loginColonialShip(false, false);
  EXPECT_NE(planet->playerColonialShip.get(), ship) << "another station gets a new model";

  // Logging out reverses the login: the spin and the collider come back, the field hides and the
  // current ship is cleared.
  planet->logoutColonialShip();
  EXPECT_TRUE(planet->isRotate);
  EXPECT_TRUE(colliderOn());
  EXPECT_FALSE(field->activeSelf());
  EXPECT_FALSE(ColonizeShipBehaviour::current);
}

TEST_F(PlanetTest, TheColonizeManagerGoingAwayHandsTheOrbitModelBackToItsPool) {
  auto station = rig.ownStation(9, Player::CS_DEFEND_HOME);
  // The model is rented from the pool and put in orbit by hand, which skips the tap and its fade.
  plat::Ref<plat::GameObject> model = ResourcesLoader::rentObject(station->path);
  ASSERT_TRUE(model);
  auto* ship = model->GetComponent<ColonizeShipBehaviour>();
  if (!ship) ship = &model->AddComponent<ColonizeShipBehaviour>();
  ship->colonizeStation = station;
  planet->playerColonialShip = plat::Ref<ColonizeShipBehaviour>(ship);
  // The hook takes no argument, so the planet it acts on has to be the selected one already.
  ASSERT_EQ(PlanetBehaviour::selectedPlanet.get(), planet);
  ASSERT_TRUE(ColonizeManager::hooks.releasePlanetModel) << "installed with the home scene";
  ColonizeManager::hooks.releasePlanetModel();
  EXPECT_TRUE(ResourcesLoader::isIdle(*model));
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(ResourcesLoader::idleCount(station->path), 1u);

  // With the reference cleared, a second release must leave the idle count at 1 and not return the
  // same model twice.
  planet->playerColonialShip = {};
  ColonizeManager::hooks.releasePlanetModel();  // no model in orbit: nothing
  EXPECT_EQ(ResourcesLoader::idleCount(station->path), 1u);
}

TEST_F(PlanetTest, ShipVisibilityActsOnTheLastPlanet) {
  auto& ship = rig.h.engine().CreateObject("ship").AddComponent<ColonizeShipBehaviour>();
  planet->playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&ship);
  plat::GameObject& other = rig.h.engine().CreateObject("other");
  auto& second = other.AddComponent<PlanetBehaviour>();
  second.playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&ship);
  auto& secondShip = rig.h.engine().CreateObject("ship2").AddComponent<ColonizeShipBehaviour>();
  second.playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&secondShip);
  // Called on the first planet, yet it is the second planet's ship that hides: the call acts on
  // the planet made last, not on the object it is called on.
  planet->SetMyShipVisible(false);
  EXPECT_FALSE(secondShip.gameObject().activeSelf());
  EXPECT_TRUE(ship.gameObject().activeSelf());
}

TEST_F(PlanetTest, SpinsByItsRateUntilStopped) {
  planet->planetRotation = {0, 90, 0};
  rig.h.setFrameSeconds(0.25f);
  rig.h.frames(1);
  // The rate is in degrees per second: 90 times a frame of 0.25 s gives 22.5. The stopped frame
  // below must leave that angle as it is.
  EXPECT_NEAR(planet->transform().eulerAngles().y, 22.5f, 1e-3f);
  planet->isRotate = false;
  rig.h.frames(1);
  EXPECT_NEAR(planet->transform().eulerAngles().y, 22.5f, 1e-3f);
}

TEST_F(PlanetTest, GuideActionsOfTags6And23) {
  auto chained = std::make_shared<Corvane::Trigger::Action>();
  struct Probe : Corvane::Trigger::Action {
    int* runs;
    explicit Probe(int* r) : runs(r) {}
    void action() override { ++*runs; }
  };
  // Both probes count into this one variable, so the total carries over from the tag 6 checks to
  // the tag 23 check.
  int runs = 0;
  RegisterGuideActions();
  auto send = Corvane::Trigger::ActionFactory::Create(6);
  ASSERT_NE(send, nullptr);
  send->callBackAction = std::make_shared<Probe>(&runs);
  send->action();
  EXPECT_EQ(runs, 0) << "without a station nothing runs";
  SpaceStationBehaviour& station = rig.makeStation();
  // The same action object is run again; it finds the station at the time of the call, so one made
  // after the action still counts.
  send->action();
  EXPECT_EQ(station.colonizeShipsSent, 1);
  EXPECT_EQ(runs, 1);

  int heard = 0;
  // The listener writes to a local by reference, so it must not outlive this test; keep is
  // declared later than heard and is destroyed before it.
  auto handle = Messenger::AddListener(EGameEvent::E_PlayerColonizeAni, Listener<>(this, "heard", [&heard] { ++heard; }));
  Messenger::Subscription keep(handle);
  auto ani = Corvane::Trigger::ActionFactory::Create(23);
  ani->callBackAction = std::make_shared<Probe>(&runs);
  ani->action();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(runs, 1) << "tag 23 runs no chained action";
  (void)chained;
}

}  // namespace
