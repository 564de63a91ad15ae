/*
 * Lays out three widgets of different sizes in a two column table and checks where each one lands,
 * which shows that columns and rows grow to their largest cell.
 */
#include "platform/ui/Table.h"

#include <gtest/gtest.h>

#include "platform/ui/Widget.h"
#include "tests/support/Harness.h"

namespace {

TEST(TableTest, CellsTakeTheSizeOfTheirWidgets) {
  testing_support::Harness h;
  plat::GameObject& object = h.engine().CreateObject("Table");
  auto add = [&](const char* name, int w, int hgt) {
    auto& widget = h.engine().CreateObject(name, &object).AddComponent<plat::ui::Widget>();
    widget.width = w;
    widget.height = hgt;
    // With the pivot at the top left, a widget's local position is the corner of its cell plus the
    // padding.
    widget.pivot = plat::ui::Pivot::TopLeft;
  };
  add("a", 100, 40);
  add("b", 60, 20);
  add("c", 80, 30);
  auto& table = object.AddComponent<plat::ui::Table>();
  table.columns = 2;
  table.padding = {5, 5};
  table.Reposition();
  auto at = [&](const char* name) { return object.FindChild(name)->transform().localPosition(); };
  EXPECT_EQ(at("a"), (plat::Vector3{5, -5, 0}));
  // Padding counts on both sides of a cell: 5 + 100 + 5 + 5 = 115 across, and 5 + 40 + 5 + 5 = 55
  // down for "c".
  EXPECT_EQ(at("b"), (plat::Vector3{115, -5, 0})) << "after the 100 wide column and its padding";
  EXPECT_EQ(at("c"), (plat::Vector3{5, -55, 0})) << "below the 40 high row and its padding";
}

}  // namespace
