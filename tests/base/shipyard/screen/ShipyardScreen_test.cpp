// The shipyard screen's yards, cells, slots and commands: what opening shows, taps
// on the cells and slots, the local costs, refused sends, progress and finish-now.
#include <gtest/gtest.h>

#include "core/tables/rows/UnitServices.h"
#include "player/PlayerServices.h"
#include "platform/ui/tween/Tweener.h"
#include "platform/ui/Widget.h"
#include "tests/base/shipyard/screen/ShipyardScreenRig.h"
#include "tests/support/AnchorEdges.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/SoundsOn.h"
#include "tests/support/UiEffects.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using shipyard_screen_tests::ShipyardScreenRig;
using testing_support::takeBannerWarning;
using Yards = ShipFactoryManager;
using shipyard_screen_tests::Bytes;

// Returns the types in list order, so comparing the result checks the sorting as well as which
// ships the yard offers.
std::vector<std::int32_t> CellTypes(ShipFactory_Model& m) {
  std::vector<std::int32_t> out;
  for (const auto& cell : m.buttons.items()) out.push_back(cell->ShipType);
  return out;
}

// The rig starts with the screen closed: a test can change buildings, queues or buffs first and
// then call open(), and the screen starts from that state. Each test gets its own rig, whose
// destructor resets the process-wide managers and services.
class ShipyardScreenTest : public ::testing::Test {
 protected:
  ShipyardScreenRig rig;
};

TEST_F(ShipyardScreenTest, OpeningShowsTheSmallYardAndTheTabsSwitchYards) {
  rig.open();
  ShipFactory_Model& m = rig.model();
  EXPECT_TRUE(m.HasTwoYardProperty.get());
  EXPECT_EQ(m.YardIndexProperty.get(), 1);
  EXPECT_EQ(m.m_BuildType, Yards::kSmallYard);
  EXPECT_EQ(rig.service().curFactoryPipeline()->buildingType, Yards::kSmallYard);
  // Row 3201 (type 4) has sortid 0 and row 3101 (type 3) has sortid 1, so the higher row id comes
  // first.
  EXPECT_EQ(CellTypes(m), (std::vector<std::int32_t>{4, 3})) << "by sortid";
  EXPECT_TRUE(m.buttons.at(0)->Toggle());
  EXPECT_EQ(rig.service().selectedShipType, 4);
  EXPECT_TRUE(m.ShowProduceButtonProperty.get());
  const ShipYardStageBehaviour& stage = rig.view().stage();
  EXPECT_TRUE(stage.active);
  EXPECT_EQ(stage.incomingName(), "m_ship_04_01") << "the selected ship glides in";
  // The stands' cameras draw into the page's two frames, left of and right of the middle.
  ASSERT_TRUE(stage.leftView && stage.rightView);
  EXPECT_LT(stage.leftView->topLeft.x, stage.leftView->bottomRight.x);
  EXPECT_GT(stage.leftView->topLeft.y, stage.leftView->bottomRight.y);
  EXPECT_LT(stage.leftView->bottomRight.x, stage.rightView->topLeft.x);
  // The figure spans both yards: type 5 is built in the heavy yard, but its 2 x 3 counts here too,
  // giving 2 + 4 + 6 = 12. The unowned type 7 adds nothing.
  EXPECT_EQ(m.ShipCapLabelProperty.get(), "12/30") << "2 ships each of population 1, 2 and 3";
  EXPECT_EQ(m.Buildbuttons.size(), 5u);
  for (const auto& slot : m.Buildbuttons.items()) EXPECT_TRUE(slot->IsEmpty());

  EXPECT_TRUE(rig.rig.ui.click(ShipyardScreenRig::at("Layout/YardTabAnchors/YardTwo")));
  EXPECT_EQ(m.m_BuildType, Yards::kHeavyYard);
  // A locked ship still gets its cell, so what keeps it from being built is the hidden button and
  // the refusal checked below.
  EXPECT_EQ(CellTypes(m), (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(rig.service().curFactoryPipeline()->buildingType, Yards::kHeavyYard);
  // The locked cell: selecting it hides the produce button; a second tap warns and queues nothing.
  rig.tapCell(1);
  EXPECT_FALSE(m.ShowProduceButtonProperty.get());
  // Drops a banner left by the earlier steps, so that the next read reports the second tap's
  // warning.
  takeBannerWarning();
  rig.tapCell(1);
  EXPECT_EQ(takeBannerWarning(), "Not_Produce_Ship");
  EXPECT_TRUE(rig.sent(Yards::SHIP_BUY_REQ, 10).empty());
}

TEST_F(ShipyardScreenTest, AShipWhoseModelTheLoaderLacksLeavesTheStageAsItWas) {
  rig.open();
  ShipYardStageBehaviour& stage = rig.view().stage();
  // A copy of the row, so that changing its path leaves the row in the table as it is.
  Ship unmodelled(*rig.rig.tables->shipSample.getInstance(3201));
  unmodelled.shipYardShowPath = "hull_without_model";
  rig.view().ShowShipModel(unmodelled);
  // Ends the glide by hand instead of running frames. The type 4 ship from the opening was still
  // the incoming one; it now becomes the shown one and nothing is left to glide in.
  stage.OnShipFinish();
  EXPECT_TRUE(rig.rig.log.contains("load instance null hull_without_model_01"));
  EXPECT_EQ(stage.shownName(), "m_ship_04_01");
  EXPECT_EQ(stage.incomingName(), "");
  EXPECT_TRUE(stage.changeFinshed);
}

TEST_F(ShipyardScreenTest, TheOpeningTweenIsThePanelRootsAndThePagesHaveTheirs) {
  rig.open();
  ShipFactory_View& view = rig.view();
  ASSERT_NE(view.mTween.get(), nullptr);
  // The pages' tweens would be non-null as well, so the opening tween is compared with the
  // component on the view's own object.
  EXPECT_EQ(view.mTween.get(), view.gameObject().GetComponent<plat::ui::Tweener>());
  EXPECT_NE(view.infoTween.get(), nullptr);
  EXPECT_NE(view.equipTween.get(), nullptr);
}

TEST_F(ShipyardScreenTest, WithOneYardTheSecondTabDoesNothing) {
  // Removed before open(), so that the screen opens with one yard. The heavy yard's queue stays,
  // so it is the building and not the queue that decides whether there are two yards.
  rig.rig.player().Buildings()->erase(Yards::kHeavyYard);
  rig.open();
  ShipFactory_Model& m = rig.model();
  EXPECT_FALSE(m.HasTwoYardProperty.get());
  // Called on the model directly, so the refusal is shown to hold in the model itself and not just
  // because a tab cannot be clicked.
  m.ChooseYardTwo();
  EXPECT_EQ(m.YardIndexProperty.get(), 1);
  EXPECT_EQ(m.m_BuildType, Yards::kSmallYard);
  EXPECT_EQ(CellTypes(m), (std::vector<std::int32_t>{4, 3}));
}

TEST_F(ShipyardScreenTest, ASecondTapOnTheSelectedCellQueuesOneUnitAndTheReplyKeepsIt) {
  rig.open();
  ShipFactory_Model& m = rig.model();
  // Opening has selected cell 0 (type 4), so this tap moves the selection to type 3.
  rig.tapCell(1);
  EXPECT_TRUE(rig.sent(Yards::SHIP_BUY_REQ, 10).empty()) << "a new cell is only selected";
  rig.tapCell(1);
  // The body is the queue index (00), the ship type (03) and the count as four bytes, low byte
  // first: 01 00 00 00 is one unit.
  EXPECT_EQ(rig.sent(Yards::SHIP_BUY_REQ, 10), (std::vector<std::string>{"00 03 01 00 00 00"}));
  // The cost is booked before a reply arrives: 500 - 10 = 490 metal and 12 + 1 = 13 population.
  EXPECT_EQ(rig.rig.player().Metal(), 490);
  EXPECT_EQ(m.ShipCapLabelProperty.get(), "13/30");
  EXPECT_EQ(m.Buildbuttons.at(0)->m_shipType, 3);
  EXPECT_EQ(m.Buildbuttons.at(0)->BuildCount(), 1);
  EXPECT_EQ(m.Buildbuttons.at(0)->ShipiconProperty.get(), "Icon_ship3_01");
  EXPECT_EQ(m.allTime, 100);
  // The server's entry and population.
  Bytes reply;
  // These values equal what was booked locally. A reply added on top of the local state instead of
  // replacing it would show below as population 14 or as two queued units.
  reply.b(true).i32(490).i32(13);
  testing_support::writeQueueEntry(reply, {.type = 3, .count = 1, .order = 1, .buildTime = 100, .allTime = 100});
  ShipyardScreenRig::reply(Yards::SHIP_BUY_RSP, reply);
  EXPECT_EQ(m.ShipCap(), 13);
  EXPECT_EQ(rig.queued(Yards::kSmallYard, 3), 1);
  // A tap on the filled slot takes the unit back: the row's metal and population return.
  rig.tap(*m.Buildbuttons.at(0)->itemObject.get());
  EXPECT_EQ(rig.sent(Yards::BUILD_ALL_REQ, 48), (std::vector<std::string>{"00 03 01 00 00 00"}));
  // The refund is local too, with no reply delivered for the cancel: 490 + 10 = 500 metal and 13 -
  // 1 = 12 population.
  EXPECT_EQ(rig.rig.player().Metal(), 500);
  EXPECT_EQ(m.ShipCap(), 12);
  EXPECT_TRUE(m.Buildbuttons.at(0)->IsEmpty());
}

TEST_F(ShipyardScreenTest, ABuySentWhenTheSlotsAreFullGivesItsLocalUnitsBack) {
  // Five other types fill the slots; two units of type 4 were queued here beyond them.
  std::vector<testing_support::QueueEntry> five;
  // Types 10 to 14 take one slot each, which leaves none for type 4.
  for (std::int8_t t = 10; t < 15; ++t) five.push_back({.type = t, .count = 1, .order = t, .buildTime = 30, .allTime = 30});
  rig.readQueues({{0, Yards::kSmallYard, five}, {1, Yards::kHeavyYard, {}}});
  rig.open();
  ShipFactory_Model& m = rig.model();
  const std::shared_ptr<ShipButton> cell = m.buttons.at(0);
  // A precondition: if type 4 still had a slot, the send below would not be refused and the
  // give-back would go untested.
  ASSERT_FALSE(m.CheckBuildList(4));
  m.AddUnitLocally(*cell);
  m.AddUnitLocally(*cell);
  // The costs of the two units are booked by hand: 500 - 2 x 20 = 460 metal and 12 + 2 x 2 = 16
  // population. The refused send has to return just these amounts.
  rig.rig.player().Metal(460);
  m.ShipCap(m.ShipCap() + 4);
  ASSERT_EQ(rig.queued(Yards::kSmallYard, 4), 2);
  takeBannerWarning();
  m.buildShip(4, 2);
  EXPECT_EQ(takeBannerWarning(), "Ship_Build_PipeLine_is_Full");
  EXPECT_TRUE(rig.sent(Yards::SHIP_BUY_REQ, 10).empty());
  // The local queue entry must go along with the costs, or the yard would keep two units that no
  // request ever asked for.
  EXPECT_EQ(rig.queued(Yards::kSmallYard, 4), 0);
  EXPECT_EQ(rig.rig.player().Metal(), 500);
  EXPECT_EQ(m.ShipCap(), 12);
  EXPECT_EQ(rig.rig.count(3010, 18), 1u) << "the server re-sends the resources";
  // The full slots also refuse a new unit before anything is taken.
  EXPECT_FALSE(m.buildShipPre());
  EXPECT_EQ(rig.rig.player().Metal(), 500);
}

TEST_F(ShipyardScreenTest, TheLocalChecksStopAtTheCapAndAtTheMetal) {
  rig.open();
  ShipFactory_Model& m = rig.model();
  // Opening has already selected this cell, so the tap queues a unit as well. The checks that need
  // exact figures therefore set population and metal outright first.
  rig.tapCell(0);  // type 4: population 2, metal 20
  m.ShipCap(28);
  // 28 + 2 = 30 is not above the cap and passes. It also leaves the population at 30, so the next
  // unit would make 32 and is refused.
  EXPECT_TRUE(m.buildShipPre()) << "reaching the cap exactly";
  // The hangar's top level names the other warning.
  Building& hangar = *(*rig.rig.player().Buildings())[Player::BLD_HANGAR];
  hangar.nextLevelSid = 572;
  EXPECT_FALSE(m.buildShipPre());
  EXPECT_EQ(takeBannerWarning(), "not_enough_cap");
  hangar.nextLevelSid = 0;
  EXPECT_FALSE(m.buildShipPre());
  EXPECT_EQ(takeBannerWarning(), "not_enough_cap2");
  // Frees the population so that the metal alone decides from here on.
  m.ShipCap(0);
  rig.rig.player().Metal(19);
  testing_support::PlayerViewStub playerScreens;
  std::vector<std::string> offers;
  // Records the offer made when metal is short. With 20 needed and 19 held the second argument is
  // 1: the shortfall, not the price.
  playerScreens.popCoinBuyRes = [&offers](std::int32_t c, std::int32_t metal) {
    offers.push_back(std::to_string(c) + "/" + std::to_string(metal));
  };
  EXPECT_FALSE(m.buildShipPre());
  EXPECT_EQ(offers, (std::vector<std::string>{"0/1"}));
  // Exactly the price is enough, and it is taken at once, down to 0.
  rig.rig.player().Metal(20);
  EXPECT_TRUE(m.buildShipPre());
  EXPECT_EQ(rig.rig.player().Metal(), 0);
}

TEST_F(ShipyardScreenTest, AUnitOfATypeWithoutARowIsNotTakenBack) {
  rig.readQueues({{0, Yards::kSmallYard, {{.type = 9, .count = 2, .order = 1, .buildTime = 30, .allTime = 60}}},
                  {1, Yards::kHeavyYard, {}}});
  rig.open();
  ShipFactory_Model& m = rig.model();
  ASSERT_EQ(m.Buildbuttons.at(0)->m_shipType, 9);
  // A type without a row has no metal or population to give back, so the cancel is refused. The
  // tap below meets the same refusal through the screen: the queue keeps both units and no request
  // goes out.
  EXPECT_FALSE(m.CancelBuildPre(9));
  rig.tap(*m.Buildbuttons.at(0)->itemObject.get());
  EXPECT_EQ(rig.queued(Yards::kSmallYard, 9), 2);
  EXPECT_TRUE(rig.sent(Yards::BUILD_ALL_REQ, 48).empty());
  EXPECT_EQ(rig.rig.player().Metal(), 500);
}

TEST_F(ShipyardScreenTest, ProgressCountsTheBuffedSecondsAndNoSecondsShowNoProgress) {
  // Ship production twice as fast: type 3 takes 50 s a unit.
  unitServices().activeBuffPercent = [](std::int32_t type) { return type == 21 ? 1.0f : 0.0f; };
  rig.open();
  ShipFactory_Model& m = rig.model();
  rig.tapCell(1);
  rig.tapCell(1);
  // The buff of 1.0 doubles the speed: 100 s / (1 + 1.0) = 50 s.
  EXPECT_EQ(m.allTime, 50);
  EXPECT_EQ(m.CurrentbuildPercentProperty.get(), 0.0f) << "the first refresh after an empty queue";
  rig.rig.advance(10.0f);
  // 10 s of 50 s is 0.2; the tolerance of 0.03 leaves room for 1.5 s of difference in the time
  // counted.
  EXPECT_NEAR(m.CurrentbuildPercentProperty.get(), 0.2f, 0.03f);
  EXPECT_TRUE(m.ShowFinishButtonProperty.get());

  // A queued type no row prices: its seconds remain, none are counted in the slots.
  rig.leave();
  // The queues are replaced while the screen is closed, so that the next open() starts from them.
  rig.readQueues({{0, Yards::kSmallYard, {{.type = 9, .count = 1, .order = 1, .buildTime = 30, .allTime = 30}}},
                  {1, Yards::kHeavyYard, {}}});
  rig.open();
  rig.rig.advance(2.0f);
  // With a total of 0 s there is nothing to divide the elapsed time by, so the progress has to
  // read 0. The finish button still shows, because the queue itself has time left.
  EXPECT_EQ(rig.model().allTime, 0);
  EXPECT_TRUE(rig.model().ShowFinishButtonProperty.get());
  EXPECT_EQ(rig.model().CurrentbuildPercentProperty.get(), 0.0f);
}

TEST_F(ShipyardScreenTest, FinishNowAsksForTheCurrentQueueUnlessTheCoinIsShort) {
  rig.open();
  ShipFactory_Model& m = rig.model();
  EXPECT_TRUE(rig.rig.ui.click(ShipyardScreenRig::at("Layout/YardTabAnchors/YardTwo")));
  // Switching yards leaves the first cell selected, so a single tap is enough to queue a unit of
  // type 5.
  rig.tapCell(0);
  // The rig gives 100 coin, so a price of 101 is one too many and 100 is just enough. Setting the
  // price directly keeps the check independent of how it is worked out.
  m.TotalRMBProperty.set(101);
  m.FinishNow();
  EXPECT_TRUE(rig.sent(Yards::BUILD_ALL_REQ, 2).empty());
  m.TotalRMBProperty.set(100);
  m.FinishNow();
  // The body is the queue index alone: 01 is the heavy yard chosen above.
  EXPECT_EQ(rig.sent(Yards::BUILD_ALL_REQ, 2), (std::vector<std::string>{"01"}));
  EXPECT_TRUE(m.buttons.at(0)->isPlay) << "the cell of a queued type";
  EXPECT_FALSE(m.buttons.at(1)->isPlay);
  rig.rig.advance(0.5f);
  EXPECT_FALSE(m.buttons.at(0)->isPlay) << "its count label played back once";
}

}  // namespace

// The screen's sounds reach the sound kit and its finish-now effects the effect layer,
// each at the place it belongs: the finish button, the count label of a queued type.
TEST(ShipyardCuesTest, SoundsPlayAndFinishNowShowsItsEffectsAtTheButtonAndTheQueuedCounts) {
  ShipyardScreenRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig.rig);
  testing_support::shareUiCamera(rig.rig);
  // Declared before open() and kept in scope to the end, so that sounds are on from the opening
  // through FinishNow().
  const testing_support::SoundsOn sounds;
  rig.open();
  ShipFactory_Model& m = rig.model();
  rig.tapCell(1);
  rig.tapCell(1);
  for (const char* sound : {"SE_ad_shipyad", "SE_Switch_Ship", "SE_button_ship_produce"}) {
    EXPECT_NE(SoundKit::latest(sound), nullptr) << sound;
  }
  ASSERT_EQ(m.Buildbuttons.at(0)->m_shipType, 3);
  // Clears the effects of the steps so far, so that the list read below holds those of FinishNow()
  // alone.
  effects.HideAllEffect();
  m.TotalRMBProperty.set(100);
  m.FinishNow();
  EXPECT_NE(SoundKit::latest("SE_button_finish"), nullptr);
  std::vector<std::string> names;
  for (const auto& unit : effects.temporaryEffects) names.push_back(unit->name);
  // The order matters: the loop below pairs the first effect with the finish button and the second
  // with the count label. Type 4 has nothing queued, so its cell adds no third effect.
  ASSERT_EQ(names, (std::vector<std::string>{"UI_Eff_coin_finish", "UI_Eff_hit_yellow"}));
  const ShipButton& queued = *m.buttons.at(1);
  ASSERT_EQ(queued.ShipType, 3);
  ASSERT_TRUE(rig.view().finishBtn && queued.countLabel);
  const struct {
    const char* name;
    const plat::GameObject& at;
  } places[] = {{"finish button", *rig.view().finishBtn}, {"count label", *queued.countLabel}};
  // Guards the position checks: if both places coincided, or the label sat at the origin, an
  // effect put in the wrong place or never moved could still pass.
  ASSERT_NE(places[0].at.transform().position(), places[1].at.transform().position());
  ASSERT_NE(places[1].at.transform().position(), plat::Vector3::zero);
  for (std::size_t i = 0; i < std::size(places); ++i) {
    SCOPED_TRACE(places[i].name);
    EXPECT_EQ(effects.temporaryEffects[i]->obj->transform().position(), places[i].at.transform().position());
  }
}

// On a device that asks for anchors, the three blocks of the package's screen hold to
// the layout's edges and sit there; elsewhere they keep the template's places.
TEST(ShipyardAnchorsTest, TheBlocksHoldToTheLayoutsEdgesOnlyWhereTheDeviceAsks) {
  // Each pass builds its own rig. The destructor clears the needSetAnchor hook, so the second pass
  // does not inherit the first one's answer.
  for (const bool asks : {true, false}) {
    SCOPED_TRACE(asks ? "asks" : "does not ask");
    ShipyardScreenRig rig(asks);
    rig.open();
    const ShipFactory_View& view = rig.view();
    ASSERT_TRUE(view.leftWidget);
    ASSERT_TRUE(view.infoWidget);
    ASSERT_TRUE(view.yardTabAnchors);
    const plat::ui::Widget* layout = view.layout->GetComponent<plat::ui::Widget>();
    ASSERT_NE(layout, nullptr);
    // Corners run from the bottom left clockwise: 0 is bottom left, 1 top left, 2 top right.
    const plat::Vector3 bottomLeft = layout->worldCorners()[0], topLeft = layout->worldCorners()[1];
    // World units per layout pixel.
    const float scale = (layout->worldCorners()[2].x - topLeft.x) / static_cast<float>(layout->width);
    const struct {
      const char* name;
      const plat::ui::Widget* block;
      // Each edge is a fraction of the layout and a pixel offset, in the order left, right,
      // bottom, top. The info block's vertical edges use fraction 1, the top, so its bottom lies
      // 183 pixels below the top edge.
      LayoutAnchors edges;
      // The block's bottom-left corner from the layout's bottom-left (or top-left) corner.
      bool fromTop;
      float x, y;
    } blocks[] = {
        {"left block", view.leftWidget.get(), {{0.0f, 676}, {0.0f, 776}, {0.0f, 49}, {0.0f, 149}}, false, 676, 49},
        {"info block", view.infoWidget.get(), {{0.0f, 855}, {0.0f, 955}, {1.0f, -183}, {1.0f, -83}}, true, 855, -183},
        {"yard tabs", view.yardTabAnchors.get(), {{0.0f, 721}, {0.0f, 731}, {0.0f, 94}, {0.0f, 104}}, false, 721, 94},
    };
    for (const auto& b : blocks) {
      SCOPED_TRACE(b.name);
      if (!asks) {
        // Without a target the block is not anchored, so there are no offsets to compare.
        EXPECT_EQ(b.block->leftAnchor.target.get(), nullptr);
        continue;
      }
      testing_support::ExpectAnchoredTo(*b.block, view.layout.get(), b.edges);
      const plat::Vector3 origin = b.fromTop ? topLeft : bottomLeft;
      const plat::Vector3 corner = b.block->worldCorners()[0];
      // Dividing by the scale turns the world distance back into layout pixels, the unit of the
      // expected offsets.
      EXPECT_NEAR((corner.x - origin.x) / scale, b.x, 0.01f);
      EXPECT_NEAR((corner.y - origin.y) / scale, b.y, 0.01f);
      // The width follows from the two side anchors: 776 - 676 = 100 for the left block, 731 - 721
      // = 10 for the tabs.
      EXPECT_EQ(b.block->width, static_cast<int>(b.edges.right.absolute - b.edges.left.absolute));
    }
  }
}
