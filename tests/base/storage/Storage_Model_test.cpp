/*
 * Checks what the conversion screen's model shows and sends as its slider moves and a conversion
 * runs. Showing the model reads the current building for the type, the cap and the largest amount,
 * and dragging turns a share of that amount into minerals. Replies pass through the storage
 * manager to the player and the model, and Refresh brings the progress up to date and notices
 * changes made silently. The manager, the player and the current building must therefore be ready
 * before show.
 */
#include "base/storage/Storage_Model.h"

#include <gtest/gtest.h>

#include "base/buildings/BuildingManager.h"
#include "base/storage/StorageManager.h"
#include "tests/base/BaseRig.h"

namespace {

using base_tests::BaseRig;
using testing_support::Bytes;

class StorageModelTest : public ::testing::Test {
 protected:
  StorageModelTest() {
    EXPECT_TRUE(InstallStorageManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    manager = StorageManager::Find();
    rig.makePlayer().Mine(500);
    store(Player::BLD_METAL_STORE, 2000);
  }
  // The current building is global and would otherwise stay set for the next test.
  ~StorageModelTest() override { BuildingManager::currentBuilding.reset(); }

  void store(std::int8_t type, std::int32_t most) {
    auto s = std::make_shared<StoreBuilding>();
    s->type = type;
    // The two caps differ, so the cap on show tells which kind of store was read.
    s->metalCap = 4000;
    s->crystalCap = 3000;
    // The slider's maximum is the smaller of this limit and the minerals held: with 2000 here and
    // 500 held it is 500.
    s->mineralExchangeMax = most;
    BuildingManager::currentBuilding = s;
  }
  void drag(float percent) {
    // Sets the position first and then reports the move, since ChooseAmount works from the
    // property.
    model.ConvertPercentProperty.set(percent);
    model.ChooseAmount(true);
  }
  void converted(std::uint8_t line, std::int32_t metal, std::int32_t crystal, std::int32_t remain) {
    Bytes b;
    b.b(true).i8(0).i32(250).i32(250).u8(line).i32(metal).i32(crystal).timer(remain, 60);
    BaseRig::reply(1202, b);
  }
  void passTime(float seconds) {
    rig.now += seconds;
    TimeEventManager::Instance().scan();
  }

  BaseRig rig;
  StorageManager* manager = nullptr;
  // Constructed before the constructor's body installs the manager and sets the building, so it
  // can rely on neither until show.
  Storage_Model model;
};

TEST_F(StorageModelTest, SliderChoosesWithinTheMineralsHeld) {
  model.show({});
  EXPECT_EQ(model.convertMaxProperty.get(), 500);
  EXPECT_EQ(model.CapProperty.get(), 4000);
  EXPECT_EQ(manager->convertType, StorageManager::TYPE_METAL);
  drag(0.5f);
  EXPECT_EQ(model.ConvertNumProperty.get(), 250);
  // 0.999 of 500 is 499.5, and the fraction is dropped.
  drag(0.999f);
  EXPECT_EQ(model.ConvertNumProperty.get(), 499);
  // The minerals fell meanwhile: the amount and the slider follow them.
  Player::player->Mine(100);
  drag(0.5f);
  // Half of the maximum of 500 would be 250, but 100 are held. The amount becomes 100 and the
  // slider goes back to 100 / 500, which is 0.2.
  EXPECT_EQ(model.ConvertNumProperty.get(), 100);
  EXPECT_FLOAT_EQ(model.ConvertPercentProperty.get(), 0.2f);
  model.Convert();
  ASSERT_EQ(rig.sent.size(), 1u);  // the screen-open request is the view's
  EXPECT_EQ(rig.sent.back().hex, "C2 0B 0F 01 01 64 00 00 00");
}

TEST_F(StorageModelTest, NothingToConvertSendsNothing) {
  // Replaces the metal store before show. A maximum of 0 must give amount 0 and slider 0, with no
  // division by it.
  store(Player::BLD_CRYSTAL_STORE, 0);
  int dragged = 0;
  auto h = Messenger::AddListener(EGameEvent::E_OnDrageCrystal, Listener<>(this, "d", [&] { ++dragged; }));
  model.show({});
  drag(0.7f);
  // The callback writes to a local variable, so it is removed before the test ends.
  Messenger::RemoveListener(h);
  EXPECT_EQ(model.ConvertNumProperty.get(), 0);
  EXPECT_FLOAT_EQ(model.ConvertPercentProperty.get(), 0.0f);
  EXPECT_EQ(dragged, 1);
  model.Convert();
  EXPECT_TRUE(rig.sent.empty());
}

TEST_F(StorageModelTest, ShowsTheRunningConversionToItsEnd) {
  model.show({});
  converted(1, 30, 0, 10);
  EXPECT_TRUE(model.InConvertProperty.get());
  EXPECT_EQ(model.ConvertNumProperty.get(), 250);
  EXPECT_EQ(model.ResultProperty.get(), 30);
  drag(0.1f);  // the shown conversion's yield, not the amount chosen
  EXPECT_EQ(model.ResultProperty.get(), 30);
  passTime(5);
  model.Refresh();
  // Of 10 seconds remaining 5 have passed, so 5 of the full 60 are left and 55 are done.
  EXPECT_NEAR(model.TimePercentProperty.get(), 55.0f / 60.0f, 1e-4);
  passTime(6);  // over: the time-over request goes out
  Bytes kept;
  // Time is over but the yield is kept back, so the screen reads full and still converting at
  // once.
  kept.b(true).u8(1).b(false);
  BaseRig::reply(1204, kept);
  model.Refresh();
  EXPECT_TRUE(model.IsFullProperty.get());
  EXPECT_TRUE(model.InConvertProperty.get());
  // The later push delivers it; the next refresh notices.
  Bytes push;
  push.u8(1).i32(0).i32(30).i32(250);
  BaseRig::reply(1215, push);
  model.Refresh();
  EXPECT_FALSE(model.InConvertProperty.get());
  EXPECT_FALSE(model.IsFullProperty.get());
}

TEST_F(StorageModelTest, FinishNowDelivered) {
  model.show({});
  converted(1, 30, 0, 50);
  model.FinishNow();
  EXPECT_EQ(rig.sent.back().hex, "C1 0B 27 01");
  Bytes b;
  // Coin 5, delivered, then the crystal and metal totals. Unlike the later push, this reply clears
  // the screen without a Refresh.
  b.b(true).i32(5).b(true).i32(1).i32(2);
  BaseRig::reply(1203, b);
  EXPECT_FALSE(model.InConvertProperty.get());
  EXPECT_EQ(model.ConvertNumProperty.get(), 0);
  EXPECT_EQ(model.ResultProperty.get(), 0);
  EXPECT_FALSE(manager->curEvent);
  model.hide();
  Bytes again;
  again.b(true).i32(4).b(false);
  BaseRig::reply(1203, again);  // after the screen closed: the coin alone
  EXPECT_EQ(Player::player->Coin(), 4);
}

}  // namespace
