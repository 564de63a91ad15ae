/*
 * Exercises the ship and weapon scrapping screens from choosing a count to the server's reply.
 * Both rigs own units, open the warehouse on a tab and bring up the scrapping screen for one type.
 * The count is held between 1 and the units owned and sets the refund on show, and Destroy checks
 * the units and the metal cap before it sends the type and count. Metal and units stay as they are
 * until a reply names the type on show, which sets the units left and puts the count back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/base/storage/StorageTabsRig.h"
#include "tests/support/UiEffects.h"

namespace scrap_screens_test {

using storage_testing::StorageTabsRig;
using testing_support::Bytes;

constexpr const char* kShipScrap = "UIRoot/UIManager/EquipStorage/Layout/Ship/Ship/ShipDestroy";
constexpr const char* kShipTab = "UIRoot/UIManager/EquipStorage/Layout/Ship/Ship/Content";

// A successful scrap reply: the type and the units left.
Bytes scrapped(std::int8_t type, std::int16_t left) { return Bytes().b(true).i8(type).i16(left); }

std::string at(const char* root, const char* rest) { return std::string(root) + "/" + rest; }

// The warehouse on the ship tab with the scrapping screen open on the first cell.
struct ShipScrapRig : StorageTabsRig {
  explicit ShipScrapRig(std::int16_t owned = 5, std::int16_t sid = 3201) {
    // The heavy ship gives the player a second type, so a reply for type 5 concerns a ship that is
    // owned but not on show.
    own({{sid, owned}, {3301, 1}});
    open({std::int32_t{1}});
    // The cell is found by its row id, because its place depends on the sort order. With no match
    // the tab keeps its own selection.
    for (int i = 0; i < ShipPanel_Model::BGridNum; ++i) {
      const auto cell = shipTab().cellAt(i);
      if (cell->m_ship && cell->m_ship->sid == sid) shipTab().SetSelectShip(i);
    }
    EXPECT_TRUE(ui.click(at(kShipTab, "Destroy")));
  }
};

TEST(ScrapScreensTest, TheShipRefundIsFortyPercentOfTheMetalPriceTimesTheCountCutTowardZero) {
  struct Case {
    std::int16_t sid;
    std::int32_t count;
    std::int32_t refund;
  };
  // The cut is made once, on the total: 999 at 40 percent is 399.6 and gives 399, but five of them
  // come to exactly 1998, where cutting each unit first would give 1995.
  for (const Case c : {Case{3101, 3, 1200}, Case{3201, 1, 399}, Case{3201, 5, 1998}}) {
    SCOPED_TRACE(c.sid);
    ShipScrapRig rig(5, c.sid);
    ShipDestroy_Model& m = rig.shipScrap();
    ASSERT_TRUE(rig.shipScrapView().needHide);
    EXPECT_EQ(m.Have(), 5);
    EXPECT_EQ(m.Count(), 1);
    m.SetCount(c.count);
    EXPECT_EQ(m.ReturnMetalProperty.get(), c.refund);
  }
}

TEST(ScrapScreensTest, TheTypedCountIsAWholeNumberClampedToOneAndTheUnitsOwned) {
  struct Case {
    const char* typed;
    bool submit;
    std::int32_t count;
  };
  // Text that does not read as a whole number, 2.5 and the oversized one included, falls back to
  // 1. A number that does read is clamped, so 99 becomes the 5 owned and -4 becomes 1.
  const Case cases[] = {{"3", false, 3},   {"abc", false, 1}, {"0", false, 1},  {"-4", true, 1},
                        {"99", true, 5},   {"2.5", false, 1}, {"99999999999", false, 1}};
  ShipScrapRig rig;
  ShipDestroy_Model& m = rig.shipScrap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting from 2 makes a result of 1 a real change and not a leftover.
    m.SetCount(2);
    plat::ui::TextInput* input = rig.shipScrapView().inputFile.get();
    ASSERT_TRUE(input);
    input->setValue("");
    ASSERT_TRUE(rig.ui.type(at(kShipScrap, "Input"), c.typed, c.submit));
    // Leaving the input has to take the text over just as submitting does.
    if (!c.submit) testing_support::blurInputs(rig.h);
    EXPECT_EQ(m.Count(), c.count);
  }
  // An emptied input reads as 1 and shows it.
  m.SetCount(3);
  rig.shipScrapView().inputFile->setValue("");
  rig.shipScrapView().ReadInput();
  EXPECT_EQ(rig.shipScrapView().inputFile->value(), "1");
  EXPECT_EQ(m.Count(), 1);
}

TEST(ScrapScreensTest, PlusAndMinusStayWithinOneAndTheUnitsOwnedAndNoneOwnedKeepsOne) {
  ShipScrapRig rig(2);
  ShipDestroy_Model& m = rig.shipScrap();
  plat::ui::TextInput* input = rig.shipScrapView().inputFile.get();
  ASSERT_TRUE(input);
  // The count starts at 1, so this tap meets the lower limit, and the second tap on plus below
  // meets the upper limit of 2.
  ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/ReduceCount")));
  EXPECT_EQ(m.Count(), 1);
  ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/AddCount")));
  EXPECT_EQ(input->value(), "2") << "the input shows the count";
  ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/AddCount")));
  EXPECT_EQ(m.Count(), 2);
  EXPECT_EQ(input->value(), "2");
  ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/ReduceCount")));
  EXPECT_EQ(input->value(), "1");
  EXPECT_EQ(m.TitleProperty.get(), "Scrap Frigate");
  // The icon is the row's path with _01 added.
  EXPECT_EQ(m.ShipIconProperty.get(), "icon3201_01");
}

TEST(ScrapScreensTest, WithNoneOwnedTheCountStaysOneAndDestroyWarns) {
  ShipScrapRig none(0);
  none.shipScrap().AddCount();
  // The lower limit wins over the units owned, so the count can exceed them. Destroy therefore has
  // to check the units itself.
  EXPECT_EQ(none.shipScrap().Count(), 1);
  ASSERT_TRUE(none.ui.click(at(kShipScrap, "Content/Destroy")));
  EXPECT_EQ(none.warning(), "OwnNumNotEnough");
  EXPECT_TRUE(none.sent.empty());
}

TEST(ScrapScreensTest, DestroyWarnsAtTheMetalCapElseSendsTheScrapAndChangesNothingLocally) {
  struct Case {
    std::int32_t metal;
    const char* warning;
    const char* sent;
  };
  // Exactly at the cap is refused as well as above it. At 4999 the scrap goes out although the
  // refund of 799 would pass the cap, so just the metal held is compared. The request ends with
  // type 4 and the count 2 in 16 bits, low byte first.
  for (const Case c : {Case{5000, "MetalFull", nullptr}, Case{6000, "MetalFull", nullptr},
                       Case{4999, "", "BB 0B 09 04 02 00"}}) {
    SCOPED_TRACE(c.metal);
    ShipScrapRig rig;
    Player::player->Metal(c.metal);
    rig.shipScrap().SetCount(2);
    // Drops whatever opening the screens sent, so the request counted below is the scrap.
    rig.sent.clear();
    ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/Destroy")));
    EXPECT_EQ(rig.warning(), c.warning);
    if (c.sent) {
      ASSERT_EQ(rig.sent.size(), 1u);
      EXPECT_EQ(rig.sent[0], c.sent);
    } else {
      EXPECT_TRUE(rig.sent.empty());
    }
    EXPECT_EQ(Player::player->Metal(), c.metal);
    EXPECT_EQ(rig.shipScrap().Have(), 5);
  }
}

TEST(ScrapScreensTest, AScrapReplyOfTheShownTypeSetsTheUnitsLeftAndCountOneAnotherTypeChangesNothing) {
  ShipScrapRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  ShipDestroy_Model& m = rig.shipScrap();
  m.SetCount(3);
  // Type 5 is not the ship on show, so units, count and effects all stay untouched.
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, scrapped(5, 1));
  EXPECT_EQ(m.Have(), 5);
  EXPECT_EQ(m.Count(), 3);
  EXPECT_TRUE(effects.temporaryEffects.empty());
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, scrapped(4, 2));
  EXPECT_EQ(m.Have(), 2);
  EXPECT_EQ(m.Count(), 1);
  EXPECT_TRUE(testing_support::PlaysAt(effects, Scrap_View::kScrapBurst, rig.shipScrapView().numTrans.get()))
      << "the burst at the count left";
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, scrapped(4, 0));
  EXPECT_EQ(m.Have(), 0);
  EXPECT_EQ(m.Count(), 1);
  // With no units left the count is still 1, and so the refund on show is that of one ship.
  EXPECT_EQ(m.ReturnMetalProperty.get(), 399);

  // Closed, the screen no longer follows the replies.
  ASSERT_TRUE(rig.ui.click(at(kShipScrap, "Content/Exit")));
  EXPECT_FALSE(rig.shipScrapView().needHide);
  EXPECT_FALSE(m.UIState());
  // Seven units left would show at once if the closed screen were still listening.
  rig.reply(EquipStorageManager::SHIP_DESTROY_RSP, scrapped(4, 7));
  EXPECT_EQ(m.Have(), 0);
}

// The weapon screen, opened on the weapon tab's first cell.
struct AmmoScrapRig : StorageTabsRig {
  // The one weapon is set before the warehouse opens, so it is in the first cell. The scrapping
  // screen is opened through the tab's model and not by a click.
  explicit AmmoScrapRig(std::int32_t owned, std::int32_t metal, std::int32_t crystal) {
    arm({weapon(3, owned, metal, crystal)});
    open({std::int32_t{7}});
    ammoTab().DestroyShips();
  }
};

TEST(ScrapScreensTest, TheWeaponRefundsAreFortyPercentOfEachPriceAndTheKindFollowsThePrices) {
  struct Case {
    std::int32_t metal, crystal, count;
    float returnMetal, returnCrystal;
    std::int32_t kind;
  };
  // Refunds are 40 percent of price times count: 100 metal three times gives 120. The kind is 2
  // for a price in metal alone and 1 once crystal is involved, and also 1 when both prices are 0.
  for (const Case c : {Case{100, 0, 3, 120.0f, 0.0f, 2}, Case{100, 50, 1, 40.0f, 20.0f, 1},
                       Case{0, 50, 2, 0.0f, 40.0f, 1}, Case{0, 0, 1, 0.0f, 0.0f, 1}}) {
    // Joins both prices into one number for the failure message, so 100 and 50 read as 100050.
    SCOPED_TRACE(c.metal * 1000 + c.crystal);
    AmmoScrapRig rig(5, c.metal, c.crystal);
    AmmoDestroy_Model& m = rig.ammoScrap();
    ASSERT_TRUE(rig.ammoScrapView().needHide);
    m.SetCount(c.count);
    EXPECT_FLOAT_EQ(m.ReturnMetalProperty.get(), c.returnMetal);
    EXPECT_FLOAT_EQ(m.ReturnCyProperty.get(), c.returnCrystal);
    EXPECT_EQ(m.IsMetrailProperty.get(), c.kind);
  }
}

TEST(ScrapScreensTest, AWeaponThatGivesBackCrystalOnlyIsStillRefusedAtTheMetalCap) {
  AmmoScrapRig rig(5, 0, 50);
  // The weapon costs no metal and would return none, yet the cap check comes before any look at
  // the refund.
  Player::player->Metal(5000);
  rig.ammoScrap().Destroy();
  EXPECT_EQ(rig.warning(), "MetalFull");
  EXPECT_TRUE(rig.sent.empty());
  Player::player->Metal(0);
  rig.ammoScrap().Destroy();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0], "C5 0B 02 03 01 00");
}

TEST(ScrapScreensTest, MoreUnitsThanTheRequestCarriesAreScrappedAtMostThirtyTwoThousandAtOnce) {
  AmmoScrapRig rig(40000, 100, 0);
  // The request holds the count in a signed 16-bit field, whose largest value is 32767, written FF
  // 7F. The count is cut there although 40000 are owned, and the rest needs another scrap.
  rig.ammoScrap().SetCount(40000);
  EXPECT_EQ(rig.ammoScrap().Count(), 32767);
  rig.ammoScrap().Destroy();
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0], "C5 0B 02 03 FF 7F");
}

TEST(ScrapScreensTest, AWeaponScrapReplyUpdatesTheScreenOfThatTypeOnly) {
  AmmoScrapRig rig(5, 100, 0);
  AmmoDestroy_Model& m = rig.ammoScrap();
  m.SetCount(4);
  // Type 2 is not the weapon on show, so this reply leaves the count of 4 alone. The next one, for
  // type 3, leaves one unit and brings the refund back to 40.
  rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, scrapped(2, 1));
  EXPECT_EQ(m.Have(), 5);
  EXPECT_EQ(m.Count(), 4);
  rig.reply(EquipStorageManager::Ammo_DESTROY_RSP, scrapped(3, 1));
  EXPECT_EQ(m.Have(), 1);
  EXPECT_EQ(m.Count(), 1);
  EXPECT_FLOAT_EQ(m.ReturnMetalProperty.get(), 40.0f);
}

}  // namespace scrap_screens_test
