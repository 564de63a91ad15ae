#include "player/map/OtherFleetList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"

namespace {

std::shared_ptr<FleetMarch> foreign(const std::string& id) {
  auto march = std::make_shared<FleetMarch>();
  march->otherName = id;
  return march;
}

// The index follows every change of the list: entries sharing an id in arrival order,
// an erased one gone from its id, a cleared list with no ids.
TEST(OtherFleetList, TheIdIndexFollowsTheList) {
  Slg::ResetForTests();
  OtherFleetList list;
  const auto a1 = foreign("a_1");
  const auto b1 = foreign("b_1");
  const auto a1again = foreign("a_1");
  list.push_back(a1);
  list.push_back(nullptr);
  list.push_back(b1);
  list.push_back(a1again);
  ASSERT_EQ(list.size(), 4u);
  ASSERT_NE(list.find("a_1"), nullptr);
  EXPECT_EQ(*list.find("a_1"), (std::vector<OtherFleetList::Entry>{a1, a1again}));
  EXPECT_EQ(list.find("c_1"), nullptr);

  auto next = list.erase(list.begin());
  EXPECT_EQ(*next, nullptr) << "the null entry is listed";
  next = list.erase(next);
  EXPECT_EQ(*next, b1);
  EXPECT_EQ(*list.find("a_1"), std::vector<OtherFleetList::Entry>{a1again});
  list.erase(list.begin() + 1);
  EXPECT_EQ(list.find("a_1"), nullptr);
  EXPECT_EQ(list.size(), 1u);

  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.find("b_1"), nullptr);
}

}  // namespace
