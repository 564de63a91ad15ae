/*
 * Checks the pop-up that turns over up to ten blueprint cards, one for each ship. Opening it sends
 * a request for the ships, and the cards start to turn when shipsRead puts a ship table into
 * Slg3v3Manager, in place of a server reply. Each step handles the next slot, a grade effect
 * follows the turn, and the playOver flag tells when a click may dismiss the pop-up.
 */
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/match3v3/Slg3v3Manager.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"
#include "tests/support/RequestRecorder.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

class TenCardTest : public ::testing::Test {
 protected:
  TenCardTest() { requests.install(); }
  // The ship table is static state, so without this reset the ships of one test would still be
  // there in the next.
  ~TenCardTest() override { Slg3v3Manager::ResetForTests(); }

  POP_ExtractTenBlueprint_View* open() {
    return stage.manager->LoadOtherView<POP_ExtractTenBlueprint_View>(Corvane::UI::UiTagName(UiTag::POP_ExtractTenBlueprint));
  }
  // n ships of types 1, 2, 1, ...; the ship at `bare` has no fitted blueprint. Grades
  // climb 3, 4, 5, 6, 7, 3, ...
  void shipsRead(int n, int bare = -1) {
    Slg3v3Manager::ShipTable ships;
    for (int i = 0; i < n; ++i) {
      auto ship = blueprints.tables->shipSample.getInstance(i % 2 == 0 ? 1001 : 1101);
      if (i != bare) {
        // For example, i = 0 has type 1 and gives sid 103, i = 1 has type 2 and gives 204, and i =
        // 5 gives 203.
        ship->EquipedBPData = blueprints.tables->blueMapsSample.getInstance(static_cast<std::int16_t>(ship->type * 100 + 3 + i % 5));
      }
      ships.insert(static_cast<std::int8_t>(i + 1), ship);  // a key per ship: the table keeps them all
    }
    Slg3v3Manager::SetShips(std::move(ships));
  }
  std::vector<bool> filled(const POP_ExtractTenBlueprint_View& view) const {
    std::vector<bool> out;
    for (const auto& card : view.m_model->ExtractBlueprintList.items()) out.push_back(card->data != nullptr);
    return out;
  }

  blueprint_tests::BlueprintStageRig stage;
  blueprint_tests::BlueprintRig blueprints;
  testing_support::RequestRecorder requests;
};

TEST_F(TenCardTest, ShowingAsksForTheShipsAndTheCardsTurnHalfASecondApart) {
  plat::Ref<POP_ExtractTenBlueprint_View> view(open());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->effectdelayTime, 0.3f);
  ASSERT_EQ(requests.count(5501, 20), 1u);
  EXPECT_TRUE(requests.last(5501, 20)->body.empty());
  EXPECT_EQ(filled(*view), std::vector<bool>(10, false));

  // Twelve ships with the second one bare cover two edges at once: a ship without a blueprint, and
  // more ships than slots.
  shipsRead(12, 1);
  // The timer service looks every 0.1 s.
  stage.advance(0.12f);
  EXPECT_EQ(filled(*view), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
  EXPECT_TRUE(stage.shown(true).empty()) << "the grade effect follows 0.3 s after the turn";
  view->m_model->NextClick();
  EXPECT_TRUE(view->gameObject().activeSelf()) << "no dismissal in the first 0.5 s";
  stage.advance(0.5f);
  EXPECT_EQ(stage.shown(true).front(), "UI_Eff_once_bluemap_down");
  // At 0.62 s the flag is already set, although later cards have yet to turn.
  EXPECT_TRUE(view->m_model->playOver) << "ten ships: 0.5 s after the run";
  // The clock reaches 5.12 s. The tenth card is due at 4.5 s and its effect 0.3 s later, so late
  // ticks still fit.
  stage.advance(4.5f);
  // Ship 2 has no blueprint: its slot stays empty; ships 11 and 12 find no slot.
  EXPECT_EQ(filled(*view), (std::vector<bool>{true, false, true, true, true, true, true, true, true, true}));
  // Grades 6 and 7 (ships 4 and 5, 9 and 10) turn with the bright effect.
  std::vector<std::string> effects = stage.shown(true);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "UI_Eff_once_bluemap_up"), 4);
  // Ten slots less the bare one leave nine effects: four up and five down.
  EXPECT_EQ(effects.size(), 9u);

  view->m_model->NextClick();
  stage.frame();
  EXPECT_FALSE(view) << "dismissed and destroyed";
  EXPECT_TRUE(stage.shown(true).empty()) << "its effects are put away";
}

TEST_F(TenCardTest, FewerThanTenShipsMayBeDismissedHalfASecondAfterTheLastCard) {
  struct Case {
    int ships;
    float dismissableAfter;
  };
  // The limit is half a second for each gap between cards plus a final half: three ships give 2 *
  // 0.5 + 0.5 = 1.5 s. No ships at all still take 0.5 s.
  for (const Case c : {Case{3, 1.5f}, Case{1, 0.5f}, Case{0, 0.5f}}) {
    SCOPED_TRACE(c.ships);
    plat::Ref<POP_ExtractTenBlueprint_View> view(open());
    ASSERT_TRUE(view);
    shipsRead(c.ships);
    // The flag is checked 0.1 s either side of the limit, at 1.4 s and 1.6 s for three ships.
    stage.advance(c.dismissableAfter - 0.1f);
    EXPECT_FALSE(view->m_model->playOver);
    stage.advance(0.2f);
    EXPECT_TRUE(view->m_model->playOver);
    view->m_model->NextClick();
    stage.frame();
    EXPECT_FALSE(view);
  }
}

TEST_F(TenCardTest, TheMatchEndClosesItAndNothingRunsAfter) {
  plat::Ref<POP_ExtractTenBlueprint_View> view(open());
  shipsRead(4);
  stage.advance(0.6f);
  // At 0.6 s of a four-ship run cards are still waiting, so closing must also stop the steps that
  // remain.
  Messenger::Broadcast(EGameEvent::E_MAT3V3_END_INFO);
  stage.frame();
  EXPECT_FALSE(view);
  shipsRead(4);  // a late ships reply reaches no pop-up
  stage.advance(3.0f);
  EXPECT_TRUE(stage.shown(true).empty());
  // Opening again makes a new one.
  POP_ExtractTenBlueprint_View* again = open();
  ASSERT_NE(again, nullptr);
  // A second request shows that the new pop-up asks for the ships again.
  EXPECT_EQ(requests.count(5501, 20), 2u);
}

}  // namespace
