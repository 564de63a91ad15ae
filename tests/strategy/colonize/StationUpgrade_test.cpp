/*
 * Checks the upgrade rules of a station: its duration, its preconditions as a first error or a
 * full list, and the two checks that react with a tip, a warning or an offer to buy. The fixture
 * gives a player 1000 metal, 1000 crystal and one free worker, enough for the upgrade, and each
 * test then takes something away. Offers are observed through replaceable callbacks, warnings
 * through the overlay's banner.
 */
#include "strategy/colonize/StationUpgrade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/workers/SCVManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Banner_View.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using testing_support::row;

// Level 1 (row 101) leads to level 2 (row 102), which costs 500 metal and 300 crystal.
class ColonizeStationUpgrade : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  ColonizeStationUpgrade() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    auto first = row<ColonizeStation>(101);
    first->nextLevelSid = 102;
    first->levelUpTime = 3600;
    auto second = row<ColonizeStation>(102);
    // The price sits on the level being reached, while levelUpTime sits on the level being left,
    // so the tests start from row 101 and still expect 500 and 300.
    second->levelUpMetal = 500;
    second->levelUpCrystal = 300;
    tables->colonizeStation.Add(first);
    tables->colonizeStation.Add(second);
    Player::player = std::make_shared<Player>();
    Player::player->Metal(1000);
    Player::player->Crystal(1000);
    SCVManager::AvaliableCount(1);
  }
  // The buff and offer hooks, the worker count, the player and the tables are all global. The
  // hooks can also capture locals of a test by reference, so they must not outlive it.
  ~ColonizeStationUpgrade() override {
    BuildingRules::activeBuffPercent = {};
    BuildingRules::buyWorkerOffer = {};
    SCVManager::ResetForTests();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Reduces a requirement list to its error types, so that a test can compare content and order in
  // one step.
  static std::vector<UpgradeError> kinds(const RequirementList& list) {
    std::vector<UpgradeError> out;
    for (const UpgradeRequirement& r : list) out.push_back(r.m_errorType);
    return out;
  }

  std::shared_ptr<SampleFactory> tables;
};

TEST_F(ColonizeStationUpgrade, TwoType19BuffsOfAQuarterTurnAnHourInto2400Seconds) {
  auto s = tables->colonizeStation.getInstance(101);
  EXPECT_EQ(GetLevelUpTime(*s), 3600);
  BuildingRules::activeBuffPercent = [](std::int32_t type) { return type == 19 ? 0.25f + 0.25f : 0.0f; };
  // The buffs speed the work up and do not cut the time directly: 3600 / (1 + 0.5) is 2400, where
  // taking half off would give 1800.
  EXPECT_EQ(GetLevelUpTime(*s), 2400);
}

TEST_F(ColonizeStationUpgrade, PreconditionsComeInTheirOrderAndTheTopLevelStillChecksTheWorker) {
  auto s = tables->colonizeStation.getInstance(101);
  EXPECT_EQ(CanUpgrade(*s), UpgradeError::NONE);
  EXPECT_TRUE(CanUpgradeWithDetail(*s).empty());

  SCVManager::AvaliableCount(0);
  Player::player->Metal(10);
  // Worker and metal are both lacking here; the short form reports just the first, the detailed
  // one lists both.
  EXPECT_EQ(CanUpgrade(*s), UpgradeError::SCV);
  EXPECT_EQ(kinds(CanUpgradeWithDetail(*s)), (std::vector<UpgradeError>{UpgradeError::SCV, UpgradeError::METAL}));
  Player::player->Crystal(10);
  const RequirementList all = CanUpgradeWithDetail(*s);
  EXPECT_EQ(kinds(all), (std::vector<UpgradeError>{UpgradeError::SCV, UpgradeError::METAL, UpgradeError::CRYSTAL}));
  EXPECT_EQ(all[1].m_value, 500) << "the next row's price";
  EXPECT_FALSE(all[1].m_isOk);

  auto top = tables->colonizeStation.getInstance(102);
  EXPECT_EQ(CanUpgrade(*top), UpgradeError::ISMAX);
  // The worker count is still 0, so SCV follows ISMAX. Metal and crystal stand at 10 but are not
  // listed, since the top level has no next row to take a price from.
  EXPECT_EQ(kinds(CanUpgradeWithDetail(*top)), (std::vector<UpgradeError>{UpgradeError::ISMAX, UpgradeError::SCV}));
}

// The warning banner of the overlay, which the checks raise.
struct BannerRig : testing_support::UiRig {
  // The overlay must be running before a check raises a warning, so the rig starts itself on
  // construction.
  BannerRig() { start(); }
};

TEST_F(ColonizeStationUpgrade, TheChecksReactToTheFirstUnmetPrecondition) {
  struct Case {
    const char* what;
    std::int16_t sid;
    std::function<void()> setup;
    bool showWarning;
    const char* tip;  // "keep": left as it was
    // The amounts are what is missing, not the price: 500 - 200 gives 300 metal, 300 - 100 gives
    // 200 crystal. Each pair appears twice because CheckUpgrade and CheckUpgradeAndPopTip both
    // make the offer.
    std::vector<std::pair<std::int32_t, std::int32_t>> coinOffers;  // crystal, metal: per check
    int workerOffers;  // by CheckUpgrade, then by confirming CheckUpgradeAndPopTip's warning
    const char* banner;  // CheckUpgradeAndPopTip's warning, "" for none
  };
  const Case cases[] = {
      {"can upgrade", 101, [] {}, false, "keep", {}, 0, ""},
      {"top level: tip only, then its warning", 102, [] {}, false, "Tech_maxLevel", {}, 0, "Tech_maxLevel"},
      {"no worker: the worker offer, then a warning confirming it", 101, [] { SCVManager::AvaliableCount(0); }, true,
       "not_enough_SCV", {}, 2, "not_enough_SCV"},
      {"metal short: the missing metal for coin", 101, [] { Player::player->Metal(200); }, true, "not_enough_metal",
       {{0, 300}, {0, 300}}, 0, ""},
      {"crystal short: the missing crystal for coin", 101, [] { Player::player->Crystal(100); }, true,
       "not_enough_crystal", {{200, 0}, {200, 0}}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BannerRig ui;
    // Every case starts again from a station that can be upgraded, so a shortage set by one case
    // does not carry over to the next.
    SCVManager::AvaliableCount(1);
    Player::player->Metal(1000);
    Player::player->Crystal(1000);
    c.setup();
    std::vector<std::pair<std::int32_t, std::int32_t>> offers;
    int workerOffers = 0;
    playerScreens.popCoinBuyRes = [&](std::int32_t crystal, std::int32_t metal) { offers.emplace_back(crystal, metal); };
    BuildingRules::buyWorkerOffer = [&] { ++workerOffers; };
    auto s = tables->colonizeStation.getInstance(c.sid);

    bool showWarning = false;
    std::string tip = "keep";
    CheckUpgrade(*s, showWarning, tip, true, true);
    EXPECT_EQ(showWarning, c.showWarning);
    EXPECT_EQ(tip, c.tip);
    EXPECT_EQ(testing_support::takeBannerWarning(), "") << "no check warns from CheckUpgrade here";

    // Succeeds just for the case whose tip stays "keep", the one where nothing is lacking.
    EXPECT_EQ(CheckUpgradeAndPopTip(*s), std::string(c.tip) == "keep");
    Banner_View* banner = Corvane::UI::UITopManager::warningView();
    // Confirming the warning is what brings the second worker offer. The top level's banner is
    // clicked too, and must lead to no offer.
    if (banner && banner->model) banner->model->Onclick();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.banner);
    EXPECT_EQ(offers, c.coinOffers);
    EXPECT_EQ(workerOffers, c.workerOffers);
  }
}

TEST_F(ColonizeStationUpgrade, WithoutBuyingOrWarningTheCheckOnlyFlagsAndTips) {
  BannerRig ui;
  int offers = 0;
  playerScreens.popCoinBuyRes = [&](std::int32_t, std::int32_t) { ++offers; };
  BuildingRules::buyWorkerOffer = [&] { ++offers; };
  auto s = tables->colonizeStation.getInstance(101);
  // The unary plus turns each lambda into a plain function pointer, giving the list one element
  // type. Metal stays at 0 in the second pass, so there both metal and worker are lacking.
  for (auto short_of : {+[] { Player::player->Metal(0); }, +[] { SCVManager::AvaliableCount(0); }}) {
    short_of();
    bool showWarning = false;
    std::string tip;
    CheckUpgrade(*s, showWarning, tip, false, false);
    EXPECT_TRUE(showWarning);
    EXPECT_FALSE(tip.empty());
  }
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

}  // namespace
