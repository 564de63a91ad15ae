/*
 * Clicks the red and blue choices of the star map model, directly and by command name, with hooks
 * that supply the id 42, answer whether it is unlocked and record the chosen type.
 */
#include "ui/services/anchored/DynSelectStarMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Harness.h"

namespace {

TEST(DynSelectStarMapTest, RedOpensTheSecondCampaignOnlyOnceItsStarIsUnlocked) {
  testing_support::Harness h;
  std::vector<std::int32_t> types;
  bool unlocked = false;
  DynSelectStarMap_Model::SetHooks({[] { return std::int16_t{42}; },
                                    [&](std::int16_t sid) { return unlocked && sid == 42; },
                                    [&](std::int32_t type) { types.push_back(type); }});
  DynSelectStarMap_Model model;
  model.ClickRed();
  EXPECT_TRUE(types.empty()) << "locked, and no row to name: nothing changes";
  unlocked = true;
  EXPECT_TRUE(model.Invoke("ClickRed"));
  EXPECT_TRUE(model.Invoke("ClickBlue"));
  EXPECT_EQ(types, (std::vector<std::int32_t>{static_cast<std::int32_t>(PveType::SaiNa), static_cast<std::int32_t>(PveType::LaiEn)}));
  // The hooks belong to the class, not to the model, and capture this test's locals by reference,
  // so they are cleared before those locals die.
  DynSelectStarMap_Model::SetHooks({});
}

}  // namespace
