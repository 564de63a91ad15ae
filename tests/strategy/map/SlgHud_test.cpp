/*
 * Drives the map HUD on a small board: a test lays out cell owners, marches and marks, selects a
 * cell, then reads what the HUD shows, sends or warns. Buttons and texts are checked against the
 * selection, so the war kind and the layout go in before rig.select. Shared state such as the
 * corps and the tables is set after the rig is built. Tests with several situations walk a table
 * of cases, with a new rig per case except where the cases build on one another. The last test
 * swaps this rig for the full map panel and follows a selection and a move through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/PlayerLevel.h"
#include "core/tables/rows/Techs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_Model.h"
#include "tests/strategy/map/HudRig.h"
#include "tests/strategy/map/SlgPanelRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"
#include "tests/support/CorpsRecords.h"

namespace {

using map_tests::HudRig;
using Buttons = std::vector<std::string>;

// Replaces the whole member list with the single entry "me", so the player's position is the given
// sid and nothing else in the corps can matter. It dereferences myCorp, so a corps has to exist
// before the call.
void setPosition(std::int16_t sid) { CorpsManager::myCorp->memberList = {testing_support::memberOf("me", sid)}; }

// Which buttons a selection offers, by the kind of war, the cell's owner, the player's
// marches and the board's edges.
TEST(SlgHud, ButtonRules) {
  struct Case {
    const char* name;
    SlgType war;
    std::int16_t position;  // corps position sid: 1 to 3 may give orders
    std::function<void()> setup;
    std::pair<int, int> cell;
    // Compared as an ordered list: a button out of order fails the case just as a missing or extra
    // one does.
    Buttons shown;
    // Cases that leave this out play on a board 10 rows high. The last two pass 100 so that row 99
    // exists.
    int rows = 10;
  };
  const std::vector<Case> cases = {
      {"corps war, officer, own cell in own land", SlgType::CorpsWar, 1, [] { HudRig::own(3, 3, 7, 7); }, {5, 5},
       {"scanBtn", "moveAtkBtn", "buildBtn", "command", "starGate", "mark_fortress", "share_pos"}},
      {"corps war, member, own cell", SlgType::CorpsWar, 0, [] { HudRig::own(3, 3, 7, 7); }, {5, 5},
       {"moveAtkBtn", "share_pos"}},
      {"corps war, own cell with an enemy garrison and an idle fleet on it", SlgType::CorpsWar, 0,
       [] {
         // Lays the record for (5,5) first; the next line dereferences GetGridData(5, 5), which
         // needs that record.
         HudRig::own(4, 4, 6, 6);
         auto* garrison = HudRig::model().GetGridData(5, 5)->add_slggarrison();
         garrison->set_corps_id("red");
         garrison->set_march_count(2);
         // The last argument is the march state. Across these cases 0 is an idle fleet, 1 a
         // marching one and 2 a collecting one.
         HudRig::march(HudRig::model().slgAtkMarth, 1, 5, 5, 0);
       },
       {5, 5}, {"atkBtn", "moveAtkBtn", "share_pos"}},
      {"corps war, own cell, no enemy: no attack", SlgType::CorpsWar, 0,
       [] {
         // The same land and fleet as the case before but without the red garrison. atkBtn drops
         // out, so an idle fleet on an own cell is not enough to offer an attack.
         HudRig::own(4, 4, 6, 6);
         HudRig::march(HudRig::model().slgAtkMarth, 1, 5, 5, 0);
       },
       {5, 5}, {"moveAtkBtn", "share_pos"}},
      {"corps war, enemy cell with an idle fleet on it", SlgType::CorpsWar, 2,
       [] {
         // No own land is laid out here, so (8,8) has no own neighbour and moveAtkBtn is not
         // expected. Position 2 brings scanBtn, command and mark_fortress, which a plain member
         // does not get in a corps war.
         HudRig::cell(8, 8, "red");
         HudRig::march(HudRig::model().slgAtkMarth, 1, 8, 8, 0);
       },
       {8, 8}, {"scanBtn", "atkBtn", "command", "mark_fortress", "share_pos"}},
      {"corps war, enemy cell, the fleet marching", SlgType::CorpsWar, 2,
       [] {
         HudRig::cell(8, 8, "red");
         // Differs from the case before by state 1 instead of 0, and atkBtn alone disappears.
         HudRig::march(HudRig::model().slgAtkMarth, 1, 8, 8, 1);
       },
       {8, 8}, {"scanBtn", "command", "mark_fortress", "share_pos"}},
      {"normal mark: no fortress mark", SlgType::Slg3V3War, 0,
       [] {
         // The position is 0, yet scanBtn and command are expected: the limit to positions 1 to 3
         // holds in the corps war cases and not in this war.
         HudRig::cell(8, 8, "red");
         HudRig::mark(8, 8, SlgMark::MarkType::Normal);
       },
       {8, 8}, {"scanBtn", "command", "share_pos"}},
      {"fortress mark: no normal mark", SlgType::Slg3V3War, 0,
       [] {
         HudRig::cell(8, 8, "red");
         // The mirror of the case before: a fortress mark takes away command and leaves
         // mark_fortress, which is the button that can then remove it.
         HudRig::mark(8, 8, SlgMark::MarkType::Fortress);
       },
       {8, 8}, {"scanBtn", "mark_fortress", "share_pos"}},
      {"corps war, NPC cell with a collecting fleet: only idle fleets attack", SlgType::CorpsWar, 0,
       [] {
         HudRig::cell(8, 8, "NPC");
         HudRig::march(HudRig::model().slgAtkMarth, 1, 8, 8, 2);
       },
       {8, 8}, {"share_pos"}},
      {"corps war, own edge cell: no fortress off the board", SlgType::CorpsWar, 3, [] { HudRig::own(0, 0, 4, 9); },
       {0, 5}, {"scanBtn", "moveAtkBtn", "command", "starGate", "mark_fortress", "share_pos"}},
      {"corps war, fortress near: neither fortress nor star gate", SlgType::CorpsWar, 1,
       [] {
         HudRig::own(3, 3, 7, 7);
         // The key places the fortress at (7,7), two columns and two rows from the selected (5,5).
         // Against the first case, buildBtn and starGate are gone while the rest stays.
         HudRig::model().slgFortress.insert_or_assign(GridPostion::KeyOf(7, 7), std::make_shared<Fortress>());
       },
       {5, 5}, {"scanBtn", "moveAtkBtn", "command", "mark_fortress", "share_pos"}},
      {"solo war, own cell", SlgType::SoloWar, 0, [] { HudRig::own(4, 4, 6, 6); }, {5, 5},
       {"scanBtn", "moveAtkBtn", "buildBtn", "starGate", "spaceTP"}},
      {"solo war, visible NPC cell beside own land", SlgType::SoloWar, 0,
       [] {
         HudRig::own(4, 4, 6, 6);
         // (7,5) touches the own cell (6,5). That contact is what the case depends on, for
         // moveAtkBtn and ChangeGrid alike.
         HudRig::cell(7, 5, "NPC");
       },
       {7, 5}, {"scanBtn", "moveAtkBtn", "ChangeGrid"}},
      {"3v3 war, own wormhole", SlgType::Slg3V3War, 0,
       [] {
         HudRig::own(4, 4, 6, 6);
         // Runs after own has laid out the block, so it changes the middle cell of land that is
         // already blue. In the other order own would lay out (5,5) last.
         HudRig::cell(5, 5, "blue", 9);
       },
       {5, 5}, {"scanBtn", "moveAtkBtn", "buildBtn", "command", "ChongDong", "spaceTP", "mark_fortress", "share_pos"}},
      {"camp battle, own cell: no star gate", SlgType::CampBattle, 0, [] { HudRig::own(4, 4, 6, 6); }, {5, 5},
       {"scanBtn", "moveAtkBtn", "buildBtn", "command", "spaceTP", "mark_fortress", "share_pos"}},
      {"row 0: own cell in the column before is a neighbour", SlgType::CorpsWar, 0, [] { HudRig::cell(4, 0, "blue"); },
       {5, 0}, {"moveAtkBtn", "share_pos"}, 100},
      {"row 0: row 99 of the column before is no neighbour", SlgType::CorpsWar, 0, [] { HudRig::cell(4, 99, "blue"); },
       {5, 0}, {"share_pos"}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case, so marches, marks and fortresses of one case do not reach the next.
    HudRig rig(10, c.rows);
    HudRig::model().CurSlgType = c.war;
    setPosition(c.position);
    // The layout has to be finished before the selection on the next line, whose result is what
    // gets compared. In the last two cases the board has 100 rows: counted column by column,
    // (4,99) is 499 and (5,0) is 500, consecutive numbers for cells that are not neighbours.
    c.setup();
    UISelectUnit& hud = rig.select(c.cell.first, c.cell.second);
    EXPECT_EQ(rig.shownButtons(), c.shown);
    // No case expects graBtn, whatever the war kind or the owner.
    EXPECT_FALSE(hud.graBtn->activeSelf());
  }
}

// Up to three attack and three defence marks, two fortress marks; removing is never
// refused. A mark on a cell without a record counts as an attack mark.
TEST(SlgHud, MarkLimits) {
  HudRig rig;
  Slg& model = HudRig::model();
  model.CurSlgType = SlgType::Slg3V3War;
  // Lays out nine own cells, (0,0) to (2,2). They supply the defence marks later, while (7,7),
  // (8,9) and (9,9) lie outside and count towards the attack limit.
  HudRig::own(0, 0, 2, 2);
  HudRig::cell(8, 8, "red");
  HudRig::mark(7, 7, SlgMark::MarkType::Normal);  // no record: an attack mark
  HudRig::mark(9, 9, SlgMark::MarkType::Normal);
  HudRig::mark(8, 9, SlgMark::MarkType::Normal);
  // Picks the mark requests out of what was sent and gives them as pairs of add flag and type; the
  // checks below show type 1 for attack, 2 for defence and 3 for fortress. It then clears the
  // whole list, other requests included, so a call reports just what happened since the previous
  // one.
  auto marks = [&rig] {
    std::vector<std::pair<bool, std::int32_t>> out;
    for (const auto& request : rig.sent) {
      if (request.main == slg_requests::kBuildingMain && request.sub == 3) {
        const auto body = request.as<Proto::CLIENT_LOGIC_MARK>();
        out.emplace_back(body.is_add(), body.type());
      }
    }
    rig.sent.clear();
    return out;
  };
  using Sent = std::vector<std::pair<bool, std::int32_t>>;

  EXPECT_EQ(rig.select(9, 9).MarkOrCancel->text, "CancelMark");
  EXPECT_EQ(rig.select(8, 8).MarkOrCancel->text, "Mark");
  // Would be the fourth attack mark after (7,7), (9,9) and (8,9), so it ends in a warning with no
  // request sent.
  rig.hud().Commad();
  EXPECT_EQ(HudRig::takeWarning(), "Is_Three_atkMark");
  EXPECT_EQ(marks(), Sent{});
  EXPECT_TRUE(rig.hud().ifOpenBtnVisible);  // a refusal keeps the HUD

  // The limits are counted separately: three attack marks do not block the first defence mark.
  rig.select(1, 1).Commad();  // a defence mark on an own cell is still accepted
  EXPECT_EQ(marks(), (Sent{{true, 2}}));
  EXPECT_FALSE(rig.hud().ifOpenBtnVisible);

  // Puts the three defence marks straight into the model, since the test has no server answering
  // the requests it sends.
  for (int y : {0, 1, 2}) HudRig::mark(0, y, SlgMark::MarkType::Normal);
  // (2,2) is own and unmarked, so this is one defence mark too many. Its missing request is
  // confirmed by the next marks() check, which lists the two removals and nothing else.
  rig.select(2, 2).Commad();
  EXPECT_EQ(HudRig::takeWarning(), "Is_Three_defMark");
  rig.select(0, 1).Commad();  // removal with every limit reached
  // (9,9) has no record, and its removal goes out as type 1, the same kind under which it was
  // counted.
  rig.select(9, 9).Commad();
  EXPECT_EQ(marks(), (Sent{{false, 2}, {false, 1}}));

  HudRig::mark(2, 0, SlgMark::MarkType::Fortress);
  // With one fortress mark at (2,0) a second is still allowed, although the attack and defence
  // limits are both reached.
  rig.select(2, 1).MarkFortress();
  EXPECT_EQ(marks(), (Sent{{true, 3}}));
  // Brings the model to two fortress marks, so the attempt on (2,2) is the third and gets refused.
  HudRig::mark(2, 1, SlgMark::MarkType::Fortress);
  rig.select(2, 2).MarkFortress();
  EXPECT_EQ(HudRig::takeWarning(), "Is_Two_FortressMark");
  // The cell carries a fortress mark, so the same command removes it; being at the limit of two
  // does not stand in the way.
  rig.select(2, 0).MarkFortress();
  EXPECT_EQ(marks(), (Sent{{false, 3}}));
}

// The info texts: the owner in a drill war by side, the corps by the war's corps list,
// names shown as plain text whatever markup they hold, the level by the cell's row.
TEST(SlgHud, InfoTexts) {
  struct Case {
    const char* name;
    SlgType war;
    const char* owner;
    const char* player;  // "" : the label keeps its text
    // An empty string here is an expected empty label, unlike the player field above. "green" gets
    // it because no corps of that uid is in the war's list, while "NPC" has a text of its own.
    const char* corps;
  };
  const std::vector<Case> cases = {
      {"drill war, own cell", SlgType::Slg3V3War, "blue", "[ff0000]Me[-]", "[url=x]Blues[/url]"},
      {"drill war, enemy cell", SlgType::Slg3V3War, "red", "Them", "Reds"},
      {"drill war, a third side", SlgType::CampBattle, "green", "star_vagrancy", ""},
      {"corps war, NPC cell", SlgType::CorpsWar, "NPC", "", "star_vagrancy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudRig rig;
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // The row's sid 12 is what the record below refers to. Selecting the cell leads from sid 12 to
    // level 7 and so to "LV-7".
    auto kind = testing_support::row<SlgGridConfig>(12);
    kind->level = 7;
    tables->slgGridUnitSample.Add(kind);
    SampleFactoryComponent::setTables(tables);
    Slg& model = HudRig::model();
    model.CurSlgType = c.war;
    // Brackets that a label could take for colour markup. The expected text still contains them,
    // which fails if the name is passed on unescaped.
    model.selfName = "[ff0000]Me[-]";
    model.enemyName = "Them";
    OpponetCorp blues, reds;
    blues.uid = "blue";
    blues.corpsName = "[url=x]Blues[/url]";
    reds.uid = "red";
    reds.corpsName = "Reds";
    // Holds blue and red alone, so the third side's "green" cannot be found in it.
    model.AllCorpsInWar = {blues, reds};
    HudRig::own(4, 4, 4, 4);
    // Selected cell and owner under test. The own cell (4,4) touches it at a corner, so the cell
    // has own land beside it even when its owner is someone else.
    auto record = HudRig::cell(5, 5, c.owner);
    record->set_sid(12);
    record->set_mineral(4321);
    UISelectUnit& hud = rig.select(5, 5);
    // Reads the text as displayed rather than the stored string, so escaping added to the stored
    // name does not disturb the comparison.
    EXPECT_EQ(hud.PlayerName->shownText(), c.player);
    EXPECT_EQ(hud.CorpsName->shownText(), c.corps);
    EXPECT_EQ(hud.Lv->text, "LV-7");
    EXPECT_EQ(hud.Res->text, "4321");
    EXPECT_TRUE(hud.Info->activeSelf());
  }
}

// The info rows: own at -103, then 23 and 40 steps, the background and container
// following the running position.
TEST(SlgHud, RefreshPosNumbers) {
  struct Case {
    const char* name;
    // Blue, red and NPC garrisons fill Count1, Count2 and Count3. A missing one leaves no gap:
    // with red alone, Count2 moves up to -103.
    std::vector<std::pair<std::string, int>> garrisons;
    std::int32_t avoid;
    // 1 can stand for hidden because the visible rows all have a negative y.
    std::vector<float> rows;  // y of Count1..3 and DesGo, 1 for a hidden row
    float line3;              // 1 when hidden
    // 100 plus the steps taken: three count rows and the avoid row give 100 + 3 * 23 + 40 = 209,
    // one count row 123, the avoid row alone 140.
    int height;
    // Half the steps, cut to a whole number, plus 3: all rows take 109, so 54 + 3 = 57; one count
    // row takes 23, so 11 + 3 = 14.
    float all;
  };
  const std::vector<Case> cases = {
      {"all rows", {{"blue", 2}, {"red", 3}, {"NPC", 1}}, 10, {-103, -126, -149, -189}, -169, 209, 57},
      {"enemy only", {{"red", 3}}, 0, {1, -103, 1, 1}, 1, 123, 14},
      {"war-avoid only", {}, 5, {1, 1, 1, -120}, 1, 140, 23},
      {"nothing", {}, 0, {1, 1, 1, 1}, 1, 100, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudRig rig;
    HudRig::model().CurSlgType = SlgType::CorpsWar;
    auto record = HudRig::cell(5, 5, "blue");
    for (const auto& [corps, count] : c.garrisons) {
      auto* g = record->add_slggarrison();
      g->set_corps_id(corps);
      g->set_march_count(count);
    }
    // So avoid 10 is stored as 11 and shown as 10, and avoid 0 is stored as 1 and reaches 0 during
    // the selection, which keeps the row hidden.
    record->set_avoid_war_time(c.avoid + 1);  // the countdown takes one at once
    UISelectUnit& hud = rig.select(5, 5);
    // Listed in the order of the expected values. They are pointers to the HUD's references, hence
    // the double dereference below.
    const plat::Ref<plat::GameObject>* rows[] = {&hud.Count1, &hud.Count2, &hud.Count3, &hud.DesGo};
    for (int i = 0; i < 4; ++i) {
      const plat::GameObject& row = **rows[i];
      // The index is printed on failure: 0 to 2 are the count rows, 3 is DesGo.
      EXPECT_EQ(row.activeSelf() ? row.transform().localPosition().y : 1.0f, c.rows[i]) << i;
    }
    // Line3 is expected just in the case that has both count rows and the avoid row. There it lies
    // at -169, halfway between -149 and -189.
    EXPECT_EQ(hud.Line3->activeSelf() ? hud.Line3->transform().localPosition().y : 1.0f, c.line3);
    // Line2 needs a single visible row of either kind, so it is hidden in the last case alone.
    EXPECT_EQ(hud.Line2->activeSelf(), !c.garrisons.empty() || c.avoid > 0);
    EXPECT_EQ(hud.bg->height, c.height);
    EXPECT_EQ(hud.All->transform().localPosition().y, c.all);
  }
}

// An area push that changes the selected cell's garrison re-lays the HUD's rows.
TEST(SlgHud, TheCountRowsFollowAnAreaPush) {
  HudRig rig;
  HudRig::model().CurSlgType = SlgType::CorpsWar;
  auto* held = HudRig::cell(5, 5, "blue")->add_slggarrison();
  held->set_corps_id("blue");
  held->set_march_count(2);
  UISelectUnit& hud = rig.select(5, 5);
  // Fixes the starting state, so the later checks prove a change and not values that were there
  // from the selection.
  ASSERT_EQ(hud.MyCount->text, "2");
  ASSERT_FALSE(hud.Count2->activeSelf());

  Proto::LOGIC_CLIENT_AOI_INFO push;
  push.set_war_type(1);
  // Matches the one grid_info entry added below.
  push.set_info_num(1);
  Proto::SlgGrid* cell = push.add_grid_info();
  cell->set_x(5);
  cell->set_y(5);
  cell->set_corps_id("blue");
  // Blue goes from 2 to 5 and red is new, so one push covers both an updated label and a row that
  // has to appear.
  for (const auto& [corps, count] : {std::pair{"blue", 5}, std::pair{"red", 3}}) {
    auto* garrison = cell->add_slggarrison();
    garrison->set_corps_id(corps);
    garrison->set_march_count(count);
  }
  // The cell is not selected again after this. The labels can therefore change just through the
  // push itself.
  testing_support::deliverMapReply(testing_support::mapReply(4012, push));
  EXPECT_EQ(hud.MyCount->text, "5");
  EXPECT_TRUE(hud.Count2->activeSelf());
  EXPECT_EQ(hud.EnemyCount->text, "3");
}

// The war-avoid countdown takes a second off every known cell while the HUD is active;
// the row goes when the selected cell's time drops below 1.
TEST(SlgHud, WarAvoidRowCrossingOne) {
  HudRig rig;
  HudRig::model().CurSlgType = SlgType::CorpsWar;
  auto selected = HudRig::cell(5, 5, "blue");
  auto other = HudRig::cell(1, 1, "red");
  selected->set_avoid_war_time(3);
  other->set_avoid_war_time(10);
  UISelectUnit& hud = rig.select(5, 5);
  // 3 has become 2 without time being advanced: the selection takes the first second.
  EXPECT_EQ(selected->avoid_war_time(), 2);
  EXPECT_TRUE(hud.DesGo->activeSelf());
  EXPECT_FALSE(hud.Describe->text.empty());
  // A little more than a second, so one tick falls due without resting on an exact float
  // comparison.
  rig.scene.h.advance(1.05f);
  EXPECT_EQ(selected->avoid_war_time(), 1);
  // A remaining time of 1 still shows the row; the next tick to 0 hides it and empties the text.
  EXPECT_TRUE(hud.DesGo->activeSelf());
  rig.scene.h.advance(1.05f);
  EXPECT_EQ(selected->avoid_war_time(), 0);
  EXPECT_FALSE(hud.DesGo->activeSelf());
  EXPECT_EQ(hud.Describe->text, "");
  // 10 less three ticks, one at the selection and one for each advance, although this cell was
  // never selected.
  EXPECT_EQ(other->avoid_war_time(), 7);

  rig.hudObject->SetActive(false);  // runs only while the HUD is active
  rig.scene.h.advance(3.0f);
  EXPECT_EQ(other->avoid_war_time(), 7);
}

// The marker's adapter makes and binds the HUD; the marker labels the selected cell and
// the HUD announces it after its buttons.
TEST(SlgHud, CoordinatesAndSelectedPlot) {
  // Column 12 needs a board wider than the ten columns used elsewhere.
  HudRig rig(20, 20);
  HudRig::model().CurSlgType = SlgType::CorpsWar;
  std::vector<std::pair<int, int>> plots;
  // The listener writes into plots through a reference. plots is declared before the handle, so it
  // is destroyed after it.
  auto heard = Messenger::AddListener(
      EGameEvent::E_Selected_Plot,
      Listener<std::int32_t, std::int32_t>(&plots, "plot", [&](const std::int32_t& x, const std::int32_t& y) {
        plots.emplace_back(x, y);
      }));
  UISelectUnit& hud = rig.select(12, 7);
  SelectMapUnit& marker = *rig.scene.grid().tar;
  EXPECT_EQ(marker.hud.get(), &hud);
  EXPECT_EQ(UISelectUnit::instance(), &hud);
  EXPECT_EQ(hud.selectplane.get(), &marker.gameObject());
  EXPECT_EQ(marker.position->text, "[12,7]");
  ASSERT_FALSE(plots.empty());
  // Checks the last announcement alone, so more than one during the selection is accepted.
  EXPECT_EQ(plots.back(), std::make_pair(12, 7));
}

// The confirmation texts: "#,###" of a conversion of 0 is empty; the corps fortress
// cost is 0, logged, without a corps, its tech 17 or the tech's row.
TEST(SlgHud, DialogCosts) {
  HudRig rig;
  plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                   {{"changeGrid_tip", "level {0} costs [{1}]"}, {"create_fortress_C", "fortress {0}"}});
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  // Conversion is left unset in this row. It gives the empty brackets in the first text, since
  // "#,###" prints no digit for zero.
  auto free = testing_support::row<SlgGridConfig>(10);
  free->level = 4;
  auto priced = testing_support::row<SlgGridConfig>(11);
  priced->level = 2;
  priced->conversion = 12345;
  // Used by the fortress cases further down, not by the conversion dialog.
  priced->resource = 3000;
  tables->slgGridUnitSample.Add(free);
  tables->slgGridUnitSample.Add(priced);
  SampleFactoryComponent::setTables(tables);
  Slg& model = HudRig::model();
  model.CurSlgType = SlgType::SoloWar;
  HudRig::own(4, 4, 6, 6);
  // Both NPC cells adjoin own land, at (6,5) and (6,6), and differ in the table row their sid
  // names.
  HudRig::cell(7, 5, "NPC")->set_sid(10);
  HudRig::cell(7, 6, "NPC")->set_sid(11);

  rig.select(7, 5).UseChangeGrid();
  EXPECT_EQ(HudRig::dialogText(), "level 4 costs []");
  rig.select(7, 6).UseChangeGrid();
  EXPECT_EQ(HudRig::dialogText(), "level 2 costs [12,345]");
  // The first dialog was left unconfirmed; the request checked below belongs to this one.
  HudRig::confirmDialog();
  ASSERT_FALSE(rig.sent.empty());
  EXPECT_EQ(rig.sent.back().main, slg_requests::kSkillMain);

  model.CurSlgType = SlgType::CorpsWar;
  // Shared by the last two cases through a reference capture, so it has to outlive the loop.
  auto tech = testing_support::row<CorpsTech>(1);
  struct Case {
    const char* name;
    std::function<void()> setup;
    const char* text;
  };
  // The order matters, as these cases share one rig. The second creates the corps that the third
  // puts the tech into, and the fourth just points that same tech at row 11, whose resource of
  // 3000 appears as "3,000".
  const std::vector<Case> cases = {
      {"no corps", [] { CorpsManager::myCorp.reset(); }, "fortress 0"},
      {"no tech 17", [] { CorpsManager::myCorp = std::make_shared<Corps>(); }, "fortress 0"},
      {"no row for the tech", [&] {
         // No row with sid 99 was added, so the tech is found but its cost is not.
         tech->targetSid = 99;
         CorpsManager::myCorp->techMap.insert_or_assign(17, tech);
       }, "fortress 0"},
      {"the tech's row", [&] { tech->targetSid = 11; }, "fortress 3,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture per case, so a message logged by an earlier case cannot satisfy this one.
    testing_support::LogCapture log;
    c.setup();
    rig.select(5, 5).CreatFortress();
    EXPECT_EQ(HudRig::dialogText(), c.text);
    // Tested in both directions: the log line must be there when the cost falls back to 0 and must
    // be absent when a real cost is shown.
    EXPECT_EQ(log.contains("fortress cost shows 0"), std::string(c.text) == "fortress 0");
  }
}

// The commands that need fleets set the mode and open the dispatch panel; without a
// fitting fleet they warn and open nothing.
TEST(SlgHud, DispatchCommands) {
  struct Case {
    const char* name;
    std::function<void(Slg&)> setup;
    void (UISelectUnit::*command)();
    OperationMode mode;  // NONE: nothing opens
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"move: a free fleet elsewhere", [](Slg& m) { HudRig::march(m.slgAtkMarth, 1, 1, 1, 2); }, &UISelectUnit::MoveAtk,
       OperationMode::MOVEATK, ""},
      {"move: no fleet, the cell not own", [](Slg&) {}, &UISelectUnit::MoveAtk, OperationMode::NONE,
       "please_add_attack_formation_C"},
      {"move: every fleet on the cell", [](Slg& m) { HudRig::march(m.slgAtkMarth, 1, 8, 8, 0); },
       &UISelectUnit::MoveAtk, OperationMode::NONE, "can_not_move_in_place"},
      {"attack: an idle fleet on the cell", [](Slg& m) { HudRig::march(m.slgAtkMarth, 1, 8, 8, 0); },
       &UISelectUnit::Attack, OperationMode::ATTACK, ""},
      {"attack: only a colonize ship on the cell",
       [](Slg& m) {
         // What this case sets up for a colonize attack: the switch turned on, and a player level
         // that sid 1 resolves to 15 through the new table. The ship is in state 2 and still
         // counts, whereas an attack fleet in that state is refused in the next case.
         BattleManager::isOpenColoAttack(true);
         auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
         auto level = testing_support::row<PlayerLevel>(1);
         level->level = 15;
         tables->playerLevelSample.Add(level);
         SampleFactoryComponent::setTables(tables);
         Player::player->LevelSid(1);
         HudRig::march(m.slgColonMarth, 2, 8, 8, 2);
       },
       &UISelectUnit::Attack, OperationMode::ColonAttack, ""},
      {"attack: the fleet collecting", [](Slg& m) { HudRig::march(m.slgAtkMarth, 1, 8, 8, 2); }, &UISelectUnit::Attack,
       OperationMode::NONE, "please_add_attack_formation_C"},
      {"teleport during its cooldown", [](Slg& m) {
         // A fleet that could teleport, so the cooldown is what stops the command. It does so
         // without a warning, hence the empty text.
         HudRig::march(m.slgAtkMarth, 1, 1, 1, 0);
         m.SpaceTpCD(5);
       }, &UISelectUnit::UseSpaceTP, OperationMode::NONE, ""},
      {"wormhole: no fleet on the cell", [](Slg& m) { HudRig::march(m.slgAtkMarth, 1, 1, 1, 0); },
       &UISelectUnit::UseChongDong, OperationMode::NONE, "chongdong_move"},
      {"corps ships: none", [](Slg&) {}, &UISelectUnit::SendCorpShip, OperationMode::NONE, "please_add_corps_ship_C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudRig rig;
    Slg& model = HudRig::model();
    model.CurSlgType = SlgType::Slg3V3War;
    // An enemy cell with no own land around it; the move and attack cases therefore rest on the
    // fleets alone.
    HudRig::cell(8, 8, "red");
    c.setup(model);
    int opened = 0;
    auto heard = Messenger::AddListener(EGameEvent::E_SlgFleetUi_Show,
                                        Listener<bool>(&opened, "open", [&](const bool& show) { opened += show; }));
    UISelectUnit& hud = rig.select(8, 8);
    (hud.*c.command)();
    // A refused command must leave the mode at NONE as well, not merely keep the panel shut.
    EXPECT_EQ(hud.curMode, c.mode);
    EXPECT_EQ(opened, c.mode == OperationMode::NONE ? 0 : 1);
    EXPECT_EQ(HudRig::takeWarning(), c.warning);
  }
}

// The cooldown labels; the sign buttons, which send nothing; the march reply's reset of
// the mode.
TEST(SlgHud, CooldownLabelsAndSigns) {
  HudRig rig;
  HudRig::model().CurSlgType = SlgType::Slg3V3War;
  UISelectUnit& hud = rig.select(3, 3);
  // The HUD is already selected, so the cooldown has to reach its labels without another
  // selection.
  HudRig::model().UseRadarCD(65);
  EXPECT_FALSE(hud.scanTextObj->activeSelf());
  EXPECT_TRUE(hud.scanTextObj2->activeSelf());
  EXPECT_EQ(hud.scanText->text, Player::getTime(65));
  // Kind 1 with no time left swaps the two scan labels back.
  hud.RefreshText(1, 0);
  EXPECT_TRUE(hud.scanTextObj->activeSelf());
  EXPECT_FALSE(hud.scanTextObj2->activeSelf());
  hud.RefreshText(7, 5);  // other kinds are ignored

  // Drops whatever was sent before, so the emptiness check below concerns SignAttack alone.
  rig.sent.clear();
  hud.SignAttack();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_FALSE(hud.ifOpenBtnVisible);

  // Set by hand, so the reset is seen without a dispatch or a reply.
  hud.curMode = OperationMode::ATTACK;
  Messenger::Broadcast(EGameEvent::E_SetCurModeNONE, true);
  EXPECT_EQ(hud.curMode, OperationMode::NONE);
}

// Under the map panel a selection returns the panel to the plain map, and a move opens
// the panel's dispatch (the package's sub-panel, in the HUD's mode, listing the march)
// and hides the selection; E_SlgFleetUi_Show (false) closes it again.
TEST(SlgHud, UnderTheMapPanel) {
  map_tests::SlgPanelRig rig;
  rig.slg().CurSlgType = SlgType::CorpsWar;
  ASSERT_NE(rig.open(), nullptr);
  // Starts from a mode other than slg; otherwise the check after the selection would pass without
  // any change.
  rig.model().ChangeMode(SlgShowMode::slgAtk);
  SlgGrid& board = *rig.map.board->GetComponent<SlgGrid>();
  board.SelectPlane(board.GetCellCenter(4, 4));
  // The HUD does not exist until this frame has run, so instance() is read afterwards.
  rig.frame();  // the marker's adapter makes and binds the HUD
  UISelectUnit* hud = UISelectUnit::instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg);

  // Gives MoveAtk a fleet away from the selected (4,4). It is also the single entry expected in
  // atkFleet below.
  rig.addAttackMarch(1, 1, 1);
  hud->MoveAtk();
  EXPECT_EQ(hud->curMode, OperationMode::MOVEATK);
  EXPECT_TRUE(rig.model().ShowSlgFleetUI());
  EXPECT_FALSE(hud->ifOpenBtnVisible);
  // The cast yields null if the panel is of another type, which the assertion catches before the
  // pointer is used.
  auto* dispatch = dynamic_cast<SlgFleet_View*>(rig.panel()->dispatchPanel());
  ASSERT_NE(dispatch, nullptr);
  EXPECT_EQ(dispatch->curMode, OperationMode::MOVEATK);
  ASSERT_EQ(dispatch->model->atkFleet.size(), 1u);
  EXPECT_TRUE(dispatch->model->showAtkProperty.get());
  EXPECT_TRUE(dispatch->model->UIState());

  // Closing goes through the event, and both the map model and the dispatch's own model must
  // follow.
  Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, false);
  EXPECT_FALSE(rig.model().ShowSlgFleetUI());
  EXPECT_FALSE(dispatch->model->UIState());
}

}  // namespace
