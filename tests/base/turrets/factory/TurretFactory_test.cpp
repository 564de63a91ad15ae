// The turret factory screen: openings by their arguments, the tabs, the
// production check order, a job's lifecycle on the screen and the event reactions.
#include <gtest/gtest.h>

#include "base/buildings/BuildingRules.h"
#include "tests/base/turrets/factory/FactoryRig.h"
#include "tests/support/AnchorEdges.h"

namespace {

using factory_tests::Bytes;
using factory_tests::FactoryRig;
using Model = TurretFactory_Model;

// A fresh rig for each test, but cases looped inside one test share it and must leave the screen
// between rounds.
class TurretFactoryTest : public ::testing::Test {
 protected:
  FactoryRig rig;
};

TEST_F(TurretFactoryTest, OpeningsFollowTheirArguments) {
  struct Case {
    const char* name;
    // The first value is the tab (0 turrets, 1 guards), the second a position counted from 1.
    // Numbers may also come as text, with blanks around them.
    Corvane::UI::UIArgs args;
    std::int32_t tab;
    std::string shown;
    bool guardStage;
  };
  // Arguments that do not fit fall back to the turret tab's first row. A lone 1 does not open the
  // guard tab, an unknown tab also drops its position 2, and position 9 is past the three rows.
  const Case cases[] = {
      {"no arguments", {}, Model::turret, "fort_a", false},
      {"turret tab, third row", {std::int32_t{0}, std::int32_t{3}}, Model::turret, "fort_c", false},
      {"guard tab, first row", {std::int32_t{1}, std::int32_t{1}}, Model::guard, "guard_a", true},
      {"guard tab as link texts", {std::string("1"), std::string(" 1 ")}, Model::guard, "guard_a", true},
      {"unknown tab", {std::int32_t{5}, std::int32_t{2}}, Model::turret, "fort_a", false},
      {"one argument", {std::int32_t{1}}, Model::turret, "fort_a", false},
      {"position past the list", {std::int32_t{0}, std::int32_t{9}}, Model::turret, "fort_a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each round so that the first entry checked below is from this opening and not
    // from an earlier one.
    rig.staged.clear();
    rig.open(c.args);
    Model& m = rig.model();
    EXPECT_EQ(m.States(), c.tab);
    EXPECT_EQ(m.State(), Model::STATE_PRODUCE);
    EXPECT_EQ(m.TurretNameProperty.get(), c.shown);
    EXPECT_EQ(m.BGuard(), c.guardStage);
    EXPECT_EQ(m.TitleProperty.get(), "UnBuild");
    EXPECT_FALSE(m.ProductingProperty.get());
    // The turret rows are built whichever tab is shown, so this holds in the guard cases as well.
    EXPECT_EQ(m.turrets.produceList.size(), 3u);
    EXPECT_EQ(rig.staged.front(), "show");
    EXPECT_EQ(rig.ui.text(FactoryRig::at("Layout/Produce/Detail/TurretName")), c.shown);
    rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
    rig.frame();
    EXPECT_EQ(rig.staged.back(), "bg on") << "closing leaves the guard stage";
    EXPECT_FALSE(rig.model().BGuard());
  }
}

TEST_F(TurretFactoryTest, TabsSwitchOnceAndTheWeaponAttributeShowsWithTheTurretTab) {
  rig.open();
  const std::string weapon = FactoryRig::at("Layout/Produce/leftAnchors/leftAnimation/atrsGrid/Weapon");
  Model& m = rig.model();
  EXPECT_TRUE(rig.ui.click(FactoryRig::at("Layout/TurretStore/ToGuard")));
  EXPECT_EQ(m.States(), Model::guard);
  EXPECT_EQ(m.TurretNameProperty.get(), "guard_a");
  // The attribute line cannot be found while the guard tab is up. The last check of the test needs
  // it back after a reopening, where the turret tab comes from the opening and not from a click.
  EXPECT_EQ(rig.h.engine().Find(weapon), nullptr);
  // Emptied so that a stage call made by the second click on the same tab would show.
  rig.staged.clear();
  EXPECT_TRUE(rig.ui.click(FactoryRig::at("Layout/TurretStore/ToGuard")));
  EXPECT_TRUE(rig.staged.empty()) << "the tab shown changes nothing";
  // Closed on the guard tab, opened again on the turret tab: the weapon shows.
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  rig.open();
  EXPECT_EQ(rig.model().States(), Model::turret);
  EXPECT_NE(rig.h.engine().Find(weapon), nullptr);
}

TEST_F(TurretFactoryTest, ALockedRowNamesItsOwnLevelAndTheTopRowShowsItsOwnValues) {
  const auto factory = TurretManager::turretFactory();
  // Changed before the opening, since the list is built then. The factory is at level 1, so a
  // needed level of 4 locks the second row, while the first stays open.
  BuildingRules::getAllBuildTurrets(*factory)[1]->needLevel = 4;
  rig.open();
  Model& m = rig.model();
  auto locked = m.turrets.produceList.at(1);
  EXPECT_TRUE(locked->IsLock());
  EXPECT_EQ(locked->TipProperty.get(), "need_turretFactory_level");
  EXPECT_FALSE(m.turrets.produceList.at(0)->IsLock());

  // 3001 has a next level (3002); 3003 is the top.
  EXPECT_EQ(m.UpgradeCountProperty.get(), 120);
  EXPECT_TRUE(m.CanUpgradeProperty.get() == false) << "3002 needs factory level 2";
  // The top row has no next one to compare with, so both gains must fall to 0 instead of keeping
  // the values of the row shown before.
  m.RefeshTurretInfo(FactoryRig::fort(3003, 5));
  EXPECT_EQ(m.HpUpProperty.get(), 0);
  EXPECT_EQ(m.DpsUpProperty.get(), 0);
  EXPECT_EQ(m.TipProperty.get(), "level_max");
  EXPECT_FALSE(m.CanUpgradeProperty.get());
  EXPECT_EQ(m.RangeProperty.get(), "11");
  EXPECT_EQ(m.TimeCostProperty.get(), Player::getRemainTime(400)) << "costs are shown for the top row too";
  auto ranged = FactoryRig::fort(3001, 6);
  // A minimum range turns the text into a span: 200 and 800 give "200-800", where the row above
  // gave the single number 11.
  ranged->rangeMin = 200;
  ranged->range = 800;
  m.RefeshTurretInfo(ranged);
  EXPECT_EQ(m.RangeProperty.get(), "200-800");
}

TEST_F(TurretFactoryTest, TheGuardDetailShowsAttackGainsForEveryRow) {
  auto& table = rig.tables->guardSatelliteSample;
  // The table hands out const rows; the cast lets the test write attack values into the shared
  // rows before the screen reads them.
  std::const_pointer_cast<GuardSatellite>(table.get(4001))->dps = 40;
  std::const_pointer_cast<GuardSatellite>(table.get(4002))->dps = 55;
  rig.open({std::int32_t{1}, std::int32_t{1}});
  Model& m = rig.model();
  m.RefreshGuardInfo(FactoryRig::guard(4001, 3));
  EXPECT_EQ(m.DpsUpProperty.get(), 40);
  EXPECT_EQ(m.DpsTotalProperty.get(), 55);
  m.RefreshGuardInfo(FactoryRig::guard(4002, 4));
  EXPECT_EQ(m.DpsUpProperty.get(), 0);
  EXPECT_EQ(m.DpsTotalProperty.get(), 55);
  // The opening and the two refreshes all write into the same two entries; appending would have
  // made the list longer.
  ASSERT_EQ(m.GuardInfoList.size(), 2u) << "the two skill lines, refreshed in place";
}

// Each case on a rig of its own.
TEST(TurretFactoryProduce, ChecksInOrderAndStopsAtTheFirstFailure) {
  struct Case {
    const char* name;
    // Runs before the screen opens, so changed rows, workers and crystal are already in place when
    // the lists are built.
    std::function<void(FactoryRig&)> setup;
    bool guardTab;
    // A produce request carries just the row id as two bytes, lowest first: B9 0B is 0x0BB9, or
    // 3001, and A1 0F is 0x0FA1, or 4001.
    std::vector<std::string> warnings, offers, sent;
  };
  // The order is proved by breaking two checks at once: the first two cases also have no free
  // worker, yet warn only of the lock or the limit. Short crystal gives an offer of the missing
  // part instead of a warning: 30 held against a cost of 50 offers 20, and 50 held against a
  // guard's 80 offers 30.
  const Case cases[] = {
      {"locked row before anything else",
       [](FactoryRig&) {
         BuildingRules::getAllBuildTurrets(*TurretManager::turretFactory())[0]->needLevel = 3;
         SCVManager::AvaliableCount(0);
       },
       false, {"text:unlock_turret_level"}, {}, {}},
      {"idle turrets at the factory's limit",
       [](FactoryRig& r) {
         // Two idle turrets already fill the factory at this level; the guard case below holds
         // three units and still sends.
         r.turrets().FortList() = {FactoryRig::fort(3001, 1), FactoryRig::fort(3101, 2)};
         SCVManager::AvaliableCount(0);
       },
       false, {"turretMaxCountLimit"}, {}, {}},
      {"no free worker", [](FactoryRig&) { SCVManager::AvaliableCount(0); }, false, {"not_enough_SCV"}, {}, {}},
      {"crystal short", [](FactoryRig& r) { r.p().Crystal(30); }, false, {}, {"20/0"}, {}},
      {"sent", [](FactoryRig&) {}, false, {}, {}, {"3011/1 w B9 0B"}},
      {"guards have no count check",
       [](FactoryRig& r) {
         r.guards().GuardList() = {FactoryRig::guard(4001, 1), FactoryRig::guard(4001, 2), FactoryRig::guard(4001, 3)};
       },
       true, {}, {}, {"3041/1 w A1 0F"}},
      {"guard crystal short", [](FactoryRig& r) { r.p().Crystal(50); }, true, {}, {"30/0"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactoryRig r;
    c.setup(r);
    r.open(c.guardTab ? Corvane::UI::UIArgs{std::int32_t{1}, std::int32_t{1}} : Corvane::UI::UIArgs{});
    // Leaves out sounds played by the opening, so the list holds those of the click.
    r.sounds.clear();
    // The click itself succeeds even in the refused cases: the button stays live and the refusal
    // comes from the checks behind it.
    EXPECT_TRUE(r.ui.click(FactoryRig::at("Layout/Produce/Bottom/ProduceButton")));
    EXPECT_EQ(r.warnings, c.warnings);
    EXPECT_EQ(r.offers, c.offers);
    EXPECT_EQ(r.sentHex(), c.sent);
    EXPECT_EQ(r.sounds, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{"SE_Produce"});
  }
}

TEST_F(TurretFactoryTest, AJobRunsOnTheScreenAndItsTimeOverGoesOutOnce) {
  rig.open();
  Model& m = rig.model();
  ASSERT_TRUE(rig.ui.click(FactoryRig::at("Layout/Produce/Bottom/ProduceButton")));
  // The click only sends the request. The job, with the uid chosen by the server, appears when
  // this reply comes in, and the screen selects it by itself.
  FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3001, 77, 10, 10);
  ASSERT_EQ(m.turrets.producingList.size(), 1u);
  auto cell = m.turrets.producingList.at(0);
  EXPECT_EQ(m.turrets.producingList.selectedItem(), cell);
  EXPECT_TRUE(cell->Toggle());
  EXPECT_EQ(m.State(), Model::STATE_PROCESSING);
  EXPECT_EQ(m.TitleProperty.get(), "Producting");
  EXPECT_EQ(m.turrets.units.front()->uid, 77);
  EXPECT_EQ(cell->StateIconProperty.get(), "IC_Umoney_01");
  rig.advance(5.0f);
  // Five of ten seconds make 0.5. The margin of 0.11 equals 1.1 s of this job, which leaves room
  // for a bar that was last refreshed a moment ago.
  EXPECT_NEAR(m.CurrentbuildPercentProperty.get(), 0.5f, 0.11f);
  EXPECT_FALSE(m.BuildTimeLastProperty.get().empty());
  // 11.5 s in all, past the 10 s of the job. The cell turns idle and the time-over request goes
  // out without any click.
  rig.advance(6.5f);
  EXPECT_EQ(m.CurrentbuildPercentProperty.get(), 1.0f);
  EXPECT_EQ(m.BuildTimeLastProperty.get(), "");
  EXPECT_EQ(m.NeedMineProperty.get(), 0);
  EXPECT_EQ(cell->StateIconProperty.get(), "IC_JPdestroy");
  EXPECT_EQ(rig.requests.count(3009, 15), 1u);
  rig.advance(3.0f);
  EXPECT_EQ(rig.requests.count(3009, 15), 1u) << "once";
  // The finished job stays listed until the server answers; the cell checked above would otherwise
  // be gone from the list.
  EXPECT_EQ(m.turrets.producingList.size(), 1u) << "the poll does not rebuild the bound list";
  Bytes done;
  // This reply holds nothing but the accepted flag. It is what empties the list and brings the
  // screen back to producing.
  done.b(true);
  FactoryRig::reply(TurretManager::TURRET_BLD_DONE_RSP, done);
  EXPECT_TRUE(m.turrets.producingList.empty());
  EXPECT_EQ(m.TitleProperty.get(), "UnBuild");
  EXPECT_EQ(m.State(), Model::STATE_PRODUCE);
}

TEST_F(TurretFactoryTest, AUnitIdArgumentOpensItsSpeedUpPopUpATenthOfASecondLater) {
  // Both jobs start before the screen has ever been opened, so the opening must take them from the
  // manager and not from a message.
  FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3001, 77, 100, 100);
  FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3101, 78, 100, 100);
  const std::string popup = "UIRoot/UIManager/POP_StepUpProduction(Clone)";
  struct Case {
    const char* name;
    // With three arguments the second is the uid of a unit, given as text. The whole text must be
    // a number: reading "78x" as 78 would open the pop-up of a job nobody asked for.
    std::string uid;
    std::int32_t selected;
  };
  const Case cases[] = {{"in production", "78", 78}, {"not in production", "79", 0}, {"junk", "78x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.open({std::int32_t{0}, c.uid, std::int32_t{0}});
    Model& m = rig.model();
    // 0 stands for no selection here, as none of the jobs has that uid.
    EXPECT_EQ(m.turrets.lastProducing ? m.turrets.lastProducing->uid : 0, c.selected);
    EXPECT_EQ(rig.h.engine().Find(popup), nullptr) << "not before 0.1 s";
    // Goes past the 0.1 s delay. In the two cases without a match nothing may appear even then.
    rig.advance(0.2f);
    auto* shown = rig.h.engine().Find(popup);
    EXPECT_EQ(shown != nullptr, c.selected != 0);
    // Closes the pop-up as well, so the next round starts without one and its check for null means
    // something.
    rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
    rig.frame();
  }
}

TEST_F(TurretFactoryTest, ALevelUpRebuildsTheTabShownAndRepliesRebuildTheLists) {
  rig.open({std::int32_t{1}, std::int32_t{1}});
  Model& m = rig.model();
  rig.factory(7202);
  auto factory = (*rig.p().Buildings())[Building::BLD_TURRETFACTORY];
  // The new building is already in the player's map when the message goes out, so a listener
  // reading either one sees level 2.
  Messenger::Broadcast(EGameEvent::E_BuildOver, factory);
  EXPECT_EQ(m.States(), Model::guard) << "the guard tab stays shown";

  FactoryRig::produced(GuardManager::GUARD_PRODUCE_RSP, 4001, 55, 100, 100);
  ASSERT_EQ(m.guards.producingList.size(), 1u);
  EXPECT_EQ(m.State(), Model::STATE_PROCESSING);
  Bytes refused;
  // The false flag marks the refusal. The job must survive it, since the server still has it under
  // way.
  refused.b(false);
  FactoryRig::reply(GuardManager::GUARD_PRODUCE_CANCEL_RSP, refused);
  EXPECT_EQ(m.guards.producingList.size(), 1u) << "a refused cancel keeps the job";

  // Crystal changes refresh the guard's costs on the guard tab.
  rig.p().Crystal(10);
  // The cost is 80: with 10 crystal it gets the colour for too little, and with 1000 the normal
  // one returns. Both follow from the change of crystal alone, with no reopening.
  EXPECT_EQ(m.ProduceCostProperty.get(), "[C74242]X80[-]");
  rig.p().Crystal(1000);
  EXPECT_EQ(m.ProduceCostProperty.get(), "[DCDCDC]X80[-]");
}

TEST_F(TurretFactoryTest, HidingDropsTheListenersAndThePoll) {
  rig.open();
  // Makes sure there were listeners to drop; without this, the zero after hiding would prove
  // nothing.
  EXPECT_GT(rig.model().listenerCount(), 0u);
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(rig.model().listenerCount(), 0u);
  EXPECT_EQ(rig.staged.back(), "bg on");
  // The manager still takes in this reply. The hidden model has no listener left, so its own list
  // stays empty until the next opening.
  FactoryRig::produced(TurretManager::TURRET_BUILD_RSP, 3001, 77, 100, 100);
  EXPECT_TRUE(rig.model().turrets.producingList.empty()) << "not heard while hidden";
}

TEST(TurretFactoryAnchors, TheTipsLabelIsHeldToTheLayoutOnlyWhereTheDeviceAsks) {
  // The answer is fixed when the rig is built, so each value needs its own; the first rig is
  // destroyed, and its hook cleared, before the second is made.
  for (const bool asks : {true, false}) {
    SCOPED_TRACE(asks ? "asked" : "not asked");
    FactoryRig rig(asks);
    rig.open();
    const TurretFactory_View& view = rig.view();
    ASSERT_TRUE(view.tipsLable);
    if (asks) {
      testing_support::ExpectAnchoredTo(*view.tipsLable, view.layout.get(),
                                        {{0.0f, 67}, {0.0f, 571}, {0.5f, -46}, {1.0f, -158}});
    } else {
      EXPECT_EQ(view.tipsLable->leftAnchor.target.get(), nullptr);
    }
  }
}

}  // namespace
