// Physics queries against a brute-force loop over every collider, at 100, 1,000 and
// 10,000 colliders in a space of constant density; and the fixed step with 400 moving
// kinematic trigger bodies, alone and with one OverlapSphere per body (time per step).
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/math/Random.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Shape.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Vector3;
namespace phys = plat::phys;

// Fills a cube with alternating boxes and spheres, then times ray and sphere queries through
// Physics against plain loops over the same shapes. A second part lets a behaviour move 400
// trigger bodies and times whole fixed steps, with or without a query per body. The random
// generators have fixed seeds, so every run starts from the same layout.
struct Field {
  explicit Field(int count) : random(99) {
    // The cube's side is twice this: 1,000 colliders give half = 50, a side of 100 and a volume of
    // 1,000,000.
    half = 5.0f * std::cbrt(float(count));  // one collider per 1,000 cubic metres
    for (int i = 0; i < count; ++i) {
      Vector3 p{random.Range(-half, half), random.Range(-half, half), random.Range(-half, half)};
      phys::Collider* collider = nullptr;
      if (i % 2 == 0) {
        collider = &stage.box("box", p, Vector3::one * random.Range(0.5f, 3.0f));
      } else {
        collider = &stage.sphere("sphere", p, random.Range(0.5f, 2.0f));
      }
      // A copy taken once, which the brute-force loops read instead of the collider; it matches
      // the world only while the colliders stay where they are.
      shapes.push_back(collider->worldShape());
    }
    stage.world().colliderCount();  // first sync outside the timing
  }
  Vector3 point() { return {random.Range(-half, half), random.Range(-half, half), random.Range(-half, half)}; }
  // z is 1 before normalising, so the vector is never zero and every ray leans towards +z.
  Vector3 direction() { return Vector3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 1.0f}.normalized(); }

  testing_support::StageRig stage;
  plat::Random random;
  float half;
  std::vector<phys::WorldShape> shapes;
};

constexpr float kRayLength = 100.0f;

void BM_RaycastWorld(benchmark::State& state) {
  Field field(int(state.range(0)));
  for (auto _ : state) {
    phys::RaycastHit hit;
    // Drawing the random origin and direction is timed here and in the brute-force version alike.
    benchmark::DoNotOptimize(phys::Physics::Raycast(field.point(), field.direction(), hit, kRayLength));
  }
}

void BM_RaycastBruteForce(benchmark::State& state) {
  Field field(int(state.range(0)));
  for (auto _ : state) {
    Vector3 origin = field.point();
    Vector3 direction = field.direction();
    float nearest = kRayLength;
    for (const phys::WorldShape& shape : field.shapes) {
      phys::ShapeHit hit;
      // The best distance so far is passed back in as the limit, so it only shrinks; a ray that
      // hits nothing leaves it at 100.
      if (phys::RayShape(shape, origin, direction, nearest, hit)) nearest = hit.distance;
    }
    benchmark::DoNotOptimize(nearest);
  }
}

void BM_OverlapSphereWorld(benchmark::State& state) {
  Field field(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(phys::Physics::OverlapSphere(field.point(), 10.0f));
}

void BM_OverlapSphereBruteForce(benchmark::State& state) {
  Field field(int(state.range(0)));
  for (auto _ : state) {
    Vector3 centre = field.point();
    // Collects the matches rather than counting them, so this side also pays for building a result
    // list.
    std::vector<const phys::WorldShape*> found;
    for (const phys::WorldShape& shape : field.shapes) {
      if (phys::SphereOverlapsShape(shape, centre, 10.0f)) found.push_back(&shape);
    }
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(BM_RaycastWorld)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RaycastBruteForce)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereWorld)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereBruteForce)->Arg(100)->Arg(1000)->Arg(10000);

// Moves every body on each fixed step; with queries, each body looks around after its move.
class Flock : public plat::Behaviour {
 public:
  void FixedUpdate() override {
    float dt = engine().time().deltaTime();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      plat::Transform& t = bodies[i]->transform();
      Vector3 p = t.position() + speeds[i] * dt;
      for (int axis = 0; axis < 3; ++axis) {
        // Only the speed flips; the position past the limit is still stored. With equal steps the
        // next move undoes the last one: 39.96 + 0.08 = 40.04 flips, then 40.04 - 0.08 is back
        // inside, so the body does not flip again at once.
        if (std::fabs(p[axis]) > 40.0f) speeds[i][axis] = -speeds[i][axis];
      }
      t.setPosition(p);
      // Bodies earlier in the list have already had their positions set for this step, later ones
      // have not.
      if (query) found += phys::Physics::OverlapSphere(p, 5.0f).size();
    }
  }
  std::vector<plat::Ref<phys::Rigidbody>> bodies;
  // Parallel to bodies: FixedUpdate uses one index for both, so entries must be added in pairs.
  std::vector<Vector3> speeds;
  bool query = false;
  std::size_t found = 0;
};

void stepWithBodies(benchmark::State& state, bool query) {
  testing_support::StageRig stage;
  plat::Random random(5);
  auto& flock = stage.engine().CreateObject("flock").AddComponent<Flock>();
  flock.query = query;
  for (int i = 0; i < 400; ++i) {
    Vector3 p{random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f)};
    auto& zone = stage.sphere("body", p, 1.5f);
    zone.setIsTrigger(true);
    flock.bodies.push_back(plat::Ref<phys::Rigidbody>(&stage.body(zone)));
    flock.speeds.push_back({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)});
  }
  // Two steps outside the timing, so the work of the first ones on new bodies is not measured.
  stage.steps(2);
  for (auto _ : state) stage.steps(1);
  // A total over the run, the two untimed steps included, so it grows with the iteration count;
  // without queries it stays 0.
  state.counters["found"] = double(flock.found);
}

void BM_StepKinematicTriggers(benchmark::State& state) { stepWithBodies(state, false); }
void BM_StepKinematicTriggersWithOverlaps(benchmark::State& state) { stepWithBodies(state, true); }

BENCHMARK(BM_StepKinematicTriggers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepKinematicTriggersWithOverlaps)->Unit(benchmark::kMicrosecond);

}  // namespace
