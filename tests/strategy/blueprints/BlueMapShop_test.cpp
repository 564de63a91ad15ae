/*
 * Tests the blueprint shop panel from filling its slots to the reveal of a bought blueprint. The
 * selected ship decides which catalogue rows fill the five slots, and a slot's purchase passes a
 * price check and a confirmation dialog before a request is recorded. The reply is delivered by
 * hand, so the purchase tests and the reveal test are independent of each other. The rig edits the
 * catalogue before the panel exists, and the expected prices depend on those edits.
 */
#include "strategy/blueprints/BlueMapShopPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/Messenger.h"
#include "player/PlayerServices.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using namespace testing_support;
using BlueprintList = BlueMapManager::BlueprintList;

class ShopRig : public UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  ShopRig() {
    requests.install();
    // Type 2 offers grades 1, 3 and 5; type 1 offers 101, 102, 103, 106 and the
    // second grade-3 row 150 at its own price.
    for (std::int16_t sid : {202, 204, 206, 104, 105}) {
      // Catalogue rows are handed out as const, so the cast edits the shared row itself and each
      // later reader sees the change.
      std::const_pointer_cast<Blueprint>(blueprints.tables->blueMapsSample.get(sid))->affordable = false;
    }
    auto second = row<Blueprint>(150);
    second->level = 3;
    second->shipType = 1;
    second->affordable = true;
    second->costValue = 999;
    blueprints.tables->blueMapsSample.Add(second);
    // Records each reveal instead of playing it, and checks that a purchase passes no earlier
    // blueprint along.
    playerScreens.playBlueprintReveal = [this](const BlueprintList& shown, const std::shared_ptr<Blueprint>& old) {
      revealed.push_back(shown);
      EXPECT_FALSE(old);
    };
    start();
    panel = &h.engine().CreateObject("BlueMapShop", &ui.root()).AddComponent<BlueMapShopPanel>();
  }
  ~ShopRig() { stop(); }

  BlueMapShopPanel_Model& model() { return *panel->m_model; }
  // One entry per slot, with "-" for a slot that shows nothing, so a single comparison covers
  // prices, order and empty slots.
  std::vector<std::string> prices() {
    std::vector<std::string> out;
    for (const auto& slot : model().ShopList.items()) out.push_back(slot->ShowAll() ? slot->NeedDarkmatter() : "-");
    return out;
  }
  std::shared_ptr<Ship> yardShip(std::int8_t type) { return ShipFactoryManager::Find()->GetShipByShipType(type); }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  BlueMapShopPanel* panel = nullptr;
  std::vector<BlueprintList> revealed;
};

TEST(BlueprintShop, TheFirstFiveAffordableRowsWithoutGaps) {
  ShopRig rig;
  rig.panel->ShowMySelf({});
  // The shipyard's first ship (the small yard's type 2).
  ASSERT_EQ(rig.model().ShopList.size(), 5u);
  // Rows 201, 203 and 205 remain for type 2. They move up into slots 0 to 2, and the two empty
  // slots come last instead of between them.
  EXPECT_EQ(rig.prices(), (std::vector<std::string>{"10", "30", "50", "-", "-"}));
  auto slot = rig.model().ShopList.at(2);
  EXPECT_EQ(slot->BGSprite(), "SK_scienceBG_05");
  EXPECT_TRUE(slot->HighLevel());
  EXPECT_EQ(slot->Icon(), rig.yardShip(2)->buildIconPath());
  EXPECT_EQ(slot->data.shipType, 2);
  EXPECT_FALSE(rig.blueprints.manager->hasOperator);
  std::shared_ptr<Blueprint> shown;
  auto info = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ShowBlueMapInfo,
      Listener<std::shared_ptr<Blueprint>>(&rig, "info", [&](const std::shared_ptr<Blueprint>& bp) { shown = bp; })));
  slot->ShowInfo();
  ASSERT_TRUE(shown);
  // Slot 2 leads to row 205, the third affordable row, although it is the fifth row of its type.
  EXPECT_EQ(shown->sid, 205);
  EXPECT_EQ(shown->level, 5);
  EXPECT_EQ(shown->type, 2);
  rig.model().ShopList.at(4)->ShowInfo();  // never filled: nothing
  EXPECT_EQ(shown->sid, 205);

  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, rig.yardShip(1));
  // Type 1 fills all five slots: 101, 102, 103 and 106, then row 150, which comes last by its id
  // despite being grade 3.
  EXPECT_EQ(rig.prices(), (std::vector<std::string>{"10", "20", "30", "60", "999"}));
  rig.panel->HideMySelf();
  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, rig.yardShip(2));
  EXPECT_EQ(rig.prices(), (std::vector<std::string>{"10", "20", "30", "60", "999"})) << "hidden: no refill";
}

TEST(BlueprintShop, EachSlotBuysItsOwnRowAtItsPriceAfterTheConfirmation) {
  ShopRig rig;
  rig.panel->ShowMySelf({});
  Messenger::Broadcast(EGameEvent::E_SelectShipWithShip, rig.yardShip(1));
  rig.model().darkmatter = 30;
  // The balance equals the price, so this pins the comparison as inclusive: 30 buys at 30.
  rig.model().ShopList.at(2)->BlueprintBuy();  // row 103 at 30: exactly enough
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_TRUE(dialog && dialog->model);
  // The right button is the confirmation; the request is expected only after it.
  dialog->model->rightButton();
  ASSERT_EQ(rig.requests.count(3036, 3), 1u);
  // The body is the row id as a little-endian 16-bit number: 103 is the bytes 103, 0.
  EXPECT_EQ(rig.requests.last(3036, 3)->body, (std::vector<std::uint8_t>{103, 0}));
  EXPECT_TRUE(rig.blueprints.manager->hasOperator);

  rig.model().ShopList.at(4)->BlueprintBuy();  // row 150 of the same grade at 999
  // 999 exceeds the balance of 30, so a banner appears instead of a purchase, and hasOperator is
  // false afterwards although the earlier purchase had set it.
  EXPECT_EQ(takeBannerWarning(), "DarkMatterNotEnough");
  EXPECT_FALSE(rig.blueprints.manager->hasOperator);
  rig.model().darkmatter = 999;
  rig.model().ShopList.at(4)->BlueprintBuy();
  dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_TRUE(dialog && dialog->model);
  // The panel goes before the confirmation: the request still goes, nothing of the panel is read.
  rig.h.engine().DestroyImmediate(rig.panel->gameObject());
  dialog->model->rightButton();
  // Rows 103 and 150 share ship type and grade, so the id in the body shows that the slot buys its
  // own row and not the first one of that grade.
  EXPECT_EQ(rig.requests.last(3036, 3)->body, (std::vector<std::uint8_t>{150, 0}));
}

TEST(BlueprintShop, APurchaseIsRevealedAndMarksItsShipType) {
  ShopRig rig;
  rig.panel->ShowMySelf({});
  // Declared before the subscriptions whose callbacks write to them, so they are destroyed after
  // those subscriptions.
  std::vector<std::int16_t> marks;
  std::vector<bool> refreshes;
  auto a = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_blueprint_HasNewBlueprint, Listener<std::int16_t>(&rig, "marks", [&](std::int16_t t) { marks.push_back(t); })));
  auto b = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_blueprint_RefreshShipList, Listener<bool>(&rig, "ships", [&](bool all) { refreshes.push_back(all); })));
  Bytes bought;
  bought.b(true).i32(5);
  blueprintRecord(bought, {.sid = 205, .uid = 77});
  deliverReply(1244, bought);
  ASSERT_EQ(rig.revealed.size(), 1u);
  EXPECT_EQ(rig.revealed[0].front()->uid, 77);
  // The reply's record carries sid 205, and the mark is its ship type, 2.
  EXPECT_EQ(marks, (std::vector<std::int16_t>{2}));
  EXPECT_EQ(refreshes, (std::vector<bool>{true}));
  // Showing the shop clears the marks of the screen's ship buttons.
  rig.panel->HideMySelf();
  rig.panel->ShowMySelf({});
  // The 2 comes from the purchase and the 0 from the second show; the first show happened before
  // the listener was added.
  EXPECT_EQ(marks, (std::vector<std::int16_t>{2, 0}));
}

}  // namespace
