/*
 * Scrolls a list that reuses four row objects for a longer range of entries, and checks which row
 * is told to show which entry. SortBasedOnScrollMovement lays the rows out and announces all of
 * them; after that, scrolling announces just the rows that wrapped to the other end. The fixture
 * collects the announcements in one list.
 */
#include "platform/ui/MultiRowWrapContent.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WrapRows.h"

namespace {

using plat::GameObject;
using Told = std::tuple<std::string, int, int>;  // row, slot, entry

class MultiRowWrapContentTest : public ::testing::Test {
 protected:
  plat::ui::MultiRowWrapContent& show(int minIndex, int maxIndex) {
    auto* list = &testing_support::showWrapRows<plat::ui::MultiRowWrapContent>(
        ui, "MultiRowWrapContent", {{"itemSize", 100}, {"minIndex", minIndex}, {"maxIndex", maxIndex}});
    list->onInitializeItem = [this](GameObject& row, int slot, int entry) { told.emplace_back(row.name(), slot, entry); };
    return *list;
  }
  // Returns only what this scroll announced, as the earlier entries are cleared first.
  std::vector<Told> scroll(plat::ui::WrapList& list, int rows) {
    told.clear();
    EXPECT_TRUE(testing_support::scrollRows(list, rows));
    return told;
  }

  // Must stay above ui: members are built in the order of declaration, and ui is built from h.
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  std::vector<Told> told;
};

TEST_F(MultiRowWrapContentTest, RowsGoingDownShowEntriesFromZeroWithinTheBounds) {
  // Twelve entries: positions 0 down to 1 - 12.
  plat::ui::MultiRowWrapContent& list = show(-11, 0);
  list.SortBasedOnScrollMovement();
  EXPECT_EQ(told, (std::vector<Told>{{"R0", 0, 0}, {"R1", 1, 1}, {"R2", 2, 2}, {"R3", 3, 3}}));

  // Two rows down, the top rows R0 and R1 move below R3. R0 lands at y -400, and with rows 100
  // high that is entry 4.
  EXPECT_EQ(scroll(list, 2), (std::vector<Told>{{"R0", 0, 4}, {"R1", 1, 5}}));
  EXPECT_FLOAT_EQ(list.gameObject().FindChild("R0")->transform().localPosition().y, -400.0f);

  int last = 0;
  // Six single steps would reach entry 11 from entry 5; the others push against the bound.
  for (int i = 0; i < 12; ++i) {
    for (const auto& [row, slot, entry] : scroll(list, 1)) last = std::max(last, entry);
  }
  EXPECT_EQ(last, 11) << "no row moves past the lowest position";
  int first = last;
  for (int i = 0; i < 14; ++i) {
    for (const auto& [row, slot, entry] : scroll(list, -1)) first = std::min(first, entry);
  }
  EXPECT_EQ(first, 0) << "nor above the start";

  // A new layout starts from the top again.
  told.clear();
  list.SortBasedOnScrollMovement();
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(std::get<2>(told.front()), 0);
}

TEST_F(MultiRowWrapContentTest, EqualBoundsLeaveTheListUnbounded) {
  plat::ui::MultiRowWrapContent& list = show(0, 0);
  list.SortBasedOnScrollMovement();
  // With no bound above the start, the two lowest rows wrap to the top and get negative entries.
  EXPECT_EQ(scroll(list, -2), (std::vector<Told>{{"R2", 2, -2}, {"R3", 3, -1}}));
  scroll(list, 2);
  EXPECT_EQ(scroll(list, 3), (std::vector<Told>{{"R0", 0, 4}, {"R1", 1, 5}, {"R2", 2, 6}}));
}

}  // namespace

namespace {

TEST_F(MultiRowWrapContentTest, UpdatingInPlaceTellsEveryRowItsEntryTopFirstWithoutMovingIt) {
  plat::ui::MultiRowWrapContent& list = show(-11, 0);
  list.SortBasedOnScrollMovement();
  scroll(list, 2);  // R0, R1 wrapped below R3: R2, R3, R0, R1 from the top
  told.clear();
  list.UpdateItemsInPlace();
  // The slot here counts from the top, so R2 gets slot 0. When rows wrap, the slot is the row's
  // own number instead, whatever its place.
  EXPECT_EQ(told, (std::vector<Told>{{"R2", 0, 2}, {"R3", 1, 3}, {"R0", 2, 4}, {"R1", 3, 5}}));
  EXPECT_FLOAT_EQ(list.gameObject().FindChild("R0")->transform().localPosition().y, -400.0f) << "left in place";
}

}  // namespace
