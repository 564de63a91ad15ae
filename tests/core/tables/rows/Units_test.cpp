/*
 * Checks the unit rows, from life, weapons and configuration texts up to a ship's equipment,
 * upgrade checks and copies. The fixture publishes ready-made unit tables and clears the messenger
 * and the unit services around each test, since these are shared by the whole process. A test
 * takes its own ship by sid, sets services where it needs them and observes through return values,
 * log lines or messages. Several tests compare addresses, because which parts two ships share and
 * which they own is part of what the rows promise.
 */
#include "core/tables/rows/Units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/TableXml.h"
#include "core/tables/rows/UnitServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitTables.h"

namespace {

using testing_support::row;

class UnitRows : public ::testing::Test {
 protected:
  UnitRows() {
    // Listeners and services left by an earlier test would be heard here, so both are cleared on
    // the way in as well as on the way out.
    Messenger::ResetForTests();
    unitServices() = {};
    tables = testing_support::unitTables();
  }
  ~UnitRows() override {
    SampleFactoryComponent::setTables(nullptr);
    unitServices() = {};
    Messenger::ResetForTests();
  }
  std::shared_ptr<Ship> ship(std::int16_t sid) { return tables->shipSample.getInstance(sid); }
  void fit(Ship& s, std::initializer_list<std::int16_t> items) {
    // Items are appended straight to the ship's list, without the replacement that ChangeEquipment
    // does.
    for (std::int16_t id : items) s.Equips().push_back(tables->equipmentSample.getInstance(id));
  }

  testing_support::LogCapture log;
  std::shared_ptr<SampleFactory> tables;
};

// Records each value passed to the life hook, so a test sees which changes were announced and in
// which order.
class NotedLife : public Row<NotedLife, Fightable> {
 public:
  static constexpr std::string_view kClassName = "NotedLife";
  void OnLifeChange(float v) override { noted.push_back(v); }
  std::vector<float> noted;
};

// The value is clamped to 0 and full life first, and the hook then sees the clamped value: -5 is
// noted as 0. The calls with 250 and 100 both end at the full 100 and leave no note.
TEST_F(UnitRows, CurrentLifeClampsAndNotifiesUnlessItEndsAtFullLife) {
  NotedLife f;
  f.life = 100.0f;
  f.setCurrentLife(60.0f);
  f.setCurrentLife(-5.0f);
  EXPECT_EQ(f.CurrentLife(), 0.0f);
  f.setCurrentLife(250.0f);  // ends at full life: stored without a note
  EXPECT_EQ(f.CurrentLife(), 100.0f);
  f.setCurrentLife(100.0f);
  EXPECT_EQ(f.noted, (std::vector<float>{60.0f, 0.0f}));
}

TEST_F(UnitRows, LifeStatesAndReset) {
  Fightable f;
  f.life = 100.0f;
  f.setCurrentLife(0.5f);
  f.haveSendDie = true;
  // A life of 0.5 already counts as dead, although it is not exactly 0.
  EXPECT_FALSE(f.IsAlive());
  EXPECT_TRUE(f.IsDead());
  f.ResetLife();
  EXPECT_EQ(f.CurrentLife(), 0.5f);  // only exactly 0 is refilled
  EXPECT_FALSE(f.haveSendDie);
  f.setCurrentLife(0.0f);
  // IsAlive and IsDead are not opposites. ResetLife has cleared haveSendDie, so at 0 life both
  // hold until the death is reported.
  EXPECT_TRUE(f.IsAlive() && f.IsDead());  // dead and not yet reported
  f.ResetLife();
  EXPECT_EQ(f.CurrentLife(), 100.0f);
  EXPECT_TRUE(f.IsFullHP());
  EXPECT_TRUE(f.IsLifeGreaterThan(0.99f));
  // The comparison is strict: a share of exactly 1.0 is not less than 1.0.
  EXPECT_FALSE(f.IsLifeLessThan(1.0f));
  Fightable none;
  EXPECT_EQ(none.GetLifePercent(), 0.0f);  // no full life: 0, not a division by 0
}

TEST_F(UnitRows, AttackerValues) {
  Attacker a;
  a.speed = 10.0f;
  a.speedAdd = 2.0f;
  a.lockSpeed = 3.0f;
  a.lockSpeedAdd = 0.5f;
  EXPECT_EQ(a.Speed(), 12.0f);
  EXPECT_EQ(a.LockSpeed(), 6.5f);
  struct Case {
    std::string dps;
    ShipWeaponType shown;
  };
  // The three numbers stand for cannon, laser and missile, and the first one that is not 0
  // decides, not the largest: \"0,2,5\" shows the laser although 5 is higher. All zeros or an
  // empty text give END.
  for (const Case& c : {Case{"0,0,0", ShipWeaponType::END}, Case{"0,2,5", ShipWeaponType::LASER},
                        Case{"1,2,5", ShipWeaponType::CANNON}, Case{"0,0,1", ShipWeaponType::MISSILE},
                        Case{"", ShipWeaponType::END}}) {
    a.weaponDps = c.dps;
    a.initWeapons();
    EXPECT_EQ(a.GetWeaponShowType(), c.shown) << c.dps;
  }
  // The unreadable entry and the unknown 999 are passed over and the rest close up, so 30021 ends
  // at index 1.
  a.weapon = "30001,x,30021,999";
  a.initWeapons();
  ASSERT_EQ(a.weapons.size(), 2u);
  EXPECT_EQ(a.weapons[0]->sid, 30001);
  EXPECT_EQ(a.weapons[1]->sid, 30021);
}

// Rows 1 to 4 each carry one bad text, with either four numbers or an unreadable one. Add refuses
// such a row with a warning and does not throw, so the remaining rows still load and only row 5 is
// kept.
TEST_F(UnitRows, BadConfigurationTextsKeepTheRowOutOfItsTable) {
  SampleContext<Ship> table;
  for (auto [sid, dps, armour] : {std::tuple{1, "1,2,3,4", ""}, std::tuple{2, "1,x", ""}, std::tuple{3, "", "1,2,3,4"},
                                  std::tuple{4, "", "1,y"}, std::tuple{5, "1,2,3", "1,2,3"}}) {
    auto s = row<Ship>(std::int16_t(sid));
    s->weaponDps = dps;
    s->armorValue = armour;
    table.Add(s);
  }
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Sample add err:"), 4);
}

TEST_F(UnitRows, InitFillsLifeArmourAndWeapons) {
  // The instance is ready for use: its life is full and its divisors and weapons are already built
  // from the texts.
  auto s = ship(1001);
  EXPECT_EQ(s->CurrentLife(), 1000.0f);
  EXPECT_EQ(s->armorArgs, (std::array<float, 3>{1.0f, 2.0f, 4.0f}));
  ASSERT_EQ(s->weapons.size(), 1u);
  EXPECT_EQ(s->weapons[0]->configAtk(), 100.0f);
}

// The costs rise by 110, 130 and 149 for each five levels. The sums are in single precision, and a
// change to double or to another order of operations could move a result by one.
TEST_F(UnitRows, NeedMetalKeepsItsSinglePrecisionStep) {
  auto s = ship(1001);
  for (auto [levels, cost] : {std::pair{0, 1000}, std::pair{5, 1110}, std::pair{10, 1240}, std::pair{15, 1389}}) {
    // Removes the item of the previous case, otherwise the levels would add up.
    s->Equips().clear();
    if (levels) s->Equips().push_back(testing_support::unitEquipment(1, levels, 0, 0.0f));
    EXPECT_EQ(s->NeedMetal(), cost) << levels;
  }
}

TEST_F(UnitRows, BuildTimeCountsProductionBuffs) {
  auto s = ship(1001);
  s->buildTime = 100;
  // With no buff service set the time is the plain buildTime.
  EXPECT_EQ(s->BuildTime(), 100);
  // Answers 0.5 for type 21 and a huge 9.0 for the other types, so asking for a wrong type would
  // shorten the time far too much. 100 / 1.5 is 66.67 and the fraction is dropped; rounding would
  // give 67.
  unitServices().activeBuffPercent = [](std::int32_t type) { return type == 21 ? 0.2f + 0.3f : 9.0f; };
  EXPECT_EQ(s->BuildTime(), 66);
}

TEST_F(UnitRows, ShownAttributes) {
  auto s = ship(1001);
  // Halves round to the even number: 1250.5 shows 1250 and 1251.5 shows 1252. Plain rounding up
  // would show 1251 for the first.
  s->life = 1250.5f;
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_HP), 1250.0f);
  s->life = 1251.5f;
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_HP), 1252.0f);
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_Attack), 100.0f);
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_Attack_Speed), 3.0f);
  s->EquipedBPData = tables->blueMapsSample.getInstance(701);
  s->EquipedBPData->property[15] = 2.5f;
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_Attack_Range), 12.5f);
  auto research = row<BlueprintResearch>(1);
  // A research row applies to a blueprint through its ship type and level, so both are set to
  // match the blueprint fitted above.
  research->shipType = static_cast<std::int8_t>(s->EquipedBPData->shipType);
  research->researchLevel = 1;
  research->addTypeStr = "13";
  // The first number is a flat gain and the second a share of the base speed.
  research->addValueStr = "1,0.5";
  tables->blueprintResearchSample.Add(research);
  s->EquipedBPData->researchLevel = 1;
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_Speed), 16.0f);  // 10 + 0.5 x 10 + 1
}

TEST_F(UnitRows, MissingEntriesGiveTheBaseValues) {
  auto bare = ship(6001);  // no weapon, no equipment
  EXPECT_EQ(bare->AttackWithEquipts(), 40.0f);
  EXPECT_EQ(bare->GetShowAttribute(EquipAtrType::Ship_Attack), 40.0f);
  EXPECT_EQ(bare->GetShowAttribute(EquipAtrType::Ship_Attack_Speed), 0.0f);
  // The largest 32-bit value stands for no possible upgrade, so comparing points against it can
  // never succeed by accident.
  EXPECT_EQ(bare->GetUpgradePoint(), 2147483647);
  fit(*bare, {951});
  EXPECT_EQ(bare->LifeWithEquipts(), 1000.0f);  // one item: no second one to add
  // The first item raises the attack: 40 + 100. Life would take its bonus from a second item.
  EXPECT_EQ(bare->AttackWithEquipts(), 140.0f);
  EXPECT_EQ(bare->GetUpgradePoint(), 2147483647);  // 951 has no next level
}

// The place in the sorted list decides what an item raises: the first adds to attack, the second
// to life. With 952 in front the attack is 100 + 50 and the life 1000 + 100; in the fitted order
// the two bonuses would be swapped.
TEST_F(UnitRows, EquipmentSortsBySortidAndCounts) {
  auto s = ship(1001);
  fit(*s, {951, 952});
  EXPECT_EQ(s->AttackWithEquipts(), 150.0f);  // 952 sorts first
  EXPECT_EQ(s->LifeWithEquipts(), 1100.0f);
  // The order has changed in the ship's own list, so asking for attack or life may move items and
  // make an index taken earlier point to another one.
  EXPECT_EQ(s->Equips()[0]->sid, 952);
  EXPECT_EQ(s->GetEquipLevel(), 5);
  EXPECT_EQ(s->GetUpgradePoint(), 7);
  EXPECT_EQ(s->ModificationEquipmentSid(), 951);
  auto replacement = tables->equipmentSample.getInstance(953);
  // ChangeEquipment finds the item to replace by uniqueType, so both get the same one. The new
  // item takes the old one's place and the list does not grow.
  s->Equips()[1]->uniqueType = 4;
  replacement->uniqueType = 4;
  s->ChangeEquipment(replacement);
  ASSERT_EQ(s->Equips().size(), 2u);
  EXPECT_EQ(s->Equips()[1]->sid, 953);
}

TEST_F(UnitRows, CountStageAndIcons) {
  auto s = ship(1001);
  s->Count(-3);
  // A negative count is stored as 0.
  EXPECT_EQ(s->Count(), 0);
  s->modelLevel(3);
  // A stage of 0 is ignored and the earlier 3 stays.
  s->modelLevel(0);
  EXPECT_EQ(s->modelLevel(), 3);
  s->buildIconPath("ship/a");
  // The path gets the stage as two digits when it is read. Flagship 2001 below keeps its path
  // plain.
  EXPECT_EQ(s->buildIconPath(), "ship/a_03");
  auto flag = ship(2001);
  flag->buildIconPath("ship/f");
  EXPECT_EQ(flag->buildIconPath(), "ship/f");
  EXPECT_EQ(Ship::getWeaponIcon(2), "IC_ZG_missile");
  // An unknown weapon type falls back to the cannon icon.
  EXPECT_EQ(Ship::getWeaponIcon(7), "IC_ZG_cannon");
  s->armorType = 5;
  EXPECT_EQ(s->getArmorIcon(), "IC_ZG_structure");
}

TEST_F(UnitRows, DeathIsAnnouncedBeforeTheLifeChange) {
  // Both listeners write to one list, which makes the order between the two events visible.
  std::vector<std::string> heard;
  auto die = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ShipDie, Listener<Ship*>(&heard, "die", [&](Ship* const&) { heard.push_back("die"); })));
  auto hp = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ShipHpChange,
      Listener<float, Ship*>(&heard, "hp", [&](const float& v, Ship* const&) { heard.push_back(std::to_string(int(v))); })));
  auto s = ship(1001);
  s->setCurrentLife(300.0f);
  // The drop to 0 sends two events. The death comes first, so a listener to the life change meets
  // a ship whose death is already known.
  s->setCurrentLife(0.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"300", "die", "0"}));
}

TEST_F(UnitRows, EnergyClampsAndResetRefillsIt) {
  std::vector<std::pair<float, float>> heard;
  auto mp = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_flagShipMpChange,
      Listener<float, float>(&heard, "mp", [&](const float& c, const float& m) { heard.emplace_back(c, m); })));
  auto s = ship(2001);
  // Each message carries the current and the full energy after clamping: 150 is sent as 100 and -1
  // as 0.
  s->CurrentEnergy(150.0f);
  s->CurrentEnergy(-1.0f);
  s->ResetLife();
  EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{100.0f, 100.0f}, {0.0f, 100.0f}, {100.0f, 100.0f}}));
}

TEST_F(UnitRows, CopiesOwnDivisorsWeaponsAndItemsAndShareRows) {
  auto original = ship(1001);
  fit(*original, {951});
  // The list is built before the clone is taken, so the clone can share it; the address comparison
  // below relies on this.
  const auto& buffs = original->battleBuff();
  auto copy = std::static_pointer_cast<Ship>(original->Clone());
  copy->armorArgs[0] = 9.0f;
  copy->weapons[0]->atk = 1.0f;
  copy->Equips()[0]->addValue = 1.0f;
  EXPECT_EQ(original->armorArgs[0], 1.0f);
  EXPECT_EQ(original->weapons[0]->atk, 100.0f);
  EXPECT_EQ(original->Equips()[0]->addValue, 100.0f);
  EXPECT_EQ(&copy->battleBuff(), &buffs);
  // The next level is one shared row for both ships, whereas the effects in SelfAttribs are made
  // for each ship.
  EXPECT_EQ(copy->NextLevel(), original->NextLevel());
  EXPECT_NE(copy->SelfAttribs().front(), original->SelfAttribs().front());
  // A turret row copies the same way.
  Fort fort;
  fort.weapons.push_back(tables->weaponSample.getInstance(30001));
  auto fortCopy = std::static_pointer_cast<Fort>(fort.Clone());
  EXPECT_NE(fortCopy->weapons[0], fort.weapons[0]);
  // An upgrade takes over the same equipment list.
  auto next = ship(1002);
  next->OnShipUpgrade(original.get());
  // It is the same list object, so an item added through one ship appears on the other.
  EXPECT_EQ(&next->Equips(), &original->Equips());
}

// An assignment writes the other's weapons and items over the ones this ship alone
// holds; one another holder keeps, and a list shared since an upgrade, stay as they were.
TEST_F(UnitRows, AssignmentWritesOverOnlyPartsNobodyElseHolds) {
  auto source = ship(1001);
  fit(*source, {951, 952});
  auto target = ship(1001);
  fit(*target, {951, 952});
  // Raw pointers on purpose: a shared_ptr would count as another holder, and the assignment would
  // then replace the part instead of writing over it.
  Weapon* ownWeapon = target->weapons[0].get();
  Equipment* ownItem = target->Equips()[0].get();
  ownWeapon->atk = 1.0f;
  ownItem->addValue = 1.0f;
  // This shared_ptr is the second holder that must keep the item from being written over.
  const std::shared_ptr<Equipment> heldItem = target->Equips()[1];
  heldItem->addValue = 2.0f;
  auto upgraded = ship(1002);
  // From here both ships use one list, so the assignment has to give the target a new list rather
  // than change this one.
  upgraded->OnShipUpgrade(target.get());
  *target = *source;
  EXPECT_NE(&target->Equips(), &upgraded->Equips()) << "the shared list is left to the upgraded ship";
  ASSERT_EQ(upgraded->Equips().size(), 2u);
  EXPECT_EQ(upgraded->Equips()[1], heldItem);
  EXPECT_EQ(heldItem->addValue, 2.0f);
  ASSERT_EQ(target->Equips().size(), 2u);
  EXPECT_EQ(target->Equips()[0]->addValue, 100.0f);
  EXPECT_EQ(target->Equips()[1]->addValue, 50.0f);
  EXPECT_EQ(target->weapons[0].get(), ownWeapon) << "unshared: written over";
  EXPECT_EQ(ownWeapon->atk, 100.0f);
  // Now the list is the target's alone: its unshared item is written over, the held
  // one replaced by a copy, and nothing is shared with the source.
  auto again = ship(1001);
  // The items are fitted in reverse order, so place 0 has to change from 951 to 952 within the
  // same storage, and the sid shows that it did.
  fit(*again, {952, 951});
  Equipment* reused = target->Equips()[0].get();
  const std::shared_ptr<Equipment> heldAgain = target->Equips()[1];
  heldAgain->addValue = 4.0f;
  const std::shared_ptr<Weapon> heldWeapon = target->weapons[0];
  heldWeapon->atk = 3.0f;
  *target = *again;
  ASSERT_EQ(target->Equips().size(), 2u);
  EXPECT_EQ(target->Equips()[0].get(), reused);
  EXPECT_EQ(reused->sid, 952);
  EXPECT_NE(target->Equips()[1], heldAgain);
  EXPECT_EQ(target->Equips()[1]->sid, 951);
  // The held item was 952 at place 1 and stays so, while the ship now has a new 951 at that place.
  EXPECT_EQ(heldAgain->sid, 952);
  EXPECT_EQ(heldAgain->addValue, 4.0f);
  EXPECT_NE(target->weapons[0], heldWeapon);
  EXPECT_EQ(heldWeapon->atk, 3.0f);
  EXPECT_NE(target->weapons[0], again->weapons[0]);
  EXPECT_NE(target->Equips()[0], again->Equips()[0]);
}

// An assignment gives the ship the other's weapon list place by place, empty places
// kept: each weapon an own copy, written over the one this ship held alone at that place
// (past the first few as well); one another holder keeps is left as it was.
TEST_F(UnitRows, AssignmentCopiesTheWeaponListPlaceByPlace) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> from;  // 0: an empty place
    std::vector<std::int16_t> before;
  };
  const std::vector<Case> cases = {
      {"none over two", {}, {30001, 30011}},
      {"two over none", {30011, 30021}, {}},
      {"an empty place kept", {30001, 0, 30021}, {30001, 30011, 30021}},
      {"six over six", {30001, 30011, 30021, 30031, 30041, 30011}, {30041, 30031, 30021, 30011, 30001, 30021}},
      {"six over two", {30001, 30011, 30021, 30031, 30041, 30011}, {30021, 30001}},
      {"two over six", {30021, 30001}, {30001, 30011, 30021, 30031, 30041, 30011}},
  };
  const auto weaponsOf = [&](const std::vector<std::int16_t>& ids) {
    std::vector<std::shared_ptr<Weapon>> list;
    for (std::int16_t id : ids) list.push_back(id != 0 ? tables->weaponSample.getInstance(id) : nullptr);
    return list;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto source = ship(1001);
    source->weapons = weaponsOf(c.from);
    auto target = ship(1001);
    target->weapons = weaponsOf(c.before);
    std::vector<Weapon*> own;
    // Raw pointers remember the storage without becoming holders, which would prevent its reuse.
    for (const auto& w : target->weapons) own.push_back(w.get());
    // The target's last weapon is held elsewhere as well.
    const std::shared_ptr<Weapon> held = target->weapons.empty() ? nullptr : target->weapons.back();
    // An attack of -1 marks the held weapon; it must still be there after the assignment.
    if (held) held->atk = -1.0f;
    *target = *source;
    ASSERT_EQ(target->weapons.size(), c.from.size());
    for (std::size_t i = 0; i < c.from.size(); ++i) {
      if (c.from[i] == 0) {
        EXPECT_FALSE(target->weapons[i]) << i;
        continue;
      }
      ASSERT_TRUE(target->weapons[i]) << i;
      EXPECT_EQ(target->weapons[i]->sid, c.from[i]) << i;
      EXPECT_NE(target->weapons[i], source->weapons[i]) << "an own copy at " << i;
      EXPECT_EQ(target->weapons[i]->atk, source->weapons[i]->atk) << i;
      // The held weapon was the last one, at index own.size() - 1. In \"six over two\" that is
      // place 1, and places 2 to 5 are new. In \"two over six\" it is place 5, which this loop
      // never reaches, so only the check after the loop covers it.
      const bool heldPlace = held && i + 1 == own.size();
      if (heldPlace) {
        EXPECT_NE(target->weapons[i], held) << i;
      } else if (i < own.size()) {
        EXPECT_EQ(target->weapons[i].get(), own[i]) << "written over in place at " << i;
      }
    }
    if (held) {
      EXPECT_EQ(held->atk, -1.0f);
    }
    for (std::size_t i = 0; i < c.from.size(); ++i) {
      if (c.from[i] != 0) {
        // The source must come out unchanged, so its weapons are compared with the table's own
        // rows.
        EXPECT_EQ(source->weapons[i]->atk, tables->weaponSample.get(c.from[i])->atk) << i;
      }
    }
  }
}

TEST_F(UnitRows, EffectListsAreBuiltOnce) {
  auto s = ship(1001);
  // The list follows the order of the text, with the unknown 999 left out. Its entries are the
  // table's own rows, so a change to one would reach every ship that uses the effect.
  s->buff = "902,999,901";
  const auto& buffs = s->battleBuff();
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0], std::const_pointer_cast<BattleEffect>(tables->battleEffectSample.get(902)));
  // The list is already built, so a later change of the text has no effect.
  s->buff = "";
  EXPECT_EQ(s->battleBuff().size(), 2u);
  ASSERT_EQ(s->SelfAttribs().size(), 2u);
  EXPECT_EQ(s->SelfAttribs()[1]->sid, 903);
  // An unreadable entry is dropped and the numbers after it move up.
  s->StarShipAmmoAmountString = "3,x,5";
  EXPECT_EQ(s->StarShipAmmoAmount(), (std::vector<std::int32_t>{3, 5}));
}

TEST_F(UnitRows, AGoldBlueprintSkillMayReleaseItsExtraBuff) {
  // Two research rows for the blueprint's ship type: level 1 without the unlock and level 2 with
  // it.
  for (auto [sid, level, unlock] : {std::tuple{1, 1, false}, std::tuple{2, 2, true}}) {
    auto research = row<BlueprintResearch>(std::int16_t(sid));
    research->shipType = static_cast<std::int8_t>(tables->blueMapsSample.get(701)->shipType);
    research->researchLevel = level;
    research->unLockSkill = unlock;
    tables->blueprintResearchSample.Add(research);
  }
  // Level 0 has no research row, level 1 has one that unlocks nothing, and only level 2 releases
  // the extra buff.
  for (auto [research, extra] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}}) {
    // Each level gets a new ship, so effects built for one case cannot reach the next.
    auto s = ship(1001);
    s->EquipedBPData = tables->blueMapsSample.getInstance(701);
    s->EquipedBPData->weaponSid = 30031;
    s->EquipedBPData->researchLevel = research;
    const auto& attribs = s->SelfAttribs();
    ASSERT_EQ(attribs.size(), 3u);
    EXPECT_EQ(attribs[0]->sid, 901);
    EXPECT_EQ(attribs[0]->canReleaseExtraBuff, extra) << research;
  }
}

TEST_F(UnitRows, UpgradeRewardsAndChecks) {
  auto top = ship(1002);
  EXPECT_TRUE(top->ShipUpgradeRewards().empty());
  auto s = ship(1001);
  auto lines = s->ShipUpgradeRewards();  // the next level has the same attack
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].icon, "IC_ZG_structure");
  // The percent is this level's life over the next one's, 1000 / 1200, and the offset is the gain
  // of 200. An unchanged attack gets no line, which leaves only life and experience.
  EXPECT_FLOAT_EQ(lines[0].percent, 1000.0f / 1200.0f);
  EXPECT_EQ(lines[0].offset, 200);
  EXPECT_EQ(lines[1].name, "EXP:");
  EXPECT_EQ(lines[1].offset, 30);
  // The checks have an order: the top level is reported first, then the lack of a free worker, and
  // crystal only once a worker is free. With no services set, no worker counts as free.
  EXPECT_EQ(top->CanUpgrade(), Ship::UpgradeError::ISMAX);
  EXPECT_EQ(s->CanUpgrade(), Ship::UpgradeError::SCV);
  unitServices().freeWorker = [] { return true; };
  // One short of the 500 needed, so crystal is the only need that fails.
  unitServices().playerCrystal = [] { return 499; };
  // The value reported is the full amount needed, not the 1 that is missing.
  EXPECT_EQ(s->CanUpgradWithOne().value, 500);
  // Only type 72 has a building; the empty answer stands for none.
  unitServices().buildingLevel = [](std::int8_t type) -> std::optional<std::int32_t> {
    return type == 72 ? std::optional<std::int32_t>(2) : std::nullopt;
  };
  EXPECT_EQ(s->CanUpgrade(), Ship::UpgradeError::CRYSTAL);  // needLevel 0 is met
  auto detail = s->GetUpgradeDetail();
  ASSERT_EQ(detail.size(), 3u);
  EXPECT_TRUE(detail[0].met);
  EXPECT_FALSE(detail[1].met);
  EXPECT_TRUE(detail[2].met);
  // GetUpgradeDetail lists all three needs whether met or not, while this list is left with a
  // single entry.
  EXPECT_EQ(s->CanUpgradeWithDetail().size(), 1u);
}

TEST_F(UnitRows, RewardPercentsOfAZeroLifeNextLevelAreZero) {
  auto next = testing_support::unitShip(1102, Ship::KIND_NORMAL, 3);
  // The share would be 1000 / 0, so it has to be given as 0 instead of infinity.
  next->life = 0.0f;
  tables->shipSample.Add(next);
  auto s = ship(1001);
  s->nextSid = 1102;
  auto lines = s->ShipUpgradeRewards();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].percent, 0.0f);
}

TEST_F(UnitRows, WeaponAttackAndEffects) {
  auto w = tables->weaponSample.getInstance(30001);
  w->originAttack = 100.0f;
  w->AddAttack(1.2f);
  // The second factor does not stack on the first: the result is 100 x 1.2 = 120, not 132.
  w->AddAttack(1.1f);
  EXPECT_FLOAT_EQ(w->realAttack(), 120.0f);
  w->ResetAttack();
  EXPECT_EQ(w->realAttack(), 100.0f);
  auto fresh = tables->weaponSample.getInstance(30021);
  EXPECT_EQ(fresh->realAttack(), 120.0f);  // no origin attack: the configured one
  EXPECT_TRUE(tables->weaponSample.getInstance(30011)->IsLaser());
  EXPECT_FALSE(w->IsLaser());
  EXPECT_EQ(Weapon::getWeaponIcon(3), "IC_ZG_missile");
  auto laser = tables->weaponSample.getInstance(30011);
  auto other = tables->weaponSample.getInstance(30011);
  // 30011 names a hit effect but no attack effect, so each trigger fills only its own list.
  ASSERT_EQ(laser->HitBuff.size(), 1u);
  EXPECT_TRUE(laser->AttackBuff.empty());
  EXPECT_NE(laser->HitBuff[0], other->HitBuff[0]);  // each copy its own hit effects
  EXPECT_EQ(laser->GetBattleBuff(BuffTriggerType::HIT).size(), 1u);
  EXPECT_TRUE(w->HitBuff.empty());
}

// A row's texts are shared by every copy taken of it: a copy's own assignment, or a
// write through the field table, gives that copy a text of its own and leaves the row
// and the other copies as they were; a copy keeps its texts after its table is gone.
TEST_F(UnitRows, CopiesShareTheRowTextsAndWriteOnlyTheirOwn) {
  std::string xml =
      R"(<objects><Ship sid="5" tips="fast" destroySound="boom" equipments="951,952" weapon="30001" /></objects>)";
  pugi::xml_document document;
  tablexml::parse(document, xml);
  auto table = std::make_unique<SampleContext<Ship>>();
  tablexml::readRows(document, *table);
  const std::shared_ptr<const Ship> row = table->get(5);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->tips, "fast");
  EXPECT_EQ(row->destroySound, "boom");
  ASSERT_EQ(row->weapons.size(), 1u);

  auto copy = table->getInstance(5);
  auto other = table->getInstance(5);
  // The same character storage means that taking a copy duplicates no text.
  EXPECT_EQ(copy->tips.data(), row->tips.data()) << "shared, not copied";
  copy->tips = "slow";
  // The field table hands out a plain writable string, so asking for the address must already give
  // the copy a text of its own, before anything is written.
  const plat::refl::Field* sound = copy->classInfo().find("destroySound");
  ASSERT_TRUE(sound);
  *static_cast<std::string*>(sound->address(static_cast<void*>(copy.get()))) = "crash";
  EXPECT_EQ(copy->tips, "slow");
  EXPECT_EQ(copy->destroySound, "crash");
  // The row and the other copy shared both texts with the changed one, so a write into shared
  // storage would show up here.
  for (const Ship* unchanged : {row.get(), static_cast<const Ship*>(other.get())}) {
    EXPECT_EQ(unchanged->tips, "fast");
    EXPECT_EQ(unchanged->destroySound, "boom");
  }
  // Writing the table out reads the texts and changes none of them.
  const std::string written = tablexml::writeRows(*table);
  EXPECT_NE(written.find(R"(tips="fast")"), std::string::npos) << written;
  EXPECT_EQ(row->tips, "fast");
  EXPECT_EQ(other->tips, "fast");

  // With the table gone, one text that was still shared and one that the copy wrote itself must
  // both be readable.
  table.reset();
  EXPECT_EQ(other->equipments, "951,952");
  EXPECT_EQ(copy->tips, "slow");
}

}  // namespace
