/*
 * Drives the build plan pop-up through its view and model, from the opening call to its
 * destruction. Replies enter through PlansRig, the service rebuilds its plan table from them, and
 * the pop-up shows that table as cards. Edits made in a card's slots and on the ship page go
 * straight into the plan object the table holds, so the tests read them back with held() without
 * any save. A test calls open() first and usually delivers a list next, because a card needs a
 * plan in the table.
 */
#include "base/shipyard/plans/POP_OneBtnBuildShips.h"

#include <gtest/gtest.h>

#include "tests/base/shipyard/plans/PlansRig.h"

namespace {

using namespace plans_testing;
using Entries = std::vector<std::pair<std::int32_t, std::int32_t>>;
using PopupModel = POP_OneBtnBuildShips_Model;

class BuildPlanPopup : public ::testing::Test {
 protected:
  BuildPlanPopup() { plans.rig.startManager(); }

  // The page is looked up by its clone name below the manager's object, and one frame runs before
  // the model is handed out. The reference is reached through the view, so use it only while that
  // pop-up lives; a second open() also replaces the view member.
  PopupModel& open() {
    ShipFactoryPrograms::CreateOneBtnCreateShipPage({});
    plat::GameObject* object = plans.rig.manager->gameObject().FindChild("POP_OneBtnBuildShips(Clone)");
    EXPECT_NE(object, nullptr);
    view = plat::Ref<POP_OneBtnBuildShips_View>(object ? object->GetComponent<POP_OneBtnBuildShips_View>() : nullptr);
    EXPECT_TRUE(view);
    plans.rig.frame();
    return *view->m_model;
  }
  // The plan of that number as the table holds it.
  Plan& held(std::int32_t num) { return **plans.service().produceProgramDic.find(num); }
  // Types on the ship page in display order, so a position in the expected list is the position to
  // pass to SelectItem.
  static std::vector<std::int32_t> offered(PopupModel& m) {
    std::vector<std::int32_t> types;
    for (const auto& item : m.SelectShipList.items()) types.push_back(item->ShipType());
    return types;
  }
  static std::vector<bool> toggles(PopupModel& m) {
    std::vector<bool> on;
    for (const auto& item : m.ProgramList.items()) on.push_back(item->Toggle());
    return on;
  }
  // The model's plan card selected, then edited.
  static ProgramItem& editSelected(PopupModel& m) {
    m.lastSelectPrograItem()->Edit();
    return *m.lastSelectPrograItem();
  }
  // Goes through the view's input field instead of SetCount, so the way from typed text to the
  // model's count is covered too.
  void typeCount(const std::string& text) { view->countInput->setValue(text); }

  PlansRig plans;
  plat::Ref<POP_OneBtnBuildShips_View> view;
};

TEST_F(BuildPlanPopup, OpeningAsksForThePlansAndSelectsTheFirst) {
  PopupModel& m = open();
  EXPECT_EQ(plans.count(ShipFactoryPrograms::SHIP_GETLIST), 1u);
  // Population in use is 4 * 2 + 1 * 3 + 0 * 5 = 11, against the 30 of the rig's station.
  EXPECT_EQ(m.HangarPopulationProperty.get(), "11/30");
  EXPECT_EQ(m.listenerCount(), 6u);
  EXPECT_EQ(m.ProgramList.size(), 0u);
  PlansRig::listReply({plan(4, {{1, 1, 0}})}, {plan(2, {{2, 1, 0}}), plan(1, {})});
  plans.rig.frame();
  ASSERT_EQ(m.ProgramList.size(), 3u);
  EXPECT_EQ(toggles(m), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(m.ProgramList.at(0)->NameProperty.get(), "Now_use");
  // The name follows the place among the player's plans and not the plan number: this card holds
  // number 1 but comes second after number 2.
  EXPECT_EQ(m.ProgramList.at(2)->NameProperty.get(), "Plan2");
  // Each card has its row; the selected one takes no touches.
  for (std::size_t i = 0; i < 3; ++i) {
    ProgramItem& card = *m.ProgramList.at(i);
    ASSERT_TRUE(card.boxCollider) << i;
    EXPECT_EQ(card.boxCollider->enabled(), i != 0) << i;
  }
  // A shorter list drops the cards beyond it.
  PlansRig::listReply({}, {plan(2, {})});
  EXPECT_EQ(m.ProgramList.size(), 1u);
}

TEST_F(BuildPlanPopup, AfterProducingTheRefreshedListSelectsThePlanOfThatNumber) {
  PopupModel& m = open();
  // Plan number 1 stands at position 2 and position 1 holds number 2.
  PlansRig::listReply({}, {plan(4, {}), plan(2, {}), plan(1, {{1, 1, 0}})});
  // Position 2 is the card of plan number 1. Mixing up the two would select the card of number 2
  // after the refresh.
  m.ProgramList.SelectItem(2);
  EXPECT_EQ(toggles(m), (std::vector<bool>{false, false, true}));
  m.ProgramList.at(2)->Make();
  // Making the plan costs 100 of the 500 metal held, so it goes out at once and its number is
  // remembered for the next list.
  EXPECT_EQ(m.selectedNum, 1);
  PlansRig::produceReply(true);
  // One request came from opening; the successful production asks for the list a second time.
  EXPECT_EQ(plans.count(ShipFactoryPrograms::SHIP_GETLIST), 2u);
  PlansRig::listReply({}, {plan(4, {}), plan(2, {}), plan(1, {{1, 1, 0}})});
  EXPECT_EQ(toggles(m), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m.lastSelectPrograItem()->m_data->num(), 1);
  // A number no longer listed selects nothing.
  PlansRig::listReply({}, {plan(4, {})});
  EXPECT_EQ(m.lastSelectPrograItem(), nullptr);
}

TEST_F(BuildPlanPopup, TheShipPageAddsReplacesAndRemovesEntriesOfTheEditedPlan) {
  PopupModel& m = open();
  PlansRig::listReply({}, {plan(7, {{1, 2, 0}})});
  ProgramItem& card = editSelected(m);
  // An empty slot: every owned type not in the plan.
  card.ShipList.at(1)->AddShip();
  EXPECT_TRUE(m.ShowSelectShipProperty.get());
  EXPECT_EQ(m.editShipType, -1);
  // Type 3 is offered although none of its ships are left, because it still has an entry among the
  // owned ships. Type 4 has none and is missing.
  EXPECT_EQ(offered(m), (std::vector<std::int32_t>{2, 3}));
  // Nothing is selected yet, so confirming warns and leaves the page open.
  m.SureSelect();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Plan_is_null");
  EXPECT_TRUE(m.ShowSelectShipProperty.get());
  m.SelectShipList.SelectItem(0);
  // The count starts at 1, so plus ten and minus one gives 10.
  m.AddTenCount();
  m.ReduceCount();
  m.SureSelect();
  EXPECT_FALSE(m.ShowSelectShipProperty.get());
  EXPECT_EQ(entriesOf(held(7)), (Entries{{1, 2}, {2, 10}}));
  EXPECT_EQ(card.ShipList.at(1)->ShipCountProperty.get(), "10");
  EXPECT_EQ(card.needPopulation, 2 * 2 + 10 * 3);

  // A filled slot also offers its own type; a new type keeps the entry's place.
  card.ShipList.at(0)->AddShip();
  EXPECT_EQ(m.editShipType, 1);
  EXPECT_EQ(offered(m), (std::vector<std::int32_t>{1, 3}));
  // The count starts again at 1 and does not take over the 2 ships the entry holds.
  EXPECT_EQ(view->countInput->value(), "1");
  // Position 1 of the offered types is type 3, which takes the place of type 1 at the front of the
  // plan.
  m.SelectShipList.SelectItem(1);
  typeCount("7");
  m.SureSelect();
  EXPECT_EQ(entriesOf(held(7)), (Entries{{3, 7}, {2, 10}}));

  // Deleting the slot's entry.
  card.ShipList.at(1)->AddShip();
  m.DelecteSelect();
  EXPECT_FALSE(m.ShowSelectShipProperty.get());
  EXPECT_EQ(entriesOf(held(7)), (Entries{{3, 7}}));
  // A type no longer in the slots keeps the page open.
  card.ShipList.at(0)->AddShip();
  // The entry is removed behind the open page, so the deletion that follows finds no slot with
  // type 3.
  m.RemoveShip(3);
  m.DelecteSelect();
  EXPECT_TRUE(m.ShowSelectShipProperty.get());
  EXPECT_TRUE(entriesOf(held(7)).empty());
  // Outside edit mode the slots ask for nothing.
  m.CloseSelectShipPage();
  card.ShowEdit(false);
  card.ShipList.at(0)->AddShip();
  EXPECT_FALSE(m.ShowSelectShipProperty.get());
}

TEST_F(BuildPlanPopup, CountsStayWithinOneAnd99999WhetherSteppedOrTyped) {
  PopupModel& m = open();
  PlansRig::listReply({}, {plan(7, {})});
  editSelected(m).ShipList.at(0)->AddShip();
  m.SetCount(5);
  // 5 minus 10 would fall below the range, so the count stops at 1; further down 99995 plus 10
  // stops at 99999.
  m.ReduceTenCount();
  EXPECT_EQ(m.AddShipCountProperty.get(), 1);
  m.SetCount(99995);
  m.AddTenCount();
  EXPECT_EQ(m.AddShipCountProperty.get(), 99999);
  struct Case {
    const char* typed;
    std::int32_t count;  // after it, from 12
  };
  // Text that is not wholly a number leaves the count at 12, and so do empty text and a leading
  // space. Numbers out of range are clamped, including those too large or too small for 32 bits,
  // which must not wrap or be dropped as unreadable.
  const Case cases[] = {{"34", 34},          {"", 12},           {"abc", 12},      {"4x", 12},
                        {" 5", 12},          {"0", 1},           {"-7", 1},        {"123456", 99999},
                        {"99999999999", 99999}, {"-99999999999", 1}, {"2147483647", 99999}};
  for (const Case& c : cases) {
    m.SetCount(12);
    // Empty text keeps the 12, as the second case shows, so every case starts from the same count
    // and a cleared field.
    typeCount("");
    typeCount(c.typed);
    EXPECT_EQ(m.AddShipCountProperty.get(), c.count) << '"' << c.typed << '"';
  }
}

TEST_F(BuildPlanPopup, ClosingDiscardsAnOpenEditAndDestroysThePopup) {
  PopupModel& m = open();
  PlansRig::listReply({}, {plan(7, {{1, 2, 0}, {2, 1, 1}})});
  ProgramItem& card = editSelected(m);
  card.ShipList.at(0)->ReduceShip();
  EXPECT_EQ(entriesOf(held(7)), (Entries{{2, 1}}));
  card.ShipList.at(1)->AddShip();
  m.SelectShipList.SelectItem(0);
  m.SureSelect();
  // The plan has two entries again, as at the start, but they are now type 2 and then type 1 with
  // a count of 1. The size alone would not show whether closing restored the old entries, so order
  // and counts are compared below.
  ASSERT_EQ(held(7).formation_size(), 2);
  m.Exitpage();
  EXPECT_EQ(entriesOf(held(7)), (Entries{{1, 2}, {2, 1}}));
  EXPECT_EQ(m.listenerCount(), 0u);
  // The listeners are gone as soon as the page exits, while the view reference is checked after a
  // further frame.
  plans.rig.frame();
  EXPECT_FALSE(view);
  // The next opening is a new pop-up that selects the first plan again.
  PopupModel& again = open();
  EXPECT_FALSE(again.selectedNum.has_value());
  // No new list was delivered: the card comes from plan 7, which the service kept in its table
  // while the pop-up was closed.
  EXPECT_EQ(toggles(again), (std::vector<bool>{true}));
}

TEST_F(BuildPlanPopup, AFailedProductionWarnsAndCloses) {
  open();
  PlansRig::listReply({}, {plan(7, {{1, 2, 0}})});
  PlansRig::produceReply(false, "yard_busy");
  EXPECT_EQ(testing_support::takeBannerWarning(), "yard_busy");
  plans.rig.frame();
  EXPECT_FALSE(view);
  // The one request is that of the opening; a failed production does not ask for a new list.
  EXPECT_EQ(plans.count(ShipFactoryPrograms::SHIP_GETLIST), 1u);
}

}  // namespace
