// The map war's mineral hand-over pop-up: opened from the war's contribution
// row, the amount rule against the map mineral through the slider and the
// input, and the hand-over request with its checks.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/tools/NumberTexts.h"
#include "proto/SlgObjProto.pb.h"
#include "social/corps/AllocateRes_View.h"
#include "strategy/war/SlgContributionInfo.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;

constexpr std::int16_t kHandOverMain = 5504;

// Opens the pop-up on the corps screen's rig. The map mineral is set through a free function,
// outside the rig, so the destructor puts it back to 0 and no test here inherits another's amount.
class AllocateRes : public ::testing::Test {
 protected:
  AllocateRes() {
    rig.addProbePanel("ShipsPopUp", "Probe_View");
  }
  ~AllocateRes() override { corps_screen_tests::setMapMineral(0); }

  // The pop-up opened beside the panels for "Wing" ("wing-id") with the map mineral.
  AllocateRes_Model& open(std::int32_t mineral, const std::string& userId = "wing-id") {
    // Set before the view loads, because the count and its limit are expected to be ready once the
    // pop-up is open.
    corps_screen_tests::setMapMineral(mineral);
    // The arguments go by position: the receiver's name, the head icon and the user id.
    auto* view = dynamic_cast<AllocateRes_View*>(rig.manager->LoadOtherViewNamed(
        "AllocateRes_View", {std::any(std::string("[b]Wing")), std::any(std::string("Head_2")), std::any(userId)}));
    EXPECT_NE(view, nullptr);
    popUpPath_ = "UIRoot/" + view->gameObject().name();
    rig.frame();
    // Drops what the opening itself may have sent, so that a test's request counts start from zero
    // here.
    rig.requests.sent.clear();
    return *view->model;
  }
  std::string slider() const { return popUpPath_ + "/SliderBar"; }
  // The typed amount is read after the input has lost focus. A failed ASSERT_TRUE returns from
  // this helper, not from the calling test.
  void typeCount(const std::string& text) {
    ASSERT_TRUE(rig.ui.type(popUpPath_ + "/MineralBg", text));
    testing_support::blurInputs(rig.h);
  }
  // Empty when no hand-over was recorded, so that a comparison fails with a readable difference
  // instead of following a null pointer.
  std::string handOverSent() const {
    const testing_support::RecordedRequest* r = rig.requests.last(kHandOverMain, 4);
    return r ? testing_support::requestHex(*r) : std::string();
  }

  CorpsMainRig rig;
  std::string popUpPath_;
};

TEST_F(AllocateRes, TheContributionRowOpensItForItsPlayerApartFromTheMapsOtherPopUps) {
  // The map's ships pop-up is kept by the base class; the hand-over must not reuse it.
  rig.manager->LoadOtherView<Corvane::UI::UIInterface>("ShipsPopUp");
  corps_screen_tests::setMapMineral(250000);
  Proto::SlgPlayerRankInfo record;
  record.set_role_name("[b]Wing");
  record.set_userid("wing-id");
  SlgContributionInfo(record).Assign();
  // Searched from the manager's parent, so that a second pop-up opened beside the first would be
  // counted too.
  const auto popUps = rig.manager->gameObject().parent()->GetComponentsInChildren<AllocateRes_View>();
  ASSERT_EQ(popUps.size(), 1u);
  AllocateRes_Model& m = *popUps.front()->model;
  EXPECT_TRUE(m.UIState());
  EXPECT_EQ(m.tarUserId, "wing-id");
  EXPECT_EQ(m.AllocateNameProperty.get(), "[[]b]Wing") << "another player's name shows as typed";
  EXPECT_TRUE(m.isAllocateSingleProperty.get());
  EXPECT_EQ(m.EnergeCout, 250000);
  EXPECT_EQ(m.MineralAllocateMaxProperty.get(), NumberTexts::GetNumberAbbreviation(250000));
  rig.frame();
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds the model";
}

TEST_F(AllocateRes, TheCountHoldsToTenThousandAndTheMapMineral) {
  AllocateRes_Model& m = open(250000);
  EXPECT_NE(rig.h.engine().Find(slider()), nullptr) << "the slider is active once opened for a receiver";
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 10000);
  // The slider stands at 0 on opening although the count is already 10000 of 250000.
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 0.0f);
  // The count is raised to 10000 and cut to the mineral: 5000 gives 10000, 300000 gives 250000.
  // Text that is no number falls to 10000 and does not keep the former count; 99999999999, too
  // large for 32 bits, does the same instead of stopping at 250000.
  const struct {
    const char* typed;
    std::int32_t count;
  } cases[] = {{"5000", 10000}, {"300000", 250000}, {"abc", 10000}, {"99999999999", 10000}, {"123457", 123457}};
  for (const auto& c : cases) {
    typeCount(c.typed);
    EXPECT_EQ(m.AllocateMineralCountProperty.get(), c.count) << c.typed;
  }
  // The slider's echo of the typed count, and letting go where the count put it, keep it.
  rig.frame();
  // The share 123457 / 250000 is about 0.4938 and, as a float, need not multiply back to exactly
  // 123457, so a recount from the slider could shift the amount.
  ASSERT_TRUE(rig.ui.slide(slider(), m.MineralAllocatePercentProperty.get()));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 123457);
  ASSERT_TRUE(rig.ui.slide(slider(), 0.5f));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 125000);
  EXPECT_EQ(m.ShowAllocateMineralCountProperty.get(), NumberTexts::GetNumberAbbreviation(125000));

  // A small or empty map mineral is all there is to give.
  AllocateRes_Model& small = open(6000);
  // The mineral wins over the 10000 minimum: with 6000 on the map both 1 and 20000 end at 6000.
  for (const char* typed : {"1", "20000"}) {
    typeCount(typed);
    EXPECT_EQ(small.AllocateMineralCountProperty.get(), 6000) << typed;
  }
  small.SendAllocate();
  EXPECT_FALSE(small.UIState()) << "sending hides the pop-up";
  ASSERT_EQ(rig.requests.count(kHandOverMain, 4), 1u);
  EXPECT_EQ(handOverSent(), "80 15 04 10 00 00 00 0A 02 6D 65 12 07 77 69 6E 67 2D 69 64 18 F0 2E");

  AllocateRes_Model& empty = open(0);
  // With a mineral of 0, a slide to 0.7 still leaves both the count and the slider's share at 0.
  ASSERT_TRUE(rig.ui.slide(slider(), 0.7f));
  EXPECT_EQ(empty.AllocateMineralCountProperty.get(), 0);
  EXPECT_FLOAT_EQ(empty.MineralAllocatePercentProperty.get(), 0.0f);
  empty.SendAllocate();
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_TRUE(empty.UIState()) << "nothing to give: it stays open";
}

TEST_F(AllocateRes, SendingChecksTheMineralAndTheReceiver) {
  // The own id goes into the request as the giver, so it is fixed here to a known value.
  Player::player->UserId("u1");
  AllocateRes_Model& m = open(250000, "u2");
  m.SendAllocate();
  EXPECT_EQ(handOverSent(), "80 15 04 0B 00 00 00 0A 02 75 31 12 02 75 32 18 90 4E") << "u1 gives u2 10000";
  EXPECT_FALSE(rig.requests.sent.front().watched);

  // The map mineral fell below the count since the opening.
  AllocateRes_Model& again = open(250000, "u2");
  typeCount("200000");
  // Changed on the model after the count was typed, so the 200000 chosen now stands against 150000
  // and the check at sending has to catch it.
  again.EnergeCout = 150000;
  testing_support::takeBannerWarning();
  again.SendAllocate();
  EXPECT_EQ(testing_support::takeBannerWarning(), "<Corps_Mineral_Not_Enough>");
  EXPECT_TRUE(rig.requests.sent.empty());

  // The mineral covers the count here, which leaves the empty receiver as the reason for the
  // refusal.
  AllocateRes_Model& nobody = open(250000, "");
  nobody.SendAllocate();
  EXPECT_EQ(testing_support::takeBannerWarning(), " userid is null");
  EXPECT_TRUE(rig.requests.sent.empty()) << "no receiver, nothing sent";
  nobody.CancelAllocate();
  EXPECT_FALSE(nobody.UIState());
}

TEST_F(AllocateRes, ASendOrACancelHidesThePopUpWithItsButtonsAndTheNextOpeningShowsThem) {
  for (const std::string closer : {"SendButton", "CancelButton"}) {
    open(250000);
    ASSERT_TRUE(rig.ui.click(popUpPath_ + "/" + closer)) << closer;
    const std::size_t sent = rig.requests.count(kHandOverMain, 4);
    EXPECT_EQ(sent, closer == "SendButton" ? 1u : 0u);
    EXPECT_FALSE(rig.ui.click(popUpPath_ + "/SendButton")) << "closed by " << closer;
    EXPECT_FALSE(rig.ui.click(popUpPath_ + "/CancelButton")) << "closed by " << closer;
    EXPECT_EQ(rig.requests.count(kHandOverMain, 4), sent) << "a closed pop-up sends nothing";
  }
  open(250000);
  EXPECT_TRUE(rig.ui.click(popUpPath_ + "/SendButton")) << "shown again";
  EXPECT_EQ(rig.requests.count(kHandOverMain, 4), 1u);
}

}  // namespace
