/*
 * Checks two small store pieces without the orders rig: the match store view takes its store type
 * from the show arguments, and the prop cell copies an icon record into its properties.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commerce/store/POP_MatchStore_View.h"
#include "commerce/store/StorePropItem.h"
#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(MatchStoreViewTest, TheShowRecordsTheStoreType) {
  testing_support::Harness h;
  testing_support::LogCapture log;
  auto& view = h.engine().CreateObject("POP_MatchStore_View").AddComponent<POP_MatchStore_View>();
  struct Case {
    Corvane::UI::UIArgs args;
    int storeType;
    int warnings;
  };
  // An int 4 is taken as it is. No argument gives 1 quietly, replacing the 4 left by the case
  // before. The float 2.0 is not an int, so it gives 1 with a warning.
  const std::vector<Case> cases{{{std::any(4)}, 4, 0}, {{}, 1, 0}, {{std::any(2.0f)}, 1, 1}};
  for (const Case& c : cases) {
    const int before = log.count(plat::LogLevel::Warning, "store type");
    view.show(c.args);
    EXPECT_EQ(view.storeType, c.storeType);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "store type") - before, c.warnings);
  }
}

TEST(StorePropItemTest, ShowsTheIconRecord) {
  Proto::Icon icon;
  icon.set_path("IC_metal");
  icon.set_name("Metal");
  // The shown number is built from count, 1200 giving "X1200", and not from this text.
  icon.set_counttip("x1.2K");
  icon.set_count(1200);
  icon.set_tip("Ore for hulls");
  StorePropItem item(icon);
  EXPECT_EQ(item.GearItemIconProperty.get(), "IC_metal");
  EXPECT_EQ(item.NameProperty.get(), "Metal");
  EXPECT_EQ(item.NumProperty.get(), "X1200");
  EXPECT_EQ(item.Tip, "Ore for hulls");
  EXPECT_TRUE(item.GearVisibleProperty.get());
  // Without a record the cell hides and keeps its texts.
  item.refresh(nullptr);
  EXPECT_FALSE(item.GearVisibleProperty.get());
  EXPECT_EQ(item.NumProperty.get(), "X1200");
}

}  // namespace
