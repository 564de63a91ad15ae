/*
 * Runs the level-up pop-up's page sequence without any UI, with time moved by hand through
 * update(). ScreenProbe takes the screen's place and shares one journal with the event listeners,
 * so a test can compare the order of events and destruction. The pages come from CommonManager's
 * list, which has to be filled before show() and which the pop-up empties as it goes. Stored
 * levels and host calls are recorded by the fixture, the latter holding the character report made
 * under quick login.
 */
#include "hub/popups/UpgradePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/tables/rows/Progress.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"
#include "player/CommonManager.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/PlayerServices.h"
#include "tests/hub/HubRig.h"

namespace {

using hub_testing::HubRig;

// Records what the behaviour makes its screen do, in one journal with the events.
class ScreenProbe : public UpgradePopupScreen {
 public:
  explicit ScreenProbe(std::vector<std::string>& journal) : journal_(journal) {}
  // Visibility and animation stay out of the journal, so it holds just the events and the
  // destruction.
  void SetPanelShown(bool visible) override { shown = visible; }
  void PlayAnimation() override { ++animations; }
  void Destroy() override { journal_.push_back("destroy"); }

  bool shown = false;
  int animations = 0;

 private:
  // A reference to the fixture's journal, which is declared before the probe and so outlives it.
  std::vector<std::string>& journal_;
};

class UpgradeTest : public ::testing::Test {
 protected:
  UpgradeTest() {
    Player& player = rig.makePlayer();
    auto missions = std::make_shared<Player::MissionMap>();
    (*missions)[290] = std::make_shared<Mission>();
    player.Missions(missions);
    // The previous host was already saved by the initializer of "before", which runs ahead of this
    // body.
    plat::setCurrentHost(host);
    playerServices().storeLevel = [this](std::int32_t level) { stored.push_back(level); };
    for (EGameEvent e : {EGameEvent::E_LevelChangeEffect, EGameEvent::E_Close_PlayerUpPage, EGameEvent::E_SCV_OPEN}) {
      subs.emplace_back(Messenger::AddListener(e, Listener<>(this, "ev", [this, e] {
        journal.push_back(e == EGameEvent::E_LevelChangeEffect  ? "E_LevelChangeEffect"
                          : e == EGameEvent::E_Close_PlayerUpPage ? "E_Close_PlayerUpPage"
                                                                  : "E_SCV_OPEN");
        // Notes the queue's state at the moment the event arrives, which could not be told
        // afterwards. The suffix means something when the test has set hasPop to true beforehand.
        if (e == EGameEvent::E_Close_PlayerUpPage && !rig.views().hasPop) journal.back() += " after ClosePopView";
      })));
    }
  }
  // Both the quick-login flag and the current host are global and would carry over into the next
  // test.
  ~UpgradeTest() override {
    GameComponent::isQuick = false;
    plat::setCurrentHost(before);
  }

  // Returns the live list by reference: assigning to it feeds the pop-up, and reading it shows
  // which pages are left.
  std::vector<UpgradeInfo>& pages() {
    return dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"))->upgradeInfoList;
  }

  // The level shown at each quarter second, 0 while hidden.
  std::vector<int> timeline(POP_Upgrade& pop, int quarters) {
    std::vector<int> out;
    for (int i = 0; i < quarters; ++i) {
      // Sampled before the step, so entry i is the state at i quarter seconds and the first entry
      // is the state right after show().
      out.push_back(screen.shown ? pop.CurrentPlayerLevel() : 0);
      pop.update(0.25);
    }
    return out;
  }

  HubRig rig{HubRig::Login::Registered};  // its game servers go into the character report
  std::shared_ptr<plat::Host> before = plat::currentHost();
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::vector<std::int32_t> stored;
  std::vector<std::string> journal;
  std::vector<Messenger::Subscription> subs;
  ScreenProbe screen{journal};
};

TEST_F(UpgradeTest, OnePageShowsItsRewardsAndStoresThePlayerLevel) {
  // Level 7 with 50 crystal, no metal and 10 Umoney; the zero metal is left out of the award list.
  pages() = {{7, 50, 0, 10}};
  POP_Upgrade pop(screen);
  pop.show();
  EXPECT_EQ(pop.AwardList(), (std::vector<Award_Updrade>{{"IC_6_crystal_01", 50}, {"IC_6_Umoney", 10}}));
  EXPECT_EQ(pop.label(), "7");
  EXPECT_EQ(stored, std::vector<std::int32_t>{Player::player->Level()});
  EXPECT_TRUE(screen.shown);
  EXPECT_EQ(screen.animations, 1);
  EXPECT_TRUE(host->calls().empty()) << "no quick login: no character report";
}

TEST_F(UpgradeTest, PagesFollowOneAnotherAndCloseDropsTheRest) {
  pages() = {{2}, {3}, {4}};
  POP_Upgrade pop(screen);
  pop.show();
  // One store for three pages, made at show(): it already holds 4 while the screen still shows 2.
  EXPECT_EQ(stored, std::vector<std::int32_t>{4});
  std::vector<int> expected;
  // A page shows for 8 samples, or 2 seconds, then the panel hides for 2 samples, or half a
  // second. Two such rounds and the last page's 8 samples make the 28 asked for.
  for (int level : {2, 3}) {
    expected.insert(expected.end(), 8, level);
    expected.insert(expected.end(), 2, 0);
  }
  expected.insert(expected.end(), 8, 4);
  EXPECT_EQ(timeline(pop, 28), expected);
  // Pages that have had their turn are gone from the list, while the last one stays in it as long
  // as the pop-up is open.
  EXPECT_EQ(pages(), std::vector<UpgradeInfo>{{4}});
}

TEST_F(UpgradeTest, CloseIsBarredForOneSecondThenEndsTheSequenceAndMovesTheQueueOn) {
  GameComponent::isQuick = true;
  pages() = {{2}, {3}, {4}};
  rig.views().hooks.panelManagerExists = [] { return true; };
  rig.views().hasPop = true;
  POP_Upgrade pop(screen);
  pop.show();
  pop.update(0.5);
  pop.Exit();
  EXPECT_FALSE(pop.isDestroy());
  // Brings the total to 1.2 seconds: past the one-second bar, yet still within the first page's 2
  // seconds.
  pop.update(0.7);
  pop.Exit();
  EXPECT_TRUE(pop.isDestroy());
  EXPECT_TRUE(pages().empty());
  // One report in all, though three pages were waiting and the pop-up was closed.
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(host->calls()[0].method, "quickUpdateCharacter");
  // Compares just the end of the journal, and needs at least four entries in it.
  const std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"E_LevelChangeEffect", "E_Close_PlayerUpPage after ClosePopView", "destroy",
                                            "E_SCV_OPEN"}));
  pop.update(10);  // nothing runs after closing
  // Left open, ten seconds would have carried the sequence on to level 4.
  EXPECT_EQ(pop.CurrentPlayerLevel(), 2);
}

TEST_F(UpgradeTest, TheCharacterReportCarriesTheGameServerAndTheCorps) {
  GameComponent::isQuick = true;
  pages() = {{2}};
  Player::player->Coin(80);
  ASSERT_NE(FindLoginManager(), nullptr);
  // Two servers are listed, and the report below carries the first.
  FindLoginManager()->gameServerURLs = {"10.0.0.5:7000", "10.0.0.6:7000"};
  CorpsManager::myCorp = std::make_shared<Corps>();
  CorpsManager::myCorp->corpsName = "Vanguard";
  POP_Upgrade pop(screen);
  pop.show();
  // The report is a single comma-joined string; the 80 coins are its fifth field and the corps
  // name its eighth.
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{
                               {"quickUpdateCharacter",
                                {"0,10.0.0.5:7000,Kai,u-1,80,0,1,Vanguard,0,0,0,0,0,\xE6\x97\xA0,0,\xE6\x97\xA0,\xE6\x97\xA0"}}}));
}

TEST_F(UpgradeTest, NoPageStaysOpenUntilClosedAfterTheFirstSecond) {
  GameComponent::isQuick = true;
  POP_Upgrade pop(screen);
  pop.show();
  pop.show();
  EXPECT_TRUE(screen.shown);
  EXPECT_EQ(host->calls().size(), 1u) << "reported on the first show only";
  // Exactly one second is enough to lift the bar.
  pop.update(1.0);
  pop.Exit();
  EXPECT_TRUE(pop.isDestroy());
}

}  // namespace
