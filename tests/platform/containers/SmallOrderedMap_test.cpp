#include "platform/containers/SmallOrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/containers/OrderedMap.h"

namespace {

using Small = plat::SmallOrderedMap<std::int16_t, float>;
using Entries = std::vector<std::pair<std::int16_t, float>>;

template <class Map>
Entries entriesOf(const Map& map) {
  Entries out;
  for (const auto& [k, v] : map) out.emplace_back(k, v);
  return out;
}

// One write: insert (kept when present), insert_or_assign, or operator[] += 1.
struct Write {
  enum Kind { Insert, Assign, Add } kind;
  std::int16_t key;
  float value = 0.0f;
};

template <class Map>
void apply(Map& map, const Write& w) {
  switch (w.kind) {
    case Write::Insert: map.insert(w.key, w.value); break;
    case Write::Assign: map.insert_or_assign(w.key, w.value); break;
    case Write::Add: map[w.key] += 1.0f; break;
  }
}

// Writes over keys that repeat, short and long enough to go through the index: the walk,
// the values and every look-up equal OrderedMap's, also after a clear and a refill.
TEST(SmallOrderedMap, WalksAndFindsAsOrderedMapSmallAndIndexed) {
  for (int count : {0, 1, 5, 16, 17, 40, 300}) {
    std::vector<Write> writes;
    for (int i = 0; i < count; ++i) {
      const auto key = static_cast<std::int16_t>((i * 7) % (count / 2 + 1) - 3);
      writes.push_back({static_cast<Write::Kind>(i % 3), key, static_cast<float>(i)});
    }
    plat::OrderedMap<std::int16_t, float> expected;
    Small map;
    map.insert_or_assign(99, 1.0f);  // an earlier filling, cleared
    map.clear();
    for (const Write& w : writes) {
      apply(expected, w);
      apply(map, w);
    }
    SCOPED_TRACE(count);
    EXPECT_EQ(entriesOf(map), entriesOf(expected));
    EXPECT_EQ(map.size(), expected.size());
    EXPECT_EQ(map.empty(), expected.empty());
    for (std::int16_t key = -5; key < count / 2 + 3; ++key) {
      ASSERT_EQ(map.contains(key), expected.contains(key)) << key;
      if (map.contains(key)) {
        EXPECT_EQ(*map.find(key), *expected.find(key));
      }
    }
    // Filled again with fewer entries: none of the longer filling is left.
    map.clear();
    map.insert_or_assign(3, 2.0f);
    map.insert_or_assign(-1, 4.0f);
    EXPECT_EQ(entriesOf(map), (Entries{{3, 2.0f}, {-1, 4.0f}}));
    EXPECT_FALSE(map.contains(static_cast<std::int16_t>(count / 2)));
  }
}

// A copy has its own entries and index: writes to one never reach the other, and an
// assignment over a map with more entries leaves exactly the other's.
TEST(SmallOrderedMap, CopiesAreIndependent) {
  for (int count : {3, 40}) {
    Small original;
    for (int i = 0; i < count; ++i) original.insert(static_cast<std::int16_t>(i), static_cast<float>(i));
    Small copy = original;
    copy.insert_or_assign(1, 100.0f);
    copy.insert_or_assign(500, 5.0f);
    EXPECT_EQ(*original.find(1), 1.0f);
    EXPECT_FALSE(original.contains(500));
    EXPECT_EQ(*copy.find(500), 5.0f);
    Small over{{7, 1.0f}, {8, 2.0f}, {7, 3.0f}};
    EXPECT_EQ(entriesOf(over), (Entries{{7, 1.0f}, {8, 2.0f}})) << "a repeated key keeps its first value";
    for (int i = 0; i < 60; ++i) over.insert(static_cast<std::int16_t>(1000 + i), 0.0f);
    over = original;
    EXPECT_EQ(entriesOf(over), entriesOf(original));
    EXPECT_FALSE(over.contains(1000));
    EXPECT_TRUE(over.contains(static_cast<std::int16_t>(count - 1)));
  }
}

}  // namespace
