/*
 * Checks the rules of the Slg model without a map scene: cell keys, sight, garrison counts,
 * cooldowns, cleaning up after a war, wormholes and minerals, and the removal of empty fleets.
 * Most tests set up a Board, which fixes the size and the player's side "A", fill cells with
 * putCell and then ask the model. Cells go by the key x * 100 + y, and sight is worked out from
 * own cells, attack marches and radars around the asked cell. The cooldown test also needs a
 * running engine, as a component does the counting.
 */
#include "player/map/Slg.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/NetEventListner.h"
#include "proto/SlgClient.pb.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/Harness.h"
#include "tests/support/MapViewStub.h"

namespace map_tests {
namespace {

// Stores a cell under its key, replacing one already there. The garrison is a list of sides with
// their march counts and may be empty.
void putCell(Slg& slg, std::int32_t x, std::int32_t y, const std::string& corps,
             std::vector<std::pair<std::string, std::int32_t>> garrison = {}) {
  auto record = std::make_shared<Proto::SlgGrid>();
  record->set_x(x);
  record->set_y(y);
  record->set_corps_id(corps);
  for (const auto& [id, count] : garrison) {
    auto* g = record->add_slggarrison();
    g->set_corps_id(id);
    g->set_march_count(count);
  }
  slg.SlgAllGrid.insert_or_assign(GridPostion::KeyOf(x, y), std::make_shared<SlgGridInfo>(record));
}

struct Board {
  MapRig rig;
  // Bound to the rig's model, so the rig must stay declared before it.
  Slg& slg = rig.slg();
  Board(std::int32_t maxX, std::int32_t maxY) {
    slg.MaxX(maxX);
    slg.MaxY = maxY;
    slg.selfCorpsID = "A";
    // Puts the base on a real cell instead of the unknown -1, -1 that the model starts with.
    slg.basePosition = GridPostion(0, 0);
  }
};

TEST(SlgModel, GridPostionKeysRoundTrip) {
  // Division and remainder both round towards zero, so -101 splits into -1 and -1 and joins again
  // as -1 * 100 - 1.
  EXPECT_EQ(GridPostion(-101).m_x, -1);
  EXPECT_EQ(GridPostion(-101).m_y, -1);
  EXPECT_EQ(GridPostion(-101).key(), -101);
  EXPECT_EQ(GridPostion(1203).m_x, 12);
  EXPECT_EQ(GridPostion(1203).m_y, 3);
  // INT32_MAX * 100 would overflow, so the key stops at the largest value.
  EXPECT_EQ(GridPostion::KeyOf(INT32_MAX, 5), INT32_MAX) << "saturates";
  MapRig rig;
  EXPECT_EQ(rig.slg().basePosition.key(), -101) << "unknown base";
}

TEST(SlgModel, SightReachesTheViewRadiusOfOwnCells) {
  struct Case {
    SlgType war;
    std::int32_t x, y;
    bool seen;
  };
  // Distance is the larger of the two axis gaps, so 7, 7 is 2 away from the own cell 5, 5.
  // CorpsWar and Slg3V3War see that far, SoloWar just 1.
  const Case cases[] = {
      {SlgType::CorpsWar, 7, 7, true},  {SlgType::CorpsWar, 7, 3, true},   // distance 2, diagonal
      {SlgType::CorpsWar, 8, 5, false}, {SlgType::SoloWar, 7, 7, false},  // 3 away; radius 1
      {SlgType::SoloWar, 6, 6, true},   {SlgType::Slg3V3War, 3, 5, true},
  };
  for (const Case& c : cases) {
    Board b(9, 9);
    b.slg.CurSlgType = c.war;
    putCell(b.slg, 5, 5, "A");
    EXPECT_EQ(b.slg.GridCanSee(c.x, c.y), c.seen) << c.x << "," << c.y;
  }
}

TEST(SlgModel, ColonizeShipsAndForeignMarchesGiveNoSightAttackMarchesAndRadarsDo) {
  Board b(9, 9);
  b.slg.CurSlgType = SlgType::CorpsWar;
  auto colon = std::make_shared<FleetMarch>();
  colon->starX = 6;
  colon->starY = 6;
  b.slg.slgColonMarth.insert_or_assign(1, colon);
  auto foreign = std::make_shared<FleetMarch>();
  foreign->starX = 6;
  foreign->starY = 6;
  b.slg.OtherFleets.push_back(foreign);
  // Cell 6, 7 is right beside both marches, so distance cannot be the reason that it stays unseen.
  EXPECT_FALSE(b.slg.GridCanSee(6, 7));
  auto attack = std::make_shared<FleetMarch>();
  // Placed 2 cells from 6, 7, the edge of the sight in this war.
  attack->starX = 6;
  attack->starY = 5;
  b.slg.slgAtkMarth.insert_or_assign(2, attack);
  EXPECT_TRUE(b.slg.GridCanSee(6, 7));
  auto radar = std::make_shared<Radar>();
  radar->x = 2;
  radar->y = 8;
  b.slg.SlgRadar.insert_or_assign(208, radar);
  EXPECT_TRUE(b.slg.GridCanSee(3, 9));
  // Cell 4, 9 is 2 columns from the radar and too far from the attack march to be seen by it.
  EXPECT_FALSE(b.slg.GridCanSee(4, 9)) << "a radar sees 1 cell round";
}

TEST(SlgModel, AHundredRowBoardDoesNotAliasRowMinusOneToTheColumnBefore) {
  Board b(9, 99);
  b.slg.CurSlgType = SlgType::CorpsWar;
  // Moves the base well away from the cells asked about.
  b.slg.basePosition = GridPostion(9, 50);
  putCell(b.slg, 2, 99, "A");  // key 299, what (3, -1) aliased
  // The look around 3, 1 reaches up to row -1, and 3 * 100 - 1 = 299 is also the key of the own
  // cell 2, 99. Without a bounds check that cell would give sight here.
  EXPECT_FALSE(b.slg.GridCanSee(3, 1)) << "row -1 of column 3 lies off the board";
  // Cell 2, 99 is 1 column and 2 rows away, so it does give sight here.
  EXPECT_TRUE(b.slg.GridCanSee(3, 97));
  EXPECT_FALSE(b.slg.GridIsSelf(3, -1));
}

TEST(SlgModel, GarrisonCountsGoToTheCellHoldersSide) {
  Board b(9, 9);
  const std::vector<std::pair<std::string, std::int32_t>> garrison = {{"A", 2}, {"B", 3}, {"NPC", 4}};
  putCell(b.slg, 1, 1, "A", garrison);
  putCell(b.slg, 2, 2, "B", garrison);
  std::int64_t my = 0, other = 0;
  // "A" holds the cell, so the NPC marches join its own: 2 + 4 = 6 against 3. In cell 202 they
  // join "B" instead: 3 + 4 = 7 against 2. The return value is the other side's count.
  EXPECT_EQ(b.slg.GetCount(101, my, other), 3);
  EXPECT_EQ(my, 6);
  my = other = 0;
  EXPECT_EQ(b.slg.GetCount(202, my, other), 7);
  EXPECT_EQ(my, 2);
  my = other = 5;
  EXPECT_EQ(b.slg.GetCount(909, my, other), 0) << "unknown cell";
  // An unknown cell leaves the caller's variables as they were.
  EXPECT_EQ(my, 5);
  // These three count each group by itself, so the NPC marches appear only in the last.
  EXPECT_EQ(b.slg.MyCount(101), 2);
  EXPECT_EQ(b.slg.EnemyCount(101), 3);
  EXPECT_EQ(b.slg.FortCount(101), 4);
}

TEST(SlgModel, CooldownSettersStartTheListenersCountdownOnlyFromBelowOne) {
  MapRig rig;
  testing_support::Harness h;
  // The setters only start the countdown; this component has to exist in the engine to carry it
  // out.
  h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  std::vector<std::pair<std::int32_t, std::int32_t>> heard;
  auto l = Messenger::AddListener(EGameEvent::E_UISELECT_VALUE_CHANGE,
                                  Listener<std::int32_t, std::int32_t>(&rig, "cd", [&](std::int32_t k, std::int32_t v) {
                                    heard.emplace_back(k, v);
                                  }));
  rig.slg().SpaceTpCD(5);
  h.advance(0.5f);
  rig.slg().SpaceTpCD(4);  // counting already: the running countdown goes on
  rig.slg().UseRadarCD(30);
  h.advance(0.6f);
  // At 1.1 s the countdown begun at 0 has ticked once, at 1 s, and taken 4 to 3. Had the second
  // set restarted it, the tick would come at 1.5 s and the value would still be 4.
  EXPECT_EQ(rig.slg().SpaceTpCD(), 3) << "one countdown, begun at the first set";
  EXPECT_EQ(rig.slg().UseRadarCD(), 30) << "its own countdown, begun 0.5 s later";
  h.advance(0.5f);
  // Begun at 0.5 s, the radar's first tick falls at 1.5 s, and the clock now stands at 1.6 s.
  EXPECT_EQ(rig.slg().UseRadarCD(), 29);
  EXPECT_EQ(rig.slg().ChangeGridCD(), 0) << "never set: not counted";
  const std::vector<std::pair<std::int32_t, std::int32_t>> sets = {{2, 5}, {2, 4}, {1, 30}};
  // Kind 2 is the SpaceTpCD value and kind 1 the UseRadarCD value. Just the first three events are
  // compared, as those after them come from the ticks.
  EXPECT_EQ(std::vector(heard.begin(), heard.begin() + 3), sets);
}

TEST(SlgModel, CleanAllEmptiesTheWarAndKeepsTheListedRestTwice) {
  MapRig rig;
  Slg& slg = rig.slg();
  int scenes = 0;
  testing_support::MapViewStub view;
  view.clearFleetModel = [&] { ++scenes; };
  slg.CurSlgType = SlgType::CorpsWar;
  slg.WarID = "w";
  slg.selfCorpsID = "A";
  slg.EnergyCount(7);
  slg.SpaceTpCD(9);
  slg.MaxX(9);
  slg.KillScore = 3;
  slg.LeftTime(50);
  slg.basePosition = GridPostion(2, 2);
  putCell(slg, 1, 1, "A");
  slg.slgColonBreak.insert_or_assign(1, std::make_shared<FleetMarch>());
  slg.Booms.push_back({101, 1});
  SlgManager::Info_num = 40;
  // The second pass cleans a model that is already empty: the result must be the same and the kept
  // values must survive again.
  for (int pass = 0; pass < 2; ++pass) {
    slg.CleanAll();
    EXPECT_EQ(slg.MaxX(), 0);
    EXPECT_EQ(slg.KillScore, 0);
    EXPECT_EQ(slg.LeftTime(), 0);
    EXPECT_EQ(slg.basePosition.key(), -101);
    EXPECT_TRUE(slg.SlgAllGrid.empty());
    EXPECT_TRUE(slg.Booms.empty());
    EXPECT_TRUE(slg.PersonalPeport);
    EXPECT_EQ(SlgManager::Info_num, 0);
    EXPECT_EQ(slg.CurSlgType, SlgType::CorpsWar);
    EXPECT_EQ(slg.WarID, "w");
    EXPECT_EQ(slg.selfCorpsID, "A");
    EXPECT_EQ(slg.EnergyCount(), 7);
    EXPECT_EQ(slg.SpaceTpCD(), 9);
    // Unlike the other march and cell stores checked here, this one is kept.
    EXPECT_EQ(slg.slgColonBreak.size(), 1u);
  }
  // The view is told on each pass, even when there was nothing left to clear.
  EXPECT_EQ(scenes, 2);
}

TEST(SlgModel, WormholesNeedAnOwnPairAndMineralsAnOwnCellWithoutFortress) {
  Board b(9, 9);
  putCell(b.slg, 1, 1, "A");
  b.slg.GetGridData(101)->set_type(9);
  b.slg.GetGridData(101)->set_mineral(5);
  putCell(b.slg, 3, 3, "B");
  b.slg.Wormhole.insert_or_assign(101, 303);
  // The far end, 303, still belongs to "B"; owning the near end is not enough.
  EXPECT_FALSE(b.slg.canUseWormhole(101));
  b.slg.GetGridData(303)->set_corps_id("A");
  EXPECT_TRUE(b.slg.canUseWormhole(101));
  EXPECT_TRUE(b.slg.CanGetMetrail(101));
  // Nothing else changes between the two checks, so the fortress alone stops the mining.
  b.slg.slgFortress.insert_or_assign(101, std::make_shared<Fortress>());
  EXPECT_FALSE(b.slg.CanGetMetrail(101));
}

}  // namespace
}  // namespace map_tests

namespace map_tests {
namespace {

TEST(SlgModel, CheckAtkTakesEveryEmptyAttackFleetOffTheMap) {
  MapRig rig;
  // The fleet is built by its own wire reader, so the values must be written in the order it reads
  // them: an int, then two bytes. A second buffer over the same bytes starts reading at the front.
  Corvane::Net::ByteBuffer empty;
  empty.writeInt(31);
  empty.writeByte(0);
  empty.writeByte(1);
  Corvane::Net::ByteBuffer read(empty.byteArry());
  auto fleet = std::make_shared<AtkFleet>();
  fleet->newAttackFleetBytesRead(read);
  // The uid 31 is both the map key and the march's own number, and the removal request must carry
  // it back.
  rig.slg().slgAtkMarth.insert_or_assign(31, std::make_shared<FleetMarch>(fleet, 31, 1));
  rig.slg().CheckATK();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].main, 5501);
  EXPECT_EQ(rig.sent[0].sub, 6);
  const auto removal = rig.sent[0].as<Proto::CLIENT_LOGIC_REMOVE_FORMATION>();
  EXPECT_EQ(removal.uid(), 31);
  EXPECT_EQ(removal.formation_type(), 1);
}

}  // namespace
}  // namespace map_tests
