// The corps stock tab: the donation maximum and count rules, the donation
// command's checks and request, the tax slider's ratio and its reply, and the
// events it follows while shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "social/corps/CorpsStockPanel.h"
#include "tests/social/corps/CorpsMainRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::setStockCap;
using Model = CorpsStockPanel_Model;
using StockTab = ::CorpsStockPanel;

// Checks the stock tab by filling a corps, opening the real screen on that tab, and then acting
// through UI paths, model calls or broadcast events. Expected results are read from the model's
// properties, the banner warning, the dialog and the requests recorded by the rig. Most tests go
// through openStock, which must run again to change the starting figures, because values are
// filled when the tab is shown. Sliders and inputs are found by their full scene paths.
constexpr const char* kTaxSlider = "UIRoot/UIManager/Corps/Layout/ListBox/stockBox/TaxBox/SliderBar";
constexpr const char* kDonateSlider = "UIRoot/UIManager/Corps/Layout/ListBox/stockBox/donateMineral/SliderBar";
constexpr const char* kDonateInput = "UIRoot/UIManager/Corps/Layout/ListBox/stockBox/donateMineral/Border";

// Opens the tab with chosen figures and turns the donation command's result into one string, so
// table cases can compare it directly. It shares its name with the panel under test, hence the
// StockTab alias.
class CorpsStockPanel : public ::testing::Test {
 protected:
  // The stock tab shown for a corps with the cap and stock, the player owning own.
  Model& openStock(std::int32_t cap, std::int32_t stock, std::int32_t own,
                   std::int16_t myPosition = CorpsPosition::QUARTER) {
    if (rig.view()) rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);  // so the next show refills
    Corps& corps = rig.makeCorps(myPosition);
    setStockCap(corps, cap);
    corps.StockMineral = stock;
    Player::player->Mine(own);
    rig.open();
    rig.view()->ShowPanel(Corps_Model::TAB_STOCK);
    rig.frame();
    // Drops whatever opening the screen sent, so later counts and lastRequest see only the test's
    // own actions.
    rig.requests.sent.clear();
    return model();
  }
  // The cast is unchecked and relies on TAB_STOCK holding the stock panel; the rig must have been
  // opened first.
  StockTab& panel() { return static_cast<StockTab&>(rig.tab(Corps_Model::TAB_STOCK)); }
  Model& model() { return *panel().model; }
  // The warning the donation command shows; "dialog" for the confirmation.
  std::string donateOutcome() {
    // Throws away a warning left from an earlier step, which would otherwise be returned as this
    // call's outcome.
    testing_support::takeBannerWarning();
    model().DonateMineral();
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    // An existing dialog object is not enough, since a hidden one may remain from an earlier case;
    // it has to be active.
    if (dialog && dialog->gameObject().activeInHierarchy()) return "dialog";
    return testing_support::takeBannerWarning();
  }

  CorpsMainRig rig;
};

TEST_F(CorpsStockPanel, DonationMaximumCountAndCommandFollowTheStockRoomAndOwnMineral) {
  struct Case {
    const char* what;
    std::int32_t cap, stock, own;
    std::int32_t donateMax;
    std::string maxText;
    std::int32_t count;
    std::string outcome;
  };
  const std::string full = "corps_MetalStorage_is_full";
  // The maximum is the smaller of room and own mineral, but 0 unless that exceeds 10,000. With cap
  // 1,000,000 and stock 500,000 the room is 500,000, so 10,001 owned gives a maximum of 10,001 and
  // a starting count of 10,000. With exactly 10,000 owned, both are 0. The "full" text needs more
  // than 10,000 owned as well as too little room: 8,000 owned shows "0" instead.
  const std::vector<Case> cases = {
      {"room of exactly 10,000", 1000000, 990000, 50000, 0, full, 0, "Donate_Warning"},
      {"room of 10,000, little mineral", 1000000, 990000, 8000, 0, "0", 0, "not_enough_mineral"},
      {"own mineral just above the least", 1000000, 500000, 10001, 10001, NumberTexts::GetNumberAbbreviation(10001),
       10000, "dialog"},
      {"own mineral exactly the least", 1000000, 0, 10000, 0, "0", 0, "Donate_Warning"},
      {"stock at the cap", 1000000, 1000000, 20000, 0, full, 0, "Donate_Warning"},
      {"stock above the cap", 1000000, 1100000, 20000, 0, full, 0, "Corps_MineralStorage_is_full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model& m = openStock(c.cap, c.stock, c.own);
    EXPECT_EQ(m.donateMax, c.donateMax);
    EXPECT_EQ(m.MineralDonateMaxProperty.get(), c.maxText);
    EXPECT_EQ(m.MineralDonateCountProperty.get(), c.count);
    EXPECT_EQ(m.StockMineralProperty.get(), c.stock);
    // The percentage is not capped: stock 1,100,000 over cap 1,000,000 expects 1.1.
    EXPECT_FLOAT_EQ(m.MineralPercentProperty.get(), static_cast<float>(c.stock) / static_cast<float>(c.cap));
    EXPECT_EQ(donateOutcome(), c.outcome);
    // Without this an open confirmation would make the next case report "dialog".
    Corvane::UI::UITopManager::HideDialog();
  }
}

TEST_F(CorpsStockPanel, TheTabDonatesOnlyThroughTheCheckedConfirmation) {
  openStock(1000000, 0, 8000);  // too little own mineral: nothing to donate
  plat::GameObject* box = plat::GameObject::Find("UIRoot/UIManager/Corps/Layout/ListBox/stockBox");
  ASSERT_NE(box, nullptr);
  std::vector<std::string> pressed;
  // Presses each click binding in the box, so a button wired straight to the donation request
  // would be caught whatever its path is.
  for (auto* binding : box->GetComponentsInChildren<plat::ui::ClickCommandBinding>()) {
    SCOPED_TRACE(binding->path);
    testing_support::takeBannerWarning();
    ASSERT_TRUE(rig.ui.click(binding->gameObject()));
    pressed.push_back(binding->path);
    EXPECT_EQ(rig.lastRequest(21), "") << "no donation without the checks and the dialog";
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    EXPECT_FALSE(dialog && dialog->gameObject().activeInHierarchy());
    if (binding->path == "DonateMineral") {
      EXPECT_EQ(testing_support::takeBannerWarning(), "not_enough_mineral");
    }
  }
  // Guards the loop above, which would pass without checking anything if it found no bindings.
  EXPECT_NE(std::find(pressed.begin(), pressed.end(), "DonateMineral"), pressed.end()) << "the tab's Donate button";
}

TEST_F(CorpsStockPanel, TypedAndSlidCountsAreClampedWholeNumbersAndTwentyMillionAndOneIsSentExactly) {
  Model& m = openStock(1000000, 500000, 10001);
  ASSERT_TRUE(rig.ui.focus(kDonateInput));
  EXPECT_EQ(m.ShowMineralDonateCountProperty.get(), "") << "focus clears the shown count";
  ASSERT_TRUE(rig.ui.type(kDonateInput, "20000"));
  testing_support::blurInputs(rig.h);
  EXPECT_EQ(m.MineralDonateCountProperty.get(), 10001) << "lowered to the maximum";
  EXPECT_FLOAT_EQ(m.MineralDonatePercentProperty.get(), 1.0f);
  // Goes straight to the model's change handler, bypassing the input field.
  m.OnMineralDonateChange(false, "ten");
  EXPECT_EQ(m.MineralDonateCountProperty.get(), 10000) << "not a number reads 0, raised to the least";
  m.MineralDonateCount(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(m.MineralDonateCountProperty.get(), 10000);

  // Own mineral spent since the fill: more than the player holds.
  Model& spent = openStock(1000000, 0, 50000);
  spent.OnMineralDonateChange(false, "40000");
  // The count of 40,000 was valid against the 50,000 held at the fill. The command must compare it
  // with the 20,000 held now, not with the stored maximum.
  Player::player->Mine(20000);
  EXPECT_EQ(donateOutcome(), "not_enough_mineral");

  // Above 2^24 a float count would lose the last digit.
  openStock(100000000, 0, 20000001);
  // With 100,000,000 of room, the player's 20,000,001 is the maximum, and the slider's right end
  // selects it. A float would round it to 20,000,000.
  ASSERT_TRUE(rig.ui.slide(kDonateSlider, 1.0f));
  EXPECT_EQ(model().MineralDonateCountProperty.get(), 20000001);
  EXPECT_EQ(donateOutcome(), "dialog");
  Corvane::UI::UITopManager::DialogView()->model->rightButton();
  // The third byte, hex 15, is request 21. The last four are the count with its low byte first: 01
  // 2D 31 01 is hex 01312D01, or 20,000,001.
  EXPECT_EQ(rig.lastRequest(21), "CD 0B 15 01 2D 31 01");
}

TEST_F(CorpsStockPanel, TaxRatioFromTheSliderIsClampedAndSentOnlyWhenItChanges) {
  // Fractions become whole percents by dropping the remainder, then are held to 10 through 100:
  // 0.337 gives 33, and 0.05 gives 5, raised to 10. NaN also ends at 10.
  const std::vector<std::pair<float, int>> ratios = {
      {0.05f, 10}, {0.337f, 33}, {1.0f, 100}, {0.0f, 10}, {2.6f, 100}, {-1.0f, 10},
      {std::numeric_limits<float>::quiet_NaN(), 10}};
  for (const auto& [fraction, ratio] : ratios) {
    EXPECT_EQ(Model::TaxRatioOf(fraction), ratio) << fraction;
  }

  Model& m = openStock(1000000, 0, 0);
  EXPECT_TRUE(m.CanTaxProperty.get()) << "the quartermaster sets the tax";
  EXPECT_EQ(m.TaxRatioProperty.get(), 15);
  EXPECT_FLOAT_EQ(m.TaxPercentProperty.get(), 0.15f);
  // 0.155 is 15.5 percent, which drops to the 15 already set, so no request goes out.
  ASSERT_TRUE(rig.ui.slide(kTaxSlider, 0.155f));
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 20), 0u) << "the ratio did not change";

  int successes = 0;
  // Counts success events for the rest of the test; the counter is declared first, so it outlives
  // the subscription that captures it by reference.
  Messenger::Subscription heard(Messenger::AddListener(EGameEvent::E_CORPS_TAX_SUCCESS,
                                                         Listener<>(&successes, "tax", [&successes] { ++successes; })));
  ASSERT_TRUE(rig.ui.slide(kTaxSlider, 0.337f));
  EXPECT_EQ(m.TaxRatioProperty.get(), 33);
  // Hex 14 is request 20 and hex 21 is the ratio 33.
  EXPECT_EQ(rig.lastRequest(20), "CD 0B 14 21");
  Messenger::Broadcast(EGameEvent::E_CORPS_TAX_RSP, true);
  EXPECT_EQ(CorpsManager::myCorp->taxRatio, 33);
  EXPECT_EQ(successes, 1);

  ASSERT_TRUE(rig.ui.slide(kTaxSlider, 0.8f));
  // The slide to 0.8 is only a proposal until the reply; a refusal falls back to the 33 accepted
  // before and must not raise the success event, so the count stays at 1.
  Messenger::Broadcast(EGameEvent::E_CORPS_TAX_RSP, false);
  EXPECT_EQ(m.TaxRatioProperty.get(), 33) << "a refused tax restores the corps' ratio";
  rig.frame();
  EXPECT_FLOAT_EQ(rig.h.engine().Find(kTaxSlider)->GetComponent<plat::ui::Slider>()->value(), 0.33f)
      << "and the slider";
  EXPECT_EQ(successes, 1);

  // Mended: the slider was offered to every member, whose release sent a tax change.
  openStock(1000000, 0, 0, CorpsPosition::NORMAL);
  EXPECT_FALSE(model().CanTaxProperty.get());
  EXPECT_FALSE(rig.ui.drag(kTaxSlider, {60.0f, 0.0f})) << "no tax right, no slider";
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 20), 0u);
}

TEST_F(CorpsStockPanel, EventsWhileShownRefreshTheValuesAndNothingWhileHidden) {
  Model& m = openStock(1000000, 100000, 50000, CorpsPosition::NORMAL);
  EXPECT_FALSE(m.CanTaxProperty.get());
  Corps& corps = *CorpsManager::myCorp;
  corps.StockMineral = 200000;
  corps.StockCoin = 77;
  // The corps data has already changed, but the shown value stays until an event of kind 1
  // arrives.
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{2}, std::string("me"));
  EXPECT_EQ(m.StockMineralProperty.get(), 100000) << "kind 2 is not the stock";
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{1}, std::string());
  EXPECT_EQ(m.StockMineralProperty.get(), 200000);
  EXPECT_EQ(m.CorpsCoinProperty.get(), 77);
  // The new stock comes from the event itself and not from the corps, which still holds 200,000.
  Messenger::Broadcast(EGameEvent::E_CORPS_ALLOCATE_MINERAL_RSP, std::int32_t{150000});
  EXPECT_EQ(m.StockMineralProperty.get(), 150000);
  // The 5 carried by this event is not added to the stock; the value is read again from the corps,
  // which replaces the 150,000 shown. The room is then 800,000, so the 50,000 owned sets the
  // donation maximum.
  Messenger::Broadcast(EGameEvent::E_CORPS_DONATE_RSP, std::int32_t{5});
  EXPECT_EQ(m.StockMineralProperty.get(), 200000);
  EXPECT_EQ(m.donateMax, 50000) << "the donation values recomputed";
  corps.taxRatio = 40;
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_TAX);
  EXPECT_EQ(m.TaxRatioProperty.get(), 40);
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
  EXPECT_TRUE(m.CanTaxProperty.get());

  // Leaving the tab must end its listening: the next event carries 1, and the stock value has to
  // remain 200,000.
  rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
  Messenger::Broadcast(EGameEvent::E_CORPS_ALLOCATE_MINERAL_RSP, std::int32_t{1});
  EXPECT_EQ(m.StockMineralProperty.get(), 200000) << "hidden";
}

}  // namespace
