/*
 * Builds colonize stations as fighting units and checks what ColonizeFightFactory::CreateForFight
 * makes of a station row. The factory places the station's model and creates its ships, turrets,
 * refineries and guards; the resulting ColonizeFight finds them by uid or slot and lists them in
 * its View. Further tests follow the station's end, where DestroyHandler shatters the model and
 * DieHandler records and reports the death. Battle state, the refinery hook and the fracture
 * effect are static, so a test has to leave them as the next one needs them.
 */
#include "battle/session/station/ColonizeFight.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/station/StationFight.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Refinery.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/phys/Collider.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "tests/battle/units/RecordingRefinery.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"

namespace {

using unit_models::UnitStage;

TEST(ColonizeFight, AStationMakesItsPlacedShipsAndTurretsAndFindsThemByUidAndSlot) {
  UnitStage stage;
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  // The registry outlives a single test, so the component is registered only if that has not
  // happened yet.
  if (!plat::ui::TemplateRegistry::Has("ColonizeShipBehaviour")) {
    plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
  }
  auto station = std::make_shared<ColonizeStation>();
  station->sid = 501;
  station->path = "colony";
  station->life = 4000.0f;
  // Three units for two ships: shipOf below knows type 1 and returns null for type 9, so uid 7
  // gets no ship. Uids 5 and 6 share a type, so the lookup has to go by uid.
  station->fleets = {std::make_shared<CombatUnit>(5, std::int8_t{1}, plat::Vector3{1, 0, 2}),
                    std::make_shared<CombatUnit>(6, std::int8_t{1}, plat::Vector3{-1, 0, 2}),
                    std::make_shared<CombatUnit>(7, std::int8_t{9}, plat::Vector3{0, 0, 0})};
  auto turret = UnitStage::Turret("turret_n");
  // The number 2 runs through the whole path: it is the turret's index, its key in forts, the name
  // of the mount and the argument of findFort.
  turret->index = 2;
  station->forts->insert(2, turret);
  ColonizeFightFactory::ShipOf shipOf = [](std::int8_t type) { return type == 1 ? UnitStage::Row() : nullptr; };

  ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, shipOf, true);
  ASSERT_NE(fight, nullptr);
  // The tag tells the side, 0 for an attacker and 1 for a defender. An attacking station is also
  // turned by 180 degrees.
  EXPECT_EQ(fight->gameObject().tag(), "0");
  EXPECT_NEAR(fight->transform().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(fight->transform().position(), BattleManager::GetColonizeShipPos(true, {0, 0, 10}));
  EXPECT_EQ(fight->battleCamp(), BattleCamp::Attacker);
  ASSERT_NE(fight->gameObject().GetComponent<ColonizeShipBehaviour>(), nullptr);
  // The model keeps the very row it was made from, so later changes to the station are seen
  // through both.
  EXPECT_EQ(fight->gameObject().GetComponent<ColonizeShipBehaviour>()->colonizeStation, station);
  ASSERT_EQ(fight->fightShips.size(), 2u) << "a ship type the side does not hold makes no ship";
  ASSERT_EQ(fight->fightTurrets.size(), 1u);
  EXPECT_NE(fight->fightTurrets[0]->GetFightable(), turret.get()) << "the unit fights with its own copy";
  // The turret hangs on its slot's mount, whose own collider (and the head's) takes no hits.
  plat::GameObject* mount = fight->gameObject().FindChild("2");
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(fight->fightTurrets[0]->transform().parent(), &mount->transform());
  EXPECT_EQ(fight->fightTurrets[0]->battleCamp(), BattleCamp::Attacker);
  // The colliders are switched off and not removed. That includes mount 1, which holds no turret
  // here.
  for (const char* part : {"Head", "1", "2"}) {
    EXPECT_FALSE(fight->gameObject().FindChild(part)->GetComponent<plat::phys::Collider>()->enabled()) << part;
  }

  auto* six = dynamic_cast<ShipBehaviour*>(fight->findShip(6));
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(six->formationUid, 6);
  EXPECT_EQ(fight->findFort(2), static_cast<FightBehavior*>(fight->fightTurrets[0].get()));
  // The cast starts from a plain Behaviour pointer, so it has to find the targets interface at run
  // time.
  EXPECT_EQ(dynamic_cast<BattleStationTargets*>(static_cast<plat::Behaviour*>(fight)), fight)
      << "the record's destroy actions find the station's units through it";
  const StationFight view = fight->View();
  EXPECT_EQ(view.station.get(), fight);
  EXPECT_EQ(view.fightShips.size(), 2u);
  // A slot without a unit, and kinds the station has none of, give null.
  EXPECT_EQ(fight->findFort(1), nullptr);
  EXPECT_EQ(fight->findGuard(1), nullptr);
  EXPECT_EQ(fight->findBuild(3), nullptr);
  // Nothing is destroyed here; being inactive is enough to hide the ship from the lookup.
  six->gameObject().SetActive(false);
  EXPECT_EQ(fight->findShip(6), nullptr) << "only an active ship is found";

  // Without a station row the factory returns null, so a caller has to check the result.
  EXPECT_EQ(ColonizeFightFactory::CreateForFight(nullptr, nullptr, {}, shipOf, false), nullptr);
}

TEST(ColonizeFight, ThePackagesStationFightsWithItsEngineFlameOut) {
  colonize_ship_testing::ColonizeShipStage stage;
  stage.station->path = "colonizeShip_1";
  stage.station->life = 4000.0f;
  for (const bool isAttack : {true, false}) {
    SCOPED_TRACE(isAttack ? "attacker" : "defender");
    // The same station row is used for both sides in turn, since the flame has to be out whichever
    // side the station fights on.
    ColonizeFight* fight = ColonizeFightFactory::CreateForFight(stage.station, nullptr, {0, 0, 10}, {}, isAttack);
    ASSERT_NE(fight, nullptr);
    plat::GameObject* flame = fight->gameObject().FindChild("engine/effect");
    // Asserted first, so that a missing flame object is not mistaken for one that is out.
    ASSERT_NE(flame, nullptr);
    EXPECT_FALSE(flame->activeSelf());
  }
}

// A refinery's own behaviour as the base gives it: a fighting unit of the refinery kind.
class StandInRefinery : public FightBehavior {
 public:
  // Set on construction, so the kind is already right when the factory first looks at the unit.
  StandInRefinery() { m_FightBehaviorType = FightBehaviorType::refine; }
};

// The unit models, a refinery (with and without a fighting unit, or taking the ship's
// shape) and a guard satellite.
std::shared_ptr<const plat::ui::Template> stationUnitTemplate(std::string_view path) {
  const std::string name(path);
  if (path == "refinery") return plat::ui::TemplateBuilder(name).component("StandInRefinery").build(name);
  if (path == "shaped_refinery") return plat::ui::TemplateBuilder(name).component("RecordingRefinery").build(name);
  // A Renderer is no fighting unit, so the factory finds nothing here that could fight and leaves
  // this refinery out.
  if (path == "bare_refinery") return plat::ui::TemplateBuilder(name).component("Renderer").build(name);
  if (path == "guard") {
    // The child takes its name from GuardBehaviour's own constant, so the template follows if that
    // name changes.
    return plat::ui::TemplateBuilder(name)
        .component("Renderer")
        .component("BoxCollider")
        .component("Rigidbody")
        .component("GuardBehaviour")
        .child(plat::ui::TemplateBuilder(GuardBehaviour::kGuardEffect).component("Renderer"))
        .build(name);
  }
  // Other paths fall through to the general unit models, so ships and turrets still load under
  // this source.
  return unit_models::unitTemplate(path);
}

// The station's unit models above, loaded in battle as the client loads them.
void UseStationUnitModels() {
  // More than one test calls this function, so both registrations check for an earlier one.
  if (!plat::ui::TemplateRegistry::Has("StandInRefinery")) {
    plat::ui::TemplateRegistry::Register<StandInRefinery>("StandInRefinery");
  }
  if (!plat::ui::TemplateRegistry::Has("RecordingRefinery")) {
    plat::ui::TemplateRegistry::Register<RecordingRefinery>("RecordingRefinery");
  }
  ResourcesLoader::Hooks hooks;
  hooks.source = stationUnitTemplate;
  // The battle state is read at each call, so a change made after this setup still counts.
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  ResourcesLoader::SetHooks(hooks);
}

// at is an offset from the station, not a place in the scene. life is the full life; the current
// life is a separate value that a test can lower.
std::shared_ptr<RefineBuilding> refinery(std::int8_t type, const plat::Vector3& at, const std::string& path = "refinery") {
  auto row = std::make_shared<RefineBuilding>();
  row->type = type;
  row->path = path;
  row->life = 300.0f;
  row->positionX = at.x;
  row->positionY = at.y;
  row->positionZ = at.z;
  return row;
}

// Unlike a refinery's, this position is no offset from the station: it goes through
// GetColonizeShipPos just as the station's own position does.
std::shared_ptr<GuardSatellite> guardRow(std::int32_t uid, const plat::Vector3& at) {
  auto row = std::make_shared<GuardSatellite>();
  row->path = "guard";
  row->uid = uid;
  row->life = 200.0f;
  row->position(at);
  return row;
}

TEST(ColonizeFight, AStationMakesItsRefineriesAndGuardsMirroredForTheAttackingSide) {
  UnitStage stage;
  UseStationUnitModels();
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  std::vector<std::int8_t> bound;
  // The hook is static and writes into the local bound by reference, so it is emptied at the end
  // of the test.
  ColonizeFightFactory::initRefinery = [&bound](FightBehavior& unit, const std::shared_ptr<RefineBuilding>& row) {
    EXPECT_EQ(unit.GetFightable(), row.get()) << "bound after the unit has its record";
    bound.push_back(row->type);
  };

  for (bool attacks : {true, false}) {
    SCOPED_TRACE(attacks ? "attacker" : "defender");
    bound.clear();
    auto station = std::make_shared<ColonizeStation>();
    station->sid = 501;
    // Refinery 3 has an offset, 4 stands at zero and 5 has a model that cannot fight. Key and type
    // are the same number, and findBuild is asked for it below.
    station->buildings.insert(3, refinery(3, {2, 0, 3}));
    station->buildings.insert(4, refinery(4, {0, 0, 0}));
    station->buildings.insert(5, refinery(5, {1, 0, 1}, "bare_refinery"));
    (*station->buildings.find(3))->setCurrentLife(0.0f);
    station->guards = {guardRow(41, {1, 0, 2}), guardRow(42, {-1, 0, 4})};

    ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, {}, attacks);
    ASSERT_NE(fight, nullptr);
    const plat::Vector3 at = fight->transform().position();
    const BattleCamp camp = attacks ? BattleCamp::Attacker : BattleCamp::Defender;
    const std::string tag = attacks ? "0" : "1";

    ASSERT_EQ(fight->fightBuildings.size(), 2u) << "a refinery model without a fighting unit is left out";
    // The hook ran for the refineries that got a unit, first 3 and then 4. Number 5 got none and
    // was never handed over.
    EXPECT_EQ(bound, (std::vector<std::int8_t>{3, 4}));
    FightBehavior* three = fight->findBuild(3);
    ASSERT_NE(three, nullptr);
    // A refinery fights with the station's own row, where turrets and guards fight with copies.
    // Whatever changes its life in battle therefore shows in the station too.
    EXPECT_EQ(three->GetFightable(), station->buildings[3].get());
    // The row went in with a current life of 0; making the unit fills it up to the row's life of
    // 300.
    EXPECT_FLOAT_EQ(station->buildings[3]->CurrentLife(), 300.0f) << "its life is reset";
    EXPECT_EQ(three->battleCamp(), camp);
    EXPECT_EQ(three->gameObject().tag(), tag);
    // On the attacking side the offset (2, 0, 3) turns by 180 degrees with the station and becomes
    // (-2, 0, -3); a defender keeps it. The station stands at x = 0, so x needs no term for it.
    const plat::Vector3 expected = attacks ? plat::Vector3{-2, 0, at.z - 3} : plat::Vector3{2, 0, at.z + 3};
    EXPECT_LT((three->transform().position() - expected).magnitude(), 1e-4f);
    EXPECT_NEAR(three->transform().eulerAngles().y, attacks ? 180.0f : 0.0f, 1e-3f);
    FightBehavior* four = fight->findBuild(4);
    ASSERT_NE(four, nullptr);
    EXPECT_LT((four->transform().position() - at).magnitude(), 1e-4f) << "one at (0, 0, 0) stands on the station";
    EXPECT_EQ(fight->findBuild(5), nullptr);

    ASSERT_EQ(fight->fightGuards.size(), 2u);
    auto* first = dynamic_cast<GuardBehaviour*>(fight->findGuard(41));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->m_guard, station->guards[0]) << "the guard fights with its own copy";
    EXPECT_EQ(first->battleCamp(), camp);
    EXPECT_EQ(first->gameObject().tag(), tag);
    // The guard is first placed as a station would be and then, for an attacker, mirrored through
    // the station. Both z values carry the same start distance, so the guard lies 2 - 10 = -8 from
    // the station before the mirroring and +8 after it, and its x changes sign.
    const plat::Vector3 guardAt = BattleManager::GetColonizeShipPos(attacks, {1, 0, 2});
    const plat::Vector3 guardExpected =
        attacks ? plat::Vector3{-guardAt.x, guardAt.y, 2.0f * at.z - guardAt.z} : guardAt;
    EXPECT_LT((first->transform().position() - guardExpected).magnitude(), 1e-4f);
    EXPECT_EQ(fight->View().fightBuildings.size(), 2u);
    EXPECT_EQ(fight->View().fightGuards.size(), 2u);
    first->gameObject().SetActive(false);
    EXPECT_EQ(fight->findGuard(41), nullptr) << "only an active guard is found";
    // Hiding guard 41 must not affect 42, while 43 was never in the list.
    EXPECT_NE(fight->findGuard(42), nullptr);
    EXPECT_EQ(fight->findGuard(43), nullptr);
  }
  ColonizeFightFactory::initRefinery = {};
}

TEST(ColonizeFight, EveryFightRefineryStandsInTheStationsShape) {
  UnitStage stage;
  UseStationUnitModels();
  // colonizeState is what the station row says and state the value its refineries have to receive:
  // 1 leads to 15, and 0 to 0.
  struct Case {
    std::int32_t colonizeState;
    int state;
  };
  for (const Case& c : {Case{1, 15}, Case{0, 0}}) {
    SCOPED_TRACE(c.colonizeState);
    auto station = std::make_shared<ColonizeStation>();
    // The station row's own field. BattleManager::colonizeState, which other tests set, is a
    // different one and is not touched here.
    station->colonizeState = c.colonizeState;
    // Two refineries, so a state handed to the first one alone would show up as a failure.
    station->buildings.insert(3, refinery(3, {2, 0, 3}, "shaped_refinery"));
    station->buildings.insert(4, refinery(4, {0, 0, 0}, "shaped_refinery"));
    ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, {}, false);
    ASSERT_NE(fight, nullptr);
    ASSERT_EQ(fight->fightBuildings.size(), 2u);
    for (const auto& unit : fight->fightBuildings) {
      auto* shaped = dynamic_cast<RecordingRefinery*>(unit.get());
      ASSERT_NE(shaped, nullptr);
      // Compares the whole recording, so a state set twice or another value set beside it would
      // fail as well.
      EXPECT_EQ(shaped->values, (std::vector<std::pair<std::string, int>>{{"state", c.state}}));
    }
  }
}

TEST(ColonizeFight, ADestroyedStationShattersWhereItStoodAndAFailedShatterIsAWarning) {
  UnitStage stage;
  auto station = std::make_shared<ColonizeStation>();
  station->sid = 501;
  ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, {}, false);
  ASSERT_NE(fight, nullptr);
  fight->DestroyHandler();  // no shared effect in the scene: nothing to shatter
  auto& fracture = stage.rig.harness().engine().CreateObject("MeshFracture").AddComponent<plat::addons::MeshFracture>();
  // The effect belongs to the stage's engine while this reference is static, so the last line
  // empties it before the stage goes.
  ColonizeFight::meshFracture = &fracture;
  fight->DestroyHandler();
  // The DestroyHandler call made before the effect was set leaves nothing behind; the one shatter
  // comes from the second call.
  ASSERT_EQ(fracture.shatters().size(), 1u);
  EXPECT_EQ(fracture.shatters()[0].position, fight->transform().position());
  // Makes the next shatter throw. DestroyHandler has to catch that and log it, so a failed effect
  // does not reach whoever destroys the station.
  fracture.FailNext("no mesh");
  testing_support::LogCapture log;
  EXPECT_NO_THROW(fight->DestroyHandler());
  EXPECT_TRUE(log.contains("colonize ship shatter failed: MeshFracture: no mesh"));
  ColonizeFight::meshFracture = {};
}

TEST(ColonizeFight, ADeadStationIsRecordedAndReportedOnceItsRecordIsDeadButNeverInAReplay) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "live");
    UnitStage stage;
    testing_support::RequestRecorder requests;
    requests.install();
    // A new record for each turn, so the actions counted below come from this case alone.
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    auto station = std::make_shared<ColonizeStation>();
    station->sid = 501;
    station->uid = 77;
    station->type = 2;
    station->life = 1000.0f;
    // Brings the current life up to the 1000 set above, so the first DieHandler call meets a
    // living station.
    station->ResetLife();
    ColonizeFight* fight = ColonizeFightFactory::CreateForFight(station, nullptr, {0, 0, 10}, {}, true);
    ASSERT_NE(fight, nullptr);
    // Set after the fight is made, so the station is built the same way in both cases and just the
    // handling of its death differs.
    BattleSceneBehaviour::inReplayMode = replay;
    fight->DieHandler();
    EXPECT_TRUE(requests.sent.empty()) << "a living station reports nothing";
    // The fight goes by the shared station row, so changing the life here is enough for DieHandler
    // to see a dead station.
    station->setCurrentLife(0.0f);
    fight->DieHandler();
    if (replay) {
      EXPECT_TRUE(requests.sent.empty());
      EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
      // The flag is static and has to be put back before continue skips the rest of the turn.
      BattleSceneBehaviour::inReplayMode = false;
      continue;
    }
    ASSERT_EQ(requests.count(3006, 13), 1u);
    // For this station of type 2 the body begins with 2 and ends with 1 for the attacker; the
    // bytes between are left unchecked.
    EXPECT_EQ(requests.last(3006, 13)->body.front(), 2) << "the station's type first";
    EXPECT_EQ(requests.last(3006, 13)->body.back(), 1) << "the attacking side last";
    ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
    // The recorded action has to be of the station's own destroy kind and name it by its uid 77,
    // not by its sid 501.
    auto* action = dynamic_cast<ColDestoryAction*>(BattleSceneBehaviour::record->actions.front().get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->uid, 77);
    EXPECT_TRUE(action->isAttacker);
  }
}

}  // namespace
