// The choose-ship pop-up: the yard's ships without the restricted kind, cells
// reused by position, the confirm's order (target, follow-up, close), what an
// empty choice or a cancel sends, and steps that stay within their opening.
#include "commerce/activity/POP_ChooseShip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"

namespace {

class ChooseShipTest : public ::testing::Test {
 protected:
  ChooseShipTest() {
    rig.holdShip(1, 1);
    rig.holdShip(2, 8);
    rig.holdShip(3, 2);
    model.hideView = [this] {
      steps.push_back("hide");
      model.Close();
    };
  }

  // The follow-up action of a pass task: the claim, recorded in order.
  std::function<void()> claim() {
    return [this] {
      steps.push_back("claim after " + std::to_string(rig.requests.count(3060, 24)) + " target");
    };
  }
  std::vector<std::string> shipTypes() const {
    std::vector<std::string> out;
    for (const auto& cell : model.ReplaceShipList.items()) out.push_back(std::to_string(cell->m_ship->type));
    return out;
  }

  activity_tests::ActivityRig rig;
  POP_ChooseShip_Model model;
  std::vector<std::string> steps;
};

TEST_F(ChooseShipTest, RestrictedShipsAreLeftOutAndCellsAreReusedByPosition) {
  model.Open({std::int32_t{5}, std::string("battlePass")});
  EXPECT_EQ(shipTypes(), (std::vector<std::string>{"1", "3"}));
  const BlueMapShipItem* first = model.ReplaceShipList.ptrAt(0);
  rig.holdShip(1, 8);
  model.Open({std::int32_t{5}, std::string("battlePass")});
  EXPECT_EQ(shipTypes(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(model.ReplaceShipList.ptrAt(0), first) << "the first cell shows the next ship";
}

TEST_F(ChooseShipTest, ConfirmSendsTheTargetThenRunsTheFollowUpThenCloses) {
  model.Open({std::int32_t{5}, std::string("battlePass"), claim()});
  model.ReplaceShipList.SelectItem(1);
  EXPECT_TRUE(model.ReplaceShipList.ptrAt(1)->ToggleProperty.get());
  model.Sure();
  ASSERT_EQ(rig.requests.count(3060, 24), 1u);
  EXPECT_FALSE(rig.requests.last(3060, 24)->watched);
  const auto sent = rig.lastMessage<Proto::CLIENT_LOGIC_SET_TASK_TARGET>(3060, 24);
  EXPECT_EQ(sent.mission_sid(), 5);
  EXPECT_EQ(sent.target_type(), 3);
  EXPECT_EQ(sent.act_name(), "battlePass");
  EXPECT_TRUE(steps.empty()) << "nothing before its delay";
  rig.advance(0.4f);
  EXPECT_EQ(steps, (std::vector<std::string>{"claim after 1 target", "hide"}));
  EXPECT_EQ(model.missionSid, 0);
  EXPECT_FALSE(model.lastBlueMapShipSelecte());
}

TEST_F(ChooseShipTest, WithoutAChoiceOrAFollowUpOnlyWhatIsGivenHappens) {
  // No ship chosen: nothing sent, no follow-up, closed later.
  model.Open({std::int32_t{5}, std::string("FestivalAct_a"), claim()});
  model.Sure();
  rig.advance(0.4f);
  EXPECT_EQ(rig.requests.count(3060, 24), 0u);
  EXPECT_EQ(steps, (std::vector<std::string>{"hide"}));

  // The change-ship command gives no follow-up: the target alone.
  steps.clear();
  model.Open({std::int32_t{6}, std::string("FestivalAct_blue")});
  model.ReplaceShipList.SelectItem(0);
  model.Sure();
  rig.advance(0.4f);
  EXPECT_EQ(rig.requests.count(3060, 24), 1u);
  EXPECT_EQ(steps, (std::vector<std::string>{"hide"}));
}

TEST_F(ChooseShipTest, ACancelSendsNothingAndTheNextOpeningStartsWithoutAHighlight) {
  model.Open({std::int32_t{5}, std::string("battlePass"), claim()});
  model.ReplaceShipList.SelectItem(0);
  model.Cancel();
  rig.advance(0.4f);
  EXPECT_EQ(rig.requests.count(3060, 24), 0u);
  EXPECT_EQ(steps, (std::vector<std::string>{"hide"}));
  model.Open({std::int32_t{5}, std::string("battlePass")});
  EXPECT_FALSE(model.lastBlueMapShipSelecte());
  EXPECT_FALSE(model.ReplaceShipList.ptrAt(0)->ToggleProperty.get());
}

TEST_F(ChooseShipTest, AStepOfAnEarlierOpeningDoesNotActOnTheNext) {
  model.Open({std::int32_t{5}, std::string("battlePass"), claim()});
  model.ReplaceShipList.SelectItem(0);
  model.Sure();
  // Opened again before the steps ran (a closing by hand, then a new opener).
  model.Close();
  model.Open({std::int32_t{9}, std::string("battlePass")});
  rig.advance(0.4f);
  EXPECT_TRUE(steps.empty()) << "neither the old claim nor the old close ran";
  EXPECT_EQ(model.missionSid, 9);
}

}  // namespace
