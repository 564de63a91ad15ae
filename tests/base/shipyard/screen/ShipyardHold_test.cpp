// The shipyard screen's held presses: building after the first delay, one buy per
// release, nothing under a dialog, cancels flushed on a type change, and what a
// hold counted is sent when the screen hides.
#include <gtest/gtest.h>

#include "tests/base/shipyard/screen/ShipyardScreenRig.h"

namespace {

using shipyard_screen_tests::ShipyardScreenRig;
using Frame = HoldPress;

constexpr float kDt = 0.125f;

class ShipyardHoldTest : public ::testing::Test {
 protected:
  ShipyardHoldTest() {
    rig.rig.h.setFrameSeconds(kDt);
    rig.open();
  }

  // Frames of a press resting on the object.
  void press(const plat::GameObject* on, int frames, bool dialog = false) {
    for (int i = 0; i < frames; ++i) rig.view().hold().Step(Frame{true, true, on, dialog, kDt});
  }
  void release() { rig.view().hold().Step(Frame{false, false, nullptr, false, kDt}); }
  // A player's press resting on the object for the frames, then its release.
  void touchHold(const plat::GameObject& on, int frames) {
    auto& touches = rig.rig.ui.runtime().touches();
    touches.Press(1, rig.rig.ui.screenPointOf(on));
    rig.rig.h.frames(frames);
    touches.Release(1);
    rig.rig.h.frames(1);
  }
  const plat::GameObject* selectedCell() { return rig.model().buttons.selectedItem()->itemObject.get(); }
  std::vector<std::string> buys() const { return rig.sent(ShipFactoryManager::SHIP_BUY_REQ, 10); }

  ShipyardScreenRig rig;
};

TEST_F(ShipyardHoldTest, AHoldPastTheDelayAndThreeIntervalsSendsOneBuyOfThree) {
  // The first cell (type 4: 20 metal, 2 population) is selected on opening.
  ShipFactory_Model& m = rig.model();
  ASSERT_EQ(m.lastSelected()->ShipType, 4);
  const std::int32_t cap = m.ShipCap();
  // Checks at 0, 0.125, ... 1.125 s: the delay is exceeded at 0.625, then units at
  // 0.75, 1.0 and 1.125 (= 0.5 + 3 x 0.2 + 0.025).
  press(selectedCell(), 10);
  EXPECT_EQ(rig.view().hold().buildCount(), 3);
  EXPECT_TRUE(buys().empty()) << "nothing goes before the release";
  EXPECT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 4), 3) << "queued here at once";
  EXPECT_EQ(rig.rig.player().Metal(), 500 - 3 * 20);
  EXPECT_EQ(m.ShipCap(), cap + 3 * 2);
  release();
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 03 00 00 00"}));
  release();
  EXPECT_EQ(buys().size(), 1u) << "one request per release";
  // Shorter than the delay and one interval: no unit.
  press(selectedCell(), 6);
  release();
  EXPECT_EQ(buys().size(), 1u);
}

TEST_F(ShipyardHoldTest, APressFromThePlayerThroughTheScreenBuildsTheSame) {
  plat::GameObject* cell = rig.model().buttons.selectedItem()->itemObject.get();
  ASSERT_NE(cell, nullptr);
  touchHold(*cell, 10);
  // The hold's buy alone: the release that ends a hold is no tap.
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 03 00 00 00"}));
  EXPECT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 4), 3);
  // A short press is a tap: one unit.
  touchHold(*cell, 2);
  EXPECT_EQ(buys().size(), 2u);
  EXPECT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 4), 4);
}

TEST_F(ShipyardHoldTest, UnderADialogNothingIsBuiltAndTheCountWaitsForTheRelease) {
  press(selectedCell(), 8);
  ASSERT_EQ(rig.view().hold().buildCount(), 1);
  press(selectedCell(), 20, true);
  EXPECT_EQ(rig.view().hold().buildCount(), 1);
  EXPECT_TRUE(buys().empty());
  // Resting on another object changes nothing either.
  press(rig.model().buttons.at(1)->itemObject.get(), 20);
  EXPECT_EQ(rig.view().hold().buildCount(), 1);
  release();
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 01 00 00 00"}));
}

TEST_F(ShipyardHoldTest, UnitsCountedForACellThatLostTheSelectionKeepTheirType) {
  press(selectedCell(), 8);
  ASSERT_EQ(rig.view().hold().buildCount(), 1);
  // The selection moves while the finger rests (a refresh, a guide step).
  rig.model().lastSelected(rig.model().buttons.at(1));
  rig.model().buttons.setSelectedItem(rig.model().buttons.at(1).get());
  press(selectedCell(), 1);
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 01 00 00 00"}));
  EXPECT_EQ(rig.view().hold().buildCount(), 1) << "the new cell's first unit";
  release();
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 01 00 00 00", "00 03 01 00 00 00"}));
}

TEST_F(ShipyardHoldTest, HoldingASlotCancelsEachIntervalAndFlushesWhenItsTypeChanges) {
  ShipFactory_Model& m = rig.model();
  // Two units of type 4, then one of type 3 (entries keep that order in the slots).
  press(selectedCell(), 9);
  release();
  m.buttons.SelectItem(1);
  m.buttons.SelectItem(1);
  rig.rig.sent.clear();
  ASSERT_EQ(m.Buildbuttons.at(0)->m_shipType, 4);
  ASSERT_EQ(m.Buildbuttons.at(1)->m_shipType, 3);
  const std::int32_t metal = rig.rig.player().Metal();
  m.Buildbuttons.setSelectedItem(m.Buildbuttons.at(0).get());
  const plat::GameObject* slot = m.Buildbuttons.at(0)->itemObject.get();
  // No first delay: the first unit goes after one interval.
  press(slot, 3);
  EXPECT_EQ(rig.view().hold().cancelCount(), 1);
  EXPECT_EQ(rig.rig.player().Metal(), metal + 20) << "the row's needMetal comes back";
  // The second unit empties the type-4 entry: the slot now shows type 3 and the two
  // cancels of type 4 go at once.
  press(slot, 2);
  press(slot, 1);
  EXPECT_EQ(m.Buildbuttons.at(0)->m_shipType, 3);
  EXPECT_EQ(rig.sent(ShipFactoryManager::BUILD_ALL_REQ, 48), (std::vector<std::string>{"00 04 02 00 00 00"}));
  press(slot, 2);
  release();
  EXPECT_EQ(rig.sent(ShipFactoryManager::BUILD_ALL_REQ, 48),
            (std::vector<std::string>{"00 04 02 00 00 00", "00 03 01 00 00 00"}));
  EXPECT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 3), 0);
}

TEST_F(ShipyardHoldTest, TheReleaseOfAHeldSlotThatCancelledIsNoTap) {
  ShipFactory_Model& m = rig.model();
  press(selectedCell(), 10);
  release();
  ASSERT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 4), 3);
  m.Buildbuttons.setSelectedItem(m.Buildbuttons.at(0).get());
  plat::GameObject* slot = m.Buildbuttons.at(0)->itemObject.get();
  ASSERT_NE(slot, nullptr);
  touchHold(*slot, 3);
  EXPECT_EQ(rig.sent(ShipFactoryManager::BUILD_ALL_REQ, 48), (std::vector<std::string>{"00 04 01 00 00 00"}));
  EXPECT_EQ(rig.queued(ShipFactoryManager::kSmallYard, 4), 2);
}

TEST_F(ShipyardHoldTest, HidingDuringAHoldSendsWhatWasCounted) {
  press(selectedCell(), 9);
  ASSERT_EQ(rig.view().hold().buildCount(), 2);
  ASSERT_TRUE(rig.view().buildingShips());
  // Before any further frame could read the finger as lifted.
  rig.view().hide();
  EXPECT_EQ(buys(), (std::vector<std::string>{"00 04 02 00 00 00"}));
  EXPECT_FALSE(rig.view().buildingShips());
  rig.view().StopBuildShips();
  EXPECT_EQ(buys().size(), 1u) << "a stopped hold sends nothing again";
}

}  // namespace
