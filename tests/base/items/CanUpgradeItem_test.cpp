/*
 * Checks that an upgrade entry takes the first of an item's comma-separated icon paths, looks its
 * name up by the whole key before cutting the text, and replaces both when Refresh gets another
 * item.
 */
#include "base/items/CanUpgradeItem.h"

#include <gtest/gtest.h>

#include "tests/support/LocalTexts.h"

namespace {

TEST(CanUpgradeItemEntry, ShowsTheIconAndLocalisedNameCutAtTheFirstComma) {
  testing_support::ScopedTexts texts({{"eq_shield,old", "L:eq_shield,old"}, {"eq_pop", "L:eq_pop"}});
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
}

}  // namespace
