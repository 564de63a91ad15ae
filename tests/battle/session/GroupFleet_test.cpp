// A fleet group building its formation's ships from the ship points and jumping them in.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Combat.h"
#include "platform/phys/Collider.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/session/FleetRecords.h"
#include "tests/battle/factories/UnitModels.h"

namespace {

using plat::Vector3;
using unit_models::UnitStage;

using session_fakes::FakeFormation;

// A fleet holding ships of the keys 5, 1 and 2.
struct FakeFleet : session_fakes::FakeFleet {
  // The map key and the row's type carry the same number, so ship()->type tells a test which key
  // the group looked up for a cell.
  FakeFleet() {
    for (const std::int8_t key : std::vector<std::int8_t>{5, 1, 2}) {
      auto row = UnitStage::Row();
      row->type = key;
      ships.insert(key, row);
    }
  }
};

// Ship-point rows 1 to 9: point i of row r lies at (i, 0.7, r).
void addShipPoints(SampleFactory& tables) {
  // With the point's index in x and the row in z, a ship's local position shows which point the
  // group took. A ship at x 3 and z 4 stands on pos4 of row 4.
  for (int r = 1; r <= 9; ++r) {
    auto row = testing_support::row<FormationShipPoint>(std::int16_t(r));
    std::string* pos[] = {&row->pos1, &row->pos2, &row->pos3, &row->pos4, &row->pos5,
                          &row->pos6, &row->pos7, &row->pos8, &row->pos9};
    for (int i = 0; i < 9; ++i) *pos[i] = fmt::format("{},0.7,{}", i, r);
    tables.formationShipPointSample.Add(row);
  }
}

// Couples a unit stage with one group to fill. The group belongs to the stage's engine and is held
// by reference, so stage must stay declared before group: members are initialised in that order.
// The ship points are added in the constructor, before a test can call initFleet.
struct GroupStage {
  UnitStage stage;
  GroupBehaviour& group;
  GroupStage() : group(stage.rig.harness().engine().CreateObject("group").AddComponent<GroupBehaviour>()) {
    addShipPoints(*stage.tables);
  }
  // Gives local positions in the order of group.ships. They compare directly with the point table,
  // wherever the group itself stands.
  std::vector<Vector3> positions() const {
    std::vector<Vector3> out;
    for (const auto& ship : group.ships) out.push_back(ship->transform().localPosition());
    return out;
  }
};

// Four ships select row 4 and take its points from index 3 down to 0. The table gives each point a
// y of 0.7, yet the ships on layers 0, 1 and 2 stand at -0.15, 0 and 0.7, so the height follows
// the cell's layer.
TEST(GroupFleet, FourShipsTakeRowFourPointsDownwardsAndTheirLayersHeight) {
  GroupStage s;
  FakeFleet fleet;
  auto formation = std::make_shared<FakeFormation>();
  formation->put(0, 0, 0, 1);
  formation->put(1, 0, 0, 1);
  formation->put(2, 0, 0, 1);
  formation->put(2, 1, 1, 1);
  auto before = std::make_shared<FakeFormation>();
  before->bindBldType = 4;
  fleet.formationsDic.insert(4, before);
  fleet.formationsDic.insert(5, formation);
  // The array rebuilt from the map holds track 4's formation first and track 5's second, so slot 1
  // is the one with the four ships.
  s.group.fleetIndex = 1;
  // The last argument decides whether the ships start active. With false they wait inactive under
  // the group until a jump wakes them; the next test passes true.
  s.group.initFleet(&fleet, BattleCamp::Attacker, false);
  ASSERT_TRUE(fleet.formations) << "the array lacked the slot: it is rebuilt from the track map";
  EXPECT_EQ(*fleet.formations, (std::vector<std::shared_ptr<Formation>>{before, formation}));
  ASSERT_EQ(s.group.ships.size(), 4u);
  const std::vector<Vector3> expected{{3, -0.15f, 4}, {2, 0, 4}, {1, 0.7f, 4}, {0, 0.7f, 4}};
  const std::vector<Vector3> got = s.positions();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-5f) << i;
    EXPECT_NEAR(got[i].z, expected[i].z, 1e-5f) << i;
  }
  for (const auto& ship : s.group.ships) {
    EXPECT_EQ(ship->fleetUid, 77);
    EXPECT_EQ(ship->bldType, 5);
    EXPECT_EQ(ship->ship()->type, 5) << "an attacker's cells all take the track's ship";
    EXPECT_FALSE(ship->gameObject().activeSelf());
    EXPECT_EQ(ship->gameObject().parent(), &s.group.gameObject());
  }
  EXPECT_TRUE(s.group.inBattle);
  EXPECT_TRUE(formation->inBattle);
  EXPECT_EQ(formation->m_ships.size(), 4u);
  EXPECT_EQ(s.group.m_formation, formation);
  EXPECT_TRUE(s.group.ships.front()->formationUnit->IsSameLocation(0, 0, 0));
  EXPECT_TRUE(s.group.ships.back()->formationUnit->IsSameLocation(2, 1, 1));

  s.group.clear();
  EXPECT_TRUE(s.group.ships.empty());
  EXPECT_FALSE(s.group.inBattle);
  EXPECT_EQ(s.group.m_formation, nullptr);
}

// The start point follows from the count: (12 - 1) % 9 is 2, and ship i takes point (11 - i) % 9.
// The first three ships use points 2, 1 and 0, then the index wraps to 8 and runs down to 0 again.
// The row stays at 9, the last in the table.
TEST(GroupFleet, TwelveShipsCycleRowNineFromPointTwo) {
  GroupStage s;
  FakeFleet fleet;
  auto formation = std::make_shared<FakeFormation>();
  // Fills layer 0 with nine cells and puts the other three on layer 1, so i = 10 lands in cell (1,
  // 0, 1). This is why the expected height changes at the tenth ship.
  for (int i = 0; i < 12; ++i) formation->put(i / 9, (i % 9) / 3, i % 3, 1);
  fleet.setArray({formation});
  s.group.initFleet(&fleet, BattleCamp::Attacker, true);
  EXPECT_EQ(fleet.array().size(), 1u) << "the array held the slot: not rebuilt";
  const std::vector<float> xs{2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  const std::vector<Vector3> got = s.positions();
  ASSERT_EQ(got.size(), xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_NEAR(got[i].x, xs[i], 1e-5f) << i;
    EXPECT_NEAR(got[i].y, i < 9 ? -0.15f : 0.0f, 1e-5f) << i;
    EXPECT_NEAR(got[i].z, 9.0f, 1e-5f) << i;
  }
  EXPECT_TRUE(s.group.ships.front()->gameObject().activeSelf());
}

// The row is chosen from the cells and the points are handed out to the ships made. Three cells
// give row 3 and a first point of index 2; the cell asking for ship 9 makes nothing and leaves
// index 1 to the next ship. Index 0 stays unused.
TEST(GroupFleet, AReinforcementBuildsEachCellsOwnShipAndAnUnknownOneKeepsItsPoint) {
  GroupStage s;
  FakeFleet fleet;
  auto formation = std::make_shared<FakeFormation>();
  formation->put(1, 0, 0, 1);
  formation->put(1, 0, 1, 9);  // the fleet holds no ship 9
  formation->put(1, 0, 2, 2);
  fleet.setArray({formation});
  s.group.initFleet(&fleet, BattleCamp::Reinforcement, true);
  ASSERT_EQ(s.group.ships.size(), 2u);
  EXPECT_EQ(s.group.ships[0]->ship()->type, 1);
  EXPECT_EQ(s.group.ships[1]->ship()->type, 2);
  const std::vector<Vector3> got = s.positions();
  EXPECT_NEAR(got[0].x, 2.0f, 1e-5f);
  EXPECT_NEAR(got[1].x, 1.0f, 1e-5f) << "the skipped cell took no point";
  EXPECT_NEAR(got[0].z, 3.0f, 1e-5f) << "row of three counted cells";
  EXPECT_EQ(s.group.ships[0]->battleCamp(), BattleCamp::Reinforcement);
}

TEST(GroupFleet, NoFleetOrNoFormationAtTheSlotMakesNothing) {
  GroupStage s;
  s.group.initFleet(nullptr, BattleCamp::Attacker, true);
  FakeFleet fleet;
  fleet.formationsDic.insert(5, std::make_shared<FakeFormation>());
  // The map holds a single formation, so slot 3 is absent from the fleet's array and from one
  // rebuilt out of the map alike.
  s.group.fleetIndex = 3;
  s.group.initFleet(&fleet, BattleCamp::Attacker, true);
  EXPECT_TRUE(s.group.ships.empty());
  EXPECT_FALSE(s.group.inBattle);
  EXPECT_EQ(s.group.JumpOneShip(s.group.gameObject()), nullptr);
}

TEST(GroupFleet, RowJumpDistancesAroundTheMiddleRow) {
  struct Case {
    float z;
    float distance;
  };
  const float D = 12.0f, w = 1.5f;
  // Pins both edges of the middle row, which includes -0.01 and 0.01. With D at 12 and w at 1.5, a
  // ship ahead of it jumps 9, one on it 10.5 and one behind it the full 12.
  for (Case c : {Case{0.02f, D - 2 * w}, Case{0.0101f, D - 2 * w}, Case{0.01f, D - w}, Case{0.0f, D - w},
                 Case{-0.01f, D - w}, Case{-0.0101f, D}, Case{-3.0f, D}}) {
    EXPECT_FLOAT_EQ(GroupBehaviour::RowJumpDistance(c.z, D, w), c.distance) << c.z;
  }
}

TEST(GroupFleet, PlacedForAJumpTheGroupStandsBehindThePointAndItsShipsJumpInRowsOrOneByOne) {
  GroupStage s;
  auto& target = s.stage.rig.harness().engine().CreateObject("colonizeshipPoint");
  target.transform().setPosition({0, 0, 100});
  s.group.InitGroup({0, 0, 10}, target);
  // The target lies at z 100, so behind the point means towards smaller z: kJumpBack is taken off
  // the point's 10.
  EXPECT_NEAR(s.group.transform().position().z, 10.0f - GroupBehaviour::kJumpBack, 1e-4f);
  EXPECT_NEAR(s.group.transform().forward().z, 1.0f, 1e-5f);

  FakeFleet fleet;
  auto formation = std::make_shared<FakeFormation>();
  for (int i = 0; i < 3; ++i) formation->put(1, 0, i, 1);
  fleet.setArray({formation});
  s.group.initFleet(&fleet, BattleCamp::Attacker, false);
  ASSERT_EQ(s.group.ships.size(), 3u);
  // Local z: ahead, on and behind the middle row.
  const float zs[] = {0.5f, 0.01f, -0.5f};
  for (std::size_t i = 0; i < 3; ++i) {
    plat::Transform& t = s.group.ships[i]->transform();
    // initFleet gave the three ships the z of one table row. Each gets its own here, so that
    // JumpFleet has different rows to tell apart.
    t.setLocalPosition({t.localPosition().x, 0, zs[i]});
  }
  const float w = s.group.ships.front()->m_colider->bounds().size().magnitude();
  // With a zero width the rows would share one distance, and the checks on D - w below would prove
  // nothing.
  ASSERT_GT(w, 0.0f);
  const float D = CommonSetting::Tuning().跃迁距离;

  // Held by a reference of its own because JumpOneShip takes the ship out of the group's list.
  plat::Ref<ShipBehaviour> first = s.group.ships.front();
  EXPECT_EQ(s.group.JumpOneShip(target), first.get());
  // A single jump takes the full distance whatever the row: at z 0.5 RowJumpDistance would have
  // taken two widths off.
  EXPECT_FLOAT_EQ(first->JumpDistance(), D);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->gameObject().parent(), nullptr);
  EXPECT_EQ(s.group.jumpTarget.get(), &target);

  // Copied before the jump, since JumpFleet leaves group.ships empty and the ships are still to be
  // checked.
  std::vector<plat::Ref<ShipBehaviour>> rest(s.group.ships.begin(), s.group.ships.end());
  s.group.JumpFleet(target);
  EXPECT_TRUE(s.group.ships.empty());
  // The two ships left stand at z 0.01 and -0.5. The first still counts as the middle row and
  // loses one width, the second is behind it and loses none.
  EXPECT_FLOAT_EQ(rest[0]->JumpDistance(), D - w);
  EXPECT_FLOAT_EQ(rest[1]->JumpDistance(), D);
  for (const auto& ship : rest) EXPECT_EQ(ship->gameObject().parent(), nullptr);
  EXPECT_EQ(s.group.JumpOneShip(target), nullptr);
}

TEST(GroupFleet, ReinforcementsJoinTheAttackersAndJumpInFromBehindTheirPoints) {
  GroupStage s;
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  ASSERT_NE(driver, nullptr);
  auto& point = s.stage.rig.harness().engine().CreateObject("colonizeshipPoint");
  point.transform().setPosition({0, 0, 100});
  driver->colonizeshipPoint = point;
  FakeFleet fleet;
  auto first = std::make_shared<FakeFormation>();
  first->put(1, 0, 0, 1);
  first->put(1, 0, 1, 2);
  auto second = std::make_shared<FakeFormation>();
  second->put(1, 1, 1, 1);
  fleet.setArray({first, second});
  // Attackers is a static list, so the test counts from its present size and looks only at the
  // entries added after it.
  const std::size_t before = BattleSceneBehaviour::Attackers.size();
  // Each formation gets a supporter group of its own and the point of the same index. The two
  // cells of the first and the one of the second make the three new attackers.
  BattleCommands::HandleBattleSupport(&fleet, {{0, 0, 10}, {20, 0, 10}});
  ASSERT_EQ(driver->supporters.size(), 2u);
  EXPECT_EQ(driver->supporters[1]->fleetIndex, 1);
  EXPECT_EQ(driver->supporters[1]->gameObject().parent(), &driver->gameObject());
  ASSERT_EQ(BattleSceneBehaviour::Attackers.size(), before + 3);
  for (std::size_t i = before; i < BattleSceneBehaviour::Attackers.size(); ++i) {
    auto* ship = dynamic_cast<ShipBehaviour*>(BattleSceneBehaviour::Attackers[i].get());
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->battleCamp(), BattleCamp::Reinforcement);
    EXPECT_EQ(ship->gameObject().parent(), nullptr);
    EXPECT_TRUE(ship->gameObject().activeSelf());
    EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(*ship));
    // The full distance is what the one-by-one jump gives; these ships stand at a positive local
    // z, where a jump by rows would take two widths off.
    EXPECT_FLOAT_EQ(ship->JumpDistance(), CommonSetting::Tuning().跃迁距离);
    // The second group's point is 20 to the side, so its ships face slightly inwards: from (20, 0,
    // 10) to (0, 0, 100) the direction's z is about 0.98, not 1.
    EXPECT_GT(ship->transform().forward().z, 0.9f) << "facing the colonize ship's point";
  }
  auto* last = dynamic_cast<ShipBehaviour*>(BattleSceneBehaviour::Attackers.back().get());
  EXPECT_LT(last->transform().position().z, 10.0f - GroupBehaviour::kJumpBack + 0.5f) << "moved back from its place";
  EXPECT_TRUE(driver->supporters[0]->ships.empty());
}

}  // namespace
