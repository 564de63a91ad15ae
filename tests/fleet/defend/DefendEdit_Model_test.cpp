/*
 * Exercises the defence editor's model without its screen: how it fills the ship, guard and
 * formation lists, what it sends when a formation is loaded or saved, and when it lets the player
 * leave. Each test prepares the rig's player, station or manager lists, calls the model, and reads
 * the list items, properties and recorded requests. Several of those values are static and shared
 * between the model, the editor and the manager, so the order of calls inside a test is part of
 * what it checks. The last test covers how the view picks its station from opening arguments.
 */
#include "fleet/defend/DefendEdit_Model.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fleet/defend/ColFormationInfo.h"
#include "fleet/defend/DefendEdit_View.h"
#include "proto/saveColoFormation.pb.h"
#include "tests/fleet/defend/EditorRig.h"

namespace {

using fleet_tests::EditorRig;

class DefendEditModelTest : public ::testing::Test {
 protected:
  DefendEditModelTest() : model(std::make_shared<DefendEdit_Model>(nullptr)) {}

  // The tutorial mission's progress of its goal 1: 0 under way, 1 finished.
  void tutorial(std::int32_t value) {
    // Replaces the player's whole mission map, so a second call overrides the first. With
    // needValue 1, a value of 0 is under way and 1 is finished.
    auto missions = std::make_shared<Player::MissionMap>();
    auto m = std::make_shared<Mission>();
    m->sid = DefendEdit_Model::kDefenceTutorialMission;
    m->needValue = 1;
    m->value = value;
    (*missions)[m->sid] = m;
    Player::player->Missions(missions);
  }
  // Puts the list into comparable text, such as ship1x2 for type 1 with a count of 2. Refineries
  // show only their type, so their count has to be checked separately.
  std::vector<std::string> shipButtonNames() {
    std::vector<std::string> out;
    for (const auto& b : model->shipButtons.items()) {
      out.push_back(b->m_refine ? "refine" + std::to_string(b->m_refine->type)
                                : "ship" + std::to_string(b->m_ship->type) + "x" + std::to_string(b->Count()));
    }
    return out;
  }

  // Outlives the model, since members are destroyed in reverse order of declaration.
  EditorRig rig;
  std::shared_ptr<DefendEdit_Model> model;
};

TEST_F(DefendEditModelTest, ShipListOrderAndSkips) {
  rig.ship(451, 4, 1, 1, 2);  // same level as type 1, heavy
  rig.ship(551, 5, 1, 0, 1);  // lowest level
  // Of these, 301 gets no button although five are owned, and 551 gets none because its count is
  // 0.
  rig.ownShips({{101, 2}, {201, 1}, {301, 5}, {451, 1}, {551, 0}});
  auto placed = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101));
  // A position other than zero marks the refinery as standing on the station, so only building 32
  // gets a button.
  placed->positionX = 3;
  auto unplaced = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1201));
  rig.station->buildings = {{31, placed}, {32, unplaced}};
  model->initButtons();
  EXPECT_EQ(shipButtonNames(), (std::vector<std::string>{"refine32", "ship1x2", "ship4x1", "ship2x1"}));

  // While the tutorial is under way, type 1 is offered four times instead of the two owned; the
  // other counts stay.
  tutorial(0);
  model->initButtons();
  EXPECT_EQ(shipButtonNames(), (std::vector<std::string>{"refine32", "ship1x4", "ship4x1", "ship2x1"}));
  // Taken-off units come back onto their buttons.
  model->incrShipCount(rig.tables->shipSample.getInstance(201));
  model->IncrRefineCount(unplaced);
  EXPECT_EQ(shipButtonNames(), (std::vector<std::string>{"refine32", "ship1x4", "ship4x1", "ship2x2"}));
  // Up from 1. The names above cannot show this, as they leave out a refinery's count.
  EXPECT_EQ(model->shipButtons.at(0)->Count(), 2);
  auto corps = rig.tables->shipSample.getInstance(301);
  // There is no button for this ship, and giving one back must not create it: the list stays at
  // four.
  model->incrShipCount(corps);
  EXPECT_EQ(model->shipButtons.size(), 4u);
}

TEST_F(DefendEditModelTest, GuardsSortByRowDescendingThenStation) {
  auto& list = GuardManager::Find()->GuardList();
  auto guard = [&](std::int16_t sid, std::int32_t uid, std::int32_t station) {
    auto g = MakeOwnedGuard(sid);
    g->uid = uid;
    g->colonizeUid = station;
    list.push_back(g);
  };
  guard(701, 1, 9);
  guard(702, 2, 5);
  guard(701, 3, 2);
  guard(702, 4, 1);
  model->initGuardButtons();
  std::vector<std::int32_t> uids;
  for (const auto& b : model->GuardButtons.items()) uids.push_back(b->m_guard->uid);
  // Row 702 goes before 701. Within a row the lower station is first: stations 1 and 5 give uids 4
  // and 2, then 2 and 9 give 3 and 1.
  EXPECT_EQ(uids, (std::vector<std::int32_t>{4, 2, 3, 1}));
  // This is the manager's own list, taken by reference. Building the buttons again must drop those
  // of the guards removed.
  list.resize(1);
  model->initGuardButtons();
  EXPECT_EQ(model->GuardButtons.size(), 1u);
}

TEST_F(DefendEditModelTest, SliderFollowsThePinch) {
  struct Case {
    float start, distance, slider;
  };
  // Distances 4 and 12 are the two ends. On a straight line between them 4.8 is (4.8 - 4) / 8 =
  // 0.1, while 4.5 would be 0.0625 and is still expected at 0.1. The last case starts at 1.0 to
  // show that the old value does not count.
  for (const Case& c : {Case{0.0f, 4.0f, 0.0f}, Case{0.0f, 12.0f, 1.0f}, Case{0.0f, 4.5f, 0.1f}, Case{1.0f, 4.8f, 0.1f}}) {
    model->SliderValue(c.start);
    model->ShowSlider(c.distance);
    EXPECT_FLOAT_EQ(model->SliderValue(), c.slider) << c.distance;
  }
}

TEST_F(DefendEditModelTest, TutorialHoldsThePanelUntilFourShipsAndTwoRefineries) {
  tutorial(0);
  int left = 0;
  model->backAction = [&] { ++left; };
  rig.select(rig.shipButton(101, 4));
  // Four ships at x 10, 13, 16 and 19.
  for (int i = 0; i < 4; ++i) rig.tap({10.0f + 3 * i, 0, 0});
  rig.select(rig.refineButton(1101));
  rig.tap({30, 0, 0});
  // Four ships but one refinery: the model refuses, warns and does not run backAction.
  EXPECT_FALSE(model->BackOtherPage());
  EXPECT_EQ(rig.shown.back(), "warning:DefendGuide_Tips");
  rig.select(rig.refineButton(1201));
  rig.tap({40, 0, 0});
  EXPECT_TRUE(model->BackOtherPage());
  EXPECT_EQ(left, 1);
  tutorial(1);  // finished: no check
  // Without refineries the tutorial's demand is no longer met, so leaving now works only because
  // the mission is finished.
  rig.editor->ClearRefines();
  EXPECT_TRUE(model->BackOtherPage());
}

TEST_F(DefendEditModelTest, SlotNames) {
  Proto::ColoFormationInfo info;
  info.set_index(2);
  info.set_colo_type(3);
  info.set_name("mine");
  // Two cached records still give five rows. Record 2 supplies its own name, while slots 3 to 5
  // show their index less one, such as "2" for slot 3.
  DefendManager::m_colFormationInfoListCache = {ColFormationInfo(info), ColFormationInfo()};
  model->RefreshColFormationList(0);
  std::vector<std::string> names;
  std::vector<std::int32_t> indices;
  for (const auto& item : model->ColFormationList.items()) {
    names.push_back(item->Name());
    indices.push_back(item->Index());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"未命名", "mine", "2", "3", "4"}));
  EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(DefendEditModelTest, ChoosingSlotsLoadsOrSaves) {
  model->RefreshColFormationList(0);
  // Loading: marked at once, sent only on confirmation.
  model->ColFormationList.SelectItem(2);
  EXPECT_EQ(DefendManager::m_curColFormationIndex, 3);
  EXPECT_TRUE(model->ColFormationList.at(2)->BeSelectedProperty.get());
  EXPECT_EQ(rig.shown.back(), "dialog:L(Is_Change_Colonizeship_LineUp)2");
  EXPECT_EQ(rig.requests.count(3012, 22), 0u);
  rig.confirm();
  EXPECT_EQ(rig.requests.count(3012, 22), 1u);
  // The same slot again deselects it.
  model->ColFormationList.SelectItem(2);
  // A current index of 0 means that no slot is chosen.
  EXPECT_EQ(DefendManager::m_curColFormationIndex, 0);
  EXPECT_FALSE(model->ShowNameProperty.get());

  // Saving without a slot asks for one; the slot chosen next is saved into after confirmation.
  model->SaveColFormation();
  EXPECT_TRUE(model->FormationSaveTipsProperty.get());
  // The same kind of click now means saving, because a save is waiting for its slot.
  model->ColFormationList.SelectItem(4);
  EXPECT_EQ(rig.shown.back(), "dialog:L(Is_Covering_formation)");
  EXPECT_EQ(rig.requests.count(3012, 24), 0u);
  rig.confirm();
  EXPECT_EQ(rig.requests.count(3012, 24), 1u);
  EXPECT_EQ(DefendManager::m_curColFormationIndex, 5);
  model->SaveColFormation();  // with the slot chosen: straight to the server
  EXPECT_EQ(rig.requests.count(3012, 24), 2u);
  // With isSLG set the save sends nothing, even though a slot is chosen.
  model->isSLG = true;
  model->SaveColFormation();
  EXPECT_EQ(rig.requests.count(3012, 24), 2u);
}

TEST_F(DefendEditModelTest, DecliningToOverwriteASlotForgetsIt) {
  model->RefreshColFormationList(0);
  model->SaveColFormation();
  model->ColFormationList.SelectItem(4);
  ASSERT_EQ(rig.shown.back(), "dialog:L(Is_Covering_formation)");
  ASSERT_TRUE(rig.cancel) << "the overwrite can be declined";
  // Declining must undo the choice of slot 5 as well. Were it kept, the next save would go
  // straight to the server and overwrite what the player had just refused to.
  rig.cancel();
  EXPECT_EQ(DefendManager::m_curColFormationIndex, 0) << "nothing else changes";
  model->SaveColFormation();
  EXPECT_EQ(rig.requests.count(3012, 24), 0u) << "the declined slot is not saved into";
  EXPECT_TRUE(model->FormationSaveTipsProperty.get()) << "a slot is asked for again";
}

TEST_F(DefendEditModelTest, SaveAsLevelNeedsTheDeveloperSetting) {
  EXPECT_FALSE(model->SaveToPVE());
  EXPECT_EQ(rig.requests.count(3004, 2), 0u);
  DefendEdit_Model::allowSaveLevel = true;
  EXPECT_TRUE(model->SaveToPVE());
  // Static, so it is put back before the ASSERT below, which would leave the test on failure.
  DefendEdit_Model::allowSaveLevel = false;
  ASSERT_EQ(rig.requests.count(3004, 2), 1u);
  EXPECT_FALSE(rig.requests.last(3004, 2)->watched);
  // Saving as a level also sends the ordinary save of the station, once. The refused attempt sent
  // neither.
  EXPECT_EQ(rig.requests.count(3012, 3), 1u);
}

TEST_F(DefendEditModelTest, StationOrderIsAStrictOrder) {
  std::vector<std::shared_ptr<ColonizeStation>> list;
  for (auto [level, type, uid] : {std::tuple{1, 2, 7}, {3, 1, 9}, {1, 1, 8}, {1, 2, 7}, {1, 2, 6}}) {
    auto s = std::make_shared<ColonizeStation>();
    s->level = level;
    s->type = static_cast<std::int8_t>(type);
    s->uid = uid;
    list.push_back(s);
  }
  // The standard sorts need a comparison that is false for an element against itself; otherwise
  // their behaviour is undefined.
  for (const auto& s : list) EXPECT_FALSE(DefendEdit_Model::SortByID(*s, *s));
  auto first = list[0];
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return DefendEdit_Model::SortByID(*a, *b); });
  std::vector<std::int32_t> uids;
  for (const auto& s : list) uids.push_back(s->uid);
  // Level 3 goes first. Among those of level 1, type 1 is before type 2, and within type 2 the
  // lower uid: 6, then the two sevens.
  EXPECT_EQ(uids, (std::vector<std::int32_t>{9, 8, 6, 7, 7}));
  EXPECT_EQ(list[3], first);  // equal stations keep their order
}

TEST_F(DefendEditModelTest, ModelLeavesThePopulationActionWhenItGoes) {
  // The model's constructor has hooked itself to this static action, so the call below lands in
  // its population text.
  ASSERT_TRUE(DefendEditBehaviour::popnumChange);
  DefendEditBehaviour::popnumChange(7);
  EXPECT_EQ(model->PopNumInfoProperty.get(), "7/20");
  // Destroys the model, which has to unhook itself; otherwise the static action would go on
  // calling into a dead object.
  model.reset();
  EXPECT_FALSE(DefendEditBehaviour::popnumChange);
  rig.editor->refreshNowPopnum();  // nothing left to reach
}

TEST_F(DefendEditModelTest, SelectingAButtonEntersAddModeAndShowsTheEditor) {
  rig.ownShips({{101, 2}});
  model->initButtons();
  model->shipButtons.SelectItem(0);
  EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::ADD_MODE);
  EXPECT_TRUE(model->shipButtons.at(0)->Toggle());
  EXPECT_TRUE(rig.editor->gameObject().activeSelf());
  // Ends add mode and hides the editor together; the test checks both, since selecting the button
  // had changed both.
  DefendEdit_Model::Cancel();
  EXPECT_FALSE(rig.editor->gameObject().activeSelf());
  EXPECT_EQ(DefendEdit_Model::EditModeIndex(), DefendEdit_Model::IDLE_MODE);
}

TEST_F(DefendEditModelTest, OpeningArgumentShapes) {
  // No argument and no station defending home: nothing to open.
  EXPECT_EQ(DefendEdit_View::StationOf({}), nullptr);
  // The same empty arguments now find the station, because its state is the fallback's only
  // condition changed here.
  rig.station->state = Player::CS_DEFEND_HOME;
  EXPECT_EQ(DefendEdit_View::StationOf({}), rig.station);
  // An integer is looked up as a station uid, and an unknown one gives null. A station pointer is
  // returned as it is, even if no list holds it, and an argument of another type gives null.
  EXPECT_EQ(DefendEdit_View::StationOf({std::int32_t{fleet_tests::kStation}}), rig.station);
  EXPECT_EQ(DefendEdit_View::StationOf({std::int32_t{5}}), nullptr);
  auto other = std::make_shared<ColonizeStation>();
  EXPECT_EQ(DefendEdit_View::StationOf({other}), other);
  EXPECT_EQ(DefendEdit_View::StationOf({std::string("x")}), nullptr);
}

}  // namespace
