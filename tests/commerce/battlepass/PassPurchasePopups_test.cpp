// The pass purchase pop-ups' models: the two editions by row id with the
// store's prices, and the level count clamped to the levels left with its price;
// the pop-ups opened from the package's templates.
#include "commerce/battlepass/PassPurchasePopups.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/battlepass/BattlePass_View.h"
#include "core/GeneralManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "tests/commerce/battlepass/PassRig.h"
#include "tests/support/PassWire.h"

namespace {

using testing_support::passEdition;

// Every test gets its own rig, whose constructor makes the managers anew, so goods replied in one
// test do not reach the next. The rig is a member and so outlives the models that a test body
// declares.
class PassPurchasePopupsTest : public ::testing::Test {
 protected:
  BattlePassManager& pass() { return rig.pass(); }

  pass_tests::PassRig rig;
};

TEST_F(PassPurchasePopupsTest, TheLowerRowIdIsOnTheLeftAndOneEditionShowsNothing) {
  Pop_BuyBattlePass_Model model;
  // The goods arrive before the model opens, and with one edition only. Two are needed, so the
  // names stay empty and PopPay(0) must not reach the host.
  rig.reply(3215, testing_support::passGoods({passEdition(3102, "pass_senior", 1999)}));
  model.Open();
  EXPECT_EQ(rig.requests.count(3060, 22), 1u);
  EXPECT_EQ(model.LeftNameProperty.get(), "") << "fewer than two goods draw nothing";
  model.PopPay(0);
  EXPECT_TRUE(rig.hostCalls().empty());

  // The reply while open redraws; the order is by row id whatever the reply's.
  rig.reply(3215, testing_support::passGoods({passEdition(3102, "pass_senior", 1999), passEdition(3101, "pass_plain", 499)}));
  EXPECT_EQ(model.LeftNameProperty.get(), "pass_plain");
  EXPECT_EQ(model.LeftDesProperty.get(), "pass_plain_tip");
  // The expected text comes from the store's own price function, so the check ties the left side
  // to battlePassGood[0] without fixing a price format.
  EXPECT_EQ(model.LeftPriceProperty.get(), rig.store().GetSCVPriceStr(*pass().battlePassGood[0]));
  EXPECT_EQ(model.RightNameProperty.get(), "pass_senior");
  EXPECT_EQ(pass().battlePassGood[0]->sid, 3101);

  // A local price arriving later replaces the price text without reopening.
  pass().battlePassGood[1]->cPrice = "$19.99";
  Messenger::Broadcast(EGameEvent::E_BattlePassGoods_Refresh);
  EXPECT_EQ(model.RightPriceProperty.get(), "$19.99");
  // An open model listens for broadcasts, so it is detached before this local goes out of scope.
  model.RemoveListener();
}

TEST_F(PassPurchasePopupsTest, TheLevelCountStaysWithinTheLevelsLeft) {
  Pop_BuyLevel_Model model;
  int hidden = 0;
  model.hideView = [&] { ++hidden; };
  // The arguments are the current level, the highest level and the price of one level: 50 - 48
  // leaves 2 levels to buy at 100 each.
  model.Open({std::int32_t{48}, std::int32_t{50}, std::int32_t{100}});
  model.SetCount(2);
  model.SetCount(model.CountProperty.get() + 1);
  EXPECT_EQ(model.CountProperty.get(), 2) << "48 of 50: plus stays at 2";
  // A whole number is clamped, so 7 becomes 2 and costs 200. Letters, a trailing space or a value
  // too big for 32 bits give 0; the big value is not cut down to 2. A negative number gives 0 as
  // well, while an empty input counts as 1.
  for (const auto& [typed, count] : std::vector<std::pair<std::string, std::int32_t>>{
           {"7", 2}, {"abc", 0}, {"", 1}, {"-3", 0}, {"99999999999", 0}, {"2 ", 0}}) {
    // ReadTypedCount may write to the text it is given, as it does when that is empty, and the
    // table's strings are const, hence the copy.
    std::string text = typed;
    model.ReadTypedCount(text);
    EXPECT_EQ(model.CountProperty.get(), count) << "'" << typed << "'";
    EXPECT_EQ(model.NeedCoinProperty.get(), count * 100) << "'" << typed << "'";
    if (typed.empty()) {
      EXPECT_EQ(text, "1");
    }
  }
  model.SetCount(0);
  model.SetCount(model.CountProperty.get() - 1);
  EXPECT_EQ(model.CountProperty.get(), 0) << "minus at 0 stays at 0";
  // Buying with a count of 0 sends no request but still closes the pop-up, which is the one
  // hideView call counted below.
  model.Buy();
  EXPECT_EQ(rig.requests.count(3060, 23), 0u) << "nothing to buy";
  EXPECT_EQ(hidden, 1);

  // A kept count is clamped again when the pop-up opens at a higher level, and
  // a level past the highest gives 0, not a negative count.
  model.SetCount(2);
  model.Open({std::int32_t{49}, std::int32_t{50}, std::int32_t{100}});
  EXPECT_EQ(model.CountProperty.get(), 1);
  EXPECT_EQ(model.NeedCoinProperty.get(), 100);
  model.Buy();
  ASSERT_EQ(rig.requests.count(3060, 23), 1u);
  // The body is the count alone, as four bytes with the lowest first.
  EXPECT_EQ(rig.requests.last(3060, 23)->body, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  model.Open({std::int32_t{52}, std::int32_t{50}, std::int32_t{100}});
  EXPECT_EQ(model.CountProperty.get(), 0);
}

TEST_F(PassPurchasePopupsTest, ThePackagesPopUpsBindTheirModels) {
  InstallBattlePassScreens();
  rig.startManager();
  rig.reply(3215, testing_support::passGoods({passEdition(3102, "pass_senior", 1999), passEdition(3101, "pass_plain", 499)}));
  // The cast gives null both when nothing was loaded and when the view is of another type, so the
  // assertion after it covers both.
  auto* editions = dynamic_cast<Pop_BuyBattlePass_View*>(rig.manager->LoadOtherViewNamed("Pop_BuyBattlePass_View", {}));
  ASSERT_NE(editions, nullptr);
  // An any gives its value back only as the exact type put in, so the three numbers are built as
  // std::int32_t.
  auto* levels = dynamic_cast<Pop_BuyLevel_View*>(rig.manager->LoadOtherViewNamed(
      "Pop_BuyLevel_View", {std::any(std::int32_t{48}), std::any(std::int32_t{50}), std::any(std::int32_t{100})}));
  ASSERT_NE(levels, nullptr);
  rig.frame();
  EXPECT_EQ(editions->model->LeftNameProperty.get(), "pass_plain");
  EXPECT_EQ(levels->model->CurrentLevelProperty.get(), 48);
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's templates bind both models";

  // Their close and exit buttons take them off the screen, and the next opening shows them again.
  const auto shown = [](const Corvane::UI::UIInterface& view) {
    // A view without the component counts as not shown, so a template that lacks it fails the two
    // checks made before the buttons are pressed.
    const auto* visibility = view.gameObject().GetComponent<plat::ui::VisibilityBinding>();
    return visibility && visibility->ObjectVisible();
  };
  EXPECT_TRUE(shown(*editions));
  EXPECT_TRUE(shown(*levels));
  EXPECT_TRUE(editions->model->Invoke("Close"));
  EXPECT_TRUE(levels->model->Invoke("Exit"));
  EXPECT_FALSE(shown(*editions));
  EXPECT_FALSE(shown(*levels));
  // Whether the same view or a new one comes back is left open; it only has to be shown.
  auto* again = rig.manager->LoadOtherViewNamed("Pop_BuyBattlePass_View", {});
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(shown(*again));
}

TEST_F(PassPurchasePopupsTest, TheTypedCountIsReadWhenTheInputLosesFocusOrIsSubmitted) {
  InstallBattlePassScreens();
  rig.startManager();
  // 45 of 50 leaves 5 levels, so the typed 7 below is clamped to 5 and costs 500, while the input
  // keeps its "7".
  auto* levels = dynamic_cast<Pop_BuyLevel_View*>(rig.manager->LoadOtherViewNamed(
      "Pop_BuyLevel_View", {std::any(std::int32_t{45}), std::any(std::int32_t{50}), std::any(std::int32_t{100})}));
  ASSERT_NE(levels, nullptr);
  plat::GameObject* input = levels->gameObject().FindChild("Input");
  plat::ui::TextInput* field = input ? input->GetComponent<plat::ui::TextInput>() : nullptr;
  ASSERT_NE(field, nullptr);

  struct Case {
    std::string typed;
    std::int32_t count;
    std::string shown;  // the input's text afterwards: only an empty one is filled in
  };
  for (const Case& c : std::vector<Case>{{"", 1, "1"}, {"7", 5, "7"}, {"abc", 0, "abc"}}) {
    for (const bool submitted : {false, true}) {
      // No case expects 3, so a typed text that was never read shows up as a wrong count.
      levels->model->SetCount(3);
      // The input has to be selected first, or taking the selection away would be no loss of
      // focus.
      field->setSelected(true);
      field->setValue(c.typed);
      if (submitted) {
        field->Submit();
      } else {
        field->setSelected(false);
      }
      const std::string how = submitted ? "submitted" : "focus lost";
      EXPECT_EQ(levels->model->CountProperty.get(), c.count) << "'" << c.typed << "' " << how;
      EXPECT_EQ(levels->model->NeedCoinProperty.get(), c.count * 100) << "'" << c.typed << "' " << how;
      EXPECT_EQ(field->value(), c.shown) << "'" << c.typed << "' " << how;
      // After a submit the input may still be selected; this lets the next round start from an
      // unselected one. Any count read here is overwritten by the next SetCount(3).
      field->setSelected(false);
    }
  }
}

}  // namespace
