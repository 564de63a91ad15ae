/*
 * Loads a scene holding a settings object twice and checks that the first copy lives on in the
 * persistent scene. The later copy takes its whole object with it, and the error reporter is
 * attached once.
 */
#include "core/boot/CommonSetting.h"

#include <gtest/gtest.h>

#include "core/boot/BootStubComponent.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"

namespace {

TEST(CommonSettingTest, TheFirstCopySurvivesScenesAndAttachesTheReporterALaterCopyTakesItsWholeObject) {
  boot_testing::BootTestEnvironment env;
  int reporters = 0;
  BootComponents::SetAttach(BootComponents::kErrorReporter, [&](plat::GameObject& object) {
    ++reporters;
    object.AddComponent<BootStubComponent>("ErrorReporter");
  });
  testing_support::Harness h;
  h.engine().scenes().Register("login", [](plat::Engine& e) {
    plat::GameObject& object = e.CreateObject("Settings");
    object.AddComponent<CommonSetting>().英文 = false;
    // A second component on the object, so the checks can tell removal of the object from removal
    // of one component.
    object.AddComponent<BootStubComponent>("LoginPanel");
  });
  h.engine().scenes().LoadScene("login");
  CommonSetting* first = CommonSetting::Ins();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->gameObject().GetComponent<BootStubComponent>(), nullptr);

  h.engine().scenes().LoadScene("login");
  h.frames(1);
  EXPECT_EQ(CommonSetting::Ins(), first);
  EXPECT_FALSE(first->英文);
  EXPECT_EQ(reporters, 1);
  // No roots remain: the first object has moved to the persistent scene and the second is
  // destroyed.
  EXPECT_EQ(h.engine().scenes().activeScene().rootCount(), 0u);
  EXPECT_EQ(first->gameObject().scene(), &h.engine().scenes().persistentScene());
}

}  // namespace
