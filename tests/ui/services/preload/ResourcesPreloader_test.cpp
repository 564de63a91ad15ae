/*
 * Checks that the preloader fills the cache with one idle copy per template, one template a frame,
 * and that a second run reads nothing again. The fixture registers a template for each listed path
 * before a test starts the fill as a routine. Progress is read between frames, and idle and read
 * counts afterwards.
 */
#include "ui/services/preload/ResourcesPreloader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.h"
#include "tests/support/PackageTemplates.h"
#include "tests/ui/services/TemplateBook.h"

namespace {

class Runner : public plat::Behaviour {};

class ResourcesPreloaderTest : public ::testing::Test {
 protected:
  ResourcesPreloaderTest() {
    ResourcesLoader::ResetForTests();
    ResourcesPreloader::ResetForTests();
    for (std::size_t k = 0; k < ResourcesPreloader::kTemplateCount; ++k) {
      // The list is flat with two entries per template, so the path of template k sits at index 2
      // * k.
      const std::string path(ResourcesPreloader::res[2 * k]);
      if (testing_support::PackageHoldsTemplate(path)) book.addStandIn(path);
      else book.add(path);
    }
    book.install();
  }
  ~ResourcesPreloaderTest() override { ResourcesLoader::ResetForTests(); }

  void expectOneInactiveCopyEach() {
    for (std::size_t k = 0; k < ResourcesPreloader::kTemplateCount; ++k) {
      const std::string path(ResourcesPreloader::res[2 * k]);
      EXPECT_EQ(ResourcesLoader::idleCount(path), 1u) << path;
      EXPECT_EQ(book.reads(path), 1) << path;
    }
  }

  testing_support::Harness h;
  uisvc_testing::TemplateBook book;
};

TEST_F(ResourcesPreloaderTest, FillsOneIdleCopyPerTemplateOnceAndThenOnlyReportsDone) {
  auto& runner = h.engine().CreateObject("Boot").AddComponent<Runner>();
  plat::RoutineHandle fill = runner.StartRoutine(ResourcesPreloader::initResources());
  // Starting the routine already handles the first of the 143 templates. The 142 frames that
  // follow bring the progress to exactly 1.
  EXPECT_FLOAT_EQ(ResourcesPreloader::GetPercent(), 1.0f / 143.0f);
  h.frames(142);
  EXPECT_EQ(ResourcesPreloader::GetPercent(), 1.0f);
  h.frames(1);
  EXPECT_TRUE(fill.running()) << "one more frame after the last template's own";
  h.frames(1);
  EXPECT_FALSE(fill.running());
  expectOneInactiveCopyEach();

  // Only the preloader's own state is reset. The loader keeps its copies, so the second run meets
  // a full cache and reports 1 at once.
  ResourcesPreloader::ResetForTests();
  plat::Ref<plat::GameObject> rented =
      ResourcesLoader::RentBattleObj("flagship_1", plat::Vector3::zero, plat::Quaternion::identity, nullptr);
  // The copy comes back while still active, which gives the second run something to put right: at
  // the end it must be inactive and still the only idle copy of its name.
  ResourcesLoader::ReturnBattleObjectByName("flagship_1", rented);
  ASSERT_TRUE(rented->activeSelf()) << "battle copies are parked active";

  fill = runner.StartRoutine(ResourcesPreloader::initResources());
  EXPECT_EQ(ResourcesPreloader::GetPercent(), 1.0f);
  h.frames(1);
  EXPECT_FALSE(fill.running());
  // The read counts must still be 1 here, so the second run has loaded no template again.
  expectOneInactiveCopyEach();
  EXPECT_FALSE(rented->activeSelf());
}

}  // namespace
