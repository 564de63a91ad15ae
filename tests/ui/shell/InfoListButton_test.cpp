/*
 * Checks the two layouts of an info entry: name and value as given on one line, or, with a third
 * constructor argument, both looked up in the localization table and set on two lines.
 */
#include "ui/shell/InfoListButton.h"

#include <gtest/gtest.h>

#include "platform/ui/Localization.h"

namespace {

TEST(InfoListButton, ShowsNameAndValueOrLocalisedTitleAndText) {
  // The table is static, so it is cleared before and after.
  plat::ui::Localization::Reset();
  plat::ui::Localization::SetTable("EN", {{"guard_hp", "Hull"}, {"guard_hp_info", "Points of hull"}});
  InfoListButton empty;
  EXPECT_EQ(empty.Info(), "");
  empty.RefreshInfo("Attack", "120");
  EXPECT_EQ(empty.Info(), "[f2b61b]Attack:[-]  [dcdcdc]120[-]");
  EXPECT_EQ(InfoListButton("guard_hp", "120").Info(), "[f2b61b]guard_hp:[-]  [dcdcdc]120[-]") << "not looked up";
  EXPECT_EQ(InfoListButton("guard_hp", "guard_hp_info", 3).Info(), "[f2b61b]Hull:[-]\n[dcdcdc]Points of hull[-]");
  plat::ui::Localization::Reset();
}

}  // namespace
