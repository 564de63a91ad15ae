/*
 * Loads the tables through a Boot object and looks up tips by icon name and a screen row by sid.
 */
#include "core/tables/rows/Display.h"

#include <gtest/gtest.h>

#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"

namespace {

TEST(DisplayRowsTest, TipsByIconKeepTheFirstRowAndLogEachRepeat) {
  boot_testing::BootTestEnvironment env;
  // This early miss must not stick: the same name is found once the tables are loaded.
  EXPECT_EQ(TipInfo::GetTipInfoByIconName("IC_metal"), nullptr);  // no tables yet
  testing_support::Harness h;
  h.engine().CreateObject("Boot").AddComponent<SampleFactoryComponent>();

  std::shared_ptr<const TipInfo> metal = TipInfo::GetTipInfoByIconName("IC_metal");
  ASSERT_NE(metal, nullptr);
  EXPECT_EQ(metal->tip, "Tip_Metal");
  EXPECT_EQ(TipInfo::GetTipInfoByIconName("IC_crystal")->sid, 2);
  EXPECT_EQ(TipInfo::GetTipInfoByIconName("IC_gold"), nullptr);
  // Several lookups have run by now, yet the repeated icon is logged once, so the index is not
  // rebuilt for each lookup.
  EXPECT_EQ(env.log.count(plat::LogLevel::Log, "the key 'IC_metal' has exist in the tipDic"), 1);

  std::shared_ptr<const UIData> screen = SampleFactoryComponent::Tables()->uidataSample.get(2);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name, "MainScreen");
  EXPECT_FLOAT_EQ(screen->row2, 0.34f);
  EXPECT_FLOAT_EQ(screen->column1, 0.25f);
}

}  // namespace
