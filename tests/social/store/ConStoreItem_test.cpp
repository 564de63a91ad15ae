// The store cell: its price against the balance of the store's currency, the
// locked and sold-out forms, the escaping of the server's texts, and the
// exchange command's checks and events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "social/store/ConStoreItem.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/social/corps/CorpsMainRig.h"

// A named namespace: the fixture bears the name of the class it tests.
namespace store_cell_tests {

using Cell = ::ConStoreItem;
using corps_screen_tests::storeGoods;

// The sid is fixed at 7, which the tests below rely on for "Icon_7", the quality colour and "open
// 7". The name starts with a colour tag to show how the cell treats markup from the server.
std::shared_ptr<Proto::CorpsStoreGoods> cellGoods(bool unlocked, std::int32_t cost, std::int32_t count) {
  return std::make_shared<Proto::CorpsStoreGoods>(storeGoods(7, unlocked, cost, count, "[ff0000]Crate"));
}

// Inside this namespace the plain name now means the fixture, so the tests reach the class itself
// through Cell. GoogleTest builds a new fixture, and with it a new rig, for each test.
class ConStoreItem : public ::testing::Test {
 protected:
  corps_screen_tests::CorpsMainRig rig;
};

TEST_F(ConStoreItem, ThePriceIsRedOnlyBelowTheBalanceOfTheStoresCurrency) {
  Player::player->Contribute(500);
  Player::player->MatchCrystal(80);
  // An exact balance is enough: with 500 held, a price of 500 is white and 501 is red. Type 3
  // counts as a balance of zero, so a price of 0 is white and 1 is already red. The largest 32-bit
  // price is shortened to "2.15BN".
  const struct {
    const char* what;
    std::int32_t type, cost;
    std::string price;
  } cases[] = {{"contribution equal to the price", Cell::Type_Corps, 500, "[FFFFFF]500[-]"},
               {"one more than the contribution", Cell::Type_Corps, 501, "[FF4444]501[-]"},
               {"crystal equal to the price", Cell::Type_Match, 80, "[FFFFFF]80[-]"},
               {"one more than the crystal", Cell::Type_Match, 81, "[FF4444]81[-]"},
               {"the largest price", Cell::Type_Corps, 2147483647, "[FF4444]2.15BN[-]"},
               {"another store has no balance", 3, 1, "[FF4444]1[-]"},
               {"another store, free", 3, 0, "[FFFFFF]0[-]"}};
  for (const auto& c : cases) {
    Cell cell(cellGoods(true, c.cost, 3), c.type);
    EXPECT_EQ(cell.NeedValueProperty.get(), c.price) << c.what;
  }
}

TEST_F(ConStoreItem, OpenLockedAndSoldOutCells) {
  Cell cell(cellGoods(true, 10, 3), Cell::Type_Corps);
  // The opening bracket is written as "[[]", so the label prints the tag as text and does not obey
  // it.
  EXPECT_EQ(cell.NameProperty.get(), "[[]ff0000]Crate") << "the server's text starts no colour";
  EXPECT_EQ(cell.IconProperty.get(), "Icon_7");
  EXPECT_TRUE(cell.IsLockProperty.get()) << "holds the unlocked flag";
  EXPECT_EQ(cell.RemainingAcountProperty.get(), "[DCDCDC]Remaining_Count_CurWeek3[-]");

  auto locked = cellGoods(false, 10, 3);
  // For locked goods this message takes the place of the remaining count. It is escaped like the
  // name, and the red around it is the cell's own.
  locked->set_unlock_msg("[00ff00]Level 5");
  locked->set_quality(0);
  // The same cell is refreshed instead of a new one being made, so values left over from the
  // earlier goods would show up here.
  cell.Refresh(locked, Cell::Type_Corps);
  EXPECT_FALSE(cell.IsLockProperty.get());
  EXPECT_EQ(cell.RemainingAcountProperty.get(), "[FF4444][[]00ff00]Level 5[-]");
  EXPECT_FALSE(cell.ShowQualityProperty.get());
  EXPECT_EQ(cell.QualityProperty.get(), "");

  cell.Refresh(cellGoods(true, 10, 0), Cell::Type_Corps);
  // At zero the number gets a red tag of its own after the grey label; with 3 left, label and
  // number share the grey one.
  EXPECT_EQ(cell.RemainingAcountProperty.get(), "[DCDCDC]Remaining_Count_CurWeek[-][FF4444]0[-]");
  EXPECT_TRUE(cell.ShowQualityProperty.get());
  EXPECT_EQ(cell.QualityProperty.get(), "00a0e9") << "quality 2 of sid 7";
}

TEST_F(ConStoreItem, ExchangeWarnsForLockedAndSoldOutElseOpensThePage) {
  // Declared ahead of the subscriptions, so it is destroyed after them and their callbacks never
  // hold a dangling reference.
  std::vector<std::string> heard;
  const Messenger::Subscription opened{Messenger::AddListener(
      EGameEvent::E_Open_Exchange,
      Listener<std::shared_ptr<Proto::CorpsStoreGoods>>(
          &heard, "open",
          [&heard](const std::shared_ptr<Proto::CorpsStoreGoods>& goods) { heard.push_back("open " + std::to_string(goods->sid())); }))};
  const Messenger::Subscription quick{Messenger::AddListener(
      EGameEvent::E_StartQuickRecive, Listener<>(&heard, "quick", [&heard] { heard.push_back("quick"); }))};
  // The lock is checked before the stock, so locked goods with none left still warn "Locked". A
  // negative count is treated as sold out.
  const struct {
    bool unlocked;
    std::int32_t count;
    std::string warning;
  } cases[] = {{false, 3, "Locked"}, {false, 0, "Locked"}, {true, 0, "Count_Not_Enough"}, {true, -1, "Count_Not_Enough"}};
  for (const auto& c : cases) {
    // Takes away any warning left from before, so each comparison sees its own case alone.
    testing_support::takeBannerWarning();
    Cell(cellGoods(c.unlocked, 10, c.count), Cell::Type_Corps).Exchange();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
  }
  EXPECT_TRUE(heard.empty());
  Cell(cellGoods(true, 10, 1), Cell::Type_Corps).Exchange();
  // The page is opened before the quick event goes out, and each is sent once.
  EXPECT_EQ(heard, (std::vector<std::string>{"open 7", "quick"}));
}

TEST_F(ConStoreItem, TheCurrencyIconIsTheOneTheMatchStoreLastStored) {
  GalaxyBattleManager::storeIconPath = "IC_gift";
  Cell cell(cellGoods(true, 10, 3), Cell::Type_Match);
  EXPECT_EQ(cell.GiftIconsProperty.get(), "IC_gift");
  GalaxyBattleManager::storeIconPath = "IC_other";
  cell.RefreshIconPath();
  EXPECT_EQ(cell.GiftIconsProperty.get(), "IC_other");
  // The path is static and outlives the fixture, so it is cleared for the tests that follow. The
  // checks above are EXPECTs, which do not leave the test early, so a failed one does not skip
  // this line.
  GalaxyBattleManager::storeIconPath.clear();
}

}  // namespace store_cell_tests
