/*
 * Checks how battle effects are tracked, cleared and handed back to their pools. Objects are
 * rented through the manager, which lists each one, and clearing then decides for each entry:
 * leave an idle copy, return a self-ending one, destroy the rest, skip what is gone. The list, the
 * battle state and the pools are static, so the fixture resets them after each test. The last test
 * rents past the manager and lets the self-ending component hand its copy back alone.
 */
#include "battle/effects/BattleEffectManager.h"

#include <gtest/gtest.h>

#include "battle/effects/AutoDestructShuriken.h"
#include "battle/effects/BattleComponents.h"
#include "battle/effects/BattleEffectRegistry.h"
#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace {

using plat::ui::TemplateBuilder;
using testing_support::Harness;

// "fx_plain"; "fx_self0", "fx_self1", "fx_self3": self-ending with that play time over
// particles of 1.5 s.
ResourcesLoader::TemplatePtr effectSource(std::string_view path) {
  if (path == "fx_plain") return TemplateBuilder("fx_plain").build("fx_plain");
  if (!path.starts_with("fx_self")) return nullptr;
  // Names other than fx_self0 and fx_self3 fall through to 1 s, which is what fx_self1 uses.
  float destroyTime = path == "fx_self0" ? 0.0f : (path == "fx_self3" ? 3.0f : 1.0f);
  return TemplateBuilder(std::string(path))
      .component("ParticleSystem", {{"duration", 1.5}, {"playOnAwake", false}})
      .component("AutoDestructShuriken", {{"destroyTime", destroyTime}})
      .build(std::string(path));
}

// Templates name their components as text, so the components are registered before the first
// template is built. The reset comes before the new hooks and drops what an earlier test left in
// the pools.
void useEffectSource() {
  RegisterServiceComponents();
  RegisterBattleComponents();
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  hooks.source = effectSource;
  hooks.inBattleScene = [] { return true; };
  ResourcesLoader::SetHooks(hooks);
}

// Runs each test with an empty list and no battle in progress, which lets ClearEffects take
// everything unless a test sets the battle state itself.
class BattleEffectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useEffectSource();
    h.frames(1);
  }
  void TearDown() override {
    // A test may leave the state at BATTLE_IN_BATTLE, and the next test's clearing would then
    // spare its objects.
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleEffectManager::UnInitialize();
    ResourcesLoader::ResetForTests();
  }
  plat::Ref<plat::GameObject> rent(std::string_view path) {
    return BattleEffectManager::InitEffect(path, {1, 2, 3}, plat::Quaternion::identity, nullptr);
  }
  Harness h;
};

// The list is keyed by object, not by rental: adding an object again, or renting the same copy
// again, does not make a second entry. A copy handed back stays listed, so clearing has to ask
// whether it is idle before it touches it.
TEST_F(BattleEffectManagerTest, EachObjectIsTrackedOnceAndIdleCopiesAreLeftInTheirPool) {
  plat::Ref<plat::GameObject> first = rent("fx_plain");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform().position(), plat::Vector3(1, 2, 3));
  BattleEffectManager::AddEffect("fx_plain", first);
  EXPECT_EQ(BattleEffectManager::effectList().size(), 1u);
  // Handed back by its user, then rented again: the same copy, still tracked once.
  ResourcesLoader::ReturnBattleObjectByName("fx_plain", first);
  plat::Ref<plat::GameObject> again = rent("fx_plain");
  EXPECT_EQ(again.get(), first.get());
  EXPECT_EQ(BattleEffectManager::effectList().size(), 1u);
  // Handed back once more while another copy is out: clearing leaves the idle one alone.
  plat::Ref<plat::GameObject> other = rent("fx_plain");
  // The first copy is still out at this point, so the pool has to provide a new one.
  ASSERT_NE(other.get(), first.get());
  ResourcesLoader::ReturnBattleObjectByName("fx_plain", first);
  EXPECT_EQ(BattleEffectManager::effectList().size(), 2u);
  BattleEffectManager::ClearEffects();
  h.frames(1);
  EXPECT_TRUE(first);
  EXPECT_TRUE(ResourcesLoader::isIdle(*first));
  // fx_plain has no self-ending component, so the copy still in use is destroyed and not returned.
  EXPECT_FALSE(other);
  EXPECT_TRUE(BattleEffectManager::effectList().empty());
}

// Three entries with three outcomes: the self-ending copy goes back to its pool, the plain one is
// destroyed, and the one destroyed earlier is passed over.
TEST_F(BattleEffectManagerTest, ClearingReturnsSelfEndingCopiesByPoolIdDestroysTheRestAndSkipsTheGone) {
  ResourcesLoader::addObjectToPool("fx_self1", 1);
  plat::Ref<plat::GameObject> pooled = rent("fx_self1");
  plat::Ref<plat::GameObject> plain = rent("fx_plain");
  plat::Ref<plat::GameObject> gone = rent("fx_plain");
  ASSERT_TRUE(pooled && plain && gone);
  // A nonzero id marks the copy as one from a pool, and clearing returns it by that id.
  ASSERT_NE(pooled->GetComponent<AutoDestructShuriken>()->uniqueId, 0u);
  plat::Destroy(*gone);
  h.frames(1);
  // Destroying an object does not take it off the list; its entry stays, with an empty reference,
  // until the next clearing.
  EXPECT_EQ(BattleEffectManager::effectList().size(), 3u);
  BattleEffectManager::ClearEffects();
  h.frames(1);
  EXPECT_TRUE(pooled);
  EXPECT_TRUE(ResourcesLoader::isIdle(*pooled));
  EXPECT_FALSE(plain);
  EXPECT_TRUE(BattleEffectManager::effectList().empty());
  // Clearing an empty list changes nothing. The idle count of 1 below shows that the copy was not
  // returned twice.
  BattleEffectManager::ClearEffects();
  EXPECT_TRUE(pooled);
  EXPECT_EQ(ResourcesLoader::idleCount("fx_self1"), 1u);
}

// An earlier battle's result panel can be hidden while the next battle runs: that clearing
// takes what the cleared battle left and nothing of the battle being fought, not even a copy
// the earlier battle used that went back to its pool and was rented again.
TEST_F(BattleEffectManagerTest, ClearingDuringABattleTakesOnlyWhatClearedBattlesLeft) {
  // left stays out across the change of battle. reused goes back to its pool and is rented again
  // in the next battle, which has to make it that battle's object.
  plat::Ref<plat::GameObject> left = rent("fx_plain");
  plat::Ref<plat::GameObject> reused = rent("fx_plain");
  ResourcesLoader::ReturnBattleObjectByName("fx_plain", reused);
  // Marks what is listed so far as left over. While a battle is running, clearing takes only
  // marked entries, and renting a copy again lifts its mark.
  BattleEffectManager::SceneCleared();
  BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
  plat::Ref<plat::GameObject> again = rent("fx_plain");
  ASSERT_EQ(again.get(), reused.get());
  plat::Ref<plat::GameObject> fresh = rent("fx_plain");
  BattleEffectManager::ClearEffects();
  h.frames(1);
  EXPECT_FALSE(left);
  ASSERT_TRUE(again && fresh);
  EXPECT_FALSE(ResourcesLoader::isIdle(*again));
  ASSERT_EQ(BattleEffectManager::effectList().size(), 2u);
  // The survivors keep their order, with the copy rented again before the fresh one.
  EXPECT_EQ(BattleEffectManager::effectList()[0].second.get(), again.get());
  EXPECT_EQ(BattleEffectManager::effectList()[1].second.get(), fresh.get());

  // Once that battle is cleared and over, its objects go too.
  BattleEffectManager::SceneCleared();
  BattleManager::sceneState = BattleState::BATTLE_END;
  BattleEffectManager::ClearEffects();
  h.frames(1);
  EXPECT_FALSE(again);
  EXPECT_FALSE(fresh);
  EXPECT_TRUE(BattleEffectManager::effectList().empty());
}

// UnInitialize empties the list without touching the objects, so the clearing after it finds
// nothing to destroy.
TEST_F(BattleEffectManagerTest, ForgettingLeavesTheObjectsAlone) {
  plat::Ref<plat::GameObject> plain = rent("fx_plain");
  BattleEffectManager::UnInitialize();
  BattleEffectManager::ClearEffects();
  h.frames(1);
  EXPECT_TRUE(plain);
}

// The registry holds the manager's entry: the walk back to "login" forgets the tracked
// objects, and leaves them alone.
TEST_F(BattleEffectManagerTest, TheRegistrysWayBackToLoginForgetsTheTrackedObjects) {
  GeneralManager::ResetForTests();
  // The entry has to be installed before InitManager, which sets up the managers known by then.
  ASSERT_TRUE(InstallBattleEffectManager());
  GeneralManager::InitManager();
  ASSERT_NE(GeneralManager::FindManager("BattleEffectManager"), nullptr);
  plat::Ref<plat::GameObject> plain = rent("fx_plain");
  ASSERT_EQ(BattleEffectManager::effectList().size(), 1u);
  // Only the general manager is called here; the empty list shows that it passes the call on to
  // the effect manager's entry.
  GeneralManager::UnInitialize();
  EXPECT_TRUE(BattleEffectManager::effectList().empty());
  h.frames(1);
  EXPECT_TRUE(plain);
  GeneralManager::ResetForTests();
}

// The earlier of the two times ends the copy: a play time of 3 s is cut to the particles' 1.5 s,
// and one of 1 s ends before them. A play time of 0 means none is set, so the particles' 1.5 s
// decide.
TEST(AutoDestructShuriken, HandsItsCopyBackOnceItsPlayTimeOrTheParticlesEndInRealTime) {
  struct Case {
    const char* path;
    float seconds;
  };
  const Case cases[] = {{"fx_self0", 1.5f}, {"fx_self3", 1.5f}, {"fx_self1", 1.0f}};
  for (const Case& c : cases) {
    Harness h;
    useEffectSource();
    h.frames(1);
    // Rented straight from the loader, so the manager's list has no part in the return.
    plat::Ref<plat::GameObject> copy = ResourcesLoader::RentBattleObj(c.path, {}, plat::Quaternion::identity, nullptr);
    ASSERT_TRUE(copy);
    // Looks 0.1 s before the expected end and 0.1 s after it, for 1.5 s at 1.4 and 1.6, so a
    // return that is too early fails as well as one that is too late.
    h.advance(c.seconds - 0.1f);
    EXPECT_FALSE(ResourcesLoader::isIdle(*copy)) << c.path;
    h.advance(0.2f);
    EXPECT_TRUE(copy && ResourcesLoader::isIdle(*copy)) << c.path;
    ResourcesLoader::ResetForTests();
  }
}

}  // namespace
