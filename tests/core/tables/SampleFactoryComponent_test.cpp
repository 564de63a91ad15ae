/*
 * Checks that waking the component loads the tables once for the whole process and publishes them,
 * with load statistics, through static functions. The result is set even if nothing could be read,
 * so callers have to ask each table whether it loaded.
 */
#include "core/tables/SampleFactoryComponent.h"

#include <gtest/gtest.h>

#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"

namespace {

TEST(SampleFactoryComponentTest, WakingLoadsEveryTableOfThePackageForTheProcess) {
  boot_testing::BootTestEnvironment env;
  {
    // The inner block ends the engine and the component with it, before the tables are read.
    testing_support::Harness h;
    h.engine().CreateObject("Boot").AddComponent<SampleFactoryComponent>();
    EXPECT_EQ(env.log.count(plat::LogLevel::Error), 0);
  }
  // The tables stay with the process after the component has gone.
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(SampleFactoryComponent::lastLoad().filesRead, 60);
  EXPECT_EQ(SampleFactoryComponent::lastLoad().rows, SampleFactoryComponent::rowCount(*tables));
  EXPECT_EQ(tables->playerLevelSample.get(2)->needExp, 250);
  EXPECT_EQ(tables->GetProtocal("3009_1"), "1010");
}

TEST(SampleFactoryComponentTest, WithoutAPackageEveryTableIsLoggedAndLeftEmpty) {
  boot_testing::BootTestEnvironment env;
  processServices().package = nullptr;
  testing_support::Harness h;
  h.engine().CreateObject("Boot").AddComponent<SampleFactoryComponent>();
  // Without a package there is still a factory, not null; its tables are empty and report loaded()
  // as false.
  ASSERT_NE(SampleFactoryComponent::Tables(), nullptr);
  EXPECT_FALSE(SampleFactoryComponent::Tables()->playerLevelSample.loaded());
  EXPECT_EQ(SampleFactoryComponent::lastLoad().filesRead, 0);
  EXPECT_EQ(SampleFactoryComponent::lastLoad().rows, 0u);
  // The error is logged per table, under the file name without its extension.
  EXPECT_EQ(env.log.count(plat::LogLevel::Error, "LoadFile Erro:sample.ammo  ERR"), 1);
}

}  // namespace
