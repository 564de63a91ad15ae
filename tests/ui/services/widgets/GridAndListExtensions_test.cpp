/*
 * Checks the order in which a grid lists its children for each custom sort type. The order helper
 * builds a new grid from rows of name, sid and sort id and returns the child names, so a case is
 * just a list of names.
 */
#include "ui/services/widgets/GridAndListExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "ui/services/widgets/SortSid.h"

namespace {

class MyUIGridTest : public ::testing::Test {
 protected:
  struct Child {
    const char* name;
    int sid;
    int sortId;
  };
  std::vector<std::string> order(MyUIGrid::CustomSortType type, plat::ui::GridSorting sorting,
                                 const std::vector<Child>& children) {
    plat::GameObject& object = h.engine().CreateObject("Grid");
    // The grid stays inactive until its sort settings and all the children's keys are set, so it
    // cannot wake with half of them.
    object.SetActive(false);
    auto& grid = object.AddComponent<MyUIGrid>();
    grid.sorting = sorting;
    grid.customSortType = type;
    for (const Child& c : children) {
      auto& keys = h.engine().CreateObject(c.name, &object).AddComponent<SortSid>();
      keys.m_sid = c.sid;
      keys.m_sortId = c.sortId;
    }
    object.SetActive(true);
    std::vector<std::string> names;
    for (plat::Transform* child : grid.GetChildList()) names.push_back(child->gameObject().name());
    return names;
  }
  testing_support::Harness h;
};

TEST_F(MyUIGridTest, CustomOrdersTheChildrenByTheirKeys) {
  // "x" covers two edge cases: its name holds no number, and its sid of 20 ties with that of "2".
  const std::vector<Child> children{{"3", 10, 2}, {"1", 30, 3}, {"2", 20, 1}, {"x", 20, 0}};
  using Type = MyUIGrid::CustomSortType;
  using Sorting = plat::ui::GridSorting;
  struct Case {
    Type type;
    Sorting sorting;
    std::vector<std::string> expected;
  };
  // Sid runs from high to low (30, 20, 20, 10), with the tied pair in creation order, while SortId
  // runs from low to high. A name without a number comes last in both name orders. Under
  // Sorting::None the custom type has no effect and creation order stands.
  for (const Case& c : {Case{Type::Sid, Sorting::Custom, {"1", "2", "x", "3"}},
                        Case{Type::SortId, Sorting::Custom, {"x", "2", "3", "1"}},
                        Case{Type::NameIndexAcc, Sorting::Custom, {"1", "2", "3", "x"}},
                        Case{Type::NameIndexDec, Sorting::Custom, {"3", "2", "1", "x"}},
                        Case{Type::Sid, Sorting::None, {"3", "1", "2", "x"}}}) {
    EXPECT_EQ(order(c.type, c.sorting, children), c.expected) << static_cast<int>(c.type);
  }
}

}  // namespace
