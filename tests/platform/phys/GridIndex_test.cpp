// The grid index answers what the world answers, member for member and in order, however
// the colliders change between queries.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "tests/support/StageRig.h"

namespace {

using plat::GameObject;
using plat::Quaternion;
using plat::Ray;
using plat::Vector3;
using plat::phys::Collider;
using plat::phys::GridIndex;
using plat::phys::Physics;
using plat::phys::RaycastHit;
using testing_support::StageRig;

constexpr int kLayers[] = {0, 2, 5, 16, 17, 19};
constexpr std::uint32_t kMasks[] = {plat::phys::kAllLayers, plat::phys::kDefaultRaycastLayers, 1u << 16, 1u << 17,
                                    (1u << 2) | (1u << 16) | (1u << 17), 1u << 19};

// Both return how many colliders the answer holds.
std::size_t expectSameOverlap(GridIndex& index, const Vector3& center, float radius, std::uint32_t mask) {
  std::vector<Collider*> found;
  index.OverlapSphere(center, radius, mask, found);
  EXPECT_EQ(found, Physics::OverlapSphere(center, radius, mask)) << "sphere at " << center.x << "," << center.y << ","
                                                                 << center.z << " r " << radius;
  return found.size();
}

std::size_t expectSameHits(const std::vector<RaycastHit>& hits, const std::vector<RaycastHit>& expected) {
  EXPECT_EQ(hits.size(), expected.size());
  for (std::size_t i = 0; i < std::min(hits.size(), expected.size()); ++i) {
    EXPECT_EQ(hits[i].collider, expected[i].collider);
    EXPECT_EQ(hits[i].distance, expected[i].distance);
    EXPECT_EQ(hits[i].point, expected[i].point);
    EXPECT_EQ(hits[i].normal, expected[i].normal);
  }
  return hits.size();
}

std::size_t expectSameRay(GridIndex& index, const Ray& ray, float distance, std::uint32_t mask) {
  std::vector<RaycastHit> hits;
  index.RaycastAll(ray, distance, mask, hits);
  return expectSameHits(hits, Physics::RaycastAll(ray, distance, mask));
}

std::size_t expectSameBoxCast(GridIndex& index, const Vector3& center, const Vector3& half, const Vector3& direction,
                              const Quaternion& turn, float distance, std::uint32_t mask) {
  std::vector<RaycastHit> hits;
  index.BoxCastAll(center, half, direction, turn, distance, mask, hits);
  return expectSameHits(hits, Physics::BoxCastAll(center, half, direction, turn, distance, mask));
}

// A random battle-like scene: clusters of touching units and loose ones far apart, every
// collider kind, turned, on every layer, some below moving parents.
class RandomScene {
 public:
  // dress: called for each collider made, the scene's draws at hand.
  using Dress = std::function<void(RandomScene&, Collider&)>;
  RandomScene(StageRig& stage, unsigned seed, int colliders, Dress dress = {})
      : stage_(stage), random_(seed), spread_(std::sqrt(float(colliders)) * 0.7f), dress_(std::move(dress)) {
    for (int i = 0; i < 8; ++i) parents_.push_back(&stage_.engine().CreateObject("group"));
    for (int i = 0; i < colliders; ++i) add();
  }

  float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  int pick(int count) { return int(random_() % unsigned(count)); }

  Vector3 spot() {
    if (pick(4) == 0) return {uniform(-4 * spread_, 4 * spread_), uniform(-3, 3), uniform(-4 * spread_, 4 * spread_)};
    // Near another collider: touching or overlapping.
    if (!colliders_.empty() && pick(2) == 0) {
      Vector3 near = colliders_[std::size_t(pick(int(colliders_.size())))]->transform().position();
      return near + Vector3{uniform(-1, 1), uniform(-0.5f, 0.5f), uniform(-1, 1)};
    }
    return {uniform(-spread_, spread_), uniform(-1, 1), uniform(-spread_, spread_)};
  }
  Quaternion turn() {
    if (pick(3) == 0) return Quaternion::identity;
    return Quaternion::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180));
  }

  void add() {
    GameObject* parent = pick(5) == 0 ? parents_[std::size_t(pick(int(parents_.size())))] : nullptr;
    Collider* made = nullptr;
    switch (pick(5)) {
      case 0: made = &stage_.sphere("s", spot(), uniform(0.05f, 1.5f), parent); break;
      case 1: made = &stage_.capsule("c", spot(), uniform(0.05f, 0.6f), uniform(0.2f, 3.0f), pick(3)); break;
      case 2: {
        auto& mesh = stage_.engine().CreateObject("m", parent).AddComponent<plat::phys::MeshCollider>();
        mesh.setMeshBounds({Vector3{uniform(-0.2f, 0.2f), 0, 0}, Vector3{uniform(0.2f, 3), uniform(0.2f, 2), uniform(0.2f, 3)}});
        mesh.transform().setPosition(spot());
        made = &mesh;
        break;
      }
      default: {
        // Now and then a station-sized box spanning many cells.
        Vector3 size = pick(40) == 0 ? Vector3{uniform(20, 60), uniform(2, 10), uniform(20, 60)}
                                     : Vector3{uniform(0.05f, 2), uniform(0.05f, 1), uniform(0.05f, 2)};
        made = &stage_.box("b", spot(), size, parent);
      }
    }
    made->transform().setRotation(turn());
    made->gameObject().setLayer(kLayers[pick(6)]);
    colliders_.push_back(made);
    if (dress_) dress_(*this, *made);
  }

  // Moves, turns, layer changes, units taken out and back (as pooled shots), new parents,
  // deaths and new units, and a moved group.
  void change() {
    for (int n = 0; n < 20; ++n) {
      Collider& c = *colliders_[std::size_t(pick(int(colliders_.size())))];
      switch (pick(8)) {
        case 0: c.transform().setPosition(c.transform().position() + Vector3{uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f)}); break;
        case 1: c.transform().setPosition(spot()); break;
        case 2: c.transform().setRotation(turn()); break;
        case 3: c.gameObject().setLayer(kLayers[pick(6)]); break;
        case 4: c.gameObject().SetActive(!c.gameObject().activeSelf()); break;
        case 5: c.setEnabled(!c.enabled()); break;
        case 6: c.gameObject().SetParent(pick(2) ? parents_[std::size_t(pick(int(parents_.size())))] : nullptr); break;
        default: break;
      }
    }
    if (pick(3) == 0) {
      parents_[std::size_t(pick(int(parents_.size())))]->transform().setPosition({uniform(-5, 5), 0, uniform(-5, 5)});
    }
    if (pick(4) == 0) {
      std::size_t victim = std::size_t(pick(int(colliders_.size())));
      plat::DestroyImmediate(colliders_[victim]->gameObject());
      colliders_.erase(colliders_.begin() + std::ptrdiff_t(victim));
      add();
    }
  }

  Vector3 queryPoint() { return pick(3) == 0 ? spot() : colliders_[std::size_t(pick(int(colliders_.size())))]->transform().position(); }
  float spread() const { return spread_; }

 private:
  StageRig& stage_;
  std::mt19937 random_;
  float spread_;
  std::vector<GameObject*> parents_;
  std::vector<Collider*> colliders_;
  Dress dress_;
};

TEST(GridIndex, AnswersAsTheWorldInRandomScenes) {
  struct Case {
    unsigned seed;
    int colliders;
    float cellSize;
    int queries;
  };
  // 10,000 queries of each kind in all.
  const Case cases[] = {{1, 100, 2.0f, 2000}, {2, 500, 2.0f, 3000}, {3, 2000, 2.0f, 3000}, {4, 800, 7.5f, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    StageRig stage;
    RandomScene scene(stage, c.seed, c.colliders);
    GridIndex index(stage.world(), c.cellSize);
    std::size_t overlapped = 0, hit = 0;
    for (int q = 0; q < c.queries; ++q) {
      if (q % 25 == 0) scene.change();
      std::uint32_t mask = kMasks[scene.pick(6)];
      float radius = scene.pick(50) == 0 ? scene.uniform(5, 40) : scene.uniform(0.01f, 2.5f);
      overlapped += expectSameOverlap(index, scene.queryPoint(), radius, mask);
      Vector3 direction = scene.pick(5) == 0 ? Vector3{0, 0, scene.pick(2) ? 1.0f : -1.0f}
                                             : Vector3{scene.uniform(-1, 1), scene.uniform(-0.2f, 0.2f), scene.uniform(-1, 1)};
      if (direction.magnitude() < 1e-3f) direction = Vector3::right;
      float distance = scene.pick(40) == 0 ? Physics::kNoLimit : scene.uniform(0.5f, 25);
      Vector3 origin = scene.queryPoint() + Vector3{scene.uniform(-2, 2), scene.uniform(-0.3f, 0.3f), scene.uniform(-2, 2)};
      hit += expectSameRay(index, Ray(origin, direction), distance, mask);
      if (HasFailure()) return;
    }
    // The scenes are dense enough that many answers hold colliders.
    EXPECT_GT(overlapped, std::size_t(c.queries / 2));
    EXPECT_GT(hit, std::size_t(c.queries / 10));
  }
}

// Box sweeps as the shots make them (thin boxes along their flight, a step or so long),
// some from inside a collider, some longer than the world is wide (left to the world).
TEST(GridIndex, AnswersBoxCastsAsTheWorldInRandomScenes) {
  const unsigned seeds[] = {11, 12, 13};
  for (unsigned seed : seeds) {
    SCOPED_TRACE(seed);
    StageRig stage;
    RandomScene scene(stage, seed, 400);
    GridIndex index(stage.world(), 2.0f);
    std::size_t hit = 0;
    for (int q = 0; q < 1500; ++q) {
      if (q % 25 == 0) scene.change();
      Vector3 direction{scene.uniform(-1, 1), scene.uniform(-0.2f, 0.2f), scene.uniform(-1, 1)};
      if (direction.magnitude() < 1e-3f) direction = Vector3::forward;
      const Quaternion turn = Quaternion::LookRotation(direction.normalized());
      const float length = scene.pick(30) == 0 ? scene.uniform(50, 500) : scene.uniform(0.05f, 3.0f);
      const Vector3 half = scene.pick(3) == 0 ? Vector3{0.01f, 0.01f, length / 2}
                                              : Vector3{scene.uniform(0.01f, 0.5f), scene.uniform(0.01f, 0.3f), 0.2f};
      const Vector3 center = scene.queryPoint() + Vector3{scene.uniform(-1, 1), scene.uniform(-0.3f, 0.3f), scene.uniform(-1, 1)};
      hit += expectSameBoxCast(index, center, half, direction, turn, length, kMasks[scene.pick(6)]);
      if (HasFailure()) return;
    }
    EXPECT_GT(hit, std::size_t(300));
  }
}

// Casts longer than the world is wide (the world clips them at its reach, the grid leaves
// short ones as given): the same hits, up to the last collider's far side, and none once
// every collider is out.
TEST(GridIndex, AnswersAsTheWorldWhenTheCastOutreachesTheWorld) {
  StageRig stage;
  Collider& near = stage.box("near", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Collider& far = stage.sphere("far", {0, 0, 3}, 0.4f);
  far.transform().setRotation(Quaternion::Euler(0, 30, 0));
  GridIndex index(stage.world(), 2.0f);
  const float distances[] = {0.3f, 2.0f, 3.4f, 9.9f, 10.0f, 500.0f, GridIndex::kUnclippedCast, 2.0e4f, 1.0e30f,
                             Physics::kNoLimit};
  const Ray rays[] = {Ray({0, 0, -2}, Vector3::forward), Ray({0, 0, 8}, Vector3::back), Ray({-3, 0.1f, 3}, Vector3::right),
                      Ray({-1, 0, -1}, Vector3{1, 0, 4}), Ray({0, 0, 0.1f}, Vector3::forward)};
  std::size_t hit = 0;
  for (float distance : distances) {
    for (const Ray& ray : rays) {
      SCOPED_TRACE(distance);
      hit += expectSameRay(index, ray, distance, plat::phys::kAllLayers);
    }
  }
  EXPECT_GT(hit, std::size_t(20));
  near.setEnabled(false);
  far.setEnabled(false);
  for (float distance : distances) EXPECT_EQ(expectSameRay(index, rays[0], distance, plat::phys::kAllLayers), 0u);
}

TEST(GridIndex, FollowsMovesNewUnitsDeathsPooledShotsLayersAndClearing) {
  StageRig stage;
  GridIndex index(stage.world(), 2.0f);
  auto& unit = stage.box("unit", {0, 0, 0});
  auto& shot = stage.sphere("shot", {30, 0, 0}, 0.2f);
  std::vector<Collider*> found;
  auto near = [&](const Vector3& at) {
    index.OverlapSphere(at, 1.0f, plat::phys::kAllLayers, found);
    return found;
  };
  using List = std::vector<Collider*>;
  EXPECT_EQ(near({0, 0, 0}), (List{&unit}));

  unit.transform().setPosition({10, 0, 10});  // moved across cells
  EXPECT_EQ(near({0, 0, 0}), List{});
  EXPECT_EQ(near({10, 0, 10}), (List{&unit}));

  shot.gameObject().SetActive(false);  // back to its pool
  EXPECT_EQ(near({30, 0, 0}), List{});
  shot.transform().setPosition({10, 0, 10.5f});
  shot.gameObject().SetActive(true);  // fired again elsewhere
  EXPECT_EQ(near({10, 0, 10}), (List{&unit, &shot}));

  unit.gameObject().setLayer(17);
  index.OverlapSphere({10, 0, 10}, 1.0f, 1u << 17, found);
  EXPECT_EQ(found, (List{&unit}));

  auto& newcomer = stage.box("new", {10, 0, 9.5f});
  EXPECT_EQ(near({10, 0, 10}), (List{&unit, &shot, &newcomer}));

  // A new parent, then a write to the parent's parent only: the world and the index both
  // follow the collider there.
  GameObject& top = stage.engine().CreateObject("top");
  GameObject& middle = stage.engine().CreateObject("middle", &top);
  auto& carried = stage.sphere("carried", {-20, 0, 0}, 0.3f);
  EXPECT_EQ(near({-20, 0, 0}), (List{&carried}));
  carried.gameObject().SetParent(&middle);
  EXPECT_EQ(near({-20, 0, 0}), (List{&carried}));
  top.transform().setPosition({0, 0, 40});
  EXPECT_EQ(near({-20, 0, 40}), (List{&carried}));
  EXPECT_EQ(Physics::OverlapSphere({-20, 0, 40}, 1.0f), (List{&carried}));
  EXPECT_EQ(near({-20, 0, 0}), List{});
  plat::DestroyImmediate(top);

  plat::Destroy(unit.gameObject());  // marked: out of answers at once
  EXPECT_EQ(near({10, 0, 10}), (List{&shot, &newcomer}));
  stage.steps(1);
  plat::DestroyImmediate(shot.gameObject());
  EXPECT_EQ(near({10, 0, 10}), (List{&newcomer}));

  // A cleared scene: the next battle's first query sees none of the last one's units.
  plat::DestroyImmediate(newcomer.gameObject());
  index.Clear();
  auto& next = stage.sphere("next", {0, 0, 0}, 0.5f);
  EXPECT_EQ(near({10, 0, 10}), List{});
  EXPECT_EQ(near({0, 0, 0}), (List{&next}));
  EXPECT_EQ(index.binnedCount(), 1u);
}

TEST(GridIndex, ChecksInputAsPhysicsAndOutlivesNothing) {
  StageRig stage;
  stage.box("unit", {0, 0, 0});
  std::vector<Collider*> found{nullptr};
  std::vector<RaycastHit> hits(1);
  {
    GridIndex index(stage.world(), 2.0f);
    index.OverlapSphere({0, 0, 0}, 0.0f, plat::phys::kAllLayers, found);
    EXPECT_TRUE(found.empty());
    index.RaycastAll(Ray({0, 0, -5}, Vector3::zero), 10.0f, plat::phys::kAllLayers, hits);
    EXPECT_TRUE(hits.empty());
    // A second index takes the world over; the first answers through the world.
    GridIndex second(stage.world(), 2.0f);
    index.OverlapSphere({0, 0, 0}, 1.0f, plat::phys::kAllLayers, found);
    EXPECT_EQ(found.size(), 1u);
    second.OverlapSphere({0, 0, 0}, 1.0f, plat::phys::kAllLayers, found);
    EXPECT_EQ(found.size(), 1u);
  }
  // Gone indexes leave the world as it was.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 1u);
  EXPECT_THROW(GridIndex(stage.world(), 0.0f), std::invalid_argument);
}

TEST(GridIndex, HandsItsReaderWhatWasPlacedMovedOrTakenOutSinceItsLastCall) {
  StageRig stage;
  GridIndex index(stage.world(), 2.0f);
  auto& still = stage.box("still", {0, 0, 0});
  auto& mover = stage.box("mover", {5, 0, 0});
  GameObject& carrier = stage.engine().CreateObject("carrier");
  auto& carried = stage.sphere("carried", {-5, 0, 0}, 0.5f, &carrier);
  using List = std::vector<Collider*>;
  List noted;
  bool overflowed = false;
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  EXPECT_TRUE(overflowed);  // the first call: the reader reads everything
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  EXPECT_FALSE(overflowed);
  EXPECT_EQ(noted, List{});

  mover.transform().setPosition({6, 0, 0});
  carrier.transform().setPosition({0, 0, 3});  // a write above the collider
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  std::sort(noted.begin(), noted.end());
  List moved{&mover, &carried};
  std::sort(moved.begin(), moved.end());
  EXPECT_EQ(noted, moved);

  still.setEnabled(false);
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  EXPECT_EQ(noted, (List{&still}));
  plat::DestroyImmediate(mover.gameObject());
  const Collider* gone = &mover;
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0], gone);
  EXPECT_FALSE(overflowed);

  index.Clear();
  ASSERT_TRUE(index.TakeNoted(noted, overflowed));
  EXPECT_TRUE(overflowed);
  GridIndex second(stage.world(), 2.0f);
  EXPECT_FALSE(index.TakeNoted(noted, overflowed));
}

}  // namespace

namespace {

// Every contact event of a run, as "<receiver's collider> <call> <other>" by registration.
class PairJournal : public plat::Behaviour, public plat::phys::ContactReceiver {
 public:
  void OnTriggerEnter(Collider& other) override { note("enter", other); }
  void OnTriggerStay(Collider& other) override { note("stay", other); }
  void OnTriggerExit(Collider& other) override { note("exit", other); }
  void OnCollisionEnter(const plat::phys::Collision& c) override { note("hit", *c.collider); }
  Collider* self = nullptr;
  std::vector<std::string>* events = nullptr;

 private:
  void note(const char* call, Collider& other) {
    events->push_back(std::to_string(self->registration()) + " " + call + " " + std::to_string(other.registration()));
  }
};

// How a run's contact pass finds its pairs: Bullet's search; the grid's, checked against
// Bullet's each step; the grid's alone, switched off and on again between steps.
enum class PairSource { Bullet, GridChecked, GridAlone };

std::vector<std::string> contactRun(unsigned seed, int colliders, PairSource source) {
  std::vector<std::string> events;
  StageRig stage;
  stage.world().setGravity(Vector3::zero);
  // Triggers, kinematic and moving bodies, colliders without one, each with a journal.
  RandomScene scene(stage, seed, colliders, [&](RandomScene& random, Collider& c) {
    if (random.pick(4) == 0) c.setIsTrigger(true);
    if (int body = random.pick(3); body > 0) stage.body(c, body == 1);
    auto& journal = c.gameObject().AddComponent<PairJournal>();
    journal.self = &c;
    journal.events = &events;
  });
  std::optional<GridIndex> index;
  if (source != PairSource::Bullet) {
    index.emplace(stage.world(), 2.0f);
    index->setContactPairs(true, source == PairSource::GridChecked);
  }
  constexpr int kSteps = 60;
  for (int step = 0; step < kSteps; ++step) {
    if (source == PairSource::GridAlone && (step == 20 || step == 40)) index->setContactPairs(step == 40);
    scene.change();
    stage.steps(1);
  }
  if (source == PairSource::GridChecked) {
    EXPECT_EQ(index->contactPairsChecked(), std::uint64_t(kSteps));
    EXPECT_EQ(index->contactPairMismatches(), 0u);
  }
  return events;
}

}  // namespace

// The contact pass's pairs from the grid's cells: every step the pairs of Bullet's search
// with the same side first, and so every event the same and in the same order, in scenes
// that move, lose and gain colliders between steps; Bullet's own pairs are whole again
// when the grid stops giving them.
TEST(GridIndex, GivesTheContactPassBulletsPairsEventForEvent) {
  struct Case {
    unsigned seed;
    int colliders;
  };
  const Case cases[] = {{21, 100}, {22, 600}, {23, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const std::vector<std::string> bullet = contactRun(c.seed, c.colliders, PairSource::Bullet);
    EXPECT_EQ(contactRun(c.seed, c.colliders, PairSource::GridChecked), bullet);
    EXPECT_EQ(contactRun(c.seed, c.colliders, PairSource::GridAlone), bullet);
    EXPECT_GT(bullet.size(), std::size_t(c.colliders / 2));
  }
}
