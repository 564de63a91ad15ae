// The weapon production panel: taps and holds queue through the queue, the local
// checks in order, cancels give back metal only, refused buys are undone, the
// progress and finish price, and the events it follows while shown.
#include <gtest/gtest.h>

#include "tests/base/weaponfactory/WeaponFactoryRig.h"

namespace {

using weaponfactory_tests::Bytes;
using weaponfactory_tests::WeaponFactoryRig;

// Opens the factory screen with three owned weapons and drives its production panel by taps, held
// touches and direct model calls. An action changes the local queue, resources and weapon count at
// once, with a request sent beside it; a refused or failed buy must then put the local state back.
// The queue, the count and the player are static state outside the panel, so a test that fills the
// queue by hand refreshes the slots before it relies on them. The cells stand in the order 2, 3,
// 1, so cell index 2 is weapon type 1.
class AmmoProducePanelTest : public ::testing::Test {
 protected:
  AmmoProducePanelTest() {
    // Types 2 (sortId 2, metal 100, 60 s), 3 (metal 80, 30 s) and 1 (metal 100, crystal 40, 100 s).
    WeaponFactoryRig::own({{101, 1, false, 0}, {102, 2, false, 0}, {103, 0, false, 0}});
    rig.open();
  }
  AmmoProducePanel_Model& m() { return rig.model(); }
  // One unit each of types 3 to 7, filling the five slots.
  static void queueFiveOtherTypes() {
    // The entries go straight into the queue, so no metal is taken and no request goes out. The
    // slots do not follow by themselves here; callers run RefreshAllBuildButton afterwards.
    for (std::int8_t type = 3; type <= 7; ++type) {
      auto entry = std::make_shared<PipelineData>();
      entry->m_type = type;
      entry->m_buildCount = 1;
      entry->m_buildTime = 30;
      AmmoManager::ammoPipeline().AddBuildData(entry);
    }
  }
  // Gives 0 for a type without an entry, so a weapon cancelled down to nothing and one never
  // queued read alike.
  std::int32_t queued(std::int8_t type) {
    auto entry = AmmoManager::ammoPipeline().GetPipelineData(type);
    return entry ? entry->m_buildCount : 0;
  }
  WeaponFactoryRig rig;
};

TEST_F(AmmoProducePanelTest, ATapSelectsAndASecondTapQueuesOneUnitThroughTheQueue) {
  ASSERT_EQ(m().buttons.size(), 3u);
  EXPECT_EQ(m().lastSelected(), m().buttons.at(0)) << "the first cell is selected on show";
  EXPECT_EQ(m().lastSelected()->AmmoType, 2);
  ASSERT_TRUE(rig.tapCell(1));
  EXPECT_EQ(m().lastSelected()->AmmoType, 3);
  EXPECT_TRUE(m().buttons.at(1)->Toggle());
  EXPECT_FALSE(m().buttons.at(0)->Toggle());
  // A tap on another cell only moves the selection; a purchase needs the cell to be selected
  // already.
  EXPECT_EQ(rig.sent(3013, 5), 0u);
  ASSERT_TRUE(rig.tapCell(1));
  ASSERT_EQ(rig.sent(3013, 5), 1u);
  // The body is the type in one byte, then the unit count as a 32-bit number with the low byte
  // first: type 3, one unit.
  EXPECT_EQ(rig.lastBody(3013, 5), (std::vector<std::uint8_t>{3, 1, 0, 0, 0}));
  EXPECT_EQ(queued(3), 1) << "a weapon not yet queued enters the queue at once";
  EXPECT_EQ(m().Buildbuttons.at(0)->m_AmmoType, 3);
  // One unit of type 3 costs 80 metal, so 1000 becomes 920, and the three weapons owned become
  // four, all before any reply has come.
  EXPECT_EQ(rig.p().Metal(), 920);
  EXPECT_EQ(AmmoManager::currentCount, 4);
  ASSERT_TRUE(rig.tapCell(1));
  EXPECT_EQ(queued(3), 2);
  // The second unit joins the existing entry, whose total grows with the count: 2 units of 30 s
  // make 60 s.
  EXPECT_EQ(AmmoManager::ammoPipeline().GetPipelineData(3)->m_allTime, 60);
}

TEST_F(AmmoProducePanelTest, TheLocalChecksRefuseInOrder) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string warning;
    std::string offer;
  };
  // Each case spoils one condition and leaves the others met. An offer reads crystal, then metal,
  // and names the shortfall, not the price: 100 metal needed with 30 held gives 0/70, and 40
  // crystal needed with 10 held gives 30/0. A locked weapon is refused without a word, and a
  // missing factory gets the same warning as a full one.
  const std::vector<Case> cases = {
      {"locked", [this] { m().lastSelected()->IsLockProperty.set(true); }, "", ""},
      {"capacity", [] { AmmoManager::currentCount = 20; }, "not_enough_ammo_cap", ""},
      {"no factory", [this] { rig.p().Buildings()->clear(); }, "not_enough_ammo_cap", ""},
      {"metal short", [this] { rig.p().Metal(30); }, "", "0/70"},
      {"crystal short", [this] { rig.p().Crystal(10); }, "", "30/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rounds share one rig, so what an earlier case spoiled is put back first, and old offers
    // and warnings are dropped so that only this round's can be read.
    rig.p().Metal(1000);
    rig.p().Crystal(500);
    rig.factory(4, 20);
    AmmoManager::currentCount = 3;
    rig.offers.clear();
    testing_support::takeBannerWarning();
    m().SetButtonSelected(2);  // type 1: metal 100, crystal 40
    // Must come after the selection and before arrange: the locked case sets this same flag on the
    // selected cell, and it would otherwise last into the next round.
    m().lastSelected()->IsLockProperty.set(false);
    c.arrange();
    EXPECT_FALSE(m().BuildAmmoPre());
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    EXPECT_EQ(rig.offers.empty() ? std::string() : rig.offers.back(), c.offer);
    // Moves the selection off cell 2, so that the next round selects it anew.
    m().SetButtonSelected(0);
  }
}

TEST_F(AmmoProducePanelTest, ASixthTypeFindsNoSlot) {
  queueFiveOtherTypes();
  m().RefreshAllBuildButton();
  // A type needs a free slot or one that already shows it. Type 2 has neither, while type 5 is
  // among the five queued.
  EXPECT_FALSE(m().CheckBuildList(2));
  EXPECT_TRUE(m().CheckBuildList(5));
  // The selected type 2 is affordable and the count is 3 of 20, so the missing slot is the only
  // ground for refusal.
  EXPECT_FALSE(m().BuildAmmoPre());
  EXPECT_EQ(testing_support::takeBannerWarning(), "Ammo_Build_PipeLine_is_Full");
}

TEST_F(AmmoProducePanelTest, AHoldQueuesEveryIntervalAfterTheDelayAndSendsOnceOnRelease) {
  struct Case {
    const char* name;
    int frames;
    bool dialog;
    std::int32_t units;
  };
  // 0.125 s frames: the delay is passed in frame 5, then units come in frames 6, 8 and 9
  // (the frame after the held ones still counts: the finger is up only then).
  const std::vector<Case> cases = {
      {"under the delay: a tap", 4, false, 1},
      {"delay + 3 intervals + a little", 10, false, 3},
      {"under a dialog", 10, true, 0},
  };
  // The queue, metal and count carry over between rounds. The first two rounds buy 1 + 3 units for
  // 400 of the 1000 metal and bring the count from 3 to 7 of 20, so neither limit cuts a hold
  // short.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests and units pile up over the rounds, so each round is judged by its difference from
    // these two figures.
    const std::size_t before = rig.sent(3013, 5);
    const std::int32_t queuedBefore = queued(2);
    if (c.dialog) Corvane::UI::UITopManager::popDialog("sure", {}, {});
    plat::GameObject& cell = *m().lastSelected()->itemObject;
    rig.ui.runtime().touches().Press(1, rig.ui.screenPointOf(cell));
    // Units in frames 6, 8 and 9 are unevenly spaced because 0.2 s is no multiple of 0.125 s: time
    // beyond an interval is carried over. A timer set back to zero would need two frames for each
    // unit.
    rig.ui.frames(c.frames);
    // Off the cell before the release, so that it makes no tap.
    if (c.dialog) rig.ui.runtime().touches().Move(1, plat::Vector2{5.0f, 5.0f});
    rig.frame();
    rig.ui.runtime().touches().Release(1);
    if (c.dialog) Corvane::UI::UITopManager::HideDialog();
    rig.frame();
    EXPECT_EQ(queued(2) - queuedBefore, c.units);
    if (c.units == 0) {
      EXPECT_EQ(rig.sent(3013, 5), before);
    } else {
      ASSERT_EQ(rig.sent(3013, 5), before + 1) << "one request per release";
      EXPECT_EQ(rig.lastBody(3013, 5), (std::vector<std::uint8_t>{2, static_cast<std::uint8_t>(c.units), 0, 0, 0}));
    }
  }
}

TEST_F(AmmoProducePanelTest, HidingDuringAHoldSendsWhatWasCounted) {
  rig.ui.runtime().touches().Press(1, rig.ui.screenPointOf(*m().lastSelected()->itemObject));
  rig.ui.frames(9);
  // The units enter the queue while the finger is still down; only the request for them waits.
  EXPECT_EQ(queued(2), 2);
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  // The finger is lifted only after the panel is gone, and this late release must not send the two
  // units a second time.
  rig.ui.runtime().touches().Release(1);
  rig.frame();
  ASSERT_EQ(rig.sent(3013, 5), 1u);
  EXPECT_EQ(rig.lastBody(3013, 5), (std::vector<std::uint8_t>{2, 2, 0, 0, 0}));
}

TEST_F(AmmoProducePanelTest, CancellingGivesBackMetalOnlyAndTellsTheServer) {
  m().SetButtonSelected(2);  // type 1: metal 100, crystal 40
  ASSERT_TRUE(rig.tapCell(2));
  ASSERT_TRUE(rig.tapCell(2));
  EXPECT_EQ(rig.p().Metal(), 800);
  EXPECT_EQ(rig.p().Crystal(), 420);
  // A single tap on a slot cancels one unit, with no selecting tap before it.
  ASSERT_TRUE(rig.tapSlot(0));
  EXPECT_EQ(queued(1), 1);
  EXPECT_EQ(rig.p().Metal(), 900);
  EXPECT_EQ(rig.p().Crystal(), 420) << "the crystal paid is kept";
  ASSERT_EQ(rig.sent(3009, 49), 1u);
  EXPECT_EQ(rig.lastBody(3009, 49), (std::vector<std::uint8_t>{1, 1, 0, 0, 0}));
  EXPECT_EQ(rig.sent(3010, 18), 0u);
  // With metal at the cap, the next refund of 100 goes over it. The earlier refund, from 800 to
  // 900, stayed below and asked for nothing.
  rig.p().Metal(rig.p().getMetalCap());
  ASSERT_TRUE(rig.tapSlot(0));
  EXPECT_EQ(rig.sent(3010, 18), 1u) << "a refund above the cap asks for the resources";
}

TEST_F(AmmoProducePanelTest, ARefusedBuyTakesItsUnitsBackWithTheirCosts) {
  m().SetButtonSelected(2);
  ASSERT_TRUE(rig.tapCell(2));
  ASSERT_TRUE(rig.tapCell(2));
  EXPECT_EQ(queued(1), 2);
  // The accepted reply carries the totals after one unit: crystal 500 - 40 = 460, metal 1000 - 100
  // = 900, count 3 + 1 = 4. They replace the local figures, which already had both units taken
  // off.
  Bytes accepted;
  ammo_testing::entry(accepted.b(true).i32(460).i32(900).i32(4), {1, 1, 1, 100, 0, 100});
  rig.reply(1056, accepted);
  Bytes refused;
  refused.b(false).text("Ammo_Full");
  rig.reply(1056, refused);
  EXPECT_EQ(queued(1), 0) << "the second buy's unit leaves the queue";
  // The refusal works from the accepted totals: 900 + 100 metal, 460 + 40 crystal and 4 - 1
  // weapons. Unlike a cancel, it gives the crystal back too.
  EXPECT_EQ(rig.p().Metal(), 1000);
  EXPECT_EQ(rig.p().Crystal(), 500);
  EXPECT_EQ(AmmoManager::currentCount, 3);
  EXPECT_EQ(rig.sent(3010, 18), 1u);
}

TEST_F(AmmoProducePanelTest, ProgressShowsFromTheSecondRefreshAndFinishNowResetsTheSlots) {
  EXPECT_FLOAT_EQ(m().CurrentbuildPercentProperty.get(), 0.0f);
  ASSERT_TRUE(rig.tapCell(0));  // type 2, 60 s
  EXPECT_EQ(m().allTime, 60);
  EXPECT_FLOAT_EQ(m().CurrentbuildPercentProperty.get(), 0.0f) << "the first refresh after the start";
  EXPECT_TRUE(m().ShowFinishButtonProperty.get());
  rig.advance(6.0f);
  // 6 s of 60 s is 0.1; the tolerance allows for the refresh steps not falling exactly on the 6 s.
  EXPECT_NEAR(m().CurrentbuildPercentProperty.get(), 0.1f, 0.03f);
  Bytes finish;
  ammo_testing::ownedWeapons(finish.b(true).i32(90), {{102, 3, false, 0}});
  rig.reply(1059, finish);
  for (const auto& slot : m().Buildbuttons.items()) EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(m().allTime, 0);
  EXPECT_FLOAT_EQ(m().CurrentbuildPercentProperty.get(), 0.0f);
  EXPECT_EQ(m().buttons.at(0)->CountProperty.get(), 3);
}

TEST_F(AmmoProducePanelTest, AnAllTimeOfZeroShowsNoProgress) {
  auto entry = std::make_shared<PipelineData>();
  entry->m_type = 9;  // no weapon row: its slot adds nothing to allTime
  entry->m_buildCount = 1;
  entry->m_buildTime = 30;
  AmmoManager::ammoPipeline().AddBuildData(entry);
  m().RefreshAllBuildButton();
  m().RefreshBuildTimeAndCost();
  EXPECT_EQ(m().allTime, 0);
  // A share taken of a zero total would not be a number and would fail this comparison.
  EXPECT_FLOAT_EQ(m().CurrentbuildPercentProperty.get(), 0.0f);
}

TEST_F(AmmoProducePanelTest, FinishNowNeedsTheCoinAndSendsTheRequest) {
  ASSERT_TRUE(rig.tapCell(0));
  // Set after the tap, with no frame in between, so that the price compared with the coins is
  // exactly 50: 10 coins are too few, 100 are enough.
  m().TotalRMBProperty.set(50);
  rig.p().Coin(10);
  m().FinishNow();
  EXPECT_EQ(rig.sent(3009, 40), 0u);
  rig.p().Coin(100);
  m().FinishNow();
  EXPECT_EQ(rig.sent(3009, 40), 1u);
  EXPECT_TRUE(m().buttons.at(0)->isPlay);
}

TEST_F(AmmoProducePanelTest, ListenersLiveOnlyWhileShown) {
  EXPECT_EQ(m().listenerCount(), 6u);
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  EXPECT_EQ(rig.model().listenerCount(), 0u);
  EXPECT_TRUE(rig.model().buttons.empty());
  rig.open();
  // Still 6 and 5 after reopening: neither the subscriptions nor the slots may add up from one
  // showing to the next.
  EXPECT_EQ(rig.model().listenerCount(), 6u);
  EXPECT_EQ(rig.model().Buildbuttons.size(), 5u);
}

TEST_F(AmmoProducePanelTest, HoldingASlotCancelsEveryIntervalAndSendsWhenTheSlotChangesType) {
  for (const auto& [type, units] : {std::pair<std::int8_t, std::int32_t>{3, 2}, {2, 3}}) {
    auto entry = std::make_shared<PipelineData>();
    entry->m_type = type;
    entry->m_buildCount = units;
    entry->m_buildTime = 30;
    AmmoManager::ammoPipeline().AddBuildData(entry);
  }
  m().RefreshAllBuildButton();
  const auto slot = m().Buildbuttons.at(0);
  ASSERT_EQ(slot->m_AmmoType, 3);
  m().Buildbuttons.setSelectedItem(slot.get());
  // No first delay: cancels in frames 2 and 4; in frame 5 the slot shows type 2.
  rig.ui.runtime().touches().Press(1, rig.ui.screenPointOf(*slot->itemObject));
  rig.ui.frames(6);
  // Lifting the finger on the slot would count as a tap and cancel a unit of type 2, which must
  // keep its 3.
  rig.ui.runtime().touches().Move(1, plat::Vector2{5.0f, 5.0f});
  rig.frame();
  rig.ui.runtime().touches().Release(1);
  rig.frame();
  EXPECT_EQ(queued(3), 0);
  EXPECT_EQ(queued(2), 3);
  EXPECT_EQ(slot->m_AmmoType, 2);
  // Two refunds of 80 on top of the untouched 1000, since the entries were queued without being
  // paid for.
  EXPECT_EQ(rig.p().Metal(), 1160);
  ASSERT_EQ(rig.sent(3009, 49), 1u);
  // The request names type 3, which the units were cancelled from, although the slot shows type 2
  // by now.
  EXPECT_EQ(rig.lastBody(3009, 49), (std::vector<std::uint8_t>{3, 2, 0, 0, 0}));
}

TEST_F(AmmoProducePanelTest, ASendThatFindsNoSlotTakesTheHeldUnitsBack) {
  queueFiveOtherTypes();
  // Two units of type 2 (metal 100 each) queued and paid by a hold, behind the five shown types.
  m().QueueSelectedUnit();
  m().QueueSelectedUnit();
  // Metal and count are set to what two paid units leave: 1000 - 200 = 800 and 3 + 2 = 5. The undo
  // below has to bring back exactly these differences.
  rig.p().Metal(800);
  AmmoManager::currentCount = 5;
  m().RefreshAllBuildButton();
  m().BuildAmmo(2, 2);
  EXPECT_EQ(testing_support::takeBannerWarning(), "Ammo_Build_PipeLine_is_Full");
  EXPECT_EQ(rig.sent(3013, 5), 0u);
  EXPECT_EQ(queued(2), 0);
  EXPECT_EQ(rig.p().Metal(), 1000);
  EXPECT_EQ(AmmoManager::currentCount, 3);
  EXPECT_EQ(rig.sent(3010, 18), 1u);
}

}  // namespace
