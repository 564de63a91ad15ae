/*
 * Drives the static template loader through renting, returning, clearing and scene changes, and
 * checks which copies survive each step. The fixture's hooks answer from its own fields, so a test
 * steers the loader by setting inBattle, inSlg or cap between calls. Templates come from a
 * TemplateBook, whose read counts tell a cached template from a new load. Loader state outlives a
 * single test, so it is reset around each one and again inside the table-driven loops. Destruction
 * shows through Ref handles, which turn false, mostly after one more frame has run.
 */
#include "ui/services/ResourcesLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/services/TemplateBook.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/PooledLifetime.h"

namespace {

using plat::GameObject;
using plat::Quaternion;
using plat::Ref;
using plat::Vector3;

// Its count is compared before and after a rent, which shows that a reused copy is enabled again
// exactly once.
class EnableCounter : public plat::Behaviour {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// Records what the loader tells a copy through PooledLifetime. An empty resName or an enabledCount
// of 0 means that the matching call has not reached this copy.
class Lifetime : public plat::Behaviour, public PooledLifetime {
 public:
  ResourcesLoader::TemplateId uniqueId = 0;
  std::string resName;
  int enabledCount = 0;
  void SetUniqueId(ResourcesLoader::TemplateId id) override { uniqueId = id; }
  void SetResName(const std::string& path) override { resName = path; }
  void EnableLifetime() override { ++enabledCount; }
};

class ResourcesLoaderTest : public ::testing::Test {
 protected:
  // The reset comes first so that pools and cached templates of an earlier test cannot satisfy a
  // rent here. Templates in the book are built only when the loader first asks for them, so the
  // component types are registered before any rent.
  void SetUp() override {
    ResourcesLoader::ResetForTests();
    plat::ui::TemplateRegistry::Register<EnableCounter>("EnableCounter");
    plat::ui::TemplateRegistry::Register<Lifetime>("Lifetime");
    book.add("ship").component("EnableCounter").component("ParticleSystem");
    book.add("hit").component("Lifetime");
    book.add("laser");
    book.add("marker");
    // The lambdas read the fields when they are called. Changing inBattle, inSlg or cap after the
    // install therefore takes effect at once, without installing the hooks again.
    hooks.inBattleScene = [this] { return inBattle; };
    hooks.inSlg = [this] { return inSlg; };
    hooks.battlePoolCap = [this] { return cap; };
    hooks.removeEffect = [this](GameObject& copy) {
      // The name is taken before Destroy, while the copy can still be asked for it.
      removedEffects.push_back(copy.name());
      plat::Destroy(copy);
    };
    book.install(hooks);
  }
  // Runs before the fixture's members are destroyed, so the book, the engine and the fields
  // captured by the hooks still exist during the reset.
  void TearDown() override { ResourcesLoader::ResetForTests(); }

  // Rents n battle copies of the path and returns them all.
  std::vector<Ref<GameObject>> rentBattle(const std::string& path, int n) {
    // The copies stay rented: the vector only holds handles to them, and they go back to the pool
    // through returnBattle.
    std::vector<Ref<GameObject>> copies;
    for (int i = 0; i < n; ++i) {
      copies.push_back(ResourcesLoader::RentBattleObj(path, Vector3{1, 2, 3}, Quaternion::identity, nullptr));
    }
    return copies;
  }
  // Copies go back in vector order. The cap test relies on this to know which ones the pool had
  // room for.
  void returnBattle(const std::string& path, const std::vector<Ref<GameObject>>& copies) {
    for (const auto& copy : copies) ResourcesLoader::ReturnBattleObjectByName(path, copy);
  }

  testing_support::Harness h;
  testing_support::LogCapture log;
  uisvc_testing::TemplateBook book;
  // Kept as a member because a test that resets the loader midway has to install the same hooks a
  // second time.
  ResourcesLoader::Hooks hooks;
  bool inBattle = false;
  bool inSlg = false;
  std::int32_t cap = 3;
  std::vector<std::string> removedEffects;
};

TEST_F(ResourcesLoaderTest, PlainRentReusesReturnedCopyAtNewPoseWithFreshEnableAndParticles) {
  Ref<GameObject> first = ResourcesLoader::rentObject("ship");
  // The first copy is still out, so this makes a second instance, but from the cached template:
  // two copies, one read.
  Ref<GameObject> second = ResourcesLoader::rentObject("ship");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->name(), "ship");
  EXPECT_EQ(second->name(), "ship");
  EXPECT_EQ(book.reads("ship"), 1);

  GameObject& parent = h.engine().CreateObject("Parent");
  // A parent and a scale of 5 are left on the copy on purpose. The checks below then prove that
  // the return detaches it and the next rent restores the scale to one.
  first->SetParent(&parent);
  first->transform().setLocalScale(Vector3{5, 5, 5});
  ResourcesLoader::returnObjectByName("ship", first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(ResourcesLoader::idleCount("ship"), 1u);

  // Making and first renting the copy may already have raised these counters, so only their change
  // across the next rent is checked.
  const int enablesBefore = first->GetComponent<EnableCounter>()->enables;
  const int clearsBefore = first->GetComponent<plat::ParticleSystem>()->clearCount();
  Ref<GameObject> again = ResourcesLoader::rentObject("ship", Vector3{4, 5, 6}, Quaternion::identity);
  ASSERT_EQ(again.get(), first.get());
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().position(), (Vector3{4, 5, 6}));
  EXPECT_EQ(again->transform().localScale(), Vector3::one);
  EXPECT_EQ(again->GetComponent<EnableCounter>()->enables, enablesBefore + 1);
  EXPECT_GT(again->GetComponent<plat::ParticleSystem>()->clearCount(), clearsBefore);
  EXPECT_TRUE(again->GetComponent<plat::ParticleSystem>()->isPlaying());
  EXPECT_EQ(ResourcesLoader::idleCount("ship"), 0u);
}

TEST_F(ResourcesLoaderTest, MissingTemplatesGiveNullAndStrayReturnsDestroy) {
  // Each way of asking for an unknown or empty path gives null, and HasLoaded stays false
  // afterwards, so a failed load leaves nothing counted as loaded.
  EXPECT_FALSE(ResourcesLoader::load(""));
  EXPECT_FALSE(ResourcesLoader::load("nothing"));
  EXPECT_FALSE(ResourcesLoader::rentObject("nothing"));
  EXPECT_FALSE(ResourcesLoader::RentBattleObj("nothing", Vector3::zero, Quaternion::identity, nullptr));
  EXPECT_FALSE(ResourcesLoader::loadInstance(""));
  EXPECT_FALSE(ResourcesLoader::HasLoaded());

  Ref<GameObject> stray(h.engine().CreateObject("stray"));
  Ref<GameObject> strayBattle(h.engine().CreateObject("strayBattle"));
  // No pool exists for this path, so the returned object is destroyed instead of kept. The empty
  // path with a null object only has to be tolerated.
  ResourcesLoader::returnObjectByName("never-loaded", stray);
  ResourcesLoader::ReturnBattleObjectByName("never-loaded", strayBattle);
  ResourcesLoader::returnObjectByName("", nullptr);
  h.frames(1);
  EXPECT_FALSE(stray);
  EXPECT_FALSE(strayBattle);
}

TEST_F(ResourcesLoaderTest, CopyReturnedTwiceIsIdleOnceAndHandedOutOnce) {
  Ref<GameObject> copy = ResourcesLoader::rentObject("marker");
  ResourcesLoader::returnObjectByName("marker", copy);
  ResourcesLoader::returnObjectByName("marker", copy);
  // Plain and battle returns share one idle list, so this third return is also recognised as a
  // duplicate. The first return pools the copy and the other two each log a warning, hence the
  // count of 2.
  ResourcesLoader::ReturnBattleObjectByName("marker", copy);
  EXPECT_EQ(ResourcesLoader::idleCount("marker"), 1u);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "already idle"), 2);

  // Had the copy been listed twice, both rents would hand out the same object to two owners.
  Ref<GameObject> a = ResourcesLoader::rentObject("marker");
  Ref<GameObject> b = ResourcesLoader::rentObject("marker");
  EXPECT_EQ(a.get(), copy.get());
  EXPECT_NE(b.get(), copy.get());
}

TEST_F(ResourcesLoaderTest, BattlePoolKeepsAtMostCapPlusOneIdleAndParksThemActive) {
  // A pool takes returns until it holds cap + 1 idle copies. With cap 3, five returns leave 4 idle
  // and the fifth copy is destroyed; with cap 0, two returns leave 1; with cap 3, two returns both
  // fit.
  struct Case {
    std::int32_t cap;
    int returned;
    std::size_t idle;
  };
  for (const Case& c : {Case{3, 5, 4}, Case{0, 2, 1}, Case{3, 2, 2}}) {
    // Idle copies left by the previous case would count toward this one's cap.
    ResourcesLoader::ResetForTests();
    book.install(hooks);
    cap = c.cap;
    GameObject& parent = h.engine().CreateObject("Turret");
    std::vector<Ref<GameObject>> copies;
    for (int i = 0; i < c.returned; ++i) {
      // All copies are rented before the first return, otherwise a returned one would be handed
      // out again and fewer distinct objects would reach the pool.
      copies.push_back(ResourcesLoader::RentBattleObj("laser", Vector3{1, 2, 3}, Quaternion::identity, &parent));
    }
    returnBattle("laser", copies);
    h.frames(1);
    EXPECT_EQ(ResourcesLoader::idleCount("laser"), c.idle) << "cap " << c.cap;
    for (std::size_t i = 0; i < copies.size(); ++i) {
      // The earliest returns are the ones kept, so the index alone tells survivors from destroyed
      // copies. Unlike a plain return, a battle return leaves the copy active and moves it to the
      // park position.
      if (i < c.idle) {
        ASSERT_TRUE(copies[i]);
        EXPECT_TRUE(copies[i]->activeSelf());
        EXPECT_EQ(copies[i]->parent(), nullptr);
        EXPECT_EQ(copies[i]->transform().position(), kBattleParkPosition);
      } else {
        EXPECT_FALSE(copies[i]) << "copy " << i << " past the cap survives";
      }
    }
  }
}

TEST_F(ResourcesLoaderTest, BattleRentPlacesUnderParentAndRecordsByScene) {
  // Both flags are independent: with battle and slg set, one rent is recorded in both lists, and
  // with neither set it is recorded in none.
  struct Case {
    bool battle;
    bool slg;
    std::vector<std::string> battleSrc;
    std::vector<std::string> slgSrc;
  };
  for (const Case& c : {Case{false, false, {}, {}}, Case{true, false, {"laser"}, {}}, Case{false, true, {}, {"laser"}},
                        Case{true, true, {"laser"}, {"laser"}}}) {
    ResourcesLoader::ResetForTests();
    book.install(hooks);
    inBattle = c.battle;
    inSlg = c.slg;
    GameObject& parent = h.engine().CreateObject("Parent");
    parent.transform().setPosition(Vector3{10, 0, 0});
    // RentBattleObj takes a world position, so the copy stands at x = 1 although its parent is at
    // x = 10. RentBattleObjTrans takes a local one, which gives 10 + 1 = 11.
    Ref<GameObject> atWorld = ResourcesLoader::RentBattleObj("laser", Vector3{1, 2, 3}, Quaternion::identity, &parent);
    Ref<GameObject> atLocal =
        ResourcesLoader::RentBattleObjTrans("laser", Vector3{1, 2, 3}, Quaternion::identity, &parent);
    ASSERT_TRUE(atWorld && atLocal);
    EXPECT_EQ(atWorld->parent(), &parent);
    EXPECT_EQ(atWorld->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(atLocal->transform().position(), (Vector3{11, 2, 3}));
    // Two rents of the same path leave a single entry, so the lists hold distinct paths and not
    // rentals.
    EXPECT_EQ(ResourcesLoader::battleSrc(), c.battleSrc);
    EXPECT_EQ(ResourcesLoader::slgSrc(), c.slgSrc);
  }
}

TEST_F(ResourcesLoaderTest, ClearingBattleRentalsDestroysIdleKeepsInUseAndTheTemplate) {
  inBattle = true;
  std::vector<Ref<GameObject>> idle = rentBattle("laser", 2);
  // Rented before the first two go back, so it is a third object and not one of the idle copies.
  std::vector<Ref<GameObject>> inUse = rentBattle("laser", 1);
  std::vector<Ref<GameObject>> earlier = rentBattle("hit", 1);
  returnBattle("laser", idle);
  returnBattle("hit", earlier);
  // The marker is rented with the flag off and so never enters the battle list, which is what
  // spares its idle copy from the clean-up.
  inBattle = false;
  std::vector<Ref<GameObject>> outside = rentBattle("marker", 1);
  returnBattle("marker", outside);

  ResourcesLoader::ClearAllBattleSrc();
  h.frames(1);
  for (const auto& copy : idle) EXPECT_FALSE(copy);
  EXPECT_FALSE(earlier[0]);
  ASSERT_TRUE(inUse[0]);
  EXPECT_TRUE(inUse[0]->activeSelf());
  EXPECT_TRUE(outside[0]) << "a template rented outside battles is not cleared";
  EXPECT_EQ(ResourcesLoader::idleCount("laser"), 0u);

  // Template stays cached: the next rent is a new copy without another package read.
  Ref<GameObject> next = rentBattle("laser", 1)[0];
  ASSERT_TRUE(next);
  EXPECT_EQ(book.reads("laser"), 1);
  // The list is kept: a later clean-up clears the templates of earlier battles too.
  returnBattle("hit", rentBattle("hit", 1));
  ResourcesLoader::ClearAllBattleSrc();
  EXPECT_EQ(ResourcesLoader::idleCount("hit"), 0u);
}

TEST_F(ResourcesLoaderTest, MapClearDestroysOnlyTheMapsIdleCopies) {
  inSlg = true;
  std::vector<Ref<GameObject>> mapIdle = rentBattle("laser", 2);
  std::vector<Ref<GameObject>> mapInUse = rentBattle("laser", 1);
  returnBattle("laser", mapIdle);
  // The flags are swapped between the rentals so that each path lands in one list only: laser in
  // the map's, hit in the battle's.
  inSlg = false;
  inBattle = true;
  std::vector<Ref<GameObject>> battleIdle = rentBattle("hit", 1);
  returnBattle("hit", battleIdle);

  ResourcesLoader::ClearAllSlgSrc();
  h.frames(1);
  for (const auto& copy : mapIdle) EXPECT_FALSE(copy);
  EXPECT_TRUE(mapInUse[0]);
  EXPECT_TRUE(battleIdle[0]);
  EXPECT_EQ(ResourcesLoader::idleCount("hit"), 1u);
  // A template id other than 0 shows that the map's template is still known after its idle copies
  // are gone.
  EXPECT_NE(ResourcesLoader::templateId("laser"), 0u);
}

TEST_F(ResourcesLoaderTest, ClearBattleSrcOfADestroyedCopyLeavesNoIdleCopyBehind) {
  std::vector<Ref<GameObject>> copies = rentBattle("hit", 3);
  // Three returns stay within the default cap of 3, so all of them are idle and none is destroyed
  // by the return itself.
  returnBattle("hit", copies);
  ASSERT_EQ(ResourcesLoader::idleCount("hit"), 3u);
  ResourcesLoader::ClearBattleSrc("hit");
  h.frames(1);
  EXPECT_EQ(ResourcesLoader::idleCount("hit"), 0u);
  for (const auto& copy : copies) EXPECT_FALSE(copy) << "an idle copy the pool forgot stays in the scene";
}

TEST_F(ResourcesLoaderTest, DeadPoolEntryIsSkippedForANewCopy) {
  Ref<GameObject> copy = ResourcesLoader::rentObject("marker");
  ResourcesLoader::returnObjectByName("marker", copy);
  // Destroys the idle copy without telling the pool, which leaves a dead entry in its list. The
  // next rent must pass over that entry, drop it from the idle count and make a new copy.
  plat::Destroy(*copy);
  h.frames(1);
  Ref<GameObject> fresh = ResourcesLoader::rentObject("marker");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->name(), "marker");
  EXPECT_EQ(ResourcesLoader::idleCount("marker"), 0u);
}

TEST_F(ResourcesLoaderTest, LifetimeComponentLearnsItsPoolAndPath) {
  // Fills the pool ahead of any rent. Such copies are given the template id but no path, so
  // resName is still empty when one is rented.
  ResourcesLoader::addObjectToPool("hit", 2);
  EXPECT_EQ(ResourcesLoader::idleCount("hit"), 2u);
  const ResourcesLoader::TemplateId id = ResourcesLoader::templateId("hit");
  Ref<GameObject> pooled = ResourcesLoader::RentBattleObj("hit", Vector3::zero, Quaternion::identity, nullptr);
  ASSERT_TRUE(pooled);
  EXPECT_EQ(pooled->GetComponent<Lifetime>()->uniqueId, id);
  EXPECT_EQ(pooled->GetComponent<Lifetime>()->resName, "");
  EXPECT_EQ(pooled->GetComponent<Lifetime>()->enabledCount, 1);
  EXPECT_TRUE(pooled->activeSelf());

  // Takes the second prefilled copy out, so the next rent finds the pool empty and makes a copy
  // itself. That one does learn its path.
  ResourcesLoader::RentBattleObj("hit", Vector3::zero, Quaternion::identity, nullptr);
  Ref<GameObject> made = ResourcesLoader::RentBattleObj("hit", Vector3::zero, Quaternion::identity, nullptr);
  EXPECT_EQ(made->GetComponent<Lifetime>()->resName, "hit");

  ResourcesLoader::returnObjectByID(id, pooled);
  EXPECT_EQ(ResourcesLoader::idleCount("hit"), 1u);
  EXPECT_FALSE(pooled->activeSelf());
  // No template here has this id, so the copy goes to the removeEffect hook instead of a pool.
  ResourcesLoader::returnObjectByID(id + 1000, made);
  EXPECT_EQ(removedEffects, std::vector<std::string>{"hit"});
}

TEST_F(ResourcesLoaderTest, RemovedPoolRefusesRentsAndDestroysReturns) {
  Ref<GameObject> copy = ResourcesLoader::rentObject("marker");
  ResourcesLoader::returnObjectByName("marker", copy);
  // Removing the pool destroys its idle copies and closes the path: later rents give null and
  // later returns are destroyed. loadInstance does not go through the pool and still works.
  ResourcesLoader::removeObjectsFromPool(ResourcesLoader::templateId("marker"));
  Ref<GameObject> other = ResourcesLoader::loadInstance("marker");
  EXPECT_FALSE(ResourcesLoader::rentObject("marker"));
  EXPECT_FALSE(ResourcesLoader::RentBattleObj("marker", Vector3::zero, Quaternion::identity, nullptr));
  ResourcesLoader::returnObjectByName("marker", other);
  h.frames(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(other);
  EXPECT_TRUE(log.contains("marker(Clone) des"));
}

TEST_F(ResourcesLoaderTest, LoadInstanceMakesUncachedCopiesUnderTheParent) {
  GameObject& parent = h.engine().CreateObject("Root");
  parent.transform().setPosition(Vector3{0, 5, 0});
  // The position is in world space: the parent's y of 5 is not added, otherwise the copy would
  // stand at (1, 5, 0).
  Ref<GameObject> a = ResourcesLoader::loadInstance("marker", Vector3{1, 0, 0}, Quaternion::identity, &parent);
  Ref<GameObject> b = ResourcesLoader::loadInstance("marker");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->name(), "marker(Clone)");
  EXPECT_EQ(a->parent(), &parent);
  EXPECT_EQ(a->transform().position(), (Vector3{1, 0, 0}));
  // Each call reads the template anew, and the id of 0 below shows that nothing was cached by it.
  EXPECT_EQ(book.reads("marker"), 2);
  EXPECT_EQ(ResourcesLoader::templateId("marker"), 0u);
  EXPECT_FALSE(ResourcesLoader::HasLoaded());
}

TEST_F(ResourcesLoaderTest, HasLoadedDeactivatesIdleCopiesAndTemplatesSurviveSceneChanges) {
  h.engine().scenes().Register("next", [](plat::Engine&) {});
  std::vector<Ref<GameObject>> copies = rentBattle("laser", 2);
  returnBattle("laser", copies);
  // This query also changes state: the copies were parked active and are inactive after it, so it
  // has to run before the loop below.
  EXPECT_TRUE(ResourcesLoader::HasLoaded());
  for (const auto& copy : copies) EXPECT_FALSE(copy->activeSelf());

  h.engine().scenes().LoadScene("next");
  h.frames(1);
  // The scene change destroys the pooled copies but not the cached template. The next rent passes
  // over the dead entries and needs no second read.
  for (const auto& copy : copies) EXPECT_FALSE(copy);
  Ref<GameObject> fresh = rentBattle("laser", 1)[0];
  ASSERT_TRUE(fresh);
  EXPECT_EQ(book.reads("laser"), 1);
}

}  // namespace
