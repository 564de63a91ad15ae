// The grow-up fund pop-up on its package template over the activities rig: the
// steps ordered by level and written back, the coin sum, the level texts and
// colours against a command centre at level 7, the unbought state, the price
// texts, rows filled in place, a bad step leaving everything as it was, and
// the purchase, claim and close requests.
#include "commerce/activity/GrowUpAct_view.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "core/boot/GameComponent.h"
#include "platform/core/Ref.h"
#include "platform/text/Format.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/ActivityWire.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShownLooks.h"
#include "ui/shell/ShellServices.h"

namespace {

using FAM = FestivalActivityManager;
using Strings = std::vector<std::string>;

// Puts the command centre at level 7 before the manager starts, which is why the level texts in
// these tests begin with "7/". A test opens the pop-up with open(), feeds it server replies with
// fund(), and reads the view's model or the manager's static step list.
class FundRig : public activity_tests::ActivityRig {
 public:
  FundRig() {
    auto& centre = *Player::player->Buildings()->at(Player::BLD_COMMAND_CENTER);
    centre.level = 7;
    startManager();
  }
  // The channel, platform and login region are globals that PriceTexts and the purchase test
  // overwrite. Resetting them in the destructor keeps them from leaking into later tests, even
  // when an ASSERT leaves a test early.
  ~FundRig() {
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GameComponent::PLATFORM_TYPE = Platform::Android;
    StoreViewManager::hooks.loginRegion = {};
  }

  // The fund is asked for here, before the view loads. The purchase test lists a single request 25
  // after opening, so the view sends none of its own. The result goes back unchecked, so callers
  // have to test it for null.
  GrowUpAct_view* open() {
    FAM::SendGetGrowUpTaskInfo(1);
    auto* view = manager->LoadOtherView<GrowUpAct_view>("GrowUpAct");
    return view;
  }
  // The fund reply with steps of (level, coins, state).
  void fund(bool bought, const std::vector<std::tuple<std::string, std::string, std::int32_t>>& steps,
            std::int32_t cents = 3000) {
    Proto::AllGrowUpTask message;
    message.set_is_fund(bought);
    message.set_free(cents);
    // Level and coins stay texts, as they are in the message, so that a test can also send
    // something that is no number.
    for (const auto& [level, coins, state] : steps) *message.add_growuptasks() = testing_support::fundStep(level, coins, state);
    reply(FAM::Get_All_GrowUp_Task, testing_support::fundReply(false, true, "fund_tip", message));
  }
};

// "needValue colour state" of each row.
Strings shownRows(const GrowUpAct_Model& m) {
  // Each row becomes one string, so a mismatch prints the whole row. "7/10 898989FF 1" is centre
  // level 7 against a needed 10, in grey, in state 1.
  Strings out;
  for (const auto& row : m.TaskList.items()) {
    out.push_back(row->needValueProperty.get() + " " + row->ValueColorProperty.get() + " " +
                  std::to_string(row->StateProperty.get()));
  }
  return out;
}

// Reads the manager's static list and not the model's rows, which is how a test sees whether the
// sorted order was written back.
Strings stepLevels() {
  Strings out;
  for (const auto& step : FAM::allGrowUpTask) out.push_back(step.needvalue());
  return out;
}

TEST(GrowUpAct_Model, StepsByLevelWithTheirTextsColoursAndStates) {
  FundRig rig;
  GrowUpAct_view* view = rig.open();
  ASSERT_NE(view, nullptr);
  GrowUpAct_Model& m = *view->model;
  // Sent out of order on purpose. Sorted as text the levels would run 10, 20, 7, 8, so the
  // expected 7, 8, 10, 20 shows that they are compared as numbers.
  rig.fund(true, {{"10", "200", 1}, {"7", "100", 0}, {"20", "300", 2}, {"8", "0", 1}});
  EXPECT_EQ(stepLevels(), (Strings{"7", "8", "10", "20"})) << "the manager's list is left in the shown order";
  // Level 7 equals the centre's level and is already green, so the comparison includes equality; 8
  // is the first grey one. A bought fund shows the states as they were sent.
  EXPECT_EQ(shownRows(m), (Strings{"7/7 35A300FF 0", "7/8 898989FF 1", "7/10 898989FF 1", "7/20 898989FF 2"}));
  // 200 + 100 + 300 + 0 = 600: the sum takes in every step, the one in state 2 as well.
  EXPECT_EQ(m.Tips2Property.get(), plat::text::Format(plat::ui::Localization::Get("Rebatetotal"), 600));
  EXPECT_EQ(m.TipsProperty.get(), "fund_tip");
  EXPECT_TRUE(m.IsPurchasedProperty.get());
  EXPECT_FALSE(m.NoPurchasedProperty.get());
  EXPECT_EQ(m.TaskList.at(2)->valueProperty.get(), 10);

  // Not bought: every row in state 3; fewer steps than rows leave one row each, refreshed in place.
  const GrowUpTaskItem* first = m.TaskList.ptrAt(0);
  rig.fund(false, {{"5", "50", 0}, {"9", "60", 2}});
  // The sent states 0 and 2 both turn into 3, while the colour still follows the level alone: 5 is
  // green and 9 is grey.
  EXPECT_EQ(shownRows(m), (Strings{"7/5 35A300FF 3", "7/9 898989FF 3"}));
  EXPECT_EQ(m.TaskList.ptrAt(0), first);
  EXPECT_TRUE(m.NoPurchasedProperty.get());
  EXPECT_EQ(m.Tips2Property.get(), plat::text::Format(plat::ui::Localization::Get("Rebatetotal"), 110));
}

TEST(GrowUpAct_Model, AStepThatIsNoNumberLeavesTheFundAsItWas) {
  FundRig rig;
  GrowUpAct_Model& m = *rig.open()->model;
  // Gives the pop-up a good fund first, shown as levels 5 and 10 with a sum of 300; this is what
  // has to survive the bad replies.
  rig.fund(true, {{"10", "200", 1}, {"5", "100", 0}});
  const std::string sum = m.Tips2Property.get();
  testing_support::LogCapture log;
  // One bad field spoils the whole reply: a level in words, coins with a fraction next to a good
  // level, or an empty level.
  for (const auto& bad : std::vector<std::tuple<std::string, std::string, std::int32_t>>{
           {"ten", "100", 0}, {"3", "1.5", 0}, {"", "1", 0}}) {
    SCOPED_TRACE(std::get<0>(bad) + "/" + std::get<1>(bad));
    Proto::AllGrowUpTask message;
    // The good step 30 goes ahead of the bad one, so a model that filled rows while still parsing
    // would be caught showing level 30.
    message.set_is_fund(true);
    *message.add_growuptasks() = testing_support::fundStep("30", "1", 1);
    *message.add_growuptasks() = testing_support::fundStep(std::get<0>(bad), std::get<1>(bad), 0);
    rig.reply(FAM::Get_All_GrowUp_Task, testing_support::fundReply(false, true, "t", message));
    // The manager has already taken the new steps while the rows still show the old ones. In the
    // second case sorting would have put 3 before 30, so the order 30, 3 shows that nothing was
    // written back.
    EXPECT_EQ(stepLevels(), (Strings{"30", std::get<0>(bad)})) << "the steps stay in server order";
    EXPECT_EQ(shownRows(m), (Strings{"7/5 35A300FF 0", "7/10 898989FF 1"}));
    EXPECT_EQ(m.Tips2Property.get(), sum);
  }
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "grow-up fund"), 3);

  // A row read on its own takes a level that is no number as 0: grey, and its claim sends nothing.
  GrowUpTaskItem row(testing_support::fundStep("x", "1", 0), true);
  EXPECT_EQ(row.valueProperty.get(), 0);
  // The value 0 is below the centre's 7, so a plain level comparison would have made this row
  // green.
  EXPECT_EQ(row.ValueColorProperty.get(), GrowUpTaskItem::kNotReached);
  row.ReceiveAward();
  EXPECT_EQ(rig.requests.count(3060, 26), 0u);
  m.TaskList.at(1)->ReceiveAward();
  ASSERT_EQ(rig.requests.count(3060, 26), 1u);
  // The body is the needed level as four bytes, lowest first: 10 becomes 10, 0, 0, 0. It is
  // neither the row's index 1 nor its 200 coins.
  EXPECT_EQ(rig.requests.last(3060, 26)->body, (std::vector<std::uint8_t>{10, 0, 0, 0}));
  EXPECT_TRUE(rig.requests.last(3060, 26)->watched);
}

TEST(GrowUpAct_Model, PriceTexts) {
  FundRig rig;
  struct Case {
    AccountPlatform channel;
    Platform platform;
    std::int32_t region;
    std::int32_t cents;
    const char* shown;
  };
  // The haiwai channel shows dollars. On Brightmoor, Android shows yuan even in region 2, while on
  // iOS region 2 gives dollars and region 1 yuan. The amount is cents divided by 100 without
  // trailing zeros: 3000 gives 30, 1250 gives 12.5 and 599 gives 5.99.
  const Case cases[] = {
      {AccountPlatform::haiwai, Platform::Android, 0, 3000, "$30"},
      {AccountPlatform::Brightmoor, Platform::Android, 2, 3000, "¥30"},
      {AccountPlatform::Brightmoor, Platform::IOS, 2, 3000, "$30"},
      {AccountPlatform::Brightmoor, Platform::IOS, 1, 3000, "¥30"},
      {AccountPlatform::haiwai, Platform::Android, 0, 600, "$6"},
      {AccountPlatform::haiwai, Platform::Android, 0, 599, "$5.99"},
      {AccountPlatform::haiwai, Platform::Android, 0, 1250, "$12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    GameComponent::PLATFORM_TYPE = c.platform;
    // The region is copied into the hook, which outlives this pass of the loop and stays set until
    // the rig's destructor clears it.
    StoreViewManager::hooks.loginRegion = [region = c.region] { return region; };
    EXPECT_EQ(GrowUpAct_Model::GetPrice(c.cents), c.shown);
  }
}

TEST(GrowUpAct_Model, PurchaseGoesToPaymentAndExitClosesAndTellsTheServer) {
  FundRig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  std::vector<std::shared_ptr<Goods>> paid;
  // Stands in for the payment service and keeps the goods it is handed. The any_cast throws if
  // they arrive as anything but a shared pointer to Goods.
  Corvane::UI::shellServices().storeOrder = [&](Corvane::UI::StoreOrder, const std::any& goods) {
    paid.push_back(std::any_cast<std::shared_ptr<Goods>>(goods));
  };
  GrowUpAct_view* view = rig.open();
  ASSERT_NE(view, nullptr);
  GrowUpAct_Model& m = *view->model;
  rig.fund(false, {{"5", "50", 0}});
  m.Purchase();
  // Request 25 comes from open() and 27 from the purchase, which only asks for the goods; payment
  // starts when their reply arrives.
  EXPECT_EQ(rig.requests.ids(), (Strings{"3060/25w", "3060/27w"}));
  EXPECT_TRUE(paid.empty()) << "the goods come with the reply";
  testing_support::GoodsWire goods;
  goods.sid = 4321;
  goods.name = "fund";
  goods.free = 3000;
  rig.reply(FAM::Get_GrowUp_Good, testing_support::fundGoods(goods));
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0]->sid, 4321);
  EXPECT_FALSE(m.IsPurchasedProperty.get()) << "bought only when a fund reply says so";

  // The reference reads as null once the view is destroyed, so it can still be checked after the
  // close, when view and m must no longer be used.
  const plat::Ref<GrowUpAct_view> alive(view);
  m.Exit();
  rig.frame();
  EXPECT_EQ(alive.get(), nullptr) << "closed and destroyed";
  EXPECT_EQ(rig.requests.ids().back(), "3060/25w");
  // The same request that open() sends with 1 goes out with the single byte 0 on closing.
  EXPECT_EQ(rig.requests.last(3060, 25)->body, (std::vector<std::uint8_t>{0}));
  // Both replies come after the pop-up has gone; a listener left behind would pay a second time or
  // reach into a destroyed model.
  rig.reply(FAM::Get_GrowUp_Good, testing_support::fundGoods(goods));
  rig.fund(true, {{"5", "50", 0}});
  EXPECT_EQ(paid.size(), 1u) << "no listener outlives the pop-up";
  // The handler refers to the local list paid, so it has to be removed before the test returns.
  Corvane::UI::shellServices().storeOrder = {};
}

// The bought mark is a text of its own, shown only once the fund is bought.
TEST(GrowUpActTemplate, BoughtMarkShowsText) {
  FundRig rig;
  plat::ui::Localization::SetTable("EN", {{"Purchased_Suc", "Bought"}});
  GrowUpAct_view* view = rig.open();
  ASSERT_NE(view, nullptr);
  // One view goes from not bought to bought. The label holds its text in both passes, and only its
  // enabled flag changes.
  for (bool bought : {false, true}) {
    rig.fund(bought, {{"5", "50", 0}});
    rig.frame();
    const auto* mark = plat::FindChildComponent<plat::ui::Label>(view->gameObject(), "Bought");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->enabled(), bought);
    EXPECT_EQ(mark->text, "Bought");
  }
}

// Each step shows one look of its state: the claim button when reached and not claimed
// (0), "not reached" (1), "received" (2), and "locked" while the fund is not bought (3).
TEST(GrowUpActTemplate, EachStepShowsTheLookOfItsState) {
  FundRig rig;
  GrowUpAct_view* view = rig.open();
  ASSERT_NE(view, nullptr);
  // Names those of the four looks that a row's object shows. A single name per row therefore also
  // proves that the other three are hidden.
  const auto shownLooks = [&] {
    Strings out;
    for (const auto& row : view->model->TaskList.items()) {
      out.push_back(testing_support::ShownLooks(
          *row->itemObject, {"Receive", "State/NotReached", "State/Received", "State/Locked"}));
    }
    return out;
  };
  // All three levels are within the centre's 7, so the looks differ by the sent state and not by
  // the level.
  rig.fund(true, {{"5", "50", 0}, {"6", "50", 1}, {"7", "50", 2}});
  rig.frame();
  EXPECT_EQ(shownLooks(), (Strings{"Receive", "State/NotReached", "State/Received"}));
  rig.fund(false, {{"5", "50", 0}});
  rig.frame();
  EXPECT_EQ(shownLooks(), Strings{"State/Locked"});
}

}  // namespace
