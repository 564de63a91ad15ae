/*
 * Tests the lines that describe a ship's weapons, first as plain name and value pairs made from
 * weapon facts, then as items in the observable list that the screen shows. Three lines are common
 * to all the cases and the attack type decides what follows them. The list tests cover filling an
 * empty list, refreshing existing items in place, and leaving a list untouched when it is too
 * short or the ship has no weapon.
 */
#include "player/WeaponLines.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Units.h"
#include "player/CommonManager.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(WeaponLines, LinesByAttackType) {
  struct Case {
    const char* name;
    WeaponFacts weapon;
    std::vector<InfoLine> tail;  // after the three common lines
  };
  // The common values stay the same in all cases, so a difference can only come from the fields a
  // case changes.
  const WeaponFacts base{.weaponCount = 2, .attack = 12.5f, .attackcd = 1.25f};
  auto with = [&](auto change) {
    WeaponFacts w = base;
    change(w);
    return w;
  };
  // Type 1 gives five lines even with one shot, where the fifth is an empty InfoLine; type 9 adds
  // none. Numbers are written without trailing zeros, and large ones with seven significant
  // digits: 123456792 becomes 1.234568e+08.
  const std::vector<Case> cases = {
      {"one shot", with([](WeaponFacts& w) { w.attackType = 1, w.shutCount = 1; }), {{"ShutCount", "1"}, {}}},
      {"bursts", with([](WeaponFacts& w) { w.attackType = 1, w.shutCount = 3, w.shutCD = 0.5f; }),
       {{"ShutCount", "3"}, {"ShutCD", "0.5s"}}},
      {"lasting", with([](WeaponFacts& w) { w.attackType = 2, w.lifeTime = 4, w.hitCD = 0.2f; }),
       {{"LifeTime", "4s"}, {"DamageInterval", "0.2s"}}},
      {"area", with([](WeaponFacts& w) { w.attackType = 3, w.hitRadius = 123456792.0f, w.hitDecay = 0.1f; }),
       {{"HitRadius", "1.234568e+08"}, {"HitDecay", "0.1"}}},
      {"other", with([](WeaponFacts& w) { w.attackType = 9; }), {}},
  };
  for (const auto& c : cases) {
    std::vector<InfoLine> expected = {{"WeaponNum", "2"}, {"ATK", "12.5"}, {"AttackInterval", "1.25s"}};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(weaponLines(c.weapon), expected) << c.name;
  }
}

// What an info line shows for a name and a value.
std::string shown(const std::string& name, const std::string& value) { return InfoListButton(name, value).Info(); }

// The ship carries two equal weapons, so WeaponNum is 2. The attack shown is that of one weapon,
// 40 and not 80.
std::shared_ptr<Ship> armedShip(std::int32_t attackType, std::int32_t shutCount) {
  auto ship = std::make_shared<Ship>();
  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = attackType;
  weapon->shutCount = shutCount;
  weapon->shutCD = 0.75f;
  weapon->attackcd = 1.5f;
  weapon->lifeTime = 3;
  weapon->hitCD = 0.25f;
  weapon->atk = 40;
  ship->weapons = {weapon, std::make_shared<Weapon>(*weapon)};
  return ship;
}

// Takes the shown texts out of the list, so whole lists can be compared at once.
std::vector<std::string> infos(const plat::bind::ObservableList<InfoListButton>& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i)->Info());
  return out;
}

TEST(WeaponLines, RefreshInfoListFillsAnEmptyListByAttackType) {
  // 52.5 is the weapon's attack of 40 plus the 12.5 that the blueprint adds.
  const std::vector<std::string> head = {shown("WeaponNum", "2"), shown("ATK", "52.5"), shown("AttackInterval", "1.5s")};
  struct Case {
    const char* name;
    std::int32_t attackType, shutCount;
    std::vector<std::string> tail;
  };
  const std::vector<Case> cases = {
      {"attack type 1 with one shot shows an empty fifth line", 1, 1, {shown("ShutCount", "1"), ""}},
      {"attack type 1 in bursts", 1, 3, {shown("ShutCount", "3"), shown("ShutCD", "0.75s")}},
      {"attack type 2", 2, 1, {shown("LifeTime", "3s"), shown("DamageInterval", "0.25s")}},
      {"another attack type has three lines", 7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ship = armedShip(c.attackType, c.shutCount);
    // The equipped blueprint's attack attribute adds to the weapon's attack.
    ship->EquipedBPData = std::make_shared<Blueprint>();
    // Only attribute 11 counts towards the attack. The 99 under attribute 12 is there to show up
    // in the sum if the wrong one were taken.
    ship->EquipedBPData->property = {{11, 12.5f}, {12, 99.0f}};
    plat::bind::ObservableList<InfoListButton> list;
    CommonManager::RefreshInfoList(*ship, list);
    std::vector<std::string> expected = head;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(infos(list), expected);
  }
}

TEST(WeaponLines, RefreshInfoListRefreshesInPlaceAndLeavesAListItCannotFill) {
  testing_support::LogCapture log;
  plat::bind::ObservableList<InfoListButton> list;
  // Attack type 2 fills the empty list with five lines, which the next refresh has to reuse.
  CommonManager::RefreshInfoList(*armedShip(2, 1), list);
  ASSERT_EQ(list.size(), 5u);
  // Held to prove identity: the refresh must change this very item rather than put a new one in
  // its place.
  const auto fifth = list.at(4);
  list.add(std::make_shared<InfoListButton>("kept", "x"));
  // In place: the same items, the fifth emptied; an item past the lines is left alone.
  CommonManager::RefreshInfoList(*armedShip(1, 1), list);
  EXPECT_EQ(list.at(4), fifth);
  EXPECT_EQ(infos(list)[3], shown("ShutCount", "1"));
  EXPECT_EQ(infos(list)[4], "");
  EXPECT_EQ(infos(list)[5], shown("kept", "x"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);

  // A short list and a ship without a weapon: logged, the list as it was.
  plat::bind::ObservableList<InfoListButton> shortList;
  for (int i = 0; i < 3; ++i) shortList.add(std::make_shared<InfoListButton>("old", "x"));
  // Type 3 needs five lines and the list has three items. None of them is written, not even the
  // first three that would fit, so the list never shows a mixture of two weapons.
  CommonManager::RefreshInfoList(*armedShip(3, 1), shortList);
  EXPECT_EQ(infos(shortList), std::vector<std::string>(3, shown("old", "x")));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "RefreshInfoList"), 1);
  Ship unarmed;
  // The list still shows the type 1 ship from before, and the count of 2 means this call logged
  // its own warning.
  CommonManager::RefreshInfoList(unarmed, list);
  EXPECT_EQ(infos(list)[3], shown("ShutCount", "1"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "RefreshInfoList"), 2);
  // Three lines fit a three-item list.
  CommonManager::RefreshInfoList(*armedShip(7, 1), shortList);
  // This ship has no blueprint, so the attack is the bare 40.
  EXPECT_EQ(infos(shortList)[1], shown("ATK", "40"));
}

}  // namespace
