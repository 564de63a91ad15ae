/*
 * Checks the collection and scene helpers against small hand-built inputs. The collection test
 * needs no engine, while the scene tests share a fixture whose harness creates the objects and
 * advances the frames. The scene tests cover child search, merged renderer bounds and routines
 * that must go on after the object that started them is destroyed.
 */
#include "ui/services/binding/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "platform/render/Renderer.h"
#include "ui/services/binding/ZanduExtender.h"

namespace {

using plat::GameObject;

TEST(CollectionExtensionMethodsTest, IndexWrapsIntoRange) {
  const std::vector<int> items{0, 1, 2, 3, 4};
  struct Case {
    long long index;
    int expected;
  };
  // Negative indexes count back from the end: -6 % 5 is -1 in C++, and adding 5 gives 4. For -10
  // the remainder is already 0, so adding 5 without wrapping again would run past the end.
  for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{7, 2}, Case{12, 2}, Case{-1, 4}, Case{-6, 4}, Case{-10, 0}}) {
    EXPECT_EQ(CollectionExtensionMethods::Get(items, c.index), c.expected) << c.index;
  }
  // An empty collection has no range to wrap into, so even index 0 throws.
  EXPECT_THROW(CollectionExtensionMethods::Get(std::vector<int>{}, 0), std::out_of_range);
}

class SceneExtensionsTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
};

TEST_F(SceneExtensionsTest, FindChildSearchesEachChildsSubtreeBeforeLaterChildren) {
  GameObject& root = h.engine().CreateObject("Root");
  GameObject& first = h.engine().CreateObject("First", &root);
  GameObject& deep = h.engine().CreateObject("Target", &first);
  // This second Target is nearer to the root but comes after First, so a breadth-first search
  // would return it instead of the deep one.
  h.engine().CreateObject("Target", &root);
  EXPECT_EQ(SceneObjectExtensionMethods::FindChild(root, "Target"), &deep);
  // The search starts below the given object, so the root does not match its own name.
  EXPECT_EQ(SceneObjectExtensionMethods::FindChild(root, "Root"), nullptr);
  EXPECT_EQ(SceneObjectExtensionMethods::Children(root).size(), 2u);
}

TEST_F(SceneExtensionsTest, BoundsGrowOverActiveRenderers) {
  GameObject& root = h.engine().CreateObject("Ship");
  EXPECT_EQ(SceneObjectExtensionMethods::GetBounds(root).size(), plat::Vector3::zero);
  root.AddComponent<plat::Renderer>().localBounds = plat::Bounds(plat::Vector3::zero, plat::Vector3{2, 2, 2});
  GameObject& wing = h.engine().CreateObject("Wing", &root);
  // This box spans 2 to 4 in x and the root's spans -1 to 1, so their union runs from -1 to 4.
  wing.AddComponent<plat::Renderer>().localBounds = plat::Bounds(plat::Vector3{3, 0, 0}, plat::Vector3{2, 2, 2});
  GameObject& hidden = h.engine().CreateObject("Hidden", &root);
  hidden.AddComponent<plat::Renderer>().localBounds = plat::Bounds(plat::Vector3{-50, 0, 0}, plat::Vector3{2, 2, 2});
  // If the inactive renderer counted, the minimum x would be -51 instead of -1.
  hidden.SetActive(false);
  const plat::Bounds bounds = SceneObjectExtensionMethods::GetBounds(root);
  EXPECT_EQ(bounds.min(), (plat::Vector3{-1, -1, -1}));
  EXPECT_EQ(bounds.max(), (plat::Vector3{4, 1, 1}));
}

TEST_F(SceneExtensionsTest, RoutinesOnTheHostOutliveTheirObjectAndThenFinish) {
  GameObject& owner = h.engine().CreateObject("Owner");
  std::vector<float> steps;
  bool finished = false;
  SceneObjectExtensionMethods::StartRoutine(
      owner, ZanduExtender::Step(0.1f, [&](float value) { steps.push_back(value); }), [&] { finished = true; });
  // The owner is destroyed before a single frame has been advanced, so the later steps and the
  // finishing callback cannot depend on it being alive.
  plat::Destroy(owner);
  h.frames(10);
  ASSERT_GE(steps.size(), 5u);
  EXPECT_FLOAT_EQ(steps.front(), 0.0f) << "the first step comes before any frame time";
  EXPECT_FLOAT_EQ(steps.back(), 1.0f);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]);
  EXPECT_TRUE(finished);
}

}  // namespace
