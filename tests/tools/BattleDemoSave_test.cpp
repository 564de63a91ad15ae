// The battle demo's fight hashes as the client's would in any world: a live battle fought
// after the client had its home scene up gives the same steps and digest as one fought
// in an empty world.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "tools/battle_demo_play.h"

namespace battle_demo_save_test {

TEST(BattleDemoSave, AFightAfterTheHomeSceneHashesAsInAnEmptyWorld) {
  battle_tools::PlayOptions plain;
  plain.package = CORVANE_TOOL_PACKAGE_DIR;
  battle_tools::PlayOptions afterHome = plain;
  // The home scene's planet, whose collider is in the world when the battle is readied.
  afterHome.beforeFight = [] {
    plat::GameObject& home = plat::Engine::current().CreateObject("homeworld");
    home.AddComponent<plat::phys::SphereCollider>();
  };
  const battle_tools::SaveResult fought = battle_tools::FightScenarioBattle(7, plain);
  const battle_tools::SaveResult foughtAfterHome = battle_tools::FightScenarioBattle(7, afterHome);
  ASSERT_EQ(fought.status, 0) << fought.error;
  ASSERT_EQ(foughtAfterHome.status, 0) << foughtAfterHome.error;
  EXPECT_NE(fought.digestLine.find("kind=live"), std::string::npos) << fought.digestLine;
  EXPECT_EQ(foughtAfterHome.digestLine, fought.digestLine);
  EXPECT_EQ(foughtAfterHome.body, fought.body);
}

}  // namespace battle_demo_save_test
