/*
 * Replays destroy, shot and release actions against a small battle rig and checks which unit
 * starts destroying and whether it leaves its side list. An action travels from replayAction() to
 * a target found through the side's station, through the side list, or through a listener. Most of
 * the state involved is static: the side lists, the station references, the colonize state and the
 * replay services. The tests set what they need there, and the fixture clears the station
 * references, colonize state, services and replay flag afterwards.
 */
#include "battle/session/record/ActionDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/UnitActions.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Weapon.h"
#include "player/fleets/CombatUnit.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitTables.h"

namespace action_dispatcher_test {

using plat::Vector3;
using testing_support::BattleRig;
using testing_support::TestShip;

// A colonize station that names its units for the destroy actions.
class FakeStation : public plat::Behaviour, public BattleStationTargets {
 public:
  // The four units are what the lookups hand back. Null stands for a station that has no such
  // unit.
  FightBehavior* ship = nullptr;
  FightBehavior* build = nullptr;
  FightBehavior* fort = nullptr;
  FightBehavior* guard = nullptr;
  // Each lookup in call order, as kind and number, such as "ship 7". An empty list proves that the
  // station was not consulted at all.
  std::vector<std::string> asked;
  FightBehavior* findShip(std::int32_t uid) override { return answer("ship", uid, ship); }
  FightBehavior* findBuild(std::int32_t type) override { return answer("build", type, build); }
  FightBehavior* findFort(std::int32_t slot) override { return answer("fort", slot, fort); }
  FightBehavior* findGuard(std::int32_t uid) override { return answer("guard", uid, guard); }
  // When false, a ship death is resolved from the side list and findShip is not called.
  bool brought = true;
  bool BroughtUnits() const override { return brought; }

 private:
  // The query is logged before the unit is returned, so a lookup that answers null still leaves
  // its entry.
  FightBehavior* answer(const std::string& what, std::int32_t n, FightBehavior* unit) {
    asked.push_back(what + " " + std::to_string(n));
    return unit;
  }
};

// Looks for the unit by address in both static side lists. It tells only whether the unit is still
// listed, so the tests check destroying() separately.
bool listed(const FightBehavior& unit) {
  for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
    for (const auto& u : *side) {
      if (u.get() == &unit) return true;
    }
  }
  return false;
}

class ActionDispatcherTest : public ::testing::Test {
 protected:
  // These statics outlive the test object, so a value left here would reach the next test. The
  // services also hold lambdas that capture a test body's locals by reference, and those locals
  // are already gone at this point.
  void TearDown() override {
    replayServices() = {};
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleSceneBehaviour::attackColonizeShip = nullptr;
    BattleSceneBehaviour::defenderColonizeShip = nullptr;
    BattleSceneBehaviour::inReplayMode = false;
  }

  // A formation ship of build track 4 in cell (1, 2, 3), ship type 1.
  TestShip& cellShip(const std::string& name, BattleCamp camp) {
    TestShip& ship = rig.Ship(name, camp);
    ship.bldType = 4;
    // The location gives layer 1, row 2, column 3, the order in which a formation death names its
    // cell after the track.
    ship.formationUnit = std::make_shared<CombatUnit>(31, std::int8_t{1}, Vector3{});
    ship.formationUnit->setLocation(1, 2, 3);
    ship.ship()->type = 1;
    return ship;
  }
  // Puts a new station into the static slot of one side. The other side's slot is left as it was,
  // so a test can have one station, both or none.
  FakeStation& station(const std::string& name, bool attacker) {
    auto& s = rig.harness().engine().CreateObject(name).AddComponent<FakeStation>();
    (attacker ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip) =
        plat::Ref<plat::Behaviour>(s);
    return s;
  }

  BattleRig rig;
  testing_support::LogCapture log;
};

// Every case after the first differs from the matching action in exactly one field, so a survivor
// shows that this field takes part in the comparison.
TEST_F(ActionDispatcherTest, AFormationDeathTakesTheFirstLiveShipOfItsCell) {
  struct Case {
    const char* name;
    FormationShipDestoryAction action;
    bool dies;
  };
  const Case cases[] = {
      {"match", {4, 1, 2, 3, 1, true}, true},
      {"other track", {5, 1, 2, 3, 1, true}, false},
      {"other layer", {4, 0, 2, 3, 1, true}, false},
      {"other row", {4, 1, 0, 3, 1, true}, false},
      {"other column", {4, 1, 2, 0, 1, true}, false},
      {"other ship type", {4, 1, 2, 3, 2, true}, false},
      {"other side", {4, 1, 2, 3, 1, false}, false},
  };
  for (const Case& c : cases) {
    TestShip& ship = cellShip(std::string("ship ") + c.name, BattleCamp::Attacker);
    // The table is const, so each case replays its own copy.
    FormationShipDestoryAction action = c.action;
    action.replayAction();
    EXPECT_EQ(ship.destroying(), c.dies) << c.name;
    EXPECT_EQ(listed(ship), !c.dies) << c.name;
    // A survivor is taken out by hand, because every case builds its ship in the same cell.
    // Otherwise ships of earlier cases would stay listed beside the one being tested. The matching
    // ship has already left the list by dying.
    if (!c.dies) std::erase_if(BattleSceneBehaviour::Attackers, [&](auto& u) { return u.get() == &ship; });
  }
  // An inactive ship is passed over for the next one of the cell.
  TestShip& hidden = cellShip("hidden", BattleCamp::Defender);
  TestShip& second = cellShip("second", BattleCamp::Defender);
  // The hidden ship was added first, so it would be the one taken if activity were not checked.
  hidden.gameObject().SetActive(false);
  FormationShipDestoryAction(4, 1, 2, 3, 1, false).replayAction();
  EXPECT_FALSE(hidden.destroying());
  EXPECT_TRUE(second.destroying());
  // The second ship has already been taken, so only the inactive one is left in the cell. The
  // action finds no live target and changes nothing.
  FormationShipDestoryAction(4, 1, 2, 3, 1, false).replayAction();
  EXPECT_FALSE(hidden.destroying());
}

TEST_F(ActionDispatcherTest, StationDeathsAskTheSideStation) {
  TestShip& ship = rig.Ship("ship", BattleCamp::Attacker);
  TestShip& turret = rig.Ship("turret", BattleCamp::Attacker);
  TestShip& guard = rig.Ship("guard", BattleCamp::Attacker);
  TestShip& build = rig.Ship("build", BattleCamp::Attacker);
  // The actions below are for the attacker side, while only the defender slot is filled. The
  // defender must not be used as a substitute.
  FakeStation& defender = station("defending station", false);
  // Only the other side's station: nothing, nothing asked.
  ShipDestoryAction(7, true).replayAction();
  GuardDestoryAction(7, true).replayAction();
  EXPECT_TRUE(defender.asked.empty());
  EXPECT_FALSE(ship.destroying());

  FakeStation& attacker = station("attacking station", true);
  attacker.ship = &ship;
  attacker.fort = &turret;
  attacker.guard = &guard;
  attacker.build = &build;
  ShipDestoryAction(7, true).replayAction();
  FortDestoryAction(2, true).replayAction();
  GuardDestoryAction(9, true).replayAction();
  BuildDestoryAction(5, true).replayAction();
  // The number reaches the lookup unchanged, and each action type uses its own lookup: a uid for
  // ships and guards, a slot for forts, a type for builds.
  EXPECT_EQ(attacker.asked, (std::vector<std::string>{"ship 7", "fort 2", "guard 9", "build 5"}));
  for (TestShip* unit : {&ship, &turret, &guard, &build}) {
    EXPECT_TRUE(unit->destroying()) << unit->gameObject().name();
    EXPECT_FALSE(listed(*unit)) << unit->gameObject().name();
  }
  EXPECT_TRUE(defender.asked.empty());
  // A station that finds nothing: nothing.
  attacker.ship = nullptr;
  // The lookup is still made and logged, but its null answer leaves no unit to destroy.
  ShipDestoryAction(8, true).replayAction();
  EXPECT_EQ(attacker.asked.back(), "ship 8");

  // Bare models that brought no units name none: the side's list does.
  TestShip& listedShip = rig.Ship("listed", BattleCamp::Attacker);
  // The side list is searched by formationUid, so this must equal the number in the action below.
  listedShip.formationUid = 3;
  attacker.brought = false;
  defender.brought = false;
  ShipDestoryAction(3, true).replayAction();
  EXPECT_TRUE(listedShip.destroying());
  // Five entries are the four deaths above plus "ship 8". The death of uid 3 added none.
  EXPECT_EQ(attacker.asked.size(), 5u) << "not asked";
}

TEST_F(ActionDispatcherTest, WithoutStationsAShipDeathTakesTheShipOfThatUidFromTheSideList) {
  TestShip& other = rig.Ship("other", BattleCamp::Defender);
  TestShip& ship = rig.Ship("ship", BattleCamp::Defender);
  other.formationUid = 4;
  ship.formationUid = 5;
  // The flag selects the attacker list, so the defender ship with the same uid 5 is untouched. The
  // same uid with the flag off takes it.
  ShipDestoryAction(5, true).replayAction();
  EXPECT_FALSE(ship.destroying());
  ShipDestoryAction(5, false).replayAction();
  EXPECT_TRUE(ship.destroying());
  EXPECT_FALSE(other.destroying());
}

TEST_F(ActionDispatcherTest, AColonizeAttackTakesShipDeathsOfTheAttackerOnly) {
  TestShip& ship = rig.Ship("ship", BattleCamp::Defender);
  FakeStation& defender = station("defending station", false);
  station("attacking station", true);
  // The defender's station could name the ship, so its survival below comes from the colonize
  // state and not from a failed lookup.
  defender.ship = &ship;
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  // During ColonizeAttack a ship death for the defender side is rejected with an error before its
  // station is asked.
  ShipDestoryAction(3, false).replayAction();
  EXPECT_FALSE(ship.destroying());
  EXPECT_TRUE(defender.asked.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Error, "action and isAttack is error"), 1);
  // Outside it the defender's station answers.
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  ShipDestoryAction(3, false).replayAction();
  EXPECT_TRUE(ship.destroying());
}

TEST_F(ActionDispatcherTest, AStationDeathTakesTheSideStationItself) {
  auto& unit = rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender);
  BattleSceneBehaviour::defenderColonizeShip = plat::Ref<plat::Behaviour>(unit);
  // The flag picks the station slot. The attacker slot is empty, so the defender's station
  // survives this one and falls to the next.
  ColDestoryAction(1, true).replayAction();
  EXPECT_FALSE(unit.destroying());
  ColDestoryAction(1, false).replayAction();
  EXPECT_TRUE(unit.destroying());
  EXPECT_FALSE(listed(unit));
}

TEST_F(ActionDispatcherTest, ATacticalShotFiresACopyOfItsWeaponAndReportsTheAmmunitionLiveOnly) {
  // Weapon rows are looked up by sid in these tables, so they must be set before the first replay.
  // The last statement of the test sets them back to null.
  SampleFactoryComponent::setTables(testing_support::unitTables());
  struct Shot {
    std::shared_ptr<Weapon> weapon;
    Vector3 origin, dir;
  };
  std::vector<Shot> shots;
  std::vector<std::int32_t> used;
  // The third value, 2, is what useAmmo receives. The first two, 5 and 30001, appear in the error
  // logged for a missing weapon row.
  std::optional<ReplayServices::SelectedAmmo> selected = ReplayServices::SelectedAmmo{5, 30001, 2};
  ReplayServices& services = replayServices();
  services.sendBattleUseAmo = [&](std::shared_ptr<Weapon> w, const Vector3& o, const Vector3& d) {
    shots.push_back({std::move(w), o, d});
  };
  // Reads the local at call time, so resetting it later in the test takes effect without
  // installing the service again.
  services.battleUseAmmo = [&] { return selected; };
  services.useAmmo = [&](std::int32_t type) { used.push_back(type); };

  UseAmmoAction action(30001, {0, 50, 0}, {0, -1, 0}, {0, 0, 1});
  action.replayAction();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].weapon->sid, 30001);
  EXPECT_EQ(shots[0].origin, (Vector3{0, 50, 0}));
  EXPECT_EQ(shots[0].dir, (Vector3{0, -1, 0}));
  EXPECT_EQ(used, std::vector<std::int32_t>{2});
  action.replayAction();
  EXPECT_NE(shots[0].weapon, shots[1].weapon);  // a fresh copy each time

  BattleSceneBehaviour::inReplayMode = true;
  action.replayAction();
  // In replay mode the shot is still fired, the third one, but the ammunition report stays at two.
  EXPECT_EQ(shots.size(), 3u);
  EXPECT_EQ(used.size(), 2u);
  BattleSceneBehaviour::inReplayMode = false;

  selected.reset();
  // Live again but with nothing selected: the shot goes out as the fourth, and no ammunition is
  // reported.
  action.replayAction();
  EXPECT_EQ(used.size(), 2u);

  // A missing row: logged with the selected ammunition, nothing fired.
  selected = ReplayServices::SelectedAmmo{5, 30001, 2};
  UseAmmoAction(29999, {}, {0, 0, 1}, {}).replayAction();
  // Four counts the shot fired without a selection, so the missing row 29999 added none.
  // Ammunition is not reported either, although a selection is present again.
  EXPECT_EQ(shots.size(), 4u);
  EXPECT_EQ(used.size(), 2u);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "武器为空5  30001"), 1);
  SampleFactoryComponent::setTables(nullptr);
}

TEST_F(ActionDispatcherTest, TypesOutsideFourToTwelveDoNothingThere) {
  TestShip& ship = cellShip("ship", BattleCamp::Attacker);
  // The same number as the point fire below, so the ship would fall if that action were handled as
  // a ship death.
  ship.formationUid = 1;
  ReplayEnd end;
  // ReplayEnd is type 1 and PointFireReAction type 3, both below the range that destoryRecord acts
  // on.
  ActionDispatcher::destoryRecord(end);
  PointFireReAction fire(1);
  ActionDispatcher::destoryRecord(fire);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_FALSE(ship.destroying());
  EXPECT_TRUE(listed(ship));
}

// A blueprint-skill buff of one build track that stops listening when it answers.
struct TrackListener {
  std::int32_t track = 0;
  int answered = 0;
  void OnRelease(std::int32_t bindBldType) {
    if (bindBldType != track) return;
    ++answered;
    // Removes itself while the messenger is still delivering the event, which is the situation the
    // test below needs.
    Messenger::RemoveListener(EGameEvent::E_ReleaseBlueMap, this, &TrackListener::OnRelease);
  }
};

TEST_F(ActionDispatcherTest, ABlueprintReleaseReachesEveryListenerOfItsTrackEvenWhenTheyLeaveWhileAnswering) {
  TrackListener first{6}, second{6}, other{7};
  for (TrackListener* l : {&first, &second, &other}) {
    Messenger::AddListener(EGameEvent::E_ReleaseBlueMap, l, &TrackListener::OnRelease);
  }
  ReleaseBlueMapAction(6).replayAction();
  // The first listener leaves during delivery, and the second must still be reached in the same
  // broadcast.
  EXPECT_EQ(first.answered, 1);
  EXPECT_EQ(second.answered, 1);
  EXPECT_EQ(other.answered, 0);
  // Only the listener of track 7 remains, since it returned before removing itself.
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ReleaseBlueMap), 1u);
  ReleaseBlueMapAction(6).replayAction();
  EXPECT_EQ(first.answered, 1);
  // This listener is a local that never unsubscribed, so it has to go before the messenger is left
  // with a pointer to a dead object.
  Messenger::RemoveListener(EGameEvent::E_ReleaseBlueMap, &other, &TrackListener::OnRelease);
}

}  // namespace action_dispatcher_test
