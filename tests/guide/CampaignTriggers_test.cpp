/*
 * Checks the campaign condition and the battle action as the factories make them from their tags.
 * The condition answers from the star scores the player holds; the action opens a star through a
 * static hook and leaves its follow-up in Help_Model's click callback. The fixture gives each test
 * a fresh player and afterwards empties the hook and the callback, since both can hold references
 * to a test's locals.
 */
#include "guide/trigger/CampaignTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guide/overlay/Help_Model.h"
#include "player/Player.h"

namespace {

std::shared_ptr<FieldStar> star(std::int16_t sid, std::int8_t score) {
  auto s = std::make_shared<FieldStar>();
  s->sid = sid;
  s->score = score;
  return s;
}

class CampaignTriggersTest : public ::testing::Test {
 protected:
  CampaignTriggersTest() {
    RegisterCampaignTriggers();
    Player::player = std::make_shared<Player>();
  }
  ~CampaignTriggersTest() override {
    Player::player.reset();
    EnterPveBattle::openStarMap = {};
    Help_Model::m_OnClickCallback = {};
  }
};

TEST_F(CampaignTriggersTest, PassedCustomsLooksInBothCampaigns) {
  Player& p = *Player::player;
  p.fieldStars[101] = star(101, 2);
  p.fieldStars[102] = star(102, 0);
  p.fieldStars2[201] = star(201, 1);
  p.fieldStars2[202] = star(202, 0);
  // A held star with score 0 (102, 202) has not been passed, and 999 is in neither map. The last
  // sid, 65737, counts as 201: just its low 16 bits take part in the lookup.
  const std::pair<std::int32_t, bool> cases[] = {
      {101, true}, {102, false}, {201, true}, {202, false}, {999, false}, {65536 + 201, true}};
  for (const auto& [sid, passed] : cases) {
    auto condition = Corvane::Trigger::ConditionFactory::Create(PassedCustoms::kTag);
    auto* customs = dynamic_cast<PassedCustoms*>(condition.get());
    ASSERT_NE(customs, nullptr);
    customs->sid = sid;
    EXPECT_EQ(customs->checkCondition(), passed) << sid;
  }
  PassedCustoms customs;
  customs.sid = 201;
  EXPECT_EQ(customs.ToString(), "CheckPointsSid 201");
  // With no player at all the condition answers false instead of failing.
  Player::player.reset();
  EXPECT_FALSE(customs.checkCondition());
}

class Counting : public Corvane::Trigger::Action {
 public:
  // Keeps the address of the caller's counter, so the counter must outlive the action.
  explicit Counting(int& runs) : runs_(&runs) {}
  void action() override { ++*runs_; }

 private:
  int* runs_;
};

TEST_F(CampaignTriggersTest, EnterPveBattleOpensTheStarAndLeavesItsFollowUpToOneTap) {
  std::vector<std::int16_t> opened;
  EnterPveBattle::openStarMap = [&](std::int16_t sid) { opened.push_back(sid); };
  auto made = Corvane::Trigger::ActionFactory::Create(EnterPveBattle::kTag);
  auto* enter = dynamic_cast<EnterPveBattle*>(made.get());
  ASSERT_NE(enter, nullptr);
  int runs = 0;
  enter->sid = 102;
  enter->callBackAction = std::make_shared<Counting>(runs);
  enter->action();
  EXPECT_EQ(opened, std::vector<std::int16_t>{102});
  EXPECT_EQ(runs, 0) << "not at once";
  // The first tap runs the follow-up and uses it up; the second must find nothing to run.
  Help_Model::OnClickTarget();
  Help_Model::OnClickTarget();
  EXPECT_EQ(runs, 1) << "once, at the next tap";

  enter->callBackAction.reset();
  enter->action();
  EXPECT_FALSE(Help_Model::m_OnClickCallback) << "no follow-up, no callback";
}

}  // namespace
