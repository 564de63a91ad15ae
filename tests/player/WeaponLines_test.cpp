#include "player/WeaponLines.h"

#include <gtest/gtest.h>

namespace {

TEST(WeaponLines, LinesByAttackType) {
  struct Case {
    const char* name;
    WeaponFacts weapon;
    std::vector<InfoLine> tail;  // after the three common lines
  };
  const WeaponFacts base{.weaponCount = 2, .attack = 12.5f, .attackcd = 1.25f};
  auto with = [&](auto change) {
    WeaponFacts w = base;
    change(w);
    return w;
  };
  const std::vector<Case> cases = {
      {"one shot", with([](WeaponFacts& w) { w.attackType = 1, w.shutCount = 1; }), {{"ShutCount", "1"}, {}}},
      {"bursts", with([](WeaponFacts& w) { w.attackType = 1, w.shutCount = 3, w.shutCD = 0.5f; }),
       {{"ShutCount", "3"}, {"ShutCD", "0.5s"}}},
      {"lasting", with([](WeaponFacts& w) { w.attackType = 2, w.lifeTime = 4, w.hitCD = 0.2f; }),
       {{"LifeTime", "4s"}, {"DamageInterval", "0.2s"}}},
      {"area", with([](WeaponFacts& w) { w.attackType = 3, w.hitRadius = 123456789, w.hitDecay = 0.1f; }),
       {{"HitRadius", "1.234568e+08"}, {"HitDecay", "0.1"}}},
      {"other", with([](WeaponFacts& w) { w.attackType = 9; }), {}},
  };
  for (const auto& c : cases) {
    std::vector<InfoLine> expected = {{"WeaponNum", "2"}, {"ATK", "12.5"}, {"AttackInterval", "1.25s"}};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(weaponLines(c.weapon, {}), expected) << c.name;
  }
}

struct FakeList {
  std::vector<InfoLine> items;
  std::size_t size() const { return items.size(); }
  void add(InfoLine line) { items.push_back(std::move(line)); }
};

TEST(WeaponLines, ShortListGrowsAndLongerListIsRefreshedInPlace) {
  const auto refresh = [](FakeList& l, std::size_t i, const InfoLine& line) { l.items[i] = line; };
  const auto make = [](const InfoLine& line) { return line; };
  const auto five = weaponLines({.weaponCount = 1, .attackType = 2}, {});
  for (std::size_t start : {0u, 3u, 5u, 6u}) {
    FakeList list{std::vector<InfoLine>(start, InfoLine{"old", "x"})};
    applyInfoLines(list, five, refresh, make);
    ASSERT_EQ(list.size(), std::max<std::size_t>(start, 5)) << start;
    EXPECT_TRUE(std::equal(five.begin(), five.end(), list.items.begin())) << start;
  }
}

}  // namespace
