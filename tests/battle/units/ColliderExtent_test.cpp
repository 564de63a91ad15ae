/*
 * Checks that a cached collider size never goes stale. One test puts a box, a sphere, a capsule
 * and a mesh collider on a child object, applies a list of changes one after another, and after
 * each change compares the cached size with the size taken from the collider's current bounds. One
 * cache stays on the box, while a second is handed the other three colliders in turn and finally
 * null.
 */
#include "battle/units/ColliderExtent.h"

#include <bit>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/phys/Collider.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Vector3;

// Compares bit patterns, not values, so even a last-digit rounding difference fails, and 0.0f does
// not match -0.0f.
void expectSameBits(const Vector3& kept, const Vector3& fresh, const std::string& step) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.x), std::bit_cast<std::uint32_t>(fresh.x)) << step;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.y), std::bit_cast<std::uint32_t>(fresh.y)) << step;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.z), std::bit_cast<std::uint32_t>(fresh.z)) << step;
}

// A kept size read after each change equals the collider's bounds worked out afresh, bit
// for bit, whatever changed: the collider's own pose, a parent's, its shape, its kind.
TEST(ColliderExtentTest, EveryReadEqualsTheFreshBounds) {
  testing_support::StageRig stage;
  auto& parent = stage.engine().CreateObject("parent");
  auto& child = stage.engine().CreateObject("child", &parent);
  auto& box = child.AddComponent<plat::phys::BoxCollider>();
  box.setSize({0.3f, 0.1f, 0.7f});
  auto& sphere = child.AddComponent<plat::phys::SphereCollider>();
  auto& capsule = child.AddComponent<plat::phys::CapsuleCollider>();
  auto& mesh = child.AddComponent<plat::phys::MeshCollider>();

  ColliderExtent boxExtent;
  ColliderExtent otherExtent;
  const struct {
    const char* step;
    // The changes add up: nothing is undone between steps. Re-parenting comes last because the
    // parent's turn and scale could not reach the child after it.
    std::function<void()> change;
  } steps[] = {
      {"as built", [] {}},
      {"own turn", [&] { child.transform().setEulerAngles({10, 35, 0}); }},
      {"own move", [&] { child.transform().setPosition({3, 1, -2}); }},
      {"parent turn", [&] { parent.transform().setEulerAngles({0, 0, 70}); }},
      {"parent scale", [&] { parent.transform().setLocalScale({2, 1, 0.5f}); }},
      {"box size", [&] { box.setSize({0.9f, 0.2f, 0.1f}); }},
      {"box centre", [&] { box.setCenter({0.5f, 0, 0}); }},
      {"sphere radius", [&] { sphere.setRadius(1.25f); }},
      {"capsule height", [&] { capsule.setHeight(4.0f); }},
      {"capsule axis", [&] { capsule.setDirection(0); }},
      {"mesh bounds", [&] { mesh.setMeshBounds(plat::Bounds({0, 1, 0}, {2, 3, 4})); }},
      {"re-parented", [&] { child.SetParent(nullptr); }},
  };
  const plat::phys::Collider* others[] = {&sphere, &capsule, &mesh};
  for (const auto& step : steps) {
    step.change();
    expectSameBits(boxExtent.Size(&box), box.bounds().size(), step.step);
    EXPECT_EQ(boxExtent.Diagonal(&box), box.bounds().size().magnitude()) << step.step;
    // One cache handed another collider (of another kind) reads that one.
    for (const plat::phys::Collider* other : others) {
      expectSameBits(otherExtent.Size(other), other->bounds().size(), std::string(step.step) + " (other kinds)");
    }
  }
  // The cache last read the mesh, so zero here also shows that null does not return the size it
  // held before.
  EXPECT_EQ(otherExtent.Diagonal(nullptr), 0.0f);
  expectSameBits(otherExtent.Size(nullptr), Vector3::zero, "none");
}

}  // namespace
