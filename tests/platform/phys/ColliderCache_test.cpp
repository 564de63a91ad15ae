// What a collider keeps between reads (world bounds, its body) must follow every change
// that would change a fresh answer.
#include <cstring>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/PointerSet.h"
#include "platform/phys/Rigidbody.h"
#include "tests/support/StageRig.h"

namespace {

using plat::GameObject;
using plat::Vector3;
using plat::phys::Collider;
using plat::phys::Physics;
using plat::phys::Rigidbody;
using testing_support::StageRig;

// Every change here comes after a read of bounds(), so a value kept from that read would show up
// as a wrong answer in the next one.
TEST(ColliderCache, BoundsFollowParentMovesScaleSizeAndReparenting) {
  StageRig stage;
  GameObject& parent = stage.engine().CreateObject("parent");
  auto& box = stage.box("box", {1, 0, 0}, Vector3::one, &parent);
  EXPECT_EQ(box.bounds().center, (Vector3{1, 0, 0}));
  parent.transform().setPosition({0, 5, 0});
  EXPECT_EQ(box.bounds().center, (Vector3{1, 5, 0}));
  parent.transform().setLocalScale({2, 2, 2});
  // Extents are half sizes: size 1 times the parent's scale 2, halved, is 1. After setSize below,
  // x gives 2 * 2 / 2 = 2.
  EXPECT_EQ(box.bounds().extents, (Vector3{1, 1, 1}));
  box.setSize({2, 1, 1});
  EXPECT_EQ(box.bounds().extents, (Vector3{2, 1, 1}));
  GameObject& other = stage.engine().CreateObject("other");
  other.transform().setPosition({0, 0, 9});
  // Passing false keeps the local position (1, 0, 0), so the centre becomes (0, 0, 9) + (1, 0, 0).
  // Leaving the old parent's scale of 2 halves the extents.
  box.gameObject().SetParent(&other, false);
  EXPECT_EQ(box.bounds().center, (Vector3{1, 0, 9}));  // the local pose stays
  EXPECT_EQ(box.bounds().extents, (Vector3{1, 0.5f, 0.5f}));
}

// The expected answer is the nearest body, on the collider's own object or up its parents, that is
// not marked for destruction.
TEST(ColliderCache, AttachedBodyFollowsBodiesMadeMarkedRemovedAndNewParents) {
  StageRig stage;
  GameObject& top = stage.engine().CreateObject("top");
  GameObject& middle = stage.engine().CreateObject("middle", &top);
  auto& box = stage.box("box", Vector3::zero, Vector3::one, &middle);
  // Reading before there is a body matters: a kept null must be dropped when one appears two
  // levels up.
  EXPECT_EQ(box.attachedRigidbody(), nullptr);

  auto& far = top.AddComponent<Rigidbody>();
  EXPECT_EQ(box.attachedRigidbody(), &far);
  auto& near = middle.AddComponent<Rigidbody>();
  EXPECT_EQ(box.attachedRigidbody(), &near);
  plat::Destroy(near);  // marked: skipped at once, before it takes effect
  EXPECT_EQ(box.attachedRigidbody(), &far);

  GameObject& loose = stage.engine().CreateObject("loose");
  box.gameObject().SetParent(&loose);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  box.gameObject().SetParent(&top);
  EXPECT_EQ(box.attachedRigidbody(), &far);
  // far was the last answer given, so a pointer kept past this line would dangle.
  plat::DestroyImmediate(far);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);

  auto& own = box.gameObject().AddComponent<Rigidbody>();
  own.setEnabled(false);  // a disabled body still counts
  EXPECT_EQ(box.attachedRigidbody(), &own);
}

TEST(ColliderCache, ObjectsMovedThenFreedBeforeTheWorldsNextLookAreNotVisited) {
  StageRig stage;
  auto& first = stage.sphere("first", Vector3::zero, 0.5f);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1.0f), std::vector<Collider*>{&first});
  // Each freed object was moved first (so listed as written); a later one may take its
  // address and is moved too.
  std::vector<Collider*> kept;
  // No query runs inside the loop, so moves, frees and new colliders pile up until the queries at
  // the end. A list of moved colliders still holding a freed one would be followed there.
  for (int i = 0; i < 20; ++i) {
    auto& gone = stage.sphere("gone", Vector3::zero, 0.5f);
    gone.transform().setPosition({5, 0, 0});
    plat::DestroyImmediate(gone.gameObject());
    auto& stays = stage.sphere("stays", Vector3::zero, 0.5f);
    stays.transform().setPosition({5, 0, 0});
    kept.push_back(&stays);
  }
  // first moves last yet is expected at the front: answers come in order of creation, not of
  // movement.
  first.transform().setPosition({5, 0, 0});
  kept.insert(kept.begin(), &first);
  EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f), kept);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1.0f), std::vector<Collider*>{});
}

TEST(ColliderCache, PointerSetAgreesWithAnOrderedSet) {
  // Dense addresses collide in a small table: erasing from the middle of a run must keep
  // every other member reachable.
  std::vector<int> pool(4000);
  std::mt19937 random(7);
  plat::phys::PointerSet set;
  std::set<const void*> expected;
  for (int round = 0; round < 20000; ++round) {
    const void* p = &pool[random() % pool.size()];
    // About one round in three erases. 20000 rounds over 4000 addresses draw each one five times
    // on average, so repeated inserts and erases of absent addresses occur too and must change
    // nothing.
    if (random() % 3 == 0) {
      set.erase(p);
      expected.erase(p);
    } else {
      set.insert(p);
      expected.insert(p);
    }
  }
  ASSERT_EQ(set.size(), expected.size());
  // Walking the whole pool checks both directions: members are found, and erased or never inserted
  // addresses are not.
  for (const int& slot : pool) EXPECT_EQ(set.contains(&slot), expected.count(&slot) == 1);
  EXPECT_FALSE(set.contains(nullptr));
}

TEST(ColliderCache, RootAndChildPlacementsAreThePosesOwnSums) {
  StageRig stage;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
  std::uniform_real_distribution<float> spot(-50.0f, 50.0f);
  std::uniform_real_distribution<float> scale(0.1f, 3.0f);
  GameObject& parent = stage.engine().CreateObject("parent");
  auto& root = stage.box("root", Vector3::zero, {1.5f, 0.5f, 2.0f});
  auto& child = stage.box("child", Vector3::zero, {0.5f, 1.0f, 0.25f}, &parent);
  for (int i = 0; i < 200; ++i) {
    // The parent is posed too, so the child's placement combines two random poses while the root's
    // has one.
    for (GameObject* object : {&root.gameObject(), &parent, &child.gameObject()}) {
      object->transform().setLocalPosition({spot(random), spot(random), spot(random)});
      object->transform().setLocalRotation(plat::Quaternion::Euler(angle(random), angle(random), angle(random)));
      object->transform().setLocalScale({scale(random), scale(random), scale(random)});
    }
    root.setCenter({spot(random) * 0.01f, 0.3f, -0.2f});
    child.setCenter({0.1f, spot(random) * 0.01f, 0.0f});
    for (plat::phys::BoxCollider* box : {&root, &child}) {
      const plat::phys::WorldShape shape = box->worldShape();
      const Vector3 centre = box->transform().TransformPoint(box->center());
      // memcmp compares bits, so a rounding difference in the last place fails, and so does 0
      // against -0. Arithmetic that is merely equivalent on paper is not enough.
      EXPECT_EQ(std::memcmp(&shape.center, &centre, sizeof centre), 0) << box->gameObject().name() << " " << i;
      const plat::Bounds fresh = shape.bounds();
      const plat::Bounds kept = box->bounds();
      EXPECT_EQ(std::memcmp(&kept.extents, &fresh.extents, sizeof fresh.extents), 0) << i;
      EXPECT_EQ(std::memcmp(&kept.center, &fresh.center, sizeof fresh.center), 0) << i;
    }
  }
}

}  // namespace
