// The login gift's manager: its unwatched refresh request and the two answers
// stored in the player record and announced with the flag and the wait.
#include "commerce/activity/WeekRewardViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "tests/commerce/store/StoreRig.h"

namespace {

class GiftEvents : public testing_support::HeardEvents {
 public:
  GiftEvents() {
    const auto both = [](bool flag, std::int32_t wait) { return fmt::format("{},{}", flag, wait); };
    on<bool, std::int32_t>(EGameEvent::E_Time_Refresh, "time", both);
    on<bool, std::int32_t>(EGameEvent::E_LOGIN_GET_GIFT_RSP, "got", both);
  }
};

class WeekRewardManagerTest : public ::testing::Test {
 protected:
  WeekRewardManagerTest() {
    // The store rig made its managers already: made again with the gift's among them.
    GeneralManager::ResetForTests();
    StoreViewManager::Install();
    WeekRewardViewManager::Install();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
  }
  Player& player() { return *Player::player; }

  store_tests::StoreRig rig;
  GiftEvents events;
};

TEST_F(WeekRewardManagerTest, TheRefreshAnswerSetsTheDayAndTheWait) {
  WeekRewardViewManager::SendRefreshTime();
  ASSERT_EQ(rig.requests.count(3015, 10), 1u);
  EXPECT_FALSE(rig.requests.last(3015, 10)->watched);

  rig.reply(1187, testing_support::Bytes().b(false).i8(3).i32(120));
  EXPECT_EQ(player().giftDay(), 3);
  EXPECT_FALSE(player().hasGetGift);
  // With the flag set no wait follows.
  rig.reply(1187, testing_support::Bytes().b(true).i8(4));
  EXPECT_EQ(player().giftDay(), 4);
  EXPECT_TRUE(player().hasGetGift);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"time(false,120)", "time(true,0)"}));
}

TEST_F(WeekRewardManagerTest, TheClaimAnswerSetsTheTotalsOrWarnsAndKeepsThem) {
  rig.reply(1189, testing_support::Bytes().b(true).i32(300).i32(400).i32(50).i8(5).i32(7).i32(9).i32(86400));
  EXPECT_EQ(player().Crystal(), 300);
  EXPECT_EQ(player().Metal(), 400);
  EXPECT_EQ(player().Coin(), 50);
  EXPECT_EQ(player().giftDay(), 5);
  EXPECT_EQ(player().MilitaryIntegral(), 7);
  EXPECT_EQ(player().darkMatter, 9);
  EXPECT_TRUE(player().hasGetGift);

  rig.reply(1189, testing_support::Bytes().b(false).i8(5).text("gift_not_ready").i32(60));
  EXPECT_EQ(testing_support::takeBannerWarning(), "gift_not_ready");
  EXPECT_EQ(player().Crystal(), 300) << "a refusal changes no total";
  EXPECT_FALSE(player().hasGetGift);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"got(true,86400)", "got(false,60)"}));

  // A short body changes nothing.
  EXPECT_ANY_THROW(rig.reply(1189, testing_support::Bytes().b(true).i32(1).i32(2)));
  EXPECT_EQ(player().Crystal(), 300);
  EXPECT_EQ(events.heard.size(), 2u);
}

}  // namespace
