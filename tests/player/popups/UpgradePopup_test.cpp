/*
 * Drives the level-up popup through stubbed hooks and checks its pages, timing and closing. The
 * hooks hand the popup a reference to the fixture's page list and record what it does in the
 * fixture's vectors and shown flag, which the tests then read. Time moves through update, so a
 * test calls show, advances the seconds itself and then tries Exit.
 */
#include "player/popups/UpgradePopup.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UpgradeTest : public ::testing::Test {
 protected:
  // The hooks capture the fixture, so the popup must not outlive it. Pages the popup drops vanish
  // from the fixture's own list.
  std::unique_ptr<POP_Upgrade> open(bool quick = false) {
    UpgradePopupHooks h;
    h.pages = [this]() -> std::vector<UpgradeInfo>& { return pages; };
    h.playerLevel = [] { return 9; };
    h.storeLevel = [this](std::int32_t l) { stored.push_back(l); };
    h.isQuick = [quick] { return quick; };
    h.characterFacts = [] { return CharacterFacts{"127.0.0.1:1", "Ace", "u1", 5, 9, ""}; };
    h.callHost = [this](const std::string& m, const std::string&) { hostCalls.push_back(m); };
    h.setPanelShown = [this](bool s) { shown = s; };
    h.broadcast = [this](const std::string& e) { events.push_back(e); };
    h.closePopView = [this] { events.push_back("ClosePopView"); };
    h.hasMissions = [] { return true; };
    h.destroy = [this] { events.push_back("destroy"); };
    return std::make_unique<POP_Upgrade>(h);
  }

  // The level shown at each quarter second, 0 while hidden.
  std::vector<int> timeline(POP_Upgrade& pop, int quarters) {
    std::vector<int> out;
    for (int i = 0; i < quarters; ++i) {
      // Read before the time moves, so entry 0 is the state right after show.
      out.push_back(shown ? pop.CurrentPlayerLevel() : 0);
      pop.update(0.25);
    }
    return out;
  }

  std::vector<UpgradeInfo> pages;
  std::vector<std::int32_t> stored;
  std::vector<std::string> hostCalls;
  std::vector<std::string> events;
  bool shown = false;
};

TEST_F(UpgradeTest, OnePageShowsItsRewardsAndStoresThePlayerLevel) {
  pages = {{7, 50, 0, 10}};
  auto pop = open();
  pop->show();
  // The page's third number is 0 and gives no award entry.
  EXPECT_EQ(pop->AwardList(), (std::vector<Award_Updrade>{{"IC_6_crystal_01", 50}, {"IC_6_Umoney", 10}}));
  EXPECT_EQ(pop->label(), "7");
  // A single page stores the player's level, 9, and not the page's 7.
  EXPECT_EQ(stored, std::vector<std::int32_t>{9});
  EXPECT_TRUE(hostCalls.empty());
}

TEST_F(UpgradeTest, PagesFollowOneAnotherAndCloseDropsTheRest) {
  pages = {{2}, {3}, {4}};
  auto pop = open();
  pop->show();
  EXPECT_EQ(stored, std::vector<std::int32_t>{4});
  std::vector<int> expected;
  // A page stays 8 quarters (2 seconds), then the panel hides for 2; two such rounds and a final 8
  // make the 28 steps.
  for (int level : {2, 3}) {
    expected.insert(expected.end(), 8, level);
    expected.insert(expected.end(), 2, 0);
  }
  expected.insert(expected.end(), 8, 4);
  EXPECT_EQ(timeline(*pop, 28), expected);
  EXPECT_EQ(pages, std::vector<UpgradeInfo>{{4}});
}

TEST_F(UpgradeTest, CloseIsBarredForOneSecondThenEndsTheSequence) {
  pages = {{2}, {3}, {4}};
  auto pop = open(true);
  pop->show();
  pop->update(0.5);
  pop->Exit();
  EXPECT_FALSE(pop->isDestroy());
  // 0.5 + 0.7 = 1.2 seconds, past the bar.
  pop->update(0.7);
  pop->Exit();
  EXPECT_TRUE(pop->isDestroy());
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(hostCalls, std::vector<std::string>{"quickUpdateCharacter"});
  const std::vector<std::string> tail(events.end() - 4, events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"ClosePopView", "E_Close_PlayerUpPage", "destroy", "E_SCV_OPEN"}));
  pop->update(10);  // nothing runs after closing
  EXPECT_EQ(pop->CurrentPlayerLevel(), 2);
}

TEST_F(UpgradeTest, NoPageStaysOpenUntilClosedAfterTheFirstSecond) {
  auto pop = open(true);
  pop->show();
  pop->show();
  EXPECT_TRUE(shown);
  // The second show makes no further host call.
  EXPECT_EQ(hostCalls.size(), 1u);
  // Exactly 1.0 second is enough to lift the bar.
  pop->update(1.0);
  pop->Exit();
  EXPECT_TRUE(pop->isDestroy());
}

}  // namespace
