/*
 * Checks the rules of colonize stations on a three-level table built in memory: population,
 * levels, turrets and guards, repair and destroy totals, states, names and unlock lists. Stations
 * find their next level and the refinery ship's value through the global SampleFactoryComponent,
 * which the fixture sets and clears. Tests work on copies of the level rows and attach parts made
 * by the small builders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Refinery.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"

namespace {

using testing_support::row;
using State = ColonizeStation::State;

// Kind-1 levels 1 to 3 (rows 101 to 103) and a refinery-ship row valuing each refinery ship at 40.
class ColonizeStationRules : public ::testing::Test {
 protected:
  ColonizeStationRules() {
    // No text source is given: the tables hold just the rows that the fixture and the tests add.
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    for (std::int16_t level = 1; level <= 3; ++level) {
      auto r = row<ColonizeStation>(static_cast<std::int16_t>(100 + level));
      r->type = 1;
      r->level = level;
      // Chains 101 to 102 to 103; 0 marks the top level, which has no next row.
      r->nextLevelSid = level < 3 ? static_cast<std::int16_t>(101 + level) : 0;
      r->_popNum = 10 * level;
      r->exp = 100 * level;
      tables->colonizeStation.Add(r);
    }
    auto ship = row<RefineShip>(ColonizeStation::REFINE_SHIP_INIT_SID);
    ship->proResource = 40;
    tables->refineShipSample.Add(ship);
  }
  ~ColonizeStationRules() override { SampleFactoryComponent::setTables(nullptr); }

  // A copy of the level's row, so a test can change it without touching the shared one.
  std::shared_ptr<ColonizeStation> level(std::int16_t n) { return tables->colonizeStation.getInstance(100 + n); }

  static std::shared_ptr<Equipment> piece(std::int32_t type, float addValue) {
    auto e = row<Equipment>(900);
    e->type = type;
    e->addValue = addValue;
    return e;
  }
  // Forts made here share sid 601; replacing and removing go by uid, so tests give each its own.
  static std::shared_ptr<Fort> fort(std::int32_t uid, std::int32_t needPop, std::int32_t fixCrystal = 0, bool damaged = false) {
    auto f = row<Fort>(601);
    f->uid = uid;
    f->needPop = needPop;
    f->fixCrystal = fixCrystal;
    f->isDamage = damaged;
    return f;
  }
  static std::shared_ptr<GuardSatellite> guard(std::int32_t uid, std::int32_t needPop) {
    auto g = row<GuardSatellite>(651);
    g->uid = uid;
    g->needPop = needPop;
    return g;
  }
  static std::shared_ptr<RefineBuilding> refinery(std::int8_t type, std::int32_t crystal, std::int32_t metal) {
    auto r = row<RefineBuilding>(1500);
    r->type = type;
    r->destroyCrystal = crystal;
    r->destroyMetal = metal;
    return r;
  }

  std::shared_ptr<SampleFactory> tables;
};

TEST_F(ColonizeStationRules, EachType6PieceAddsItsBonusRoundedDownOnItsOwn) {
  auto s = level(2);
  s->_popNum = 20;
  s->equipments.insert(1, piece(6, 2.7f));
  s->equipments.insert(2, piece(6, 3.2f));
  s->equipments.insert(3, piece(5, 9.0f));
  // 20 + 2 + 3 = 25: the bonuses 2.7 and 3.2 are cut to 2 and 3, and the type 5 piece adds nothing
  // in spite of its 9.
  EXPECT_EQ(s->popNum(), 25);
  EXPECT_EQ(s->nextPopNum(), 35) << "the next row's 30 plus this station's bonus";

  s->m_currentPopNum = 20;
  EXPECT_TRUE(s->IsPopAvaliable(5)) << "capacity equal to use plus need";
  EXPECT_FALSE(s->IsPopAvaliable(6));
  s->m_currentPopNum = 25;
  // With 25 of 25 in use the station is full, and the call without a stated need is refused too.
  EXPECT_FALSE(s->IsPopAvaliable());
}

TEST_F(ColonizeStationRules, TheTopLevelHasNoNextRowAndOffersItsOwnCapacity) {
  auto top = level(3);
  EXPECT_EQ(top->nextColonize(), nullptr);
  // The top level has no next row to take the experience from, so it reports 0.
  EXPECT_EQ(top->GetExp(), 0);
  EXPECT_EQ(top->nextPopNum(), top->popNum());
  auto first = level(1);
  ASSERT_NE(first->nextColonize(), nullptr);
  EXPECT_EQ(first->nextColonize(), tables->colonizeStation.get(102)) << "the shared row, not a copy";
  // The experience comes from the next row: level 1 reports the 200 of level 2, not its own 100.
  EXPECT_EQ(first->GetExp(), 200);
}

TEST_F(ColonizeStationRules, TurretsAndGuardsRecountThePopulationAndBroadcastTheStation) {
  auto s = level(1);
  std::vector<std::string> heard;
  // Writes down each broadcast with its slot, in order of arrival. The methods take the station,
  // the slot and the fort, as these three events pass them.
  struct Probe {
    std::vector<std::string>* heard;
    void install(std::shared_ptr<ColonizeStation>, std::int8_t slot, std::shared_ptr<Fort>) { heard->push_back("install " + std::to_string(slot)); }
    void uninstall(std::shared_ptr<ColonizeStation>, std::int8_t slot, std::shared_ptr<Fort>) { heard->push_back("uninstall " + std::to_string(slot)); }
    void destroy(std::shared_ptr<ColonizeStation>, std::int8_t slot, std::shared_ptr<Fort>) { heard->push_back("destroy " + std::to_string(slot)); }
  } probe{&heard};
  // The subscriptions are declared after probe and heard and so are destroyed before them, while
  // the listener they refer to still exists.
  Messenger::Subscription a(Messenger::AddListener(EGameEvent::E_OnInstallTurret, &probe, &Probe::install));
  Messenger::Subscription b(Messenger::AddListener(EGameEvent::E_OnUninstallTurret, &probe, &Probe::uninstall));
  Messenger::Subscription c(Messenger::AddListener(EGameEvent::E_OnDestroy_Colonize_Turret, &probe, &Probe::destroy));
  testing_support::LogCapture log;

  ASSERT_TRUE(installTurret(s, 2, fort(9, 3)));
  ASSERT_TRUE(installTurret(s, 0, fort(10, 4)));
  EXPECT_FALSE(installTurret(s, 2, fort(11, 1))) << "an occupied slot";
  s->guards = {guard(40, 2), guard(41, 5)};
  // The guards were assigned directly, which recounts nothing, so the total has to be refreshed by
  // hand: turrets 3 + 4 and guards 2 + 5 make 14.
  s->RefreshPopNum();
  EXPECT_EQ(s->currentPopNum(), 14);
  EXPECT_EQ(s->getTurretPop(), 7);

  auto replaced = fort(9, 6);
  // The fort to replace is found by uid 9 and the new one takes over its slot 2. Its need of 6
  // instead of 3 enters the total only at the next recount.
  EXPECT_TRUE(s->ReplaceTurret(replaced));
  EXPECT_EQ(*s->forts->find(2), replaced);
  EXPECT_EQ(s->currentPopNum(), 14) << "no recount on a replace";
  EXPECT_TRUE(s->ReplaceGuard(guard(40, 2)));
  EXPECT_EQ(s->guards[1]->uid, 40) << "the replaced guard goes to the end";

  // An empty slot gives null and broadcasts nothing.
  EXPECT_EQ(unInstallTurret(s, 5), nullptr);
  EXPECT_NE(unInstallTurret(s, 0), nullptr);
  // Removal goes by uid, not by slot, and is announced as a destroyed turret where unInstallTurret
  // announces an uninstalled one. The repeated call finds nothing and stays silent.
  EXPECT_TRUE(RemoveTurret(s, 9));
  EXPECT_FALSE(RemoveTurret(s, 9));
  EXPECT_TRUE(s->RemoveGuard(41));
  // Only guard 40 is left, with its need of 2.
  EXPECT_EQ(s->currentPopNum(), 2);
  // The refused install, the empty slot, the replacements and the repeated removal must leave no
  // entry here.
  EXPECT_EQ(heard, (std::vector<std::string>{"install 2", "install 0", "uninstall 0", "destroy 2"}));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "slot 2 is taken"), 1);
}

TEST_F(ColonizeStationRules, RepairSumsTheDamagedPartsAndDestroyReturnsTheRefineries) {
  auto s = level(1);
  s->fixCrystal = 100;
  s->destroyCrystal = 50;
  s->forts->insert(0, fort(1, 1, 30, true));
  s->forts->insert(1, fort(2, 1, 70, false));
  auto broken = refinery(12, 5, 7);
  broken->fixCrystal = 11;
  broken->isDamage = true;
  s->buildings.insert(12, broken);
  s->buildings.insert(13, refinery(13, 6, 8));
  auto g = guard(40, 1);
  g->fixCrystal = 9;
  g->isDamage = true;
  s->guards = {g};

  // The station's own 100 plus its damaged parts: fort 30, refinery 11 and guard 9. The undamaged
  // fort's 70 stays out.
  EXPECT_EQ(s->GetFixCrystal(), 150);
  // The total is also kept in allFixCrystal, so each call has to start it afresh and not add to
  // the last one.
  EXPECT_EQ(s->GetFixCrystal(), 150) << "twice in a row, the same";
  EXPECT_EQ(s->allFixCrystal, 150);
  s->FixTurretOver();
  s->FixRefineAndGuardOver();
  // Both calls above clear the damage marks, which leaves the station's own 100.
  EXPECT_EQ(s->GetFixCrystal(), 100);
  // 50 for the station plus 5 and 6 for its refineries, damaged or not; the metal is 7 + 8.
  EXPECT_EQ(s->GetDestroyCrystal(), 61);
  EXPECT_EQ(s->GetDestroyMetal(), 15);
}

TEST_F(ColonizeStationRules, DestroyIsRefusedForTurretsEquipmentOtherThanTheFourthPieceAndFleets) {
  auto s = level(1);
  // An empty string means the station may be destroyed; otherwise the text names the reason for
  // the refusal.
  EXPECT_EQ(s->CanDelete(), "");
  s->equipments.insert(ColonizeStation::POS_4, piece(1, 0));
  EXPECT_EQ(s->CanDelete(), "") << "the piece at position 4 alone";
  // The piece at position 4 is accepted only as the sole one. With a second piece, or with a
  // single piece elsewhere as below, the refusal stands.
  s->equipments.insert(2, piece(1, 0));
  EXPECT_EQ(s->CanDelete(), "take_off_equip_first");
  s->equipments.clear();
  s->equipments.insert(2, piece(1, 0));
  EXPECT_EQ(s->CanDelete(), "take_off_equip_first");
  s->forts->insert(0, fort(1, 1));
  EXPECT_EQ(s->CanDelete(), "take_off_fort_first") << "turrets are named first";
}

TEST_F(ColonizeStationRules, RankingAndDefendingHomeAddAndTakeTen) {
  struct Case {
    State from;
    // A member pointer, so that one loop can drive both switches.
    void (ColonizeStation::*use)(bool);
    bool on;
    State to;
  };
  // Ranking and home defence combine: RANKING_DH is both, and switching one off leaves the other.
  // States outside the pair count as free, so BROKEN becomes RANKING_Free when ranking goes on,
  // and SLGMAP becomes FREE when it goes off.
  const Case cases[] = {
      {State::DEFEND_HOME, &ColonizeStation::UseColonizeShipRank, true, State::RANKING_DH},
      {State::RANKING_DH, &ColonizeStation::UseColonizeShipRank, false, State::DEFEND_HOME},
      {State::BROKEN, &ColonizeStation::UseColonizeShipRank, true, State::RANKING_Free},
      {State::SLGMAP, &ColonizeStation::UseColonizeShipRank, false, State::FREE},
      {State::RANKING_Free, &ColonizeStation::UseColonizeShipDefendHome, true, State::RANKING_DH},
      {State::RANKING_DH, &ColonizeStation::UseColonizeShipDefendHome, false, State::RANKING_Free},
      {State::FREE, &ColonizeStation::UseColonizeShipDefendHome, true, State::DEFEND_HOME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    ColonizeStation s;
    s.state = c.from;
    (s.*c.use)(c.on);
    EXPECT_EQ(s.state, c.to);
  }
}

TEST_F(ColonizeStationRules, NamesLabelsAndIconsFollowTheKind) {
  ColonizeStation s;
  s.type = 2;
  s.uid = 57;
  s.icon = "3";
  // Without a custom name the name is built from the type and the uid; a custom name, set below,
  // replaces all of it.
  EXPECT_EQ(s.GetName(), "colonize_type2_name-R57");
  EXPECT_EQ(s.GetSlgName(), "R 57");
  EXPECT_EQ(s.GetIcon(), "ColonizeShip_3");
  EXPECT_EQ(s.GetBg(), "");
  s.m_customName = "Ark";
  EXPECT_EQ(s.GetName(), "Ark");
  s.state = State::RANKING_DH;
  // Defending while ranked carries the home-defence label.
  EXPECT_EQ(s.GetStateLable(), "Colonize_DEFEND_HOME");
  s.type = 4;
  s.m_customName.clear();
  EXPECT_EQ(s.GetName(), "");
  EXPECT_EQ(s.GetTypeName(), "");
  // Type 4 has its own icon and background, with the number padded to two digits: "3" becomes
  // "03".
  EXPECT_EQ(s.GetIcon(), "IC_CorpsBoss_03");
  EXPECT_EQ(s.GetBg(), "BG_CorpsBoss_03");
}

TEST_F(ColonizeStationRules, UnlockListsAndRefineryOutputReadTheLevelTexts) {
  auto s = level(1);
  // Holds a blank before the 2 and a piece that is no number; neither may keep the 4 behind them
  // from being read.
  s->unlockAmm = "0, 2,x,4";
  s->unlockEquip = "1,4";
  EXPECT_TRUE(s->checkTurretUnlock(2));
  EXPECT_FALSE(s->checkTurretUnlock(1));
  EXPECT_TRUE(s->checkTurretUnlock(4)) << "a junk piece is skipped";
  EXPECT_TRUE(s->CheckEquipUnlock(4));
  EXPECT_FALSE(s->CheckEquipUnlock(2));

  auto refineryRow = refinery(12, 0, 0);
  refineryRow->sid = 1501;
  refineryRow->shipCount = 3;
  tables->buildingSample.Add(refineryRow);
  s->unlockRefineStr = "1501,1999,1501";
  const auto offered = s->GetRefineBuilding();
  // Stops the test on a wrong size, since the next line indexes both entries. An id listed twice
  // is offered twice.
  ASSERT_EQ(offered.size(), 2u) << "the unknown id is left out";
  EXPECT_NE(offered[0], offered[1]) << "fresh copies";
  // Two refineries with 3 ships each, at 40 a ship: 2 * 3 * 40 = 240.
  EXPECT_EQ(ColonizeStation::GetRefineResource(offered), 240);
  EXPECT_EQ(ColonizeStation::GetRefineResource({}), 0);
}

TEST_F(ColonizeStationRules, ACopyOfTheRowHasEmptyContainersAndParsesItsUnlockTypes) {
  auto r = std::make_shared<ColonizeStation>();
  r->sid = 104;
  r->unlockType = "3,5";
  // The source row is given a fort and a guard so that the empty containers of the copy mean
  // something. forts is held by pointer, and copying just the pointer would let stations share one
  // set of turrets.
  r->forts->insert(0, fort(1, 1));
  r->guards = {guard(1, 1)};
  tables->colonizeStation.Add(r);
  auto copy = tables->colonizeStation.getInstance(104);
  EXPECT_NE(copy->forts, r->forts);
  EXPECT_TRUE(copy->forts->empty());
  EXPECT_TRUE(copy->guards.empty());
  EXPECT_EQ(copy->unlockBlds, (std::vector<std::int32_t>{3, 5}));
  EXPECT_EQ(copy->entityType, 1);
}

}  // namespace
