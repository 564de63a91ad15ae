// The ready panel's ammunition slots and the choice that fills them: what a slot and an
// entry show, the swap of one type for another, a type moved between slots, and the
// choices that send nothing.
#include "battle/screens/ready/AmmoSelectPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "platform/ui/tween/PlayTween.h"
#include "tests/battle/screens/BattleScreensRig.h"
#include "tests/support/TableRows.h"
#include "tests/support/TweenPlayed.h"

namespace ammo_select_panel_test {

using battle_screens_testing::BattleScreensRig;
using Bytes = std::vector<std::uint8_t>;

// The weapon building of the fixture is at this level; a row needing more is locked.
constexpr std::int32_t kFactoryLevel = 2;

// Registers one ammunition type with a carry limit of 5. Slots count from 1 and 0 means that the
// type is in none, so only a row with a slot is also marked as equipped and put into
// RealBattleAmmo. The panel reads both static maps, and insert_or_assign replaces a row of the
// same type from an earlier test.
std::shared_ptr<Ammo> ammoRow(std::int8_t type, std::int32_t count, std::int32_t slot, std::int32_t needLevel = 0) {
  auto row = testing_support::row<Ammo>(std::int16_t(100 + type));
  row->type = type;
  row->name = "ammo_" + std::to_string(type);
  row->carryLimit = 5;
  row->Count = count;
  row->PosIndex = slot;
  row->needLevel = needLevel;
  AmmoManager::ammos.insert_or_assign(type, row);
  if (slot != 0) {
    row->isEquiped = true;
    AmmoManager::RealBattleAmmo.insert_or_assign(type, row);
  }
  return row;
}

// Sets up three types: a is in slot 1 with 3 in stock, b is in no slot with 7, and c needs level 3
// while the weapon building has level 2, so c is locked. The building opens two slots, which
// leaves the third slot of the panel locked.
class AmmoChoice : public ::testing::Test {
 protected:
  AmmoChoice() {
    auto building = std::make_shared<TacticsWeaponBuilding>();
    building->slotCount = 2;
    building->level = kFactoryLevel;
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Building::BLD_WEAPON_FACTORY] = building;
    Player::player->Buildings(buildings);
    a = ammoRow(1, 3, 1);
    b = ammoRow(2, 7, 0);
    c = ammoRow(3, 9, 0, kFactoryLevel + 1);
    BattleManager::battleMode = BattleType::PVP;
    // The screen is opened last, since it shows the building, the rows and the battle mode as they
    // are at that moment.
    rig.open();
  }

  AmmoSelectPanel_Model& choice() { return *rig.choice().m_model; }
  bool choiceShown() { return rig.choice().context->UIState(); }
  // Opens the choice for the slot (from 0) and picks the type's entry.
  void pick(std::int32_t slot, std::int8_t type) {
    // The slot passed here counts from 0 while PosIndex counts from 1, so pick(0, type) aims at
    // PosIndex 1.
    rig.choice().ShowMySelf({slot});
    auto& list = choice().BattleAmmoList;
    for (std::size_t i = 0; i < list.size(); ++i) {
      // A locked type is not in the list, so picking one selects nothing and raises no error.
      if (list.at(i)->row->type == type) list.SelectItem(int(i));
    }
  }
  bool inLoadout(std::int8_t type) { return AmmoManager::RealBattleAmmo.contains(type); }

  BattleScreensRig rig;
  std::shared_ptr<Ammo> a, b, c;
};

TEST_F(AmmoChoice, SlotsAndEntriesShowWhatABattleCarries) {
  auto& slots = rig.readyModel().ammos;
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_FALSE(slots.at(0)->IsLockProperty.get());
  EXPECT_EQ(slots.at(0)->CountProperty.get(), 3);
  EXPECT_FALSE(slots.at(0)->AvaliableProperty.get());
  // AvaliableProperty means open and still empty: false for the first slot, which holds a, and
  // true for the second.
  EXPECT_TRUE(slots.at(1)->AvaliableProperty.get());
  EXPECT_TRUE(slots.at(2)->IsLockProperty.get());
  slots.SelectItem(2);
  EXPECT_FALSE(choiceShown()) << "a locked slot opens nothing";
  slots.SelectItem(1);
  EXPECT_TRUE(choiceShown());

  auto& list = choice().BattleAmmoList;
  ASSERT_EQ(list.size(), 2u) << "the locked type is not listed";
  // The 3 in stock are fewer than the carry limit of 5, so the number gets a colour tag in front.
  // The 7 of the other type are enough and stay plain.
  EXPECT_EQ(list.at(0)->StoredProperty.get(), "[ef3e3e]3");
  EXPECT_EQ(list.at(1)->StoredProperty.get(), "7");
  EXPECT_EQ(list.at(1)->CarryProperty.get(), 5);
  EXPECT_EQ(list.at(0)->IconProperty.get(), kDefaultAmmoIcon);
  // The slot is written straight into the row, so the panel has to be refreshed by hand. It then
  // shows 5, the smaller of 7 in stock and the limit of 5.
  b->PosIndex = 2;
  rig.readyModel().RefreshAmmos();
  EXPECT_EQ(slots.at(1)->CountProperty.get(), 5) << "no more than the carry limit";
}

TEST_F(AmmoChoice, TheChoiceTweensInWhenItOpens) {
  plat::GameObject& panel = rig.choice().gameObject();
  ASSERT_NE(panel.GetComponent<plat::ui::PlayTween>(), nullptr);
  EXPECT_FALSE(testing_support::tweenPlayedForward(panel)) << "still before it opens";
  rig.choice().ShowMySelf({std::int32_t{0}});
  EXPECT_TRUE(testing_support::tweenPlayedForward(panel));
}

// The same row c, which needs level 3, is checked in two ways for each case: by an entry refreshed
// on its own and by the list of the choice. Without a weapon building the level is not checked at
// all, and in the 3v3 war it does not matter that the building is too low.
TEST_F(AmmoChoice, ATypeIsLockedWhileTheWeaponBuildingIsBelowItsLevelAndNeverInThe3v3War) {
  AmmoManager::AmmoMap war;
  war.insert_or_assign(c->type, c);
  const struct {
    const char* name;
    std::int32_t factoryLevel;  // -1: no weapon building
    bool threeVsThree;
    bool locked;
  } cases[] = {
      {"below the needed level", kFactoryLevel, false, true},
      {"at the needed level", kFactoryLevel + 1, false, false},
      {"without the building", -1, false, false},
      {"below it in the 3v3 war", kFactoryLevel, true, false},
  };
  for (const auto& k : cases) {
    auto buildings = std::make_shared<Player::BuildingMap>();
    if (k.factoryLevel >= 0) {
      auto building = std::make_shared<TacticsWeaponBuilding>();
      building->slotCount = 2;
      building->level = k.factoryLevel;
      (*buildings)[Building::BLD_WEAPON_FACTORY] = building;
    }
    Player::player->Buildings(buildings);
    // A set warAmmos is what marks a 3v3 war. The lambda refers to the local map war, so the hook
    // has to be emptied before this test returns.
    AmmoManager::warAmmos = k.threeVsThree ? std::function<AmmoManager::AmmoMap*()>([&war] { return &war; }) : nullptr;

    BattleAmmoItem entry;
    entry.Refresh(c);
    EXPECT_EQ(entry.IsLockProperty.get(), k.locked) << k.name;
    // The list does not follow a change of the building by itself, so it is rebuilt for each case.
    choice().RefreshList();
    bool listed = false;
    auto& list = choice().BattleAmmoList;
    for (std::size_t i = 0; i < list.size(); ++i) listed = listed || list.at(i)->row == c;
    EXPECT_EQ(listed, !k.locked) << k.name << ": only unlocked types are offered";
  }
  AmmoManager::warAmmos = nullptr;
}

// Slot 0 of the panel is PosIndex 1, where a sits. Type b takes the place, a goes back to 0 and
// leaves the loadout, and one request names the newcomer: type 2, then slot 1. The displaced type
// is not mentioned in the body.
TEST_F(AmmoChoice, ATypeTakingAnotherTypesSlotSwapsBothAndNamesTheNewOne) {
  pick(0, 2);
  choice().Choose();
  EXPECT_EQ(a->PosIndex, 0);
  EXPECT_FALSE(inLoadout(1));
  EXPECT_EQ(b->PosIndex, 1);
  EXPECT_TRUE(inLoadout(2));
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(rig.requests.sent[0].subId, 23);
  EXPECT_EQ(rig.requests.sent[0].body, (Bytes{2, 1}));
  EXPECT_TRUE(choiceShown());
  rig.advance(0.35f);
  EXPECT_FALSE(choiceShown()) << "the choice closes 0.3 s later";
}

// Type a moves from slot 1 to the empty slot 2 and is then chosen for slot 2 again. Neither step
// may take it out of the loadout, yet both send a request, the last with type 1 and slot 2.
TEST_F(AmmoChoice, ATypeMovedToAnEmptySlotStaysInTheLoadoutAndItsOwnSlotOnlyResends) {
  pick(1, 1);
  choice().Choose();
  EXPECT_EQ(a->PosIndex, 2);
  EXPECT_TRUE(inLoadout(1)) << "only a displaced type flips";
  // The choice must have closed before it is opened again, because opening it while it is still
  // shown makes it forget the slot.
  rig.advance(0.35f);

  pick(1, 1);
  choice().Choose();
  EXPECT_EQ(a->PosIndex, 2);
  EXPECT_TRUE(inLoadout(1));
  EXPECT_EQ(rig.requests.count(3006, 23), 2u);
  EXPECT_EQ(rig.requests.last(3006, 23)->body, (Bytes{1, 2}));
}

TEST_F(AmmoChoice, NothingIsSentWithoutASlotBeingEditedOrWithoutStock) {
  pick(1, 2);
  rig.choice().ShowMySelf({std::int32_t{1}});  // open already: the slot is forgotten
  // With the slot forgotten, Choose changes no row and sends nothing, but it still closes the
  // choice after the usual delay.
  choice().Choose();
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_EQ(b->PosIndex, 0);
  EXPECT_FALSE(inLoadout(2));
  rig.advance(0.35f);
  EXPECT_FALSE(choiceShown());

  // The second part needs the choice closed by the step before, so that pick opens it with a valid
  // slot. Only the missing stock can then be the reason for the refusal.
  b->Count = 0;
  pick(1, 2);
  choice().Choose();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Ammos_Not_Enough");
  rig.advance(0.35f);
  EXPECT_TRUE(choiceShown()) << "the choice stays open";
  EXPECT_TRUE(rig.requests.sent.empty());
}

}  // namespace ammo_select_panel_test
