// What the result screen shows of a report and what it applies to the player: the
// result colours and panels, the honour rank, award cells, merit and Mine, map-war
// figures, lost units, drops and the official group's join.
#include "battle/screens/result/BattleEnd_Model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/rows/Units.h"
#include "platform/ui/Widget.h"
#include "player/map/Slg.h"
#include "tests/battle/screens/BattleResultRig.h"

namespace {

using battle_result_testing::BattleResultRig;

// Flattens each award cell to "icon count" in list order, so a single vector comparison checks
// icons, counts and order together. A cell with no icon still yields its count after the space, as
// in " 1".
std::vector<std::string> cellIcons(const BattleEnd_Model& model) {
  std::vector<std::string> icons;
  for (std::size_t i = 0; i < model.GetMaterailList.size(); ++i) {
    const GetAwardButton& cell = *model.GetMaterailList.at(i);
    icons.push_back(cell.iconProperty.get() + " " + std::to_string(cell.materialcountProperty.get()));
  }
  return icons;
}

// Each pass builds its own rig, so the second outcome starts from the same player stock. The award
// is added to what the player holds: metal 100 + 40 = 140, crystal 10 + 30 = 40 and coin 1 + 7 =
// 8, for a defeat as well as a victory.
TEST(BattleEndModel, VictoryAndDefeatShowTheirColourPanelAndTotalsAndTheAwardGoesToThePlayer) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "victory" : "defeat");
    BattleResultRig rig;
    // Set before the screen opens. The number is shown as "join group 5566", and the offer appears
    // after a defeat only.
    battleResultHooks().officialQQGroupNumber = [] { return std::string("5566"); };
    Player::player->Metal(100);
    Player::player->Crystal(10);
    Player::player->Coin(1);
    auto report = BattleResultRig::report(win, 40, 30);
    report->award->setCoin(7);
    report->award->rankScore = 50;
    report->award->honorSid = BattleResultRig::kRank;
    report->addScore = 12;
    BattleEnd_View& view = rig.open(report);
    // The totals of a victory count up frame by frame, so time has to pass before 40 and 30 can be
    // read as final values.
    rig.advance(2.0f);
    BattleEnd_Model& m = rig.model();
    EXPECT_EQ(m.IsWinProperty.get(), win ? 1 : 0);
    EXPECT_EQ(m.BgColorProperty.get(), win ? "#FFFFFF" : "#FF6F00");
    const plat::Color shown = rig.h.engine().Find("UIRoot/UIManager/BattleResult/Layout/bg")->GetComponent<plat::ui::Widget>()->color;
    // Red is full in both colours, so green is compared: 1.0 for #FFFFFF against 0x6f / 255, about
    // 0.435, for #FF6F00. This shows that the text in BgColorProperty really reached the widget as
    // a colour.
    EXPECT_EQ(shown.g, win ? 1.0f : plat::Color(1.0f, 0x6f / 255.0f, 0.0f).g) << "the colour reads as one";
    EXPECT_EQ(view.winPanel->activeSelf(), win);
    EXPECT_EQ(view.losePanel->activeSelf(), !win);
    EXPECT_EQ(m.MetalTotalProperty.get(), 40);
    EXPECT_EQ(m.CrystalTotalProperty.get(), 30);
    EXPECT_EQ(m.UbTotalProperty.get(), 7);
    EXPECT_TRUE(m.ShowUbProperty.get());
    EXPECT_EQ(m.ShowQQGroupProperty.get(), !win);
    if (!win) {
      EXPECT_EQ(m.OfficialQQGroupProperty.get(), "join group 5566");
    }
    EXPECT_EQ(m.HonorIconProperty.get(), "ic_rank");
    EXPECT_EQ(m.ScoreTitleProperty.get(), "rank_name");
    EXPECT_EQ(m.ScoreLevelProperty.get(), "Lv4");
    EXPECT_EQ(m.LevelUpScoreProperty.get(), 200);
    EXPECT_EQ(m.TotalScoreProperty.get(), 1050);
    // The five spaces are a fixed lead, not padding to a width: the map battles below expect the
    // same five before a single digit.
    EXPECT_EQ(m.ScoreProperty.get(), "     12");
    EXPECT_TRUE(m.normalProperty.get());
    EXPECT_FALSE(m.PVPProperty.get() || m.slgProperty.get());
    EXPECT_EQ(Player::player->Metal(), 140);
    EXPECT_EQ(Player::player->Crystal(), 40);
    EXPECT_EQ(Player::player->Coin(), 8);
  }
}

// Merit is credited to Mine in both passes, 5 + 30 = 35, and its text stays "30". The cap takes
// away just the merit cell in the award list.
TEST(BattleEndModel, PlayerBattlesAddMeritToMineAndCellsUnlessTheDayIsCapped) {
  for (bool isMax : {false, true}) {
    SCOPED_TRACE(isMax ? "capped" : "not capped");
    BattleResultRig rig;
    BattleManager::battleMode = BattleType::PVP;
    Player::player->Mine(5);
    auto report = BattleResultRig::report(true);
    report->corpsMeritAdd = 30;
    report->addScore = 8;
    report->isMax = isMax;
    // Id 999 has no Props row. Its cell is kept with a blank icon, name and quality, so its count
    // of 1 stays visible and the cells after it keep their order.
    report->materials = {{BattleResultRig::kProp, 2}, {999, 1}};
    Proto::Icon icon;
    icon.set_path("ic_icon");
    icon.set_count(4);
    icon.set_name("LV");  // a name that is also a key: shown as the server sent it
    report->icons = {icon};
    rig.open(report);
    BattleEnd_Model& m = rig.model();
    EXPECT_TRUE(m.PVPProperty.get());
    EXPECT_EQ(Player::player->Mine(), 35);
    EXPECT_EQ(m.MeritAddProperty.get(), "30");
    EXPECT_EQ(m.AwardTextProperty.get(), "Battle_Awards");
    // The order matters: materials as the report lists them, then the server's icons, then merit,
    // then honour. The honour count is the report's addScore of 8.
    std::vector<std::string> expected{"ic_prop 2", " 1", "ic_icon 4"};
    if (!isMax) expected.push_back("IC_merit 30");
    expected.push_back("IC_honor 8");
    EXPECT_EQ(cellIcons(m), expected);
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no Props row 999"), 1) << "the unknown material shows its count only";
    const GetAwardButton& prop = *m.GetMaterailList.at(0);
    EXPECT_EQ(prop.nameProperty.get(), "prop_name");
    EXPECT_EQ(prop.qualityProperty.get(), "a348cf");
    EXPECT_TRUE(prop.ShowQualityProperty.get());
    const GetAwardButton& unknown = *m.GetMaterailList.at(1);
    EXPECT_EQ(unknown.nameProperty.get(), "");
    EXPECT_EQ(unknown.qualityProperty.get(), "");
    EXPECT_FALSE(unknown.ShowQualityProperty.get());
    // The quality of this icon is never set, so it has the protobuf default of 0, which shows no
    // quality frame.
    EXPECT_FALSE(m.GetMaterailList.at(2)->ShowQualityProperty.get()) << "an icon of quality 0";
    EXPECT_EQ(m.GetMaterailList.at(2)->nameProperty.get(), "LV") << "an icon's name is not looked up";
  }
}

// The merit text depends on the kind of war. A solo war shows energyAdd, 9, even when capped, and
// the three-against-three war does the same. The corps war shows mineralAdd, 6, until the cap
// replaces the figure with a text key.
TEST(BattleEndModel, MapBattlesShowEnergyInSoloWarsAndTheCapTextInTheCorpsWar) {
  struct Case {
    bool solo, threeVsThree, isMax;
    std::string merit;
  };
  for (const Case& c : {Case{false, false, true, "Day_CorpsMerit_IsMax"}, Case{false, false, false, "     6"},
                        Case{true, false, true, "     9"}, Case{true, true, false, "     9"}}) {
    SCOPED_TRACE(c.merit);
    BattleResultRig rig;
    // The three-against-three flag is tested first, because its case also sets solo: BeSolo must
    // be true there as well, and that war alone shows the upgrade points.
    Slg::instance().CurSlgType = c.threeVsThree ? SlgType::Slg3V3War : c.solo ? SlgType::SoloWar : SlgType::CorpsWar;
    auto report = BattleResultRig::report(true);
    report->isMax = c.isMax;
    report->mineralAdd = 6;
    report->energyAdd = 9;
    report->upgradePoint = 3;
    report->props = {{BattleResultRig::kProp, 5}, {998, 1}};
    rig.open(report);
    // Slg is one shared instance, so it is reset as soon as the model has read it. The ASSERT
    // below can leave the test early, and a reset placed after it would then be skipped and leak
    // the war type into later tests.
    Slg::ResetForTests();
    BattleEnd_Model& m = rig.model();
    EXPECT_TRUE(m.slgProperty.get());
    EXPECT_EQ(m.MeritAddProperty.get(), c.merit);
    EXPECT_EQ(m.BeSoloProperty.get(), c.solo);
    EXPECT_EQ(m.UpgradePointProperty.get(), c.threeVsThree ? 3 : 0);
    // Unlike a material, a prop without a row gets no cell at all. The size is asserted because
    // at(0) needs an element.
    ASSERT_EQ(m.PropLst.size(), 1u) << "the drop without a Props row is skipped";
    EXPECT_EQ(m.PropLst.at(0)->countProperty.get(), 5);
    EXPECT_EQ(m.PropLst.at(0)->iconProperty.get(), "ic_prop");
    EXPECT_EQ(m.PropLst.at(0)->qualityProperty.get(), "a348cf");
    EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no Props row 998"), 1);
  }
}

TEST(BattleEndModel, LostUnitsAreListedInMapOrderAndStudyBattlesKeepTheList) {
  BattleResultRig rig;
  auto report = BattleResultRig::report(false);
  // The generic parameter lets ships, forts and satellites share one helper. It fills the unit it
  // is given and returns the same pointer. Of the kinds used here, 8 is listed as restricted,
  // while 1 and 0 are not.
  auto lost = [](auto unit, const char* icon, std::int16_t count, std::int32_t kind) {
    unit->buildIconPath(icon);
    unit->Count(count);
    unit->kind = kind;
    return unit;
  };
  // Key 7 goes in before key 3 on purpose: the list must follow the map's key order, not the order
  // of insertion. Ships come first, then forts, then satellites.
  report->ships[7] = lost(std::make_shared<Ship>(), "ic_b", 2, 8);
  report->ships[3] = lost(std::make_shared<Ship>(), "ic_a", 1, 1);
  report->lostfort[1] = lost(std::make_shared<Fort>(), "ic_fort", 4, 0);
  report->loststar[2] = lost(std::make_shared<GuardSatellite>(), "ic_star", 5, 0);
  rig.open(report);
  auto listed = [&rig] {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < rig.model().DiedShips.size(); ++i) {
      const BattleShipButton& b = *rig.model().DiedShips.at(i);
      out.push_back(b.ShipIconProperty.get() + " " + std::to_string(b.CountProperty.get()) +
                    (b.IsRestrictedProperty.get() ? " restricted" : ""));
    }
    return out;
  };
  // Ship icons carry the model stage; turrets and satellites do not.
  const std::vector<std::string> first{"ic_a_01 1", "ic_b_01 2 restricted", "ic_fort 4", "ic_star 5"};
  EXPECT_EQ(listed(), first);

  // The result screen has to be left before it can be entered afresh, and the battle mode must be
  // set before the report is opened.
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  BattleManager::battleMode = BattleType::Drill;
  rig.open(BattleResultRig::report(true));
  EXPECT_EQ(listed(), first) << "a drill keeps the list";
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  BattleManager::battleMode = BattleType::PVE;
  // The same kind of report without losses now clears the four entries that the drill kept, so it
  // is the mode that decides.
  rig.open(BattleResultRig::report(true));
  EXPECT_TRUE(listed().empty());
}

TEST(BattleEndModel, TheGroupJoinGoesOutOnlyWithAPrintableShortKey) {
  struct Case {
    std::string key;
    bool called;
  };
  // The length limit is tried from both sides: 64 characters pass and 65 are refused. An empty
  // key, a space and a line break are refused as well.
  for (const Case& c : {Case{"k3y-AB", true}, Case{"", false}, Case{std::string(65, 'k'), false},
                        Case{std::string(64, 'k'), true}, Case{"a b", false}, Case{"a\nb", false}}) {
    SCOPED_TRACE(c.key);
    BattleResultRig rig;
    battleResultHooks().officialQQKey = [&c] { return c.key; };
    rig.open(BattleResultRig::report(false));
    // The offer depends on the group number and the join on the key, so JoinQQGroup can be called
    // here while the offer is hidden.
    EXPECT_FALSE(rig.model().ShowQQGroupProperty.get()) << "no group number, no offer";
    // Drops whatever the host recorded while the screen opened, so the comparison below sees the
    // join alone.
    rig.host->clearCalls();
    rig.model().JoinQQGroup();
    if (c.called) {
      EXPECT_EQ(rig.host->calls(), (std::vector<plat::HostCall>{{"joinQQGroup", {c.key}}}));
    } else {
      EXPECT_TRUE(rig.host->calls().empty());
      EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "join refused"), 1);
    }
  }
}

}  // namespace
