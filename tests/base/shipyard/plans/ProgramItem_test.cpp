/*
 * Checks a single plan card without the pop-up around it: its slots and totals, its edit mode and
 * what its make button does. The card works on the same plan object the test keeps in data, so
 * tests change the plan there and also see what the card writes back. After such a change
 * RefreshShipList() has to run before slots and totals follow. Make() saves while editing and
 * otherwise produces, and the last test goes through both in that order.
 */
#include "base/shipyard/plans/ProgramItem.h"

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/PlayerServices.h"
#include "tests/base/shipyard/plans/PlansRig.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using namespace plans_testing;
using Entries = std::vector<std::pair<std::int32_t, std::int32_t>>;

class PlanCard : public ::testing::Test {
 protected:
  // Each call points data at a new plan, so an earlier card keeps its own plan but can no longer
  // be changed through data. The plan is not entered in the service's table.
  std::shared_ptr<ProgramItem> card(const Plan& p) {
    data = std::make_shared<Plan>(p);
    return std::make_shared<ProgramItem>(data);
  }

  PlansRig plans;
  std::shared_ptr<Plan> data;
};

TEST_F(PlanCard, ShowsTheOwnedShipsInTheFirstSlotsRenumberedAndTotalsOnlyThose) {
  // Type 4 has a row but is not owned, 99 has no row, and 300 does not even fit the 8-bit type of
  // a ship row, so it must not be cut down to some other type. That leaves types 1 and 2 for the
  // slots, in list order and not by index.
  auto item = card(plan(7, {{1, 2, 2}, {4, 9, 0}, {2, 1, 1}, {99, 3, 3}, {300, 1, 4}}));
  ASSERT_EQ(item->ShipList.size(), ProgramItem::kSlots);
  auto slot0 = item->ShipList.at(0), slot1 = item->ShipList.at(1);
  EXPECT_TRUE(slot0->HasShipProperty.get());
  EXPECT_EQ(slot0->ShipType(), 1);
  EXPECT_EQ(slot0->ShipCountProperty.get(), "2");
  EXPECT_EQ(slot0->ShipNameProperty.get(), "ship_1");
  EXPECT_EQ(slot0->ShipIconProperty.get(), slot0->m_ship->buildIconPath());
  EXPECT_EQ(slot1->ShipType(), 2);
  EXPECT_EQ(slot1->m_index, 1);
  for (std::size_t i = 2; i < ProgramItem::kSlots; ++i) EXPECT_FALSE(item->ShipList.at(i)->HasShipProperty.get()) << i;
  // Shown entries take their slot's index; the others keep theirs.
  EXPECT_EQ(data->formation(0).index(), 0);
  // Type 4 was skipped and keeps its 0, so two entries now share that index.
  EXPECT_EQ(data->formation(1).index(), 0);
  EXPECT_EQ(data->formation(2).index(), 1);
  EXPECT_EQ(data->formation(3).index(), 3);
  EXPECT_EQ(item->needPopulation, 2 * 2 + 1 * 3);
  EXPECT_EQ(item->needMetalValue, 2 * 100 + 200);
  EXPECT_EQ(item->NeedPopulationProperty.get(), "[dcdcdc]7[-]");
  EXPECT_EQ(item->NeedMetalValueProperty.get(), "[dcdcdc]400[-]");
  // The card makes up no name; names are given by the service when it reads a list.
  EXPECT_EQ(item->NameProperty.get(), "");
  EXPECT_TRUE(item->ShowEditBtnProperty.get());
  // A refresh keeps the six slot objects.
  item->RefreshShipList();
  EXPECT_EQ(item->ShipList.at(0), slot0);
}

TEST_F(PlanCard, TotalsTurnRedOnlyPastTheCapacityOrAboveTheMetal) {
  struct Case {
    std::vector<PlanEntry> entries;
    // Metal the player holds when the card is built. The capacity part is the same in every case:
    // 8 * 2 + 3 = 19 on top of 11 just fills 30, while 10 * 2 = 20 makes 31 and turns red.
    std::int32_t metal;
    const char* population;
    const char* metalText;
  };
  // 11 population in use of 30.
  const Case cases[] = {
      {{{1, 8, 0}, {2, 1, 1}}, 1000, "[dcdcdc]19[-]", "[dcdcdc]1000[-]"},  // exactly full, metal exactly met
      {{{1, 8, 0}, {2, 1, 1}}, 999, "[dcdcdc]19[-]", "[ff4646]1000[-]"},
      {{{1, 10, 0}}, 1000, "[ff4646]20[-]", "[dcdcdc]1000[-]"},
      {{{1, 32767, 0}, {1, 2147483647, 1}}, 0, "[ff4646]2147483647[-]", "[ff4646]2147483647[-]"},  // saturated
  };
  for (const Case& c : cases) {
    // Set before the card is built, because the texts are checked without a further refresh.
    plans.rig.player().Metal(c.metal);
    auto item = card(plan(7, c.entries));
    EXPECT_EQ(item->NeedPopulationProperty.get(), c.population);
    EXPECT_EQ(item->NeedMetalValueProperty.get(), c.metalText);
  }
}

TEST_F(PlanCard, DiscardingAnEditPutsBackCopiesOfTheEntriesItBeganWith) {
  auto item = card(plan(7, {{1, 2, 0}, {2, 1, 1}}));
  item->Edit();
  EXPECT_TRUE(item->ShowEdit());
  EXPECT_EQ(item->MakeBtnTextProperty.get(), "Login_submit");
  EXPECT_EQ(item->MakeBtnColorProperty.get(), "3A8340");
  EXPECT_TRUE(item->ShipList.at(5)->ShowEditProperty.get());
  // A backup that merely pointed at the entries would change along with them, so this shows that
  // the edit began with real copies.
  data->mutable_formation(0)->set_count(50);  // changed in place
  data->mutable_formation(0)->set_ship_type(3);
  data->mutable_formation()->DeleteSubrange(1, 1);
  data->add_formation()->set_ship_type(4);
  item->RefreshShipList();
  // By now the plan holds type 3 with a count of 50 and a new type 4; both must go, and the
  // deleted type 2 must return in second place.
  item->ReduceListData();
  EXPECT_EQ(entriesOf(*data), (Entries{{1, 2}, {2, 1}}));
  EXPECT_FALSE(item->ShowEdit());
  EXPECT_EQ(item->MakeBtnTextProperty.get(), "Make");
  EXPECT_EQ(item->MakeBtnColorProperty.get(), "B88D29");
  EXPECT_FALSE(item->ShipList.at(0)->ShowEditProperty.get());
  EXPECT_EQ(item->ShipList.at(0)->ShipCountProperty.get(), "2");

  auto recommended = card(plan(1, {{1, 1, 0}}, true));
  EXPECT_FALSE(recommended->ShowEditBtnProperty.get());
  recommended->Edit();
  EXPECT_FALSE(recommended->ShowEdit());
  EXPECT_EQ(testing_support::takeBannerWarning(), "Recommended_Plan_Cannot_Be_Changed");
}

TEST_F(PlanCard, MakeSavesAnEditProducesOrOffersTheMissingMetal) {
  testing_support::PlayerViewStub playerScreens;
  std::vector<std::pair<std::int32_t, std::int32_t>> offers;
  playerScreens.popCoinBuyRes = [&](std::int32_t crystal, std::int32_t metal) { offers.emplace_back(crystal, metal); };
  // Declared before the subscription whose listener writes to it, so it is destroyed after it.
  std::vector<std::int32_t> selected;
  Messenger::Subscription heard(Messenger::AddListener(
      EGameEvent::E_SELECTEDNUM, Listener<std::int32_t>(this, "num", [&](std::int32_t n) { selected.push_back(n); })));

  // Saving: the plan alone must fit the capacity of 30.
  auto item = card(plan(7, {{1, 16, 0}}));
  item->Edit();
  // 16 * 2 = 32 is over 30, so nothing is sent and the card stays in edit mode. 15 * 2 = 30 passes
  // below although 11 are already in use, as a saved plan takes up no room yet.
  item->Make();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Out_of_max");
  EXPECT_TRUE(item->ShowEdit());
  EXPECT_EQ(plans.count(ShipFactoryPrograms::SHIP_SAVE), 0u);
  data->mutable_formation(0)->set_count(15);
  item->RefreshShipList();
  item->Make();
  // Edit mode ends with the sending; no save reply is delivered here.
  EXPECT_FALSE(item->ShowEdit());
  ASSERT_EQ(plans.count(ShipFactoryPrograms::SHIP_SAVE), 1u);
  EXPECT_EQ(PlansRig::hex(*plans.last(ShipFactoryPrograms::SHIP_SAVE)),
            "BB 0B 0E 0C 00 00 00 08 07 12 08 08 07 22 04 08 01 10 0F");

  // Producing: 1500 metal needed, 500 held of a 1000 cap: only the offer of the rest.
  item->Make();
  // The offer holds no crystal and the missing 1500 - 500 = 1000 metal.
  EXPECT_EQ(offers, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1000}}));
  EXPECT_EQ(plans.count(ShipFactoryPrograms::SHIP_PRODUCE), 0u);
  EXPECT_TRUE(selected.empty());
  // At the cap the server decides.
  plans.rig.player().Metal(1000);
  // Still 500 short, but the store is full, so an offer of more metal would not help. The
  // population of 11 + 30 is over the limit as well and does not hold the request back either.
  item->Make();
  ASSERT_EQ(plans.count(ShipFactoryPrograms::SHIP_PRODUCE), 1u);
  EXPECT_EQ(PlansRig::hex(*plans.last(ShipFactoryPrograms::SHIP_PRODUCE)), "BB 0B 0F 02 00 00 00 08 07");
  // The number is announced once, for the production that was sent and not for the one that ended
  // in an offer.
  EXPECT_EQ(selected, (std::vector<std::int32_t>{7}));
  // A server plan goes with its request.
  auto recommended = card(plan(2, {{2, 1, 0}}, true));
  recommended->Make();
  EXPECT_EQ(PlansRig::hex(*plans.last(ShipFactoryPrograms::SHIP_PRODUCE)),
            "BB 0B 0F 0E 00 00 00 08 02 12 0A 08 02 18 01 22 04 08 02 10 01");
  EXPECT_EQ(selected, (std::vector<std::int32_t>{7, 2}));
}

}  // namespace
