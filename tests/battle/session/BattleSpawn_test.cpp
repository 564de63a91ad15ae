/*
 * Drives the battle scene's spawning on a small hand-built scene and checks which sides it asks
 * for, in what order, and where the groups end up. The fixture replaces functions in the shared
 * spawnServices() object with lambdas that create rig units and log to calls, queues, skills and
 * shared; the tests call the driver and compare those logs, the side lists and the group
 * positions. Mode, colonize state and scene state are statics of BattleManager, so a test sets
 * them before calling the driver and TearDown puts them back. The last test needs no scene and
 * checks a plain distance function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/spawn/SpawnServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"
#include "tests/support/VectorExpect.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace {

using plat::Vector3;
using testing_support::BattleRig;
using testing_support::expectNear;
using testing_support::row;

// A scene with two side-by-side groups on each side and one show group; the sides are
// fakes that log what spawning asked of them.
class BattleSpawnTest : public ::testing::Test {
 protected:
  // The groups are made under their anchors, and the anchors handed to the driver, before
  // BindGroups runs, because nothing else in the fixture fills the group lists that the tests walk
  // later.
  void SetUp() override {
    plat::Engine& engine = rig.harness().engine();
    driver = BattleSceneBehaviour::current.get();
    auto anchor = [&engine](const char* name) -> plat::GameObject& { return engine.CreateObject(name); };
    plat::GameObject& left = anchor("ava_L");
    plat::GameObject& right = anchor("ava_R");
    plat::GameObject& show = anchor("show");
    for (int i = 0; i < 2; ++i) {
      // The slot number is also the x of the home position, so def1 rests at (1, 0, -5) and att0
      // at (0, 0, 5); the clearing and replay tests expect these numbers back.
      group(left, "def" + std::to_string(i), i, {float(i), 0, -5});
      group(right, "att" + std::to_string(i), i, {float(i), 0, 5});
    }
    group(show, "show0", 0, {});
    driver->ava_L = left;
    driver->ava_R = right;
    driver->attackers_showPoint = show;
    driver->BindGroups();

    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto formation = [&tables](std::int16_t sid, std::uint8_t type, bool attacker, const char* one, const char* two) {
      auto r = row<FormationList>(sid);
      r->type = type;
      r->isAttacker = attacker;
      r->formation_1 = one;
      r->formation_2 = two;
      r->formation_3 = r->formation_4 = r->formation_5 = r->formation_6 = "0,0,1";
      tables->formationListSample.Add(r);
    };
    // Type 1 is the defenders' formation and type 2 the attackers'. A column holds x,y,z for one
    // slot: "11,0,-20" puts slot 1, which is def1, at (11, 0, -20).
    formation(1, 1, false, "10,0,-20", "11,0,-20");
    formation(2, 1, false, "99,0,0", "99,0,0");  // a later row of the same type is never used
    formation(3, 2, true, "10,0,20", "11,0,20");
    // The sids 5 to 9 are the known rows of their tables; the shared layout test uses 55, 66 and
    // 99 as sids that the tables do not have.
    tables->shipSample.Add(row<Ship>(5));
    tables->fortSample.Add(row<Fort>(6));
    tables->guardSatelliteSample.Add(row<GuardSatellite>(7));
    auto refinery = row<RefineBuilding>(8);
    refinery->type = 30;
    tables->buildingSample.Add(refinery);
    tables->colonizeStation.Add(row<ColonizeStation>(9));
    SampleFactoryComponent::setTables(tables);

    saved = spawnServices();
    SpawnServices& s = spawnServices();
    s.hasSide = [](bool) { return true; };
    s.formationType = [](bool attacker) -> std::int8_t { return attacker ? 2 : 1; };
    s.createForFight = [this](bool attacker, plat::GameObject&, const Vector3&) -> std::optional<StationFight> {
      calls.push_back(std::string("station ") + (attacker ? "att" : "def"));
      return station(attacker ? "att station" : "def station", attacker ? BattleCamp::Attacker : BattleCamp::Defender);
    };
    s.createSharedStation = [this](const SharedLayout& layout, plat::GameObject&, const Vector3&) {
      // Kept as the driver passed it, after its own filtering and level limits, which is what the
      // shared layout test inspects.
      shared = layout;
      return station("shared", BattleCamp::Defender);
    };
    s.initFleet = [this](GroupBehaviour& g, bool attacker, BattleCamp camp, bool) {
      calls.push_back(std::string("fleet ") + (attacker ? "att " : "def ") + g.gameObject().name());
      // The rig lists the ship on its side while creating it. The pop_back below takes off just
      // that entry and keeps units spawned earlier, so the tests see the driver's own listing.
      auto& ship = rig.Ship(g.gameObject().name() + " ship", camp);
      (camp == BattleCamp::Attacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).pop_back();
      ship.gameObject().SetParent(&g.gameObject(), false);
      queues[&g].emplace_back(ship);
    };
    s.groupShips = [this](GroupBehaviour& g) { return queues[&g]; };
    s.clearGroup = [this](GroupBehaviour& g) { queues[&g].clear(); };
    // at() throws for a group that was not made through group(), so a group without a slot fails
    // loudly instead of passing as slot 0.
    s.fleetIndex = [this](const GroupBehaviour& g) { return slots.at(&g); };
    s.setColonizeSkill = [this](bool attackStation, bool release, ColonizeSkill skill) {
      skills.push_back({attackStation, release, skill});
    };
    // The rig's own units are not the sides spawned here.
    BattleSceneBehaviour::Attackers.clear();
    BattleSceneBehaviour::Defenders.clear();
  }

  void TearDown() override {
    // Assigning the whole object also undoes a lambda that a single test replaced, as the rebuilt
    // station test does. The statics below outlive the fixture and would otherwise steer the next
    // test.
    spawnServices() = saved;
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleManager::sceneState = BattleState::BATTLE_END;
  }

  void group(plat::GameObject& parent, const std::string& name, int slot, const Vector3& at) {
    auto& object = rig.harness().engine().CreateObject(name);
    object.SetParent(&parent, false);
    object.transform().setLocalPosition(at);
    auto& g = object.AddComponent<GroupBehaviour>();
    slots[&g] = slot;
  }

  // Builds what the station fakes return: a station, one ship, one guard and a range object, named
  // after the station so that names() can tell them apart. It empties both side lists on the way
  // out, so entries listed before the call go too; a test that compares the lists has to spawn the
  // station before the fleets.
  StationFight station(const std::string& name, BattleCamp camp) {
    StationFight fight;
    fight.station = rig.Unit(name, FightBehaviorType::colonizeShip, camp);
    fight.fightShips.emplace_back(rig.Ship(name + " ship", camp));
    fight.fightGuards.emplace_back(rig.Guard(name + " guard", camp));
    fight.defendRange = rig.harness().engine().CreateObject(name + " range");
    // The rig lists its units on their side; the spawn does that here.
    BattleSceneBehaviour::Attackers.clear();
    BattleSceneBehaviour::Defenders.clear();
    return fight;
  }

  static std::vector<std::string> names(const std::vector<plat::Ref<FightBehavior>>& side) {
    std::vector<std::string> out;
    for (const auto& unit : side) out.push_back(unit ? unit->gameObject().name() : "none");
    return out;
  }

  Vector3 at(const char* path) { return rig.harness().engine().Find(path)->transform().localPosition(); }

  struct Skill {
    bool attackStation;
    bool release;
    ColonizeSkill skill;
  };

  BattleRig rig;
  SpawnServices saved;
  BattleSceneBehaviour* driver = nullptr;
  std::vector<std::string> calls;
  std::map<const GroupBehaviour*, std::vector<plat::Ref<ShipBehaviour>>> queues;
  std::map<const GroupBehaviour*, int> slots;
  std::vector<Skill> skills;
  SharedLayout shared;
};

TEST_F(BattleSpawnTest, EachShapeSpawnsItsSides) {
  struct Case {
    BattleType mode;
    ColonizeAttackState shape;
    std::vector<std::string> calls;
  };
  const std::vector<std::string> avaBoth = {"fleet att att0", "fleet att att1", "fleet def def0", "fleet def def1"};
  // SLG_ATTACK_FORMATION appears twice to show that the colonize state decides within it: None
  // brings fleets on both sides, ColonizeAttack a station against the defending fleets. The row
  // with NONE and None has to stay last, because the checks after the loop look at the units it
  // leaves.
  const std::vector<Case> cases = {
      {BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::None, avaBoth},
      {BattleType::AtkFleet_Drill, ColonizeAttackState::None, avaBoth},
      {BattleType::SLG_ATTACK_FORMATION, ColonizeAttackState::ColonizeAttack,
       {"station att", "fleet def def0", "fleet def def1"}},
      {BattleType::EVP, ColonizeAttackState::None, {"fleet att show0"}},
      {BattleType::NONE, ColonizeAttackState::ColonizeDefend, {"fleet att att0", "fleet att att1", "station def"}},
      {BattleType::NONE, ColonizeAttackState::DoubleColonizeAttack, {"station att", "station def"}},
      {BattleType::NONE, ColonizeAttackState::ColonizeAttack, {"station att", "fleet def def0", "fleet def def1"}},
      {BattleType::NONE, ColonizeAttackState::None, {"station def"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode) * 10 + int(c.shape));
    calls.clear();
    BattleManager::battleMode = c.mode;
    BattleManager::colonizeState = c.shape;
    BattleManager::sceneState = BattleState::BATTLE_READY;
    // Dropped in each round, so that a record found afterwards must come from this call of
    // battleReady.
    BattleSceneBehaviour::record.reset();
    driver->battleReady();
    EXPECT_EQ(calls, c.calls);
    ASSERT_TRUE(BattleSceneBehaviour::record);
    EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty());
    rig.harness().frames(1);
  }
  // The default shape: only the defender; the attackers wait in their slots.
  EXPECT_TRUE(BattleSceneBehaviour::Attackers.empty());
  EXPECT_EQ(names(BattleSceneBehaviour::Defenders),
            (std::vector<std::string>{"def station", "def station ship", "def station guard"}));
  // Three entries for three listed units, so nothing of the seven earlier rows is still counted.
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 3u);
  EXPECT_EQ(rig.harness().engine().Find("def station range"), nullptr) << "the range object goes";

  calls.clear();
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  driver->battleReady();
  EXPECT_TRUE(calls.empty()) << "nothing while the battle runs";
}

// Mended: the name panel's adapter was looked for on the panel's copy, which has none,
// so the queued ships' panels never followed the switch.
TEST_F(BattleSpawnTest, BeforeAFormationBattleTheFirstQueuedShipOfEachGroupFollowsTheNamePanelSwitch) {
  // Both members point to DUIAdapter components on the same ship; bindMethod alone tells the name
  // panel from the HP bar.
  struct Adapters {
    DUIAdapter* hp;
    DUIAdapter* info;
  };
  std::vector<Adapters> first;
  std::vector<Adapters> second;
  const auto adapters = [](ShipBehaviour& ship) {
    auto& hp = ship.gameObject().AddComponent<DUIAdapter>();
    hp.bindMethod = "bindHpbar";
    auto& info = ship.gameObject().AddComponent<DUIAdapter>();
    info.bindMethod = "BindUnitInfo";
    return Adapters{&hp, &info};
  };
  for (const auto* groups : {&driver->ava_defenders, &driver->ava_attackers}) {
    for (const auto& group : *groups) {
      const std::string name = group->gameObject().name();
      // The camp given here does not matter, even for the attackers' groups: the ships are reached
      // through the queues, and the side lists are emptied below.
      auto& one = rig.Ship(name + " first", BattleCamp::Defender);
      auto& two = rig.Ship(name + " second", BattleCamp::Defender);
      queues[group.get()] = {plat::Ref<ShipBehaviour>(one), plat::Ref<ShipBehaviour>(two)};
      first.push_back(adapters(one));
      second.push_back(adapters(two));
    }
  }
  ASSERT_EQ(first.size(), 4u);
  BattleSceneBehaviour::Attackers.clear();
  BattleSceneBehaviour::Defenders.clear();
  const auto infoShown = [](const std::vector<Adapters>& ships) {
    std::vector<bool> shown;
    for (const Adapters& a : ships) shown.push_back(a.info->isVisiable);
    return shown;
  };
  const std::vector<bool> all(4, true), none(4, false);

  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  driver->ShowAllFightInfo(false);
  EXPECT_EQ(infoShown(first), none);
  EXPECT_EQ(infoShown(second), all) << "only the first queued ship";
  for (const Adapters& a : first) EXPECT_TRUE(a.hp->isVisiable) << "the HP bar is not the name panel";
  driver->ShowAllFightInfo(true);
  EXPECT_EQ(infoShown(first), all);

  // The panels are showing at this point, so a switch to false that still took effect would be
  // seen.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  driver->ShowAllFightInfo(false);
  EXPECT_EQ(infoShown(first), all) << "not once the battle runs";
}

TEST_F(BattleSpawnTest, AStationSpawnsOnceAndFormationShipsComeAfterItsUnits) {
  driver->initAttacker();
  // The second call finds a station already there and asks for nothing, so calls keeps its single
  // entry.
  driver->initAttacker();
  EXPECT_EQ(calls, (std::vector<std::string>{"station att"}));
  driver->initAVA_Attacker();
  EXPECT_EQ(names(BattleSceneBehaviour::Attackers),
            (std::vector<std::string>{"att station", "att station ship", "att station guard", "att0 ship", "att1 ship"}));
  driver->initShow_Attacker();
  EXPECT_EQ(BattleSceneBehaviour::Attackers.size(), 6u);
}

// An edited station is spawned anew; what the old one brought leaves the scene with it,
// so only the new units are updated.
TEST_F(BattleSpawnTest, ARebuiltStationTakesItsOldUnitsOut) {
  spawnServices().createForFight = [this](bool, plat::GameObject&, const Vector3&) -> std::optional<StationFight> {
    StationFight fight = station("def station", BattleCamp::Defender);
    fight.fightBuildings.emplace_back(rig.Unit("def station refinery", FightBehaviorType::refine, BattleCamp::Defender));
    BattleSceneBehaviour::Defenders.clear();
    return fight;
  };
  driver->initDefender();
  // Both calls create units under the same names, so two guards named alike would remain if the
  // first station were left in the scene.
  driver->initDefend_Editor();
  // The station is edited before the battle runs: one frame finishes the destroys.
  rig.harness().frames(1);
  // The search covers the whole scene and not the side list, so a guard that was unlisted but not
  // destroyed is counted too.
  int guards = 0;
  for (GuardBehaviour* guard : rig.harness().engine().FindObjectsOfType<GuardBehaviour>()) {
    if (guard->gameObject().name() == "def station guard") ++guards;
  }
  EXPECT_EQ(guards, 1);
  std::size_t updated = 0;
  for (const auto& entry : BattleSceneBehaviour::fightInfo()) {
    if (entry.owner) ++updated;
  }
  EXPECT_EQ(names(BattleSceneBehaviour::Defenders),
            (std::vector<std::string>{"def station", "def station ship", "def station guard", "def station refinery"}));
  EXPECT_EQ(updated, BattleSceneBehaviour::Defenders.size());
}

TEST_F(BattleSpawnTest, GroupsArePlacedForTheFormationTypeAndClearingPutsThemBack) {
  driver->ChangeFormationList(1, 2);
  expectNear(at("ava_L/def0"), Vector3(10, 0, -20));
  expectNear(at("ava_L/def1"), Vector3(11, 0, -20));
  expectNear(at("ava_R/att1"), Vector3(11, 0, 20));
  // No formation row has type 7, so the attackers' groups stay where type 2 put them.
  driver->PlaceFormation(true, 7);
  expectNear(at("ava_R/att1"), Vector3(11, 0, 20));
  driver->clearBattleScene();
  expectNear(at("ava_L/def1"), Vector3(1, 0, -5));
  expectNear(at("ava_R/att0"), Vector3(0, 0, 5));
}

TEST_F(BattleSpawnTest, AReplayOfAStationAgainstFleetsPlacesTheDefenderAsTheLiveBattleDid) {
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  BattleManager::sceneState = BattleState::BATTLE_READY;
  driver->battleReady();
  const Vector3 live = at("ava_L/def1");
  expectNear(live, Vector3(11, 0, -20));
  // An empty record carries no formation, so starting the replay leaves def1 at its home position;
  // the later placement must then come from SpawnReplaySides.
  driver->initReplayBattle(std::make_shared<BattleRecord>());
  expectNear(at("ava_L/def1"), Vector3(1, 0, -5));
  calls.clear();
  driver->SpawnReplaySides(3, false);
  EXPECT_EQ(calls, (std::vector<std::string>{"station att", "fleet def def0", "fleet def def1"}));
  expectNear(at("ava_L/def1"), live);

  struct Case {
    std::int32_t kind;
    bool onMap;
    std::vector<std::string> calls;
  };
  // Kind 0 sets fleets against fleets and kind 1 station against station. Kind 2 has the defending
  // station alone, unless onMap is true, which adds the attacking fleets.
  for (const Case& c : std::vector<Case>{{0, false, {"fleet att att0", "fleet att att1", "fleet def def0", "fleet def def1"}},
                                         {1, false, {"station att", "station def"}},
                                         {2, false, {"station def"}},
                                         {2, true, {"fleet att att0", "fleet att att1", "station def"}}}) {
    // Starting the replay afresh removes the stations of the round before; an existing one would
    // not be spawned again and its call would be missing.
    driver->initReplayBattle(std::make_shared<BattleRecord>());
    calls.clear();
    driver->SpawnReplaySides(c.kind, c.onMap);
    EXPECT_EQ(calls, c.calls) << c.kind << " " << c.onMap;
  }
}

TEST_F(BattleSpawnTest, AReplayPlacesTheRecordedFormationsOnceAndNotesItsFleetJumps) {
  auto replay = std::make_shared<BattleRecord>();
  replay->actions.push_back(std::make_shared<FormationTypeAction>(1, 2));
  auto jump = std::make_shared<FleetJumpReAction>();
  jump->frame = 5;
  replay->actions.push_back(jump);
  driver->initReplayBattle(replay);
  expectNear(at("ava_L/def1"), Vector3(11, 0, -20));
  expectNear(at("ava_R/att0"), Vector3(10, 0, 20));
  EXPECT_TRUE(BattleSceneBehaviour::isOldPackage);
  EXPECT_EQ(replay->actions.size(), 2u) << "the record itself is kept";

  // The flag belongs to the record being replayed, so a record without a jump has to switch it off
  // again.
  driver->initReplayBattle(std::make_shared<BattleRecord>());
  EXPECT_FALSE(BattleSceneBehaviour::isOldPackage);
}

TEST_F(BattleSpawnTest, StationSkillsByEffectType) {
  testing_support::LogCapture log;
  // The first argument says whether the attacking station is meant. Type 53 releases the
  // discharge, 52 receives it, 54 gives Release_AttackAdd, and 60 is logged as an error yet still
  // arrives as Release_AddTurretHurt.
  driver->SetEffect(false, 53);
  driver->SetEffect(true, 52);
  driver->SetEffect(true, 54);
  driver->SetEffect(true, 60);
  ASSERT_EQ(skills.size(), 4u);
  EXPECT_TRUE(!skills[0].attackStation && skills[0].release && skills[0].skill == ColonizeSkill::Release_ESD);
  EXPECT_TRUE(skills[1].attackStation && !skills[1].release && skills[1].skill == ColonizeSkill::Get_ESD)
      << "the attacking station receives the discharge";
  EXPECT_EQ(skills[2].skill, ColonizeSkill::Release_AttackAdd);
  EXPECT_EQ(skills[3].skill, ColonizeSkill::Release_AddTurretHurt);
  EXPECT_TRUE(log.contains("effect type is error typr:60"));
  // The station is spawned first, so that the laser call is stopped by the missing row for 4321
  // and not by a missing station.
  driver->initAttacker();
  driver->SetDestructionLaser(true, 4321);
  EXPECT_EQ(skills.size(), 4u) << "no effect row, no effect";
}

SharedLayout::Unit unit(std::int16_t sid, std::int32_t uid, const Vector3& position = {}) {
  SharedLayout::Unit u;
  u.sid = sid;
  u.uid = uid;
  u.position = position;
  return u;
}

TEST_F(BattleSpawnTest, ASharedLayoutIsCappedCheckedAndOnlyShown) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  SharedLayout layout;
  layout.coloSid = 9;
  for (int i = 0; i < 70; ++i) {
    SharedLayout::Unit ship = unit(5, i, {float(i), 0, 0});
    // Levels beyond both ends of the range: 0 comes back as 1 and 59 as 3, and the ships are kept.
    ship.level = i == 1 ? 59 : 0;
    if (i == 2) ship.position.y = nan;
    if (i == 3) ship.sid = 55;
    layout.shipUnits.push_back(ship);
  }
  // The first two turrets share the default index, so one of them has to go. The third is moved to
  // index 1, which leaves its unknown sid 66 as the reason for dropping it.
  layout.turretUnits = {unit(6, 1), unit(6, 2), unit(66, 3)};
  layout.turretUnits[2].index = 1;
  layout.buildUnits = {unit(8, 0), unit(8, 0), unit(5, 0)};
  // Infinity must be refused like NaN; the uids 3 and 4 show which guard was left.
  layout.guardUnits = {unit(7, 3, {0, std::numeric_limits<float>::infinity(), 0}), unit(7, 4)};
  testing_support::LogCapture log;
  EXPECT_TRUE(driver->ShareReady(layout));
  ASSERT_EQ(shared.shipUnits.size(), 62u) << "64 looked at, one non-finite and one unknown skipped";
  EXPECT_EQ(shared.shipUnits[0].level, 1);
  EXPECT_EQ(shared.shipUnits[1].level, 3);
  EXPECT_EQ(shared.turretUnits.size(), 1u) << "one turret per slot";
  EXPECT_EQ(shared.buildUnits.size(), 1u) << "one refinery per type, only refineries";
  ASSERT_EQ(shared.guardUnits.size(), 1u);
  EXPECT_EQ(shared.guardUnits[0].uid, 4);
  EXPECT_TRUE(log.contains("分享的舰船有错误"));
  EXPECT_TRUE(log.contains("分享的炮台有错误"));
  EXPECT_TRUE(log.contains("分享的精炼站有错误"));
  EXPECT_EQ(names(BattleSceneBehaviour::Defenders),
            (std::vector<std::string>{"shared", "shared ship", "shared guard"}));
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 0u) << "a shared layout does not fight";
  EXPECT_TRUE(BattleSceneBehaviour::defenderColonizeShip);

  layout.coloSid = 99;
  // Emptied so that ships left from the accepted layout cannot pass for a new call.
  shared = {};
  EXPECT_FALSE(driver->ShareReady(layout)) << "refused: the caller stops";
  EXPECT_TRUE(shared.shipUnits.empty()) << "no station row, nothing shown";
}

TEST(GroupJumpTest, RowsInFrontJumpShorter) {
  const float d = 12.0f;
  const float w = 2.0f;
  struct Case {
    float z;
    float distance;
  };
  // With d = 12 and w = 2 the row in front jumps 12 - 4 = 8, the middle row 12 - 2 = 10 and the
  // row behind the full 12. The values 0.01 and -0.01 still belong to the middle row, so tiny
  // float errors in z do not change a group's row.
  for (Case c : {Case{0.02f, d - 2 * w}, Case{0.01f, d - w}, Case{0.0f, d - w}, Case{-0.01f, d - w},
                 Case{-0.02f, d}}) {
    EXPECT_FLOAT_EQ(GroupBehaviour::RowJumpDistance(c.z, d, w), c.distance) << c.z;
  }
}

}  // namespace
