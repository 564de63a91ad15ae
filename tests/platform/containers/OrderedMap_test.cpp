#include "platform/containers/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// One step on the map: insert a key (with a value of 10 times the key) or erase it, or clear.
struct Step {
  enum Kind { Insert, Erase, Clear } kind;
  int key = 0;
};

std::vector<int> keysOf(const plat::OrderedMap<int, int>& map) {
  std::vector<int> out;
  for (const auto& [k, v] : map) {
    EXPECT_EQ(v, k * 10);
    out.push_back(k);
  }
  return out;
}

TEST(OrderedMap, WalksInInsertionOrderWithFreedSlotsReusedMostRecentFirst) {
  using S = Step;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"insertion order", {{S::Insert, 3}, {S::Insert, 1}, {S::Insert, 2}}, {3, 1, 2}},
      {"remove", {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Erase, 2}}, {1, 3}},
      {"re-insert takes the freed slot",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Erase, 1}, {S::Insert, 4}},
       {4, 2, 3}},
      {"re-insert of the removed key",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Erase, 2}, {S::Insert, 2}},
       {1, 2, 3}},
      {"remove two, insert two: reversed reuse",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Insert, 4}, {S::Erase, 1}, {S::Erase, 3},
        {S::Insert, 5}, {S::Insert, 6}},
       {6, 2, 5, 4}},
      {"free slots used before new ones",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Erase, 1}, {S::Insert, 3}, {S::Insert, 4}},
       {3, 2, 4}},
      {"all removed then refilled",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Erase, 1}, {S::Erase, 2}, {S::Erase, 3},
        {S::Insert, 7}, {S::Insert, 8}, {S::Insert, 9}},
       {9, 8, 7}},
      {"clear resets the free list and the order",
       {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 3}, {S::Erase, 1}, {S::Clear}, {S::Insert, 5},
        {S::Insert, 4}},
       {5, 4}},
      {"erase of an absent key changes nothing", {{S::Insert, 1}, {S::Erase, 9}, {S::Insert, 2}}, {1, 2}},
      {"a second insert of a key keeps its slot", {{S::Insert, 1}, {S::Insert, 2}, {S::Insert, 1}}, {1, 2}},
  };
  for (const Case& c : cases) {
    plat::OrderedMap<int, int> map;
    for (const Step& s : c.steps) {
      if (s.kind == S::Insert) map.insert(s.key, s.key * 10);
      else if (s.kind == S::Erase) map.erase(s.key);
      else map.clear();
    }
    EXPECT_EQ(keysOf(map), c.order) << c.name;
    EXPECT_EQ(map.size(), c.order.size()) << c.name;
  }
}

TEST(OrderedMap, LookupAssignAndViews) {
  plat::OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
  EXPECT_FALSE(map.insert("b", 9));
  EXPECT_EQ(*map.find("b"), 1);
  EXPECT_EQ(map.find("z"), nullptr);
  EXPECT_TRUE(map.contains("a"));
  EXPECT_FALSE(map.contains("z"));

  map.insert_or_assign("b", 5);  // in place: order unchanged
  map["c"] += 3;                 // new key, default value first
  map["a"] = 4;
  EXPECT_EQ(map.size(), 3u);

  std::vector<std::string> keys(map.keys().begin(), map.keys().end());
  std::vector<int> values(map.values().begin(), map.values().end());
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(values, (std::vector<int>{5, 4, 3}));

  for (int& v : map.values()) v *= 2;
  EXPECT_EQ(*map.find("c"), 6);

  EXPECT_TRUE(map.erase("a"));
  EXPECT_FALSE(map.erase("a"));
  EXPECT_EQ(map.find("a"), nullptr);
  const auto& constMap = map;
  EXPECT_EQ(std::distance(constMap.begin(), constMap.end()), 2);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.begin(), map.end());
}

// A copy assigned over a map of another shape walks, finds and reuses freed slots as
// the original does, and later changes to either leave the other as it was.
TEST(OrderedMap, CopyAssignmentKeepsOrderAndFreeSlots) {
  plat::OrderedMap<int, int> source;
  for (int k : {1, 2, 3, 4}) source.insert(k, k * 10);
  source.erase(2);
  source.erase(4);
  for (plat::OrderedMap<int, int> target : {plat::OrderedMap<int, int>{}, plat::OrderedMap<int, int>{{7, 70}},
                                             plat::OrderedMap<int, int>{{5, 50}, {6, 60}, {8, 80}, {9, 90}, {11, 110}}}) {
    target = source;
    EXPECT_EQ(keysOf(target), (std::vector<int>{1, 3}));
    EXPECT_EQ(target.size(), 2u);
    EXPECT_FALSE(target.contains(5));
    target.insert(5, 50);
    target.insert(6, 60);
    EXPECT_EQ(keysOf(target), (std::vector<int>{1, 6, 3, 5}));
    EXPECT_EQ(keysOf(source), (std::vector<int>{1, 3}));
  }
}

// Few distinct hashes for many keys: long probe runs in the index, keys of one hash
// told apart by comparing them.
struct CrowdedHash {
  std::size_t operator()(std::int64_t key) const { return static_cast<std::size_t>(key % 7); }
};

// Long runs of inserts and erases (many keys, erased from the middle of their runs),
// with clears, copies and moves between them: every look-up, the size and the walk's
// entries agree with a plain map at each step, and a moved-from map is empty and usable.
template <class Hash>
void churnAgainstAPlainMap(std::int64_t spread) {
  using Map = plat::OrderedMap<std::int64_t, int, Hash>;
  Map map;
  std::map<std::int64_t, int> expected;
  std::uint32_t state = 12345;
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8; };
  for (int step = 0; step < 6000; ++step) {
    const std::int64_t key = static_cast<std::int64_t>(next() % 300) * spread;
    const std::uint32_t what = next() % 100;
    if (what < 55) {
      map.insert_or_assign(key, step);
      expected[key] = step;
    } else if (what < 97) {
      ASSERT_EQ(map.erase(key), expected.erase(key) == 1) << key;
    } else if (what < 98) {
      map.clear();
      expected.clear();
    } else if (what < 99) {
      Map copy{{-1, -1}};
      copy = map;
      map = std::move(copy);
      EXPECT_TRUE(copy.empty());
      copy.insert(5, 5);
      EXPECT_EQ(copy.size(), 1u);
    } else {
      Map moved(std::move(map));
      EXPECT_TRUE(map.empty());
      EXPECT_EQ(map.begin(), map.end());
      map = Map(moved);
    }
    ASSERT_EQ(map.size(), expected.size()) << "step " << step;
    if (step % 50 != 0) continue;
    for (std::int64_t k = 0; k < 300; ++k) {
      const int* value = map.find(k * spread);
      const auto it = expected.find(k * spread);
      ASSERT_EQ(value != nullptr, it != expected.end()) << "step " << step << " key " << k * spread;
      if (value) {
        ASSERT_EQ(*value, it->second);
      }
    }
    std::map<std::int64_t, int> walked;
    for (const auto& [k, v] : map) walked.emplace(k, v);
    ASSERT_EQ(walked, expected) << "step " << step;
  }
}

TEST(OrderedMap, LookupsMatchAPlainMapThroughChurn) {
  for (const std::int64_t spread : {1, 1024}) {
    SCOPED_TRACE(spread);
    churnAgainstAPlainMap<std::hash<std::int64_t>>(spread);
    churnAgainstAPlainMap<CrowdedHash>(spread);
  }
}

}  // namespace
