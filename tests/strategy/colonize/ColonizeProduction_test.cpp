// The colonize factory's produce mode: which kinds are listed, the origin row's
// price and id, the resource checks, the running production, the arrows and the bars.
#include <gtest/gtest.h>

#include "core/timer/TimerClock.h"
#include "tests/strategy/colonize/FactoryRig.h"

namespace {

using namespace factory_testing;

// Each test gets a fresh rig with eight station rows and a clock that stands still at `now`. A
// running job has to be on the player before produceMode(), since entering the mode reads it.
class ColonizeProduction : public ::testing::Test {
 protected:
  ColonizeProduction() {
    // The lambda holds this fixture's address, so the destructor puts an empty clock back;
    // otherwise a later reading would reach a dead object.
    setTimerClock([this] { return now; });
    // Listed: 1011, 2011 and 3211 (kinds 1 to 3, row id ending in 11); not the corps
    // boss kind 4, nor rows ending otherwise.
    for (auto [sid, kind] : std::vector<std::pair<std::int16_t, std::int8_t>>{
             {1001, 1}, {1011, 1}, {4011, 4}, {2005, 2}, {2011, 2}, {3201, 3}, {3211, 3}, {2012, 2}}) {
      auto r = stationRow(sid, kind, sid % 100);
      // Prices are taken from the id so that a price tells which row it came from: 3201 costs 3201
      // metal and 320 crystal (integer division), while 3211 costs 3211 and 321.
      r->levelUpMetal = sid;
      r->levelUpCrystal = sid / 10;
      r->levelUpTime = 60;
      rig.tables->colonizeStation.Add(r);
    }
    rig.own(4, 1, 1);
  }
  ~ColonizeProduction() override { setTimerClock({}); }

  ColonizeFactory_Model& produceMode() {
    rig.open();
    rig.model().Produce();
    return rig.model();
  }
  std::vector<std::int16_t> listed() {
    std::vector<std::int16_t> sids;
    for (const auto& row : rig.model().ColonProduceList.items()) sids.push_back(row->myShip->sid);
    return sids;
  }
  // 0 stands for no selection; no row added above has that id.
  std::int16_t selectedSid() {
    auto row = rig.model().lastProduceSelected();
    return row ? row->myShip->sid : 0;
  }
  // The table hands out const rows, so the cast is what lets a test reprice one in place. The id
  // must be in the table, as the pointer is used straight away.
  void setOrigin(std::int16_t sid, std::int32_t metal, std::int32_t crystal) {
    auto origin = std::const_pointer_cast<ColonizeStation>(rig.tables->colonizeStation.get(sid));
    origin->levelUpMetal = metal;
    origin->levelUpCrystal = crystal;
  }

  float now = 10.0f;
  FactoryRig rig;
};

TEST_F(ColonizeProduction, ListsKindsOneToThreeAtRowElevenInTableOrderAndSelectsTheFirst) {
  ColonizeFactory_Model& m = produceMode();
  EXPECT_EQ(listed(), (std::vector<std::int16_t>{1011, 2011, 3211}));
  EXPECT_EQ(selectedSid(), 1011);
  EXPECT_TRUE(m.ColonProduceList.at(0)->ToggleProperty.get());
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
  EXPECT_FALSE(m.ShowChangeNameProperty.get());
  m.Produce();
  EXPECT_EQ(listed().size(), 3u) << "entering again refills in place";
}

TEST_F(ColonizeProduction, ARowShowsAndProducesItsOriginRow) {
  Player::player->Metal(5000);
  Player::player->Crystal(5000);
  ColonizeFactory_Model& m = produceMode();
  // The chosen row is 3211, yet the price shown and the id sent are those of 3201.
  m.SetProduceSelected(3211);
  EXPECT_EQ(m.ProduceMetalProperty.get(), 3201);
  EXPECT_EQ(m.ProduceCrystalProperty.get(), 320);
  EXPECT_EQ(m.NeedTimeProperty.get(), Player::getRemainTime(60));
  m.ProduceSelect();
  const auto* sent = rig.requests.last(3012, 16);
  ASSERT_NE(sent, nullptr);
  // 3201 is 0x0C81, sent as two bytes with the low one first.
  EXPECT_EQ(sent->body, (std::vector<std::uint8_t>{0x81, 0x0C}));
}

TEST_F(ColonizeProduction, MetalIsCheckedFirstAndAZeroPriceSkipsItsCheck) {
  struct Case {
    std::int32_t metal, crystal, heldMetal, heldCrystal;
    // The crystal shortfall comes first, then the metal: holding 100 of 500 metal gives {0, 400},
    // holding 10 of 50 crystal gives {40, 0}. In the first case both are short, but only the metal
    // is offered.
    std::vector<std::pair<std::int32_t, std::int32_t>> offers;
    std::size_t sends;
  } cases[] = {
      {500, 50, 100, 10, {{0, 400}}, 0},
      {500, 50, 600, 10, {{40, 0}}, 0},
      {0, 0, 0, 0, {}, 1},
      {500, 0, 500, 0, {}, 1},
  };
  ColonizeFactory_Model& m = produceMode();
  for (const Case& c : cases) {
    // 1001 is the origin of the selected 1011. The mode was entered before the loop, so the new
    // price counts only if it is read when producing.
    setOrigin(1001, c.metal, c.crystal);
    Player::player->Metal(c.heldMetal);
    Player::player->Crystal(c.heldCrystal);
    rig.coinOffers.clear();
    const std::size_t before = rig.count(3012, 16);
    m.ProduceSelect();
    EXPECT_EQ(rig.coinOffers, c.offers) << c.metal << "/" << c.crystal;
    EXPECT_EQ(rig.count(3012, 16) - before, c.sends) << c.metal << "/" << c.crystal;
  }
}

TEST_F(ColonizeProduction, EnteringWhileProducingShowsTheRunningStation) {
  auto job = std::make_shared<ColonizeShipProduceEvent>();
  job->shipSid = 2011;
  job->shipUid = 77;
  job->InitEvent(30, 120);
  Player::player->ColonizeShipProduceEvent(job);
  ColonizeFactory_Model& m = produceMode();
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCING);
  EXPECT_EQ(m.CurIconProperty.get(), "IC_warship_2");
  // 30 of 120 seconds are left, so 90 / 120 = 0.75 is done.
  EXPECT_FLOAT_EQ(m.TimePercentProperty.get(), 0.75f);
  EXPECT_EQ(m.ProduceCDProperty.get(), "x" + std::to_string(Player::getTimeCost(30.0f)));
  EXPECT_EQ(m.ProduceMetalProperty.get(), 0) << "no price while a production runs";

  Player::player->Coin(0);
  m.ProduceNow();
  m.ProduceCancel();
  ASSERT_NE(rig.requests.last(3009, 32), nullptr) << "no coin check before the finish";
  EXPECT_EQ(rig.requests.last(3009, 32)->body, (std::vector<std::uint8_t>{77, 0, 0, 0}));
  EXPECT_EQ(rig.count(3009, 33), 1u) << "no confirmation before the cancel";
  // The test leaves the job on the player throughout, so the return to the produce state comes
  // from the cancel event and not from a missing job.
  Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCE_CANCEL);
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
  Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCE);
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCING);
  Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCED);
  EXPECT_EQ(m.FactoryState(), ColonizeFactory_Model::STATE_PRODUCE);
}

TEST_F(ColonizeProduction, ArrowsStopAtTheEndsAndNoSelectionStepsToTheSecond) {
  ColonizeFactory_Model& m = produceMode();
  m.LeftClick();
  EXPECT_EQ(selectedSid(), 1011);
  m.RightClick();
  m.RightClick();
  EXPECT_EQ(selectedSid(), 3211);
  m.RightClick();
  EXPECT_EQ(selectedSid(), 3211);
  // Without a selection the step counts from the first row, so one press lands on 2011.
  m.ColonProduceList.setSelectedItem(nullptr);
  m.RightClick();
  EXPECT_EQ(selectedSid(), 2011);
  EXPECT_EQ(m.curStation()->sid, 2011);
}

TEST_F(ColonizeProduction, HangarAndTurretBarsFillAtTheirFullValues) {
  auto r = stationRow(5011, 1, 11);
  r->_popNum = 800;
  std::string slots;
  for (int i = 0; i < 25; ++i) slots += (i ? "," : "") + std::to_string(i);
  r->unlockAmm = slots;
  ColonizeProduceBtn row(r);
  EXPECT_EQ(row.HNumProperty.get(), 800);
  // 800 fills 0.8 of the bar, which puts a full hangar at 1000; the 25 turret slots reach 1.0.
  EXPECT_FLOAT_EQ(row.HangarPercentProperty.get(), 0.8f);
  EXPECT_EQ(row.ENumProperty.get(), 25);
  EXPECT_FLOAT_EQ(row.TurretNumPercentProperty.get(), 1.0f);
}

}  // namespace
