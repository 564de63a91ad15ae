/*
 * Builds buff cells from timer events read off the wire and checks what they show, what they send
 * and when they turn to the coin store. Replies played through the rig change the owned item
 * count, which cells use on refresh or on use, and outgoing requests land in the rig's list to be
 * compared byte by byte.
 */
#include "base/buffs/BuffButtons.h"

#include <gtest/gtest.h>

#include "base/items/EquipStorageManager.h"
#include "tests/base/BaseRig.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using base_tests::BaseRig;
using testing_support::Bytes;

class BuffButtonsTest : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  BuffButtonsTest() {
    EXPECT_TRUE(InstallEquipStorageManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    rig.tables->propsSample.Add(testing_support::row<Props>(909));  // the item of buff 9
    rig.makePlayer();
    playerScreens.notEnoughCoinDialog = [this](const std::string&) { ++storeOffers; };
  }

  std::shared_ptr<BuffActiveEvent> buffTimer(std::int16_t sid, std::int32_t remain, std::int32_t total) {
    Bytes b;
    b.i16(sid).timer(remain, total);
    auto buf = BaseRig::buffer(b);
    return BuffActiveEvent::Read(buf);
  }
  // Plays reply 1218 with a success flag, item 909 and its count. A cell built earlier is
  // refreshed before its properties are read again.
  void own(std::int32_t count) {
    Bytes b;
    b.b(true).i16(909).i32(count);
    BaseRig::reply(1218, b);
  }

  BaseRig rig;
  int storeOffers = 0;
};

TEST_F(BuffButtonsTest, CellShowsTheOwnedCountOrTheCoinPrice) {
  BuffStatusButton cell(buffTimer(9, 30, 60));
  EXPECT_EQ(cell.IconProperty.get(), "buff9");
  EXPECT_FALSE(cell.HasBuffProperty.get());
  EXPECT_EQ(cell.CostProperty.get(), 30);
  own(5);
  cell.Refresh(cell.mEvent);
  EXPECT_TRUE(cell.HasBuffProperty.get());
  EXPECT_EQ(cell.CostProperty.get(), 5);
  // A row with ton 2 marks a corps tech; another ton keeps the reused cell's mark.
  auto tech = testing_support::row<Buff>(40);
  tech->ton = Buff::BuffType_CorpsTech;
  rig.tables->buffSample.Add(tech);
  auto odd = testing_support::row<Buff>(41);
  odd->ton = 7;
  rig.tables->buffSample.Add(odd);
  cell.Refresh(buffTimer(40, 1, 1));
  EXPECT_TRUE(cell.IsCorpsTechProperty.get());
  cell.Refresh(buffTimer(41, 1, 1));
  EXPECT_TRUE(cell.IsCorpsTechProperty.get());
}

TEST_F(BuffButtonsTest, BuyingChargesTheCoinPriceNotTheOwnedCount) {
  own(5);
  BuffStatusButton cell(buffTimer(9, 30, 60));
  ASSERT_EQ(cell.CostProperty.get(), 5);
  Player::player->Coin(10);  // covers the count shown, not the price
  cell.BuyBuff();
  EXPECT_EQ(storeOffers, 1);
  // Exactly the price is enough, so no second offer appears. BuyBuff itself sends nothing: the one
  // request found below comes from Buy.
  Player::player->Coin(30);
  cell.BuyBuff();
  EXPECT_EQ(storeOffers, 1);
  cell.Buy();
  ASSERT_EQ(rig.sent.size(), 1u);
  // Ids are little-endian: CA 0B is 3018, then sub id 0x10 and buff sid 9 in two bytes.
  EXPECT_EQ(rig.sent[0].hex, "CA 0B 10 09 00 01");
  EXPECT_TRUE(rig.sent[0].watched);
}

TEST_F(BuffButtonsTest, UsingNeedsAnOwnedItem) {
  BuffStatusButton cell(buffTimer(9, 30, 60));
  cell.UseBuff();
  EXPECT_TRUE(rig.sent.empty());
  own(1);
  cell.UseBuff();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].hex, "DA 0B 01 8D 03");  // 3034/1, item 909
  // The buff refresh replaces the table.
  Bytes refresh;
  refresh.u8(1).i16(18).timer(10, 10);
  int changes = 0;
  auto h = Messenger::AddListener(EGameEvent::E_BuffActiveEventsChange, Listener<>(this, "c", [&] { ++changes; }));
  BaseRig::reply(1219, refresh);
  // The listener writes to a local by reference, so it must be removed before the test returns.
  Messenger::RemoveListener(h);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Player::player->BuffActiveEvents().contains(18));
}

TEST_F(BuffButtonsTest, CellWithoutARowDoesNothing) {
  // No buff row has sid 77, so the cell's row stays null and each action has to cope with that.
  BuffStatusButton cell(buffTimer(77, 30, 60));
  EXPECT_FALSE(cell.buff);
  cell.UseBuff();
  cell.BuyBuff();
  cell.Buy();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(storeOffers, 0);
}

TEST_F(BuffButtonsTest, EndedTimerStopsTheCell) {
  BuffStatusButton cell(buffTimer(9, 10, 20));
  rig.now += 5;
  cell.RefreshPercent();
  // The bar shows elapsed time: 5 of 20 seconds remain, so 1 - 5/20 = 0.75.
  EXPECT_FLOAT_EQ(cell.PercentProperty.get(), 0.75f);
  rig.now += 10;
  cell.RefreshPercent();
  EXPECT_FALSE(cell.mEvent);
  EXPECT_FLOAT_EQ(cell.PercentProperty.get(), 0.75f);  // keeps its last showing
}

}  // namespace
