/*
 * Checks how the boot's components are attached to one object and how a single attach function can
 * be replaced by name. Replacements count only until AttachAll has run, and the registry belongs
 * to the process, so each test opens with an environment that resets it.
 */
#include "core/boot/BootComponents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/boot/BootStubComponent.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"

namespace {

using boot_testing::BootTestEnvironment;

TEST(BootComponentsTest, StubsCarryTheNamesAndTheTableLoaderIsCoreOwn) {
  BootTestEnvironment env;
  testing_support::Harness h;
  plat::GameObject& boot = h.engine().CreateObject("Boot");
  BootComponents::AttachAll(boot);

  std::vector<std::string> stubs;
  for (BootStubComponent* stub : boot.GetComponents<BootStubComponent>()) stubs.push_back(stub->componentName());
  // Compares the order as well as the names. The table loader is a real component, so it is
  // missing from this list and checked separately.
  EXPECT_EQ(stubs, (std::vector<std::string>{"ResourcesPreloader", "GoogleServiceHandle", "NetEventListner", "Client",
                                             "PushMessage", "AutomaticCombatStateManager", "JShareManager"}));
  EXPECT_NE(boot.GetComponent<SampleFactoryComponent>(), nullptr);
  EXPECT_EQ(env.log.count(plat::LogLevel::Log), 0);
}

TEST(BootComponentsTest, RefusesUnknownNamesEmptyFunctionsAndLateReplacements) {
  BootTestEnvironment env;
  // A misspelled name is refused, so the mistake shows up instead of a replacement that would not
  // run.
  EXPECT_FALSE(BootComponents::SetAttach("Clinet", [](plat::GameObject&) {}));
  EXPECT_FALSE(BootComponents::SetAttach("Client", nullptr));
  EXPECT_TRUE(BootComponents::SetAttach(BootComponents::kErrorReporter, [](plat::GameObject&) {}));
  testing_support::Harness h;
  BootComponents::AttachAll(h.engine().CreateObject("Boot"));
  // A known name and a usable function, refused only because AttachAll has already run.
  EXPECT_FALSE(BootComponents::SetAttach("Client", [](plat::GameObject&) {}));
  // One error for each of the three refusals; the accepted call logs none.
  EXPECT_EQ(env.log.count(plat::LogLevel::Error, "BootComponents"), 3);
}

TEST(BootComponentsTest, AFailingAttachIsLoggedAndTheOthersStillAttach) {
  BootTestEnvironment env;
  BootComponents::SetAttach("NetEventListner", [](plat::GameObject&) { throw std::runtime_error("no map"); });
  testing_support::Harness h;
  plat::GameObject& boot = h.engine().CreateObject("Boot");
  BootComponents::AttachAll(boot);
  EXPECT_EQ(env.log.count(plat::LogLevel::Exception, "attaching NetEventListner failed: no map"), 1);
  // Seven stubs less the one whose attach threw.
  EXPECT_EQ(boot.GetComponents<BootStubComponent>().size(), 6u);
}

}  // namespace
