/*
 * Checks by table that HasAward needs a resource, metal or crystal, together with at least one
 * prop: 100 metal alone is no award, and neither is a prop alone.
 */
#include "player/ColonialOutPut.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ColonialOutPut, HasAwardNeedsResourcesAndProps) {
  struct Case {
    std::int32_t metal, crystal;
    int props;
    bool expected;
  } cases[] = {{100, 0, 0, false}, {100, 0, 1, true}, {0, 5, 2, true}, {0, 0, 1, false}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<Props>> props(static_cast<std::size_t>(c.props), std::make_shared<Props>());
    // Crystal is passed before metal, the reverse of the case's own order; the next two checks
    // would catch a swap.
    const ColonialOutPut output = ColonialOutPut::InitColonizlOutPut(c.crystal, c.metal, props, 60);
    EXPECT_EQ(output.metalCount, c.metal);
    EXPECT_EQ(output.crystalCount, c.crystal);
    EXPECT_EQ(output.HasAward(), c.expected) << c.metal << " " << c.crystal << " " << c.props;
  }
}

}  // namespace
