/*
 * Checks what guide conditions answer for a given game state, and that a trigger holding a
 * condition gives the same answer as the condition itself. The fixture fills the static player,
 * mission and ammo stores; small lambdas build conditions with chosen fields, and tables of cases
 * name the expected result. One test goes through the whole factory table, sets fields by
 * reflection and compares both answers in three different states. Because the state is static,
 * tests that change battle, map or manager state put it back themselves, and the fixture's
 * destructor clears the rest.
 */
#include "guide/trigger/StateConditions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/list/Building_Model.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceWiring.h"
#include "battle/ammo/AmmoManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/GeneralManager.h"
#include "core/timer/TimeEvent.h"
#include "guide/trigger/Trigger.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "platform/refl/Fields.h"
#include "proto/SlgObjProto.pb.h"
#include "tests/support/Harness.h"

namespace {

using Corvane::Trigger::Condition;
using C = Condition::ComparType;

std::shared_ptr<Building> ownedBuilding(std::int8_t type, std::int32_t level, bool upgrading) {
  auto b = std::make_shared<Building>();
  b->type = type;
  b->level = level;
  // An upgrade event being present is what marks the building as upgrading; the event needs no
  // content.
  if (upgrading) b->upgradeEvent = std::make_shared<TimeEvent>();
  return b;
}

std::shared_ptr<Mission> heldMission(std::int16_t sid, bool finished, bool picked) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = 2;
  m->needValue = 1;
  // Finished means that the value reaches needValue, here 1 of 1 against 0 of 1. Having claimed
  // the award is a separate flag, so a mission can be finished and not yet claimed.
  m->value = finished ? 1 : 0;
  m->isPick = picked;
  return m;
}

// The state the conditions read: a player with buildings 1 (level 3, built) and 2
// (upgrading), missions 10 (under way), 11 (finished), 12 (claimed) and -32768; local
// guide mission 2025; weapons of type 4 (count 7) and a stock of 9.
class TriggerConditions : public ::testing::Test {
 protected:
  TriggerConditions() {
    Player::player = std::make_shared<Player>();
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[1] = ownedBuilding(1, 3, false);
    (*buildings)[2] = ownedBuilding(2, 1, true);
    Player::player->Buildings(buildings);
    auto missions = std::make_shared<Player::MissionMap>();
    // Sid -32768 is the lowest 16-bit number; it is held so that the test of a 32-bit sid that
    // wraps has something to hit.
    for (const auto& m : {heldMission(10, false, false), heldMission(11, true, false), heldMission(12, true, true), heldMission(-32768, false, false)})
      missions->insert(m->sid, m);
    Player::player->Missions(missions);
    MissionManager::localGuideMissionDic.insert(2025, heldMission(2025, false, false));
    auto ammo = std::make_shared<Ammo>();
    // The count of one type (7) and the whole stock (9) differ, so a comparison that read the
    // wrong one would show.
    ammo->Count = 7;
    AmmoManager::ammos.insert(4, ammo);
    AmmoManager::currentCount = 9;
  }
  // Only the state set up here and the building selection are cleared. A test that touches
  // BattleManager, the pause or Slg has to restore those itself.
  ~TriggerConditions() override {
    Player::player.reset();
    MissionManager::localGuideMissionDic.clear();
    AmmoManager::ammos.clear();
    AmmoManager::currentCount = 0;
    BuildingManager::currentBuilding.reset();
    Building_Model::isInDetailPanel = false;
  }
};

// Makes a condition of type T, lets the caller set its fields while the concrete type is still
// known, and returns it as the base type so that different conditions fit in one table.
template <class T>
std::shared_ptr<Condition> conditionWith(const std::function<void(T&)>& set) {
  auto c = std::make_shared<T>();
  set(*c);
  return c;
}

struct ConditionCase {
  const char* name;
  std::shared_ptr<Condition> condition;
  bool holds;
};

void expectConditions(const std::vector<ConditionCase>& cases) {
  // A failing case is reported by its name and the rest of the table still runs.
  for (const ConditionCase& c : cases) EXPECT_EQ(c.condition->checkCondition(), c.holds) << c.name;
}

TEST_F(TriggerConditions, ComparisonsFollowTheirTypeAndAnyOtherStoredValueComparesForEquality) {
  using A = AmmoCountComparison;
  // Type 0 stands for the whole stock, so it is compared with 9, while type 4 is compared with its
  // own count of 7.
  auto ammo = [](C type, std::int8_t kind, std::int32_t value) {
    return conditionWith<A>([=](A& a) { a.type = type; a.ammoType = kind; a.value = value; });
  };
  using L = BuildingLevelComparison;
  auto level = [](std::int8_t type, C compar, std::int32_t value) {
    return conditionWith<L>([=](L& l) { l.buildingType = type; l.comparType = compar; l.level = value; });
  };
  // A type of ammo that is not held counts as 0 and can satisfy a comparison, but a building that
  // is not there has no level: type 9 fails even "less than 100". A stored comparison of 3 acts as
  // equality, so 7 against 7 holds and 7 against 8 does not.
  expectConditions({
      {"stock less", ammo(C::less, 0, 10), true},
      {"stock equal", ammo(C::equal, 0, 9), true},
      {"stock greater", ammo(C::greater, 0, 9), false},
      {"one type", ammo(C::equal, 4, 7), true},
      {"a type not held counts 0", ammo(C::equal, 5, 0), true},
      {"a stored 3 compares for equality", ammo(static_cast<C>(3), 4, 7), true},
      {"a stored 3 is not less", ammo(static_cast<C>(3), 4, 8), false},
      {"level greater", level(1, C::greater, 2), true},
      {"level less", level(1, C::less, 3), false},
      {"no building of the type", level(9, C::less, 100), false},
  });
  // The ammo stores keep their 9 and 7; only the player goes. The stock then counts as 0, whereas
  // a building level fails outright, even for "greater than 0".
  Player::player.reset();
  EXPECT_TRUE(ammo(C::equal, 0, 0)->checkCondition()) << "no player counts 0";
  EXPECT_FALSE(level(1, C::greater, 0)->checkCondition()) << "no player";
}

TEST_F(TriggerConditions, WithoutAShipyardNoShipIsCountedAndAnUnknownComparisonOfTheQueueNeverHolds) {
  auto count = [](C type, std::int32_t value) {
    return conditionWith<ShipCountComparison>([=](ShipCountComparison& c) { c.type = type; c.value = value; });
  };
  auto queued = [](C type, std::int32_t value) {
    return conditionWith<ShipBuildComparison>([=](ShipBuildComparison& c) { c.shipType = 1; c.type = type; c.value = value; });
  };
  // With nothing to count, both conditions work with 0. They part on a stored comparison of 3: the
  // ship count takes it as equality and 0 equals 0, while the build queue has no such fallback and
  // answers false.
  expectConditions({
      {"no ship: equal 0", count(C::equal, 0), true},
      {"no ship: greater 0", count(C::greater, 0), false},
      {"a stored 3 counts as equal", count(static_cast<C>(3), 0), true},
      {"nothing queued: equal 0", queued(C::equal, 0), true},
      {"nothing queued: less 1", queued(C::less, 1), true},
      {"the queue's stored 3 never holds", queued(static_cast<C>(3), 0), false},
  });
}

TEST_F(TriggerConditions, FlagsOfTheBattleCameraAndStationsAgainstTheirStoredFlag) {
  auto turrets = [](std::int16_t sid, C type, std::int32_t count) {
    return conditionWith<TurretCountComparison>([=](TurretCountComparison& t) { t.turretSid = sid; t.comparType = type; t.count = count; });
  };
  auto paused = [](bool state) { return conditionWith<BattleTimeStateComparison>([=](BattleTimeStateComparison& b) { b.State = state; }); };
  auto turning = [](bool state) { return conditionWith<CameraRotateComparison>([=](CameraRotateComparison& c) { c.State = state; }); };
  auto home = [](bool is) { return conditionWith<HomeDefendComparison>([=](HomeDefendComparison& h) { h.boolCompar = is; }); };
  // Turrets that cannot be counted give 0, so "less than 1" and "equal 0" hold. The pause and home
  // rows compare the state with the stored flag, so a false flag holds while the state is false.
  // The camera row differs: a stored false never holds, even though no camera is turning.
  expectConditions({
      {"a negative turret row counts none", turrets(-1, C::less, 1), true},
      {"no turret manager counts none", turrets(0, C::equal, 0), true},
      {"battle not paused", paused(false), true},
      {"battle paused", paused(true), false},
      {"a camera flag of false never holds", turning(false), false},
      {"no orbit camera", turning(true), false},
      {"no station defends home", home(false), true},
      {"none defends home", home(true), false},
  });
  // The same condition held a moment ago with a player present. Without one it fails, so a stored
  // false is not met merely because nothing defends home.
  Player::player.reset();
  EXPECT_FALSE(home(false)->checkCondition()) << "no player";
}

TEST_F(TriggerConditions, AnObjectCountsOnlyWhileItIsActive) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("Root");
  plat::GameObject& probe = h.engine().CreateObject("Probe", &root);
  auto has = [](const char* name) { return conditionWith<ScenesHasThisObject>([=](ScenesHasThisObject& c) { c.objName = name; }); };
  expectConditions({{"by name", has("Probe"), true}, {"by path", has("Root/Probe"), true}, {"missing", has("Nothing"), false}});
  probe.SetActive(false);
  EXPECT_FALSE(has("Probe")->checkCondition());
  probe.SetActive(true);
  // The probe is switched on again first, so its parent is now the only reason for the lookup to
  // fail.
  root.SetActive(false);
  EXPECT_FALSE(has("Probe")->checkCondition()) << "inside an inactive parent";
  EXPECT_EQ(has("Probe")->ToString(), "ScenesHasThisObject [Probe]");
}

TEST_F(TriggerConditions, BuildingsAndTheirSelection) {
  using S = BuildingStateComparison;
  auto state = [](std::int8_t type, S::state st, bool is) {
    return conditionWith<S>([=](S& s) { s.buildingType = type; s.bldState = st; s.boolCompar = is; });
  };
  using B = SelectedBuildingComparison;
  auto selected = [](std::int8_t type, bool is) {
    return conditionWith<B>([=](B& b) { b.buildingType = type; b.boolCompar = is; });
  };
  // The last field is the answer wanted. Building 1 is not upgrading, so asking for inBuild with
  // false holds. With no building selected the selection compares as type 0, so type 0 matches and
  // type 1 does not.
  expectConditions({
      {"built", state(1, S::state::buildOver, true), true},
      {"upgrading", state(2, S::state::inBuild, true), true},
      {"not built", state(3, S::state::noBuild, true), true},
      {"negated", state(1, S::state::inBuild, false), true},
      {"no selection, type 0", selected(0, true), true},
      {"no selection, type 1", selected(1, true), false},
      {"no selection, type 1 negated", selected(1, false), true},
  });
  // The selection is static and separate from the player's buildings; the fixture's destructor
  // clears it.
  BuildingManager::currentBuilding = ownedBuilding(2, 1, false);
  expectConditions({{"selected", selected(2, true), true}, {"another selected", selected(1, true), false}});
  // Without a player even "not built" fails for a type the player never had, so an absent player
  // is not treated as one without buildings. The selection still answers, since it reads only
  // currentBuilding.
  Player::player.reset();
  EXPECT_FALSE(state(3, S::state::noBuild, true)->checkCondition()) << "no player";
  EXPECT_TRUE(selected(2, true)->checkCondition()) << "the selection needs no player";
}

TEST_F(TriggerConditions, MissionsHeldAndLocalGuideMissions) {
  using M = MissionStateComparison;
  using MS = Mission::MissionState;
  auto state = [](std::int16_t sid, MS st) { return conditionWith<M>([=](M& m) { m.missionSid = sid; m.missionState = st; }); };
  // This sid is 32 bits wide while missions are keyed by 16. It is narrowed before the lookup, so
  // 32768 becomes 32768 - 65536 = -32768 and finds the mission held under that number.
  auto hasNot = [](std::int32_t sid) { return conditionWith<HasNotMission>([=](HasNotMission& m) { m.sid = sid; }); };
  auto local = [](std::int16_t sid) { return conditionWith<HasLocalMission>([=](HasLocalMission& m) { m.sid = sid; }); };
  auto notLocal = [](std::int16_t sid) { return conditionWith<HasNotLocalMission>([=](HasNotLocalMission& m) { m.sid = sid; }); };
  // The states overlap: a claimed mission also counts as finished, but a finished one does not
  // count as claimed. havemission asks only whether the mission is held, whatever its progress.
  expectConditions({
      {"under way", state(10, MS::notFinish), true},
      {"finished", state(11, MS::finished), true},
      {"claimed counts as finished", state(12, MS::finished), true},
      {"claimed", state(12, MS::gotAward), true},
      {"finished is not claimed", state(11, MS::gotAward), false},
      {"held at all", state(12, MS::havemission), true},
      {"not held", state(99, MS::havemission), false},
      {"has not 99", hasNot(99), true},
      {"has 10", hasNot(10), false},
      {"32768 wraps to -32768, which is held", hasNot(32768), false},
      {"local 2025", local(2025), true},
      {"local 2001", local(2001), false},
      {"not local 2001", notLocal(2001), true},
  });
  // Without a player the two conditions go opposite ways: no state can be met, while "has not"
  // holds even for mission 10, which was held before.
  Player::player.reset();
  EXPECT_FALSE(state(10, MS::havemission)->checkCondition()) << "no player";
  EXPECT_TRUE(hasNot(10)->checkCondition()) << "no player holds nothing";
}

TEST_F(TriggerConditions, TextFormsNameTheirFields) {
  // ammoType is left at its default, which the text shows as "any".
  auto ammo = std::make_shared<AmmoCountComparison>();
  ammo->type = C::greater;
  ammo->value = 2;
  EXPECT_EQ(ammo->ToString(), "ammo type[any]greater:2");
  auto plot = std::make_shared<CurPlotHasFleet>();
  plot->x = 3;
  plot->y = 4;
  plot->needFleet = true;
  EXPECT_EQ(plot->ToString(), "CurPlotHasFleet x:3 y:4 needFleetTrue");
  auto selected = std::make_shared<SelectedBuildingComparison>();
  selected->buildingType = 5;
  selected->boolCompar = false;
  EXPECT_EQ(selected->ToString(), "[SelectedBuildingComparison]type not[5]");
}

TEST_F(TriggerConditions, StationEditorGuardsAndMapCellsWithAndWithoutTheirContext) {
  using D = DefendUnitCountComparison;
  // Two comparisons are set together, one for ships and one for refineries, each with its own
  // count.
  auto deployed = [](C ships, std::int32_t count, C refineries, std::int32_t refineCount) {
    return conditionWith<D>([=](D& d) { d.comparType = ships; d.count = count; d.refineCompar = refineries; d.refineCount = refineCount; });
  };
  using F = FormationAttackCountComparison;
  auto remain = [](C type, std::int32_t count) { return conditionWith<F>([=](F& f) { f.comparType = type; f.count = count; }); };
  auto equip = [](bool shown) { return conditionWith<EquipShowComparison>([=](EquipShowComparison& e) { e.EquipShow = shown; }); };
  auto collect = [](bool canNot) { return conditionWith<CanColloectRes>([=](CanColloectRes& c) { c.canNotCollect = canNot; }); };
  auto mine = [](std::int32_t x, std::int32_t y, bool need) {
    return conditionWith<CurPlotIsMine>([=](CurPlotIsMine& c) { c.x = x; c.y = y; c.needIsMine = need; });
  };
  // The guard condition has no fields, so one object serves all three stages: no manager, a
  // manager without guards, and a manager with one guard.
  auto guard = std::make_shared<HaveOneGuard>();

  // The map is a singleton, so it is reset before the cells are added and again once they have
  // been read.
  Slg::ResetForTests();
  Slg& map = Slg::instance();
  map.selfCorpsID = "mine";
  for (const auto& [x, y, corps] : {std::tuple{3, 4, "mine"}, std::tuple{5, 6, "theirs"}}) {
    auto cell = std::make_shared<Proto::SlgGrid>();
    cell->set_x(x);
    cell->set_y(y);
    cell->set_corps_id(corps);
    // Cells are keyed by x * 100 + y, so (3, 4) is stored under 304 and (5, 6) under 506.
    map.SlgAllGrid.insert(x * 100 + y, std::make_shared<SlgGridInfo>(cell));
  }
  map.CurSlgType = SlgType::CorpsWar;
  // Most of these fail because the thing they ask about is not there, even where the numbers
  // agree, as with 0 against 0. The collect and cell rows hold when their flag asks for the
  // negative answer. In CorpsWar the cell at (3, 4) is not counted as the player's own although
  // its corps id matches.
  expectConditions({
      {"no colonize ship: even 0 against 0 fails", deployed(C::equal, 0, C::equal, 0), false},
      {"no attack fleet", remain(C::equal, 0), false},
      {"no shipyard panel", equip(false), false},
      {"no colonize ship: nothing to collect", collect(true), true},
      {"no colonize ship: not collectable", collect(false), false},
      {"no guard manager", guard, false},
      {"own cell outside the solo war", mine(3, 4, true), false},
      {"own cell outside the solo war, not mine", mine(3, 4, false), true},
  });
  // Only the kind of war changes; the same cell now counts as the player's own. Cell (7, 7) was
  // never added, which reads as not mine and not as a failure.
  map.CurSlgType = SlgType::SoloWar;
  expectConditions({
      {"own cell", mine(3, 4, true), true},
      {"another corps' cell", mine(5, 6, true), false},
      {"an unknown cell is not mine", mine(7, 7, false), true},
  });
  EXPECT_EQ(mine(3, 4, true)->ToString(), "CurPlotIsMine x:3 y:4 needIsMineTrue");
  EXPECT_EQ(collect(true)->ToString(), "CanColloectRes True");
  Slg::ResetForTests();

  // InstallDefence comes before InitManager; after both, the guard manager can be found, which the
  // next stage needs.
  InstallDefence();
  GeneralManager::InitManager();
  ASSERT_NE(GuardManager::Find(), nullptr);
  EXPECT_FALSE(guard->checkCondition()) << "no guard held";
  // A guard with nothing filled in is enough: the condition asks whether the list holds one, not
  // what it is like.
  GuardManager::Find()->GuardList().push_back(std::make_shared<OwnedGuard>());
  EXPECT_TRUE(guard->checkCondition());
  GeneralManager::ResetForTests();
}

TEST_F(TriggerConditions, EveryClassIsMadeByItsKindWithItsDefaults) {
  // Fills the factory table that loadCondition and the class name checks below read from.
  RegisterStateConditions();
  using Corvane::Trigger::Conditions;
  const std::pair<Conditions, std::string> kinds[] = {
      {Conditions::CurrentUIComparison, "CurrentUIComparison"}, {Conditions::HasNotMission, "HasNotMission"},
      {Conditions::CanGuideDriveShip, "CanGuideDriveShip"},     {Conditions::BuildingStateComparison, "BuildingStateComparison"}};
  for (const auto& [kind, name] : kinds) {
    auto made = Condition::loadCondition(kind);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(Corvane::Trigger::ConditionFactory::Table().at(static_cast<std::int32_t>(kind)).className, name);
  }
  auto state = std::dynamic_pointer_cast<BuildingStateComparison>(Condition::loadCondition(Conditions::BuildingStateComparison));
  EXPECT_TRUE(state->boolCompar);
  auto drive = Condition::loadCondition(Conditions::CanGuideDriveShip);
  // The guide index is left at its default of 0, which matches no guide step.
  EXPECT_FALSE(drive->checkCondition()) << "guide step 0 never holds";
}

// A trigger asking one condition, as a firing does.
bool askedByATrigger(const std::shared_ptr<Condition>& condition) {
  // The trigger is new for each question and is asked without init(), so the answer cannot come
  // from an earlier one.
  Corvane::Trigger::Trigger t;
  t.conditions = {condition};
  return t.conditionsHold();
}

// Sets every field of a condition made by the kind table to the sweep's `variant`: the
// comparisons run through less, equal, greater and two stored values beyond them, the
// other enumerations through their values and one beyond, numbers through values the
// fixture's state holds, flags alternate.
void setFields(Condition& condition, const plat::refl::ClassInfo& info, int variant) {
  using plat::refl::Kind;
  // There are seven numbers and the sweep uses fourteen variants, so each number comes up twice,
  // at v and v + 7. As 7 is odd, the flags and texts, which follow the variant's parity, take both
  // values beside every number.
  static const std::int32_t numbers[] = {0, 1, 2, 3, 2025, -1, 10};
  const std::int32_t number = numbers[variant % std::size(numbers)];
  // Casting to void* gives the start of the complete object, whatever its concrete type. The field
  // addresses are counted from there, and the address of the Condition base need not be the same.
  void* owner = dynamic_cast<void*>(&condition);
  for (const plat::refl::Field& field : info.fields()) {
    void* at = field.address(owner);
    switch (field.type->kind) {
      case Kind::Bool: *static_cast<bool*>(at) = variant % 2 == 1; break;
      // Numbers too large for the field wrap: 2025 in 8 bits becomes 2025 - 8 * 256 = -23. Both
      // sides of the comparison read the same stored field, so any value will do.
      case Kind::Int8: *static_cast<std::int8_t*>(at) = static_cast<std::int8_t>(number); break;
      case Kind::Int16: *static_cast<std::int16_t*>(at) = static_cast<std::int16_t>(number); break;
      case Kind::Int32: *static_cast<std::int32_t*>(at) = number; break;
      case Kind::Text: *static_cast<std::string*>(at) = variant % 2 ? "Probe" : ""; break;
      case Kind::Enum: {
        const auto& values = field.type->enumInfo()->values;
        // Two choices are added after the listed values. For an enumeration with three values,
        // variants 0 to 2 pick those, variant 3 stores 3 + 0 * -4 = 3, variant 4 stores 3 + 1 * -4
        // = -1, and variant 5 starts over.
        const std::size_t pick = static_cast<std::size_t>(variant) % (values.size() + 2);
        field.type->enumSet(at, pick < values.size() ? values[pick].second : 3 + static_cast<std::int64_t>(pick - values.size()) * -4);
        break;
      }
      // Fields of other kinds keep the default their condition was made with.
      default: break;
    }
  }
}

TEST_F(TriggerConditions, ATriggerAnswersAsEachConditionForEveryKindFieldValueAndState) {
  RegisterStateConditions();
  testing_support::Harness h;
  // The object carries the text that setFields writes in odd variants, so a lookup by name can
  // succeed as well as fail during the sweep.
  h.engine().CreateObject("Probe");
  int compared = 0;
  auto sweep = [&](const char* state) {
    for (const auto& [kind, entry] : Corvane::Trigger::ConditionFactory::Table()) {
      for (int variant = 0; variant < 14; ++variant) {
        std::shared_ptr<Condition> condition = entry.make();
        setFields(*condition, *entry.fields, variant);
        // The expected value is the condition's own answer, so this shows only that the trigger
        // agrees with it. Whether the answer is right is checked by the tests with fixed results.
        EXPECT_EQ(askedByATrigger(condition), condition->checkCondition())
            << entry.className << " variant " << variant << ", " << state;
        ++compared;
      }
    }
  };
  sweep("the fixture's state");
  // The second state moves the battle values away from those of the first sweep, so that
  // conditions reading them can give other answers.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  BattleManager::battleMode = BattleType::REVENGE;
  BattleManager::m_selectFleetIndex = 2;
  BattleManager::driveShipguide2 = true;
  Building_Model::isInDetailPanel = true;
  BattleSceneBehaviour::PauseTime(true);
  sweep("in a paused battle");
  // The battle state is put back before the player is removed, so the third sweep differs from the
  // first only in having no player and no local guide missions.
  BattleSceneBehaviour::PauseTime(false);
  BattleManager::ResetForTests();
  Building_Model::isInDetailPanel = false;
  Player::player.reset();
  MissionManager::localGuideMissionDic.clear();
  sweep("without a player");
  // Three sweeps of 14 variants over at least 38 kinds make 3 * 14 * 38 = 1596 comparisons.
  // Without this floor an empty table would let the test pass having compared nothing.
  EXPECT_GE(compared, 3 * 14 * 38);
}

// The conditions a trigger tests from their plain comparison, against what each means.
TEST_F(TriggerConditions, PlainComparisonsReadTheStateAndTheirFieldsAsTheyAreThen) {
  auto states = [](BattleState st) { return conditionWith<BattleStatesComparison>([=](BattleStatesComparison& c) { c.state = st; }); };
  auto fleet = [](std::int32_t index) { return conditionWith<SelectFleetComparison>([=](SelectFleetComparison& c) { c.fleetIndex = index; }); };
  auto mode = [](std::int32_t m) { return conditionWith<BattleModeComparison>([=](BattleModeComparison& c) { c.battleMode = m; }); };
  auto battle = [](BattleType type) { return conditionWith<BattleComparison>([=](BattleComparison& c) { c.battleType = type; }); };
  auto detail = [](bool shown) { return conditionWith<DetailPanelStatComparison>([=](DetailPanelStatComparison& c) { c.DetailIsShow = shown; }); };
  auto paused = [](bool state) { return conditionWith<BattleTimeStateComparison>([=](BattleTimeStateComparison& c) { c.State = state; }); };
  auto drive = [](std::int32_t index) { return conditionWith<CanGuideDriveShip>([=](CanGuideDriveShip& c) { c.guideIndex = index; }); };
  auto local = [](std::int16_t sid) { return conditionWith<HasLocalMission>([=](HasLocalMission& c) { c.sid = sid; }); };
  auto notLocal = [](std::int16_t sid) { return conditionWith<HasNotLocalMission>([=](HasNotLocalMission& c) { c.sid = sid; }); };
  // Each case is asked twice, directly and through a trigger, against the same fixed result, so
  // two answers that agree but are wrong still fail.
  auto expectBoth = [](const std::vector<ConditionCase>& cases) {
    for (const ConditionCase& c : cases) {
      EXPECT_EQ(c.condition->checkCondition(), c.holds) << c.name;
      EXPECT_EQ(askedByATrigger(c.condition), c.holds) << c.name << ", by a trigger";
    }
  };
  BattleManager::sceneState = BattleState::BATTLE_READY;
  BattleManager::battleMode = BattleType::PVE;
  BattleManager::m_selectFleetIndex = 1;
  // One guide step is marked as driving so that a free step and a busy one can be told apart: step
  // 1 holds, step 3 does not. Steps 5 and -1 lie outside the flags and never hold.
  BattleManager::driveShipguide3 = true;
  BattleSceneBehaviour::PauseTime(true);
  expectBoth({
      {"battle state", states(BattleState::BATTLE_READY), true},
      {"another battle state", states(BattleState::BATTLE_END), false},
      {"selected fleet", fleet(1), true},
      {"no fleet selected", fleet(-1), false},
      {"battle mode by number", mode(2), true},
      {"another mode by number", mode(0), false},
      {"battle type", battle(BattleType::PVE), true},
      {"another type", battle(BattleType::NONE), false},
      {"detail panel hidden", detail(false), true},
      {"detail panel shown", detail(true), false},
      {"paused", paused(true), true},
      {"not paused", paused(false), false},
      {"guide step 1 free", drive(1), true},
      {"guide step 3 driving", drive(3), false},
      {"guide step 5 never", drive(5), false},
      {"guide step -1 never", drive(-1), false},
      {"local 2025", local(2025), true},
      {"local 2001", local(2001), false},
      {"not local 2025", notLocal(2025), false},
      {"not local 2001", notLocal(2001), true},
  });
  BattleSceneBehaviour::PauseTime(false);
  BattleManager::ResetForTests();
}

// One trigger is kept throughout and asked again after each change, so an answer or a condition it
// remembered from before would show up as a wrong result.
TEST_F(TriggerConditions, ALiveTriggerFollowsItsConditionsWhenTheirFieldsOrItsListChange) {
  auto notLocal = std::make_shared<HasNotLocalMission>();
  notLocal->sid = 2001;
  auto t = std::make_shared<Corvane::Trigger::Trigger>();
  t->conditions = {notLocal};
  // The trigger is started while it holds the first condition; all the changes below reach it
  // after that.
  t->init();
  EXPECT_TRUE(t->conditionsHold());
  notLocal->sid = 2025;
  EXPECT_FALSE(t->conditionsHold()) << "a field changed in place";
  auto local = std::make_shared<HasLocalMission>();
  local->sid = 2025;
  // The list keeps its length and only the pointer in it changes, so comparing sizes would not be
  // enough to notice. The replaced condition asks the opposite question about the same mission,
  // 2025.
  t->conditions[0] = local;
  EXPECT_TRUE(t->conditionsHold()) << "another condition in the same place";
  // The list is emptied and both local pointers are dropped before the next condition is made, so
  // the test no longer keeps the old ones alive. The new one may then even be placed at an address
  // used before.
  t->conditions.clear();
  local.reset();
  notLocal.reset();
  auto paused = std::make_shared<BattleTimeStateComparison>();
  paused->State = true;
  t->conditions.push_back(paused);
  EXPECT_FALSE(t->conditionsHold()) << "a list emptied and filled again, the battle not paused";
  // A null entry counts as holding, so the result depends on the other entry: with State false and
  // the battle running, the whole list holds.
  t->conditions.push_back(nullptr);
  paused->State = false;
  EXPECT_TRUE(t->conditionsHold()) << "an empty place holds";
  // All entries must hold. The first two do, but a drive condition with its default index of 0
  // never does, so adding it turns the answer to false.
  t->conditions.push_back(std::make_shared<CanGuideDriveShip>());
  EXPECT_FALSE(t->conditionsHold()) << "a longer list";
  t->conditions.clear();
  EXPECT_TRUE(t->conditionsHold()) << "no conditions";
  // Ends what init() began, before the trigger goes out of scope.
  t->release();
}

}  // namespace
