/*
 * Drives AmmoManager directly, with hand-built stock entries and reply buffers, to check its
 * stock, its battle loadout and the messages it announces. The owned weapons live in ammos and the
 * loaded ones in RealBattleAmmo, both static maps keyed by type. Requests are captured by a
 * recorder, while replies are written to one buffer and read back from a second one built on its
 * bytes. Because the maps, hooks and listeners outlive a test, the fixture clears them afterwards.
 */
#include "battle/ammo/AmmoManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/units/FleetServices.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "tests/support/RequestRecorder.h"

namespace {

// Builds a stock entry with a fixed weaponSid, which lets a test see that a copy carries more than
// its type and count.
std::shared_ptr<Ammo> ammo(std::int8_t type, std::int32_t count) {
  auto a = std::make_shared<Ammo>();
  a->type = type;
  a->Count = count;
  a->weaponSid = 30041;
  return a;
}

class AmmoManagerTest : public ::testing::Test {
 protected:
  AmmoManagerTest() { InstallAmmoManager(); }
  // The hooks are cleared one by one next to the two resets. A hook left behind could refer to
  // locals of a finished test.
  ~AmmoManagerTest() override {
    AmmoManager::ResetForTests();
    AmmoManager::useConfirmed = {};
    fleetServices().tacticalWeaponAimed = {};
    Messenger::ResetForTests();
  }
};

TEST_F(AmmoManagerTest, TheStockHandsOutCopiesAndAUseIsReportedOnlyForAStockNotBelowZero) {
  AmmoManager::ammos.insert(1, ammo(1, 3));
  AmmoManager::ammos.insert(2, ammo(2, -1));
  const auto copy = AmmoManager::GetAmmoByType(1);
  ASSERT_TRUE(copy);
  // Compares pointers, not contents: the caller gets an object of its own, so changing it cannot
  // alter the stock.
  EXPECT_NE(copy, *AmmoManager::ammos.find(1));
  EXPECT_EQ(copy->weaponSid, 30041);
  EXPECT_EQ(AmmoManager::GetAmmoByType(5), nullptr);

  testing_support::SentRequests sent;
  // Only the first call sends. Type 2 has a count of -1 and type 5 is not owned, and both are
  // dropped silently.
  AmmoManager::UseAmmo(1);
  AmmoManager::UseAmmo(2);
  AmmoManager::UseAmmo(5);
  ASSERT_EQ(sent.sent.size(), 1u);
  EXPECT_EQ(sent.sent[0].mainId, 3006);
  EXPECT_EQ(sent.sent[0].subId, 10);
  EXPECT_EQ(sent.sent[0].body, std::vector<std::uint8_t>{1});

  EXPECT_FALSE(fleetServices().tacticalWeaponAimed());
  // The aimed hook answers true as soon as a weapon is chosen for battle.
  AmmoManager::battleUseAmmo = copy;
  EXPECT_TRUE(fleetServices().tacticalWeaponAimed());
}

TEST_F(AmmoManagerTest, AConfirmedUseTakesOneFromTheBattleStockAndIsAnnounced) {
  AmmoManager::RealBattleAmmo.insert(3, ammo(3, 5));
  (*AmmoManager::RealBattleAmmo.find(3))->BallteLastCount = 2;
  std::vector<int> confirmed;
  AmmoManager::useConfirmed = [&confirmed](std::int8_t type) { confirmed.push_back(type); };
  int heard = -1;
  float otherCD = 0.0f, weaponCD = 0.0f;
  auto handle = Messenger::AddListener(
      EGameEvent::E_AMMO_USE_RSP, Listener<float, float, std::int8_t>(this, "used", [&](float other, float own, std::int8_t t) {
        otherCD = other;
        weaponCD = own;
        heard = t;
      }));
  // The order is fixed by the reader: accepted flag, cooldown of the other weapons, cooldown of
  // this one, then the type as a byte.
  Corvane::Net::ByteBuffer out;
  out.writeBool(true);
  out.writeFloat(1.0f);
  out.writeFloat(2.0f);
  out.writeByte(3);
  Corvane::Net::ByteBuffer in(out.byteArry());
  AmmoManager::AMMO_USE_RSP(in);
  // The battle count goes from 2 to 1. It is a separate field from Count, which was set to 5.
  EXPECT_EQ((*AmmoManager::RealBattleAmmo.find(3))->BallteLastCount, 1);
  EXPECT_EQ(confirmed, std::vector<int>{3});
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(otherCD, 1.0f);
  EXPECT_EQ(weaponCD, 2.0f);
}

TEST_F(AmmoManagerTest, TheLoadoutFlipsOnlyForOwnedTypesAndASelectionIsAnnouncedOnlyWhenAccepted) {
  AmmoManager::ammos.insert(1, ammo(1, 3));
  // The first flip loads type 1 and the second unloads it. Type 7 is not in the stock, so flipping
  // it must not create a loadout entry.
  AmmoManager::ReverseAmmoState(1);
  AmmoManager::ReverseAmmoState(7);
  EXPECT_TRUE((*AmmoManager::ammos.find(1))->isEquiped);
  EXPECT_TRUE(AmmoManager::RealBattleAmmo.contains(1));
  EXPECT_FALSE(AmmoManager::RealBattleAmmo.contains(7));
  AmmoManager::ReverseAmmoState(1);
  EXPECT_FALSE(AmmoManager::RealBattleAmmo.contains(1));

  AmmoManager::AmmoMap war;
  war.insert(2, ammo(2, 1));
  // The hook returns the address of a local map, so it has to be cleared before that map goes out
  // of scope.
  AmmoManager::warAmmos = [&war] { return &war; };
  EXPECT_EQ(&AmmoManager::RealAmmos(), &war);
  EXPECT_EQ(AmmoManager::battleUseTypeNum(), 3) << "the 3v3 war opens every slot";
  AmmoManager::warAmmos = {};
  EXPECT_EQ(AmmoManager::battleUseTypeNum(), 0) << "no player, no weapon building";

  int announced = 0;
  auto handle = Messenger::AddListener(EGameEvent::E_AMMO_SELECT_RSP, Listener<>(this, "selected", [&announced] { ++announced; }));
  Corvane::Net::ByteBuffer refused;
  // A refusal carries a text after the flag, where an acceptance carries two numbers, so the flag
  // decides how the rest is read.
  refused.writeBool(false);
  refused.writeUTF("Ammos_Not_Enough");
  Corvane::Net::ByteBuffer refusedIn(refused.byteArry());
  AmmoManager::AMMO_SELECT_RSP(refusedIn);
  EXPECT_EQ(announced, 0);
  Corvane::Net::ByteBuffer accepted;
  accepted.writeBool(true);
  accepted.writeShort(1);
  accepted.writeInt(2);
  Corvane::Net::ByteBuffer acceptedIn(accepted.byteArry());
  AmmoManager::AMMO_SELECT_RSP(acceptedIn);
  EXPECT_EQ(announced, 1);
}

}  // namespace
