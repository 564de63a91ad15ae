#include "base/items/CanUpgradeItem.h"

#include <gtest/gtest.h>

#include "core/tables/rows/ItemServices.h"

namespace {

TEST(CanUpgradeItemEntry, ShowsTheIconAndLocalisedNameCutAtTheFirstComma) {
  itemServices() = {};
  itemServices().localize = [](std::string_view key) { return "L:" + std::string(key); };
  Equipment first;
  first.name = "eq_shield,old";
  first.path = "IC_eq_1,IC_eq_1b";
  Equipment second;
  second.name = "eq_pop";
  second.path = "IC_pop";
  CanUpgradeItem entry(first);
  EXPECT_EQ(entry.IconProperty.get(), "IC_eq_1");
  EXPECT_EQ(entry.NameProperty.get(), "L:eq_shield");
  entry.Refresh(second);
  EXPECT_EQ(entry.IconProperty.get(), "IC_pop");
  EXPECT_EQ(entry.NameProperty.get(), "L:eq_pop");
  itemServices() = {};
}

}  // namespace
