/*
 * Checks that InstallBattleSession connects the battle's managers, reply handlers, hooks and scene
 * components. One test goes through GeneralManager's registry, one loads the battle scene from a
 * template and looks at the driver in it, and one plays sounds and then clears the battle's
 * effects. The install comes first in each, before managers are made or objects loaded. Hooks,
 * services and loader settings are static, so the tests empty them before they end.
 */
#include "battle/session/BattleWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/ammo/AmmoManager.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/sound/AudioAdapter.h"
#include "ui/services/sound/SoundKit.h"

namespace {

TEST(BattleWiring, TheSessionManagerIsMadeByTheRegistryAndBindsEveryBattleReply) {
  GeneralManager::ResetForTests();
  InstallBattleSession();
  // The order matters: the managers have to be installed before InitManager can make them, and
  // made before RegistNetHandler can bind their replies.
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  EXPECT_NE(GeneralManager::FindManager("BattleManager"), nullptr);
  // A cast of null gives null too, so the check before this one tells a missing manager from one
  // of another type.
  EXPECT_NE(dynamic_cast<BattleManager*>(GeneralManager::FindManager("BattleManager")), nullptr);
  EXPECT_NE(dynamic_cast<AmmoManager*>(GeneralManager::FindManager("AmmoManager")), nullptr);
  // The handlers are looked up but not run: this shows that an id is bound, not what its reply
  // does.
  for (std::int16_t id : {1007, 1008, 1009, 1012, 1024, 1128, 1130, 1147, 1148, 1237, 1270, 1299, 1312, 1346, 1360,
                          1541, 1542, 1543, 1545, 2010, 2017, 2020, 3210, 3211, 4010, 4011, 4521, 1601}) {
    EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
  }
  EXPECT_TRUE(battleSessionHooks().battleReady);
  EXPECT_TRUE(battleSessionHooks().sendFightLogOpening);
  // A recorded battle is uploaded at its end and played back from 1601.
  EXPECT_TRUE(battleSessionHooks().sendReplayUpload);
  // Leaving a battle hands its pooled effects back.
  EXPECT_TRUE(battleSessionHooks().clearEffects);
  GeneralManager::ResetForTests();
  // Filled hooks would carry over into later tests of the same process, and so would the map war
  // services and encoder.
  battleSessionHooks() = {};
  mapWarServices() = {};
  MapWarBlood::encode = {};
}

TEST(BattleWiring, TheBattleScenesTemplateMakesTheDriverWithItsAnchorsAndNumberedFleetGroups) {
  testing_support::Harness h;
  InstallBattleSession();
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  hooks.source = testing_support::ScenarioTemplate;
  ResourcesLoader::SetHooks(hooks);
  plat::Ref<plat::GameObject> scene = ResourcesLoader::loadInstance(testing_support::scenario::kScenePath);
  ASSERT_TRUE(scene);
  auto* driver = scene->GetComponent<BattleSceneBehaviour>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(BattleSceneBehaviour::current.get(), driver);
  // An assert, because on an empty list the loop below would pass without checking anything.
  ASSERT_EQ(driver->attackFleets.size(), std::size_t(testing_support::scenario::kFleetSlots));
  for (std::size_t i = 0; i < driver->attackFleets.size(); ++i) {
    ASSERT_TRUE(driver->attackFleets[i]) << i;
    // Place in the list, fleetIndex and object name have to agree: the first slot holds index 0
    // and the object fleet0.
    EXPECT_EQ(driver->attackFleets[i]->fleetIndex, std::int32_t(i));
    EXPECT_EQ(driver->attackFleets[i]->gameObject().name(), "fleet" + std::to_string(i));
  }
  ASSERT_TRUE(driver->colonizeshipPoint);
  EXPECT_EQ(driver->colonizeshipPoint->name(), "colonizeshipPoint");
  ASSERT_TRUE(driver->ava_L && driver->ava_R && driver->attackers_showPoint);
  EXPECT_EQ(driver->ava_defenders.size(), std::size_t(testing_support::scenario::kFleetSlots)) << "the groups below ava_L";
  EXPECT_EQ(driver->ava_attackers.size(), std::size_t(testing_support::scenario::kFleetSlots));
  EXPECT_EQ(driver->show_attackers.size(), std::size_t(testing_support::scenario::kFleetSlots));
  // The scene is taken down at once, while the harness's engine still exists and before the loader
  // and the hooks are reset.
  h.engine().DestroyImmediate(*scene);
  ResourcesLoader::ResetForTests();
  battleSessionHooks() = {};
  mapWarServices() = {};
  MapWarBlood::encode = {};
  GeneralManager::ResetForTests();
}

// A sound played during a battle belongs to it: the battle's clearing takes the copy away
// with the battle's effects. One played outside a battle is not the battle's to take.
TEST(BattleWiring, ASoundPlayedInABattleGoesWithTheBattlesEffects) {
  testing_support::Harness h;
  InstallBattleSession();
  RegisterServiceComponents();
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  // Answers any path with a small object that has the two audio components, so SE_menu and SE_fire
  // need no sound assets.
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    return plat::ui::TemplateBuilder(std::string(path))
        .component("AudioSource")
        .component("AudioAdapter", {{"audioSrc", "."}})
        .build(std::string(path));
  };
  ResourcesLoader::SetHooks(hooks);
  GameComponent::m_isFXSoundOpen = true;

  // Played before the battle state is set, so it must not get into the battle's effect list.
  const plat::Ref<AudioAdapter> outside = SoundKit::playSound("SE_menu");
  h.frames(1);
  // The state at the moment of playing decides: with this set, the next sound is listed as a
  // battle effect.
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  const plat::Ref<AudioAdapter> inside = SoundKit::playSound("SE_fire");
  ASSERT_TRUE(outside && inside);
  h.frames(1);
  // A size of 1 after two sounds shows that SE_menu stayed out. The entry pairs the sound's path
  // with its object, and that object is what the clearing takes away.
  ASSERT_EQ(BattleEffectManager::effectList().size(), 1u);
  EXPECT_EQ(BattleEffectManager::effectList()[0].first, "SE_fire");
  EXPECT_EQ(BattleEffectManager::effectList()[0].second.get(), &inside->gameObject());

  BattleManager::sceneState = BattleState::BATTLE_END;
  // The clearing works from the list and not from the battle state: SE_fire goes although the
  // state already says that the battle has ended.
  BattleEffectManager::ClearEffects();
  // One frame passes so that the removal has taken hold before the two refs are tested.
  h.frames(1);
  EXPECT_FALSE(inside);
  EXPECT_TRUE(outside);

  BattleManager::ResetForTests();
  BattleEffectManager::UnInitialize();
  SoundKit::ResetForTests();
  ResourcesLoader::ResetForTests();
  GameComponent::ResetForTests();
  AudioAdapter::SetHooks({});
  battleSessionHooks() = {};
  mapWarServices() = {};
  MapWarBlood::encode = {};
  GeneralManager::ResetForTests();
}

}  // namespace
