/*
 * Checks the process-wide lists of view slots and hook tables, which objects join when they are
 * constructed. Entries are found by address, because the lists may also hold entries from
 * elsewhere in the process.
 */
#include "core/WiringInventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ViewSlot.h"

namespace {

struct ListedScreen {};

bool listed(const ViewSlotLog& slot) {
  const auto& all = wiring::viewSlots();
  return std::find(all.begin(), all.end(), &slot) != all.end();
}

TEST(WiringInventory, AViewSlotIsListedWhileItExistsWithWhetherItHasItsView) {
  // Kept only to compare addresses; it is not dereferenced once the slot has ended.
  const ViewSlotLog* gone = nullptr;
  {
    ViewSlot<ListedScreen> slot("ScreenView");
    gone = &slot;
    ASSERT_TRUE(listed(slot));
    EXPECT_FALSE(slot.HasView());
    ListedScreen screen;
    slot.Register(screen);
    EXPECT_TRUE(slot.HasView());
    slot.Unregister(screen);
    EXPECT_FALSE(slot.HasView());
  }
  const auto& all = wiring::viewSlots();
  EXPECT_EQ(std::find(all.begin(), all.end(), gone), all.end());
}

// A table with a nested table and a data member beside its function slots.
struct Inner {
  std::function<void()> run;
};
struct Table {
  std::function<int()> count;
  std::shared_ptr<int> data;
  Inner inner;
  // Filled by default, so it is listed as filled without being assigned.
  std::function<void(int)> tell = [](int) {};
};

// Counts data and nested tables too: four members here, of which two are function slots.
static_assert(wiring::memberCount<Table>() == 4);
static_assert(wiring::memberCount<Inner>() == 1);

TEST(WiringInventory, AHookTableListsItsFunctionSlotsByNameWithWhetherEachIsFilled) {
  Table table;
  // The lambda refers to table, so table is declared first and outlives the entry.
  HookTableEntry entry("Table", [&table] { return CORVANE_HOOK_SLOTS(Table, count, data, inner, tell)(table); });
  const auto& all = wiring::hookTables();
  ASSERT_NE(std::find(all.begin(), all.end(), &entry), all.end());

  auto slots = entry.slots();
  ASSERT_EQ(slots.size(), 2u) << "data and nested tables are not slots";
  EXPECT_EQ(slots[0].name, "count");
  EXPECT_FALSE(slots[0].filled);
  EXPECT_EQ(slots[1].name, "tell");
  EXPECT_TRUE(slots[1].filled);

  table.count = [] { return 1; };
  // Each slots() call looks at the table afresh, while the earlier result keeps its old answer.
  EXPECT_TRUE(entry.slots()[0].filled) << "read when listed, not when registered";
}

}  // namespace
