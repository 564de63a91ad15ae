/*
 * Shows four 100-high rows in a scroll view and follows, through onInitializeItem, which list
 * entry a WrapList gives to a row as scrolling moves it from one end to the other.
 */
#include "platform/ui/WrapList.h"

#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WrapRows.h"

namespace {

using plat::GameObject;

TEST(WrapListTest, MovesRowsThatLeaveTheRegionAndNamesTheirEntries) {
  testing_support::Harness h;
  testing_support::UiDriver ui{h};
  auto* list = &testing_support::showWrapRows<plat::ui::WrapList>(ui, "WrapList",
                                                                  {{"itemSize", 100}, {"minIndex", 0}, {"maxIndex", 9}});
  GameObject& view = *list->gameObject().parent();
  std::vector<std::pair<std::string, int>> shown;
  list->onInitializeItem = [&](GameObject& row, int, int entry) { shown.emplace_back(row.name(), entry); };
  // The callback was set after the rows were shown, so the sort is run by hand to report the
  // entries they hold now.
  list->SortBasedOnScrollMovement();
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"R0", 0}, {"R1", 1}, {"R2", 2}, {"R3", 3}}));

  // Scrolled down by two rows: the first two rows go below the last one.
  shown.clear();
  view.GetComponent<plat::ui::ScrollView>()->MoveRelative({0, 250, 0});
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"R0", 4}, {"R1", 5}}));
  // R0 jumps by the whole column, 4 rows of 100, to one place below R3 at -300; entry 4 is that
  // depth divided by the item size.
  EXPECT_FLOAT_EQ(view.FindChild("Rows/R0")->transform().localPosition().y, -400.0f);

  // Bounded: no row moves past entry 9, however far the list scrolls.
  for (int i = 0; i < 10; ++i) view.GetComponent<plat::ui::ScrollView>()->MoveRelative({0, 100, 0});
  int highest = 0;
  for (const auto& [name, entry] : shown) highest = std::max(highest, entry);
  EXPECT_EQ(highest, 9);
}

}  // namespace
