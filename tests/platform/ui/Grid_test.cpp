/*
 * Lays named children out with a Grid and compares their local positions with hand-computed ones.
 * The settings are plain fields that take effect at the next layout, which is run either by
 * calling Reposition or by setting repositionNow and letting a frame pass. A derived grid supplies
 * its own child order through SortCustom.
 */
#include "platform/ui/Grid.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

using plat::GameObject;

class SortByNumber : public plat::ui::Grid {
 protected:
  // Puts the highest number first. std::stoi throws on a name that does not start with a number,
  // so the children of this grid need numeric names.
  void SortCustom(std::vector<plat::Transform*>& children) override {
    std::stable_sort(children.begin(), children.end(), [](plat::Transform* a, plat::Transform* b) {
      return std::stoi(a->gameObject().name()) > std::stoi(b->gameObject().name());
    });
  }
};

// Returns the positions in the order of the given names, not in layout order. Each name must
// belong to a child, as the result of FindChild is used unchecked.
std::vector<plat::Vector3> positions(GameObject& grid, const std::vector<const char*>& names) {
  std::vector<plat::Vector3> out;
  for (const char* name : names) out.push_back(grid.FindChild(name)->transform().localPosition());
  return out;
}

TEST(GridTest, LaysChildrenOutInCellsAndLines) {
  testing_support::Harness h;
  GameObject& object = h.engine().CreateObject("Grid");
  for (const char* name : {"c", "a", "b", "hidden"}) h.engine().CreateObject(name, &object);
  object.FindChild("hidden")->SetActive(false);
  auto& grid = object.AddComponent<plat::ui::Grid>();
  grid.cellWidth = 100;
  grid.cellHeight = 50;
  grid.maxPerLine = 2;
  int repositions = 0;
  plat::bind::Subscription counted = grid.onReposition.connect([&] { ++repositions; });

  struct Case {
    plat::ui::GridArrangement arrangement;
    plat::ui::GridSorting sorting;
    std::vector<plat::Vector3> expected;  // of c, a, b
  };
  using A = plat::ui::GridArrangement;
  using S = plat::ui::GridSorting;
  // With two cells to a line, Horizontal puts the third child at the start of the next row, (0,
  // -50), and Vertical at the top of the next column, (100, 0). Sorted by name the order is a, b,
  // c, so c becomes that third child.
  const Case cases[] = {
      {A::Horizontal, S::None, {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}}},
      {A::Vertical, S::None, {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}}},
      {A::Horizontal, S::Alphabetic, {{0, -50, 0}, {0, 0, 0}, {100, 0, 0}}},
  };
  for (const Case& c : cases) {
    grid.arrangement = c.arrangement;
    grid.sorting = c.sorting;
    grid.Reposition();
    EXPECT_EQ(positions(object, {"c", "a", "b"}), c.expected);
  }
  EXPECT_EQ(repositions, 3);

  grid.repositionNow = true;
  h.frames(1);
  EXPECT_EQ(repositions, 4) << "the one at start also answers the request";
  grid.repositionNow = true;
  h.frames(1);
  EXPECT_EQ(repositions, 5);
  EXPECT_FALSE(grid.repositionNow);
}

TEST(GridTest, ACustomOrderComesFromTheDerivedGrid) {
  testing_support::Harness h;
  GameObject& object = h.engine().CreateObject("Grid");
  for (const char* name : {"1", "3", "2"}) h.engine().CreateObject(name, &object);
  auto& grid = object.AddComponent<SortByNumber>();
  grid.cellWidth = 10;
  grid.sorting = plat::ui::GridSorting::Custom;
  grid.Reposition();
  EXPECT_EQ(positions(object, {"3", "2", "1"}),
            (std::vector<plat::Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
}

}  // namespace
