// The formation screen's model: the capacity rule, the values of the shown track and
// what each branch keeps, the ship lists, the track list, the commands and presets.
#include "fleet/screen/Formation_Model.h"

#include <gtest/gtest.h>

#include "core/contents/GameContents.h"
#include "fleet/screen/FormationBehaviour.h"
#include "fleet/screen/ScreenReads.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "tests/support/FormationScreenRig.h"
#include "tests/support/UiRig.h"

namespace {

using fleet_testing::FormationScreenRig;

// Collects the ship types in list order, so one comparison with a vector checks which ships are
// listed and how they are sorted.
std::vector<std::int32_t> listed(const plat::bind::ObservableList<ShipListButton>& list) {
  std::vector<std::int32_t> types;
  for (const auto& entry : list.items()) types.push_back(entry->ShipType);
  return types;
}

// Fixture for the screen's model. A test gives the player ships and formations through the rig,
// then open() shows the screen and returns its model, whose properties and sent requests are
// compared. Opening itself sends requests, so tests that count them take their starting number
// after open().
class FormationModel : public ::testing::Test {
 protected:
  FormationScreenRig rig;
};

// Capacity is the portal's 100 divided by the type's need, at most 27 cells: need 3 gives 33, cut
// to 27, and 27 ships then use 81. A need of 0 gives capacity 0.
TEST_F(FormationModel, TheCapacityIsPopNumOverNeedPopClampedToTwentySeven) {
  struct Case {
    std::int8_t type;
    std::int32_t ships;
    bool needBuild;
    const char* warning;
    const char* pop;
  } cases[] = {
      {3, 0, true, "Formation_FleetFull", "[BCBCBC]0/100[-]"},  // 33 clamped to 27
      {3, 27, false, "Formation_FleetFull", "81/100"},
      {7, 0, false, "not_formation_cap", "0/100"},  // needPop 0: capacity 0
  };
  for (std::int8_t type : {3, 7}) rig.own(type, 0);
  Formation_Model& m = rig.open();
  for (const Case& c : cases) {
    auto f = rig.place(0, c.type, c.ships);
    m.RefreshFormation(f);
    EXPECT_EQ(m.NeedBuildShipProperty.get(), c.needBuild) << int(c.type) << "/" << c.ships;
    // The warning follows the capacity and not the ship count: the empty fleet of type 3 already
    // carries the text for a full one.
    EXPECT_EQ(m.NeedWaringProperty.get(), c.warning);
    EXPECT_EQ(m.PopNumInfoProperty.get(), c.pop);
    EXPECT_EQ(m.ShipInCountProperty.get(), c.ships);
  }
  EXPECT_EQ(fleet_screen::Capacity(dynamic_cast<PortalBuilding*>(m.myBuilding().get()), rig.own(3, 0).get()), 27);
}

TEST_F(FormationModel, StockFillsFreeCellsAndOnlyAnEmptyStockRecomputesTheBuyCost) {
  auto ship = rig.own(4, 3);
  auto f = rig.place(0, 4, 20);  // capacity 25: five free cells
  Formation_Model& m = rig.open();
  // A marker value. If the refresh wrote the cost at all, 777 would be gone.
  m.BuildShipCostProperty.set(777);
  m.RefreshFormation(f);
  // The smaller of five free cells and three ships in stock.
  EXPECT_EQ(m.CanAddShipCountProperty.get(), 3);
  EXPECT_EQ(m.BuildShipCostProperty.get(), 777) << "kept while stock fills";

  ship->Count(0);
  // Room in the hangar for two more ships of need 4.
  auto& hangar = *std::dynamic_pointer_cast<HangarBuilding>((*Player::player->Buildings())[Building::BLD_HANGAR]);
  const std::int32_t free = Player::player->getMaxShipCap() - rig.yard->getCurrentShipCap();
  // Shifts the hangar's store so that exactly 8 is free, whatever was in use: with 20 free it
  // drops by 12. The assertion below confirms that two ships of need 4 fit.
  hangar.storePop += 8 - free;
  ASSERT_EQ(fleet_screen::BuildableShips(*ship), 2);
  Player::player->Metal(30);
  m.RefreshFormation(f);
  EXPECT_EQ(m.CanAddShipCountProperty.get(), 0);
  EXPECT_FALSE(m.IsHangarFullProperty.get());
  // Two ships and not five, since hangar room limits the purchase before the free cells do.
  const std::int32_t metal = 2 * ship->NeedMetal();
  // The price has two parts: the metal missing beyond the 30 in hand, and the build time of both
  // ships.
  EXPECT_EQ(m.BuildShipCostProperty.get(),
            GameContents::getResCost(metal - 30) + Player::GetShipTimeCost(static_cast<float>(2 * ship->BuildTime())));
  // Keeps the comparison above from passing with zero on both sides.
  EXPECT_GT(m.BuildShipCostProperty.get(), 0);
}

TEST_F(FormationModel, ARestrictedTypeWithoutShipsShowsNoShipAndTheFormationIsMatchedByTrack) {
  rig.own(8, 1);
  auto f = rig.place(0, 8, 0);
  Formation_Model& m = rig.open();
  m.RefreshFormation(f);
  EXPECT_TRUE(m.IsZeroProperty.get());
  EXPECT_EQ(m.UseShipIconProperty.get(), Formation_Model::kNoShipIcon);
  EXPECT_FALSE(m.ShipSelectedProperty.get());
  EXPECT_FALSE(m.hasShipProperty.get());

  // A formation of another track whose list position happens to be 0 changes nothing shown.
  rig.own(2, 1);
  auto other = rig.place(1, 2, 5);
  // The index now equals that of the shown track. Matching on it instead of the track would
  // replace the empty formation and show five ships.
  other->index = 0;
  m.RefreshFormation(other);
  EXPECT_EQ(m.currentFormation, f);
  EXPECT_EQ(m.ShipInCountProperty.get(), 0);
}

TEST_F(FormationModel, OpeningPassesAShipTypeDownARunOfEmptyUnlockedTracks) {
  for (std::int8_t type : {2, 3}) rig.own(type, 5);
  rig.place(0, 2, 3);
  rig.place(1, 0, 0);
  rig.place(2, 0, 0);
  rig.place(3, 3, 1);
  rig.open();
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const auto& s : rig.requests.sent) {
    // Other requests sent while opening are left out; this pair carries the ship type chosen for a
    // track.
    if (s.mainId == 3003 && s.subId == 6) bodies.push_back(s.body);
  }
  // Each body is 52 plus the track, then the ship type. Type 2 of track 0 is handed on to the
  // empty tracks 1 and 2, and track 3 keeps its own type 3. The comparison also fixes the sending
  // order.
  EXPECT_EQ(bodies, (std::vector<std::vector<std::uint8_t>>{{52, 2}, {53, 2}, {54, 2}, {55, 3}}));
}

TEST_F(FormationModel, ShipListsSortOnLevelAndLeaveOutCorpsShipsAndRestrictedShipsWithoutStock) {
  for (std::int8_t type = 1; type <= 8; ++type) rig.own(type, type == 8 ? 0 : 1);
  Formation_Model& m = rig.open();
  // Type 5 is missing as a corps ship and type 8 because its stock is 0.
  EXPECT_EQ(listed(m.AllButton), (std::vector<std::int32_t>{7, 6, 4, 3, 2, 1}));
  EXPECT_EQ(listed(m.SmallButton), (std::vector<std::int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(listed(m.HeavyButton), (std::vector<std::int32_t>{7, 6}));
  m.RefreshShipList(rig.yard->Ships());
  EXPECT_EQ(listed(m.HeavyButton), (std::vector<std::int32_t>{8, 7, 6})) << "a delivered map lists every row";
  FormationBehaviour::ifslg = true;
  // Setting the flag does not rebuild the lists, so they are refreshed again. Without a map
  // argument the stock rule applies once more and type 8 drops out.
  m.RefreshShipList();
  EXPECT_EQ(listed(m.HeavyButton), (std::vector<std::int32_t>{7, 6, 5})) << "corps ships for a map fleet";
}

TEST_F(FormationModel, TheTrackListMarksLocksTheHangarsNextTipAndTheArrows) {
  rig.own(1, 1);
  for (std::int32_t i = 0; i < 3; ++i) rig.place(i, 1, 1);
  Formation_Model& m = rig.open();
  ASSERT_EQ(m.IndexList.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    auto entry = m.IndexList.at(i);
    EXPECT_EQ(entry->IsLockProperty.get(), i >= 3) << i;
    // Tracks 3 to 5 are locked, but the tip belongs to the first of them alone.
    EXPECT_EQ(entry->ShowLockTipProperty.get(), i == 3) << "the level-3 hangar opens track 4 next";
  }
  EXPECT_TRUE(m.IndexList.at(0)->BeSelectedProperty.get());
  EXPECT_FALSE(m.IsShowLeftProperty.get());
  EXPECT_TRUE(m.IsShowRightProperty.get());
  m.rightFormation();
  EXPECT_EQ(m.SelectIndex(), 1);
  EXPECT_TRUE(m.IsShowLeftProperty.get());
  m.rightFormation();
  m.rightFormation();
  // The first of the two calls moves from 1 to 2; the second is refused, leaves the selection and
  // raises the warning below.
  EXPECT_EQ(m.SelectIndex(), 2) << "track 3 is locked";
  EXPECT_EQ(testing_support::takeBannerWarning(), "unlock_this_formation");
  m.FormationChange(2);
  // 2 is already selected and 9 lies outside the six tracks; neither call moves the selection.
  m.FormationChange(9);
  EXPECT_EQ(m.SelectIndex(), 2);
  m.leftFormation();
  // The label counts from one, so index 1 reads "2/6".
  EXPECT_EQ(m.IndexLabelProperty.get(), "2/6");
}

TEST_F(FormationModel, CommandsRefuseWhatTheyMayNotDo) {
  rig.own(1, 0);
  rig.place(0, 1, 27);
  Formation_Model& m = rig.open();
  // Counted after opening, which sends requests of its own.
  const std::size_t before = rig.requests.sent.size();
  m.OnebuttonFill();
  EXPECT_EQ(testing_support::takeBannerWarning(), "All_Tracks_Have_Been_Filled");
  m.SaveAttackFleet();
  m.AllButton.SelectItem(0);  // the ship box is closed
  EXPECT_EQ(rig.requests.sent.size(), before);
  m.CanChangeShip = false;
  // Member pointers let the four commands share one check. The warning is fetched after each call,
  // so every command has to raise its own.
  for (auto command : {&Formation_Model::ShowSelectShipBox, &Formation_Model::AddShipToFormation,
                       &Formation_Model::BuyShipNow, &Formation_Model::Upgrade}) {
    (m.*command)();
    EXPECT_EQ(testing_support::takeBannerWarning(), "CanNotEdit");
  }
  EXPECT_EQ(rig.requests.sent.size(), before);
}

TEST_F(FormationModel, ChoosingAShipSendsItForTheSelectedTrackAndClosesTheBox) {
  rig.own(1, 2);
  rig.own(2, 2);
  rig.place(0, 1, 1);
  Formation_Model& m = rig.open();
  m.ShowSelectShipBox();
  ASSERT_TRUE(m.ShowSelectShipProperty.get());
  const auto types = listed(m.AllButton);
  // The position is looked up because the list is sorted from high to low: type 2 stands at 0,
  // before type 1.
  const auto at = std::find(types.begin(), types.end(), 2) - types.begin();
  m.AllButton.SelectItem(static_cast<int>(at));
  const auto* sent = rig.last(3003, 6);
  ASSERT_NE(sent, nullptr);
  // 52 stands for track 0, followed by the chosen ship type.
  EXPECT_EQ(sent->body, (std::vector<std::uint8_t>{52, 2}));
  EXPECT_FALSE(m.ShowSelectShipProperty.get());
  EXPECT_EQ(m.SelectShipTypeProperty.get(), 2);
  EXPECT_TRUE(m.AllButton.at(static_cast<std::size_t>(at))->ToggleProperty.get());
}

TEST_F(FormationModel, PresetSlotsChooseAndClearAndShareTargetsFollowTheCorps) {
  rig.own(1, 1);
  rig.place(0, 1, 1);
  Formation_Model& m = rig.open();
  ASSERT_EQ(m.AttackFleetList.size(), 6u);
  EXPECT_EQ(m.AttackFleetList.at(0)->NameProperty.get(), "1");
  EXPECT_EQ(m.AttackFleetList.at(3)->NameProperty.get(), "3");
  EXPECT_EQ(m.AttackFleetList.at(5)->NameProperty.get(), "5");
  m.AttackFleetList.SelectItem(1);
  // List position and preset number differ: position 1 is preset 2, and 0 means that no preset is
  // chosen.
  EXPECT_EQ(rig.formats->m_curAtkFleetIndex, 2);
  EXPECT_TRUE(m.ShowNameProperty.get());
  EXPECT_EQ(rig.count(3003, 13), 1u);
  m.AttackFleetList.SelectItem(1);
  EXPECT_EQ(rig.formats->m_curAtkFleetIndex, 0) << "the chosen slot again clears the choice";
  EXPECT_EQ(m.ShowFleetNameProperty.get(), "SelectSquad");

  m.ShareAttackFleet();
  EXPECT_EQ(m.ShareList.size(), 1u);
  m.ShareAttackFleet();
  // Set between two calls to show that the targets are worked out at each call: one without a
  // corps, two with one.
  CorpsManager::corpsId = "c1";
  m.ShareAttackFleet();
  EXPECT_EQ(m.ShareList.size(), 2u);
  m.ShareList.at(0)->ShareAttackFleetToOther();
  EXPECT_FALSE(m.ShowShareProperty.get());
  EXPECT_EQ(rig.count(3044, 2), 1u);
}

}  // namespace
