/*
 * Reads templates from a real folder of JSON files instead of a TemplateBook, covering lookup,
 * refusal, damaged content and the record of absent names. A PackageServices object makes the
 * folder the process-wide package for the length of a test, and the loader is then used as usual.
 * The misses it records are process-wide too, so they are emptied at both ends.
 */
#include "ui/services/TemplateFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "platform/anim/Animator.h"
#include "platform/core/LookupMisses.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Serves templates from the folder as the package while alive (made after the engine,
// so the loader lets go of its copies before the engine's teardown).
struct PackageServices {
  // The package is set before the loader is reset, so its first load afterwards already sees this
  // folder. Misses are forgotten after recording is switched on, so the list starts empty.
  explicit PackageServices(const testing_support::TempDir& dir) {
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(dir.path());
    setProcessServices(std::move(services));
    ResourcesLoader::ResetForTests();
    plat::lookups::Enable(true);
    plat::lookups::Forget();
  }
  // The loader is reset while the package is still installed, and only then are the services
  // replaced by empty ones.
  ~PackageServices() {
    plat::lookups::Enable(false);
    plat::lookups::Forget();
    ResourcesLoader::ResetForTests();
    setProcessServices({});
  }
};

TEST(TemplateFilesTest, TemplatesAreReadFromThePackageRootOrItsUiFolder) {
  testing_support::TempDir dir;
  dir.write("flagship_1.json", R"({"name": "flagship_1", "components": [{"type": "ParticleSystem"}]})");
  dir.write("ui/POP_Warning.json", R"({"name": "POP_Warning", "children": [{"name": "Msg"}]})");
  dir.write("broken.json", "{not json");
  // The declaration order matters: locals are destroyed in reverse, so the package services go
  // first, then the log and the engine, and the folder last.
  testing_support::Harness h;
  testing_support::LogCapture log;
  PackageServices package(dir);

  plat::Ref<plat::GameObject> ship = ResourcesLoader::rentObject("flagship_1");
  ASSERT_TRUE(ship);
  EXPECT_NE(ship->GetComponent<plat::ParticleSystem>(), nullptr);
  plat::Ref<plat::GameObject> warning = ResourcesLoader::loadInstance("POP_Warning");
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->name(), "POP_Warning(Clone)");
  EXPECT_NE(warning->FindChild("Msg"), nullptr);
  // A path leading out of the package folder is refused like an absent one, and it is listed among
  // the absent names below.
  EXPECT_FALSE(ResourcesLoader::loadInstance("../outside"));
  EXPECT_FALSE(ResourcesLoader::loadInstance("missing"));
  // This file exists but cannot be parsed, so the load fails with a log line and the name is not
  // counted as absent.
  EXPECT_FALSE(ResourcesLoader::load("broken"));
  EXPECT_TRUE(log.contains("not valid JSON"));

  // The names the package lacks are counted, each once; one it holds, refused or not, is not.
  EXPECT_FALSE(ResourcesLoader::loadInstance("missing"));
  // The second request for the missing name adds no entry. It only raises that entry's count to 2,
  // as checked below.
  EXPECT_EQ(TemplatesAskedForAndAbsent(), (std::vector<std::string>{"../outside", "missing"}));
  EXPECT_EQ(AbsentTemplatesLine(), "templates asked for and absent: 2: \"../outside\" \"missing\"");
  // Each is the caller's miss, however deep in the loader the package was asked.
  const std::vector<plat::lookups::Miss> misses = plat::lookups::Misses();
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_EQ(misses[1].asker, "tests/ui/services/TemplateFiles_test.cpp");
  EXPECT_EQ(misses[1].name, "missing");
  EXPECT_EQ(misses[1].on, "-");
  EXPECT_EQ(misses[1].count, 2u);
  plat::lookups::Forget();
  EXPECT_EQ(AbsentTemplatesLine(), "templates asked for and absent: 0");
}

TEST(TemplateFilesTest, AnimatorsTakeTheirControllerFromTheTemplate) {
  testing_support::TempDir dir;
  // The animator runs in physics time and has one trigger that leads from idle, its first state,
  // to fire.
  dir.write("turret.json", R"({"name": "turret", "components": [{"type": "Animator", "updateMode": "AnimatePhysics",
    "controller": {"parameters": [{"name": "Fire", "type": "Trigger"}],
                   "layers": [{"states": [{"name": "idle", "length": 1.5, "loop": true}, {"name": "fire", "length": 0.5}],
                               "transitions": [{"from": "idle", "to": "fire",
                                                "conditions": [{"parameter": "Fire", "mode": "If"}]}]}]}}]})");
  // The state's length is text where a number belongs, which spoils the controller but leaves the
  // rest of the template readable.
  dir.write("broken_turret.json", R"({"name": "broken_turret", "components": [{"type": "Animator",
    "controller": {"layers": [{"states": [{"name": "idle", "length": "long"}]}]}}]})");
  testing_support::Harness h;
  testing_support::LogCapture log;
  PackageServices package(dir);

  plat::Ref<plat::GameObject> turret = ResourcesLoader::loadInstance("turret");
  ASSERT_TRUE(turret);
  auto* animator = turret->GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->updateMode(), plat::Animator::UpdateMode::AnimatePhysics);
  // The animator starts in idle, whose length in the template is 1.5.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.5f);
  animator->SetTrigger("Fire");
  // With AnimatePhysics the animator advances in fixed steps, so a fixed step and not a plain
  // frame is run to take the transition.
  h.fixedSteps(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("fire"));

  plat::Ref<plat::GameObject> broken = ResourcesLoader::loadInstance("broken_turret");
  ASSERT_TRUE(broken) << "a damaged controller costs the animator its controller, not the object";
  // Zero layers shows that the damaged controller was dropped whole and not kept in part.
  EXPECT_EQ(broken->GetComponent<plat::Animator>()->layerCount(), 0);
  EXPECT_TRUE(log.contains("keeps no controller"));

}

}  // namespace
