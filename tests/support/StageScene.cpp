/*
 * Runs a seeded physics scene and records a state hash for each step, so that runs with the same
 * options can be compared. StageScene creates a driver object whose Build() places the bodies;
 * from then on each FixedUpdate() moves them, casts queries and hashes the result. Driver, event
 * counters and scene share one report through a shared pointer. The order of random draws is part
 * of the result: adding, removing or moving a draw changes every later value.
 */
#include "tests/support/StageScene.h"

#include <fmt/format.h>

#include "platform/phys/Collider.h"
#include "platform/phys/Contacts.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sim/BattleClock.h"
#include "platform/sim/BattleRandom.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/Harness.h"

namespace testing_support {

using plat::Vector3;
namespace phys = plat::phys;

namespace {
constexpr float kArena = 40.0f;

// Counts the trigger and collision events its object hears.
class EventCounter : public plat::Behaviour, public phys::ContactReceiver {
 public:
  // The counters of all bodies add to the same report, so the figures are totals for the scene,
  // not for one object.
  explicit EventCounter(std::shared_ptr<StageSceneReport> report) : report_(std::move(report)) {}
  void OnTriggerEnter(phys::Collider&) override { ++report_->enters; }
  void OnTriggerStay(phys::Collider&) override { ++report_->stays; }
  void OnTriggerExit(phys::Collider&) override { ++report_->exits; }
  void OnCollisionEnter(const phys::Collision&) override { ++report_->collisions; }

 private:
  std::shared_ptr<StageSceneReport> report_;
};
}  // namespace

class StageDriver : public plat::Behaviour {
 public:
  StageDriver(const StageSceneOptions& options, std::shared_ptr<StageSceneReport> report)
      : options_(options),
        report_(std::move(report)),
        clock_(0.02f),
        battle_(options.seed),
        // Stands in for the game's RandomNew, drawn in the same step.
        randomNew_(options.seed ^ 0x9E3779B9u) {
    // Each draw from this generator is noted by name with DrawCheck, which Build() tells when the
    // battle is running.
    randomNew_.setDrawHook([] { plat::sim::DrawCheck::Note("RandomNew"); });
  }

  void Build() {
    for (int i = 0; i < options_.bodies; ++i) {
      plat::GameObject& object = engine().CreateObject(fmt::format("body{}", i));
      // Braces evaluate their elements from left to right, so x, y and z are drawn in that order;
      // as plain function arguments the order would be unspecified.
      object.transform().setPosition(
          {battle_.Range(-kArena, kArena), battle_.Range(-kArena, kArena), battle_.Range(-kArena, kArena)});
      auto& body = object.AddComponent<phys::Rigidbody>();
      body.setUseGravity(false);
      body.setDrag(0.1f);
      body.setIsKinematic(i % 3 == 0);
      // The shape repeats every 4 bodies and the kinematic flag every 3, so the mix repeats every
      // 12. Body 3 is a kinematic trigger, for example, while 7 and 11 are dynamic ones.
      switch (i % 4) {
        case 0: object.AddComponent<phys::SphereCollider>().setRadius(battle_.Range(0.5f, 2.0f)); break;
        case 1: object.AddComponent<phys::BoxCollider>().setSize(Vector3::one * battle_.Range(0.5f, 3.0f)); break;
        case 2: object.AddComponent<phys::CapsuleCollider>().setHeight(3.0f); break;
        default: {
          auto& zone = object.AddComponent<phys::SphereCollider>();
          zone.setRadius(4.0f);
          zone.setIsTrigger(true);
        }
      }
      object.AddComponent<EventCounter>(report_);
      bodies_.push_back(plat::Ref<phys::Rigidbody>(&body));
      speeds_.push_back({battle_.Range(-5.0f, 5.0f), battle_.Range(-5.0f, 5.0f), battle_.Range(-5.0f, 5.0f)});
    }
    // Registration numbers go into the step hashes, so they are reset here, after the bodies exist
    // and before the first step.
    phys::Physics::ResetRegistration();
    clock_.Reset();
    plat::sim::DrawCheck::setBattleRunning(true);
  }

  // The flag is static and outlives the driver; clearing it lets a later scene build its bodies
  // with no battle running.
  void OnDestroy() override { plat::sim::DrawCheck::setBattleRunning(false); }

  void FixedUpdate() override {
    clock_.Advance();
    ++step_;
    float dt = engine().time().deltaTime();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      phys::Rigidbody& body = *bodies_[i];
      Vector3 p = body.position();
      for (int axis = 0; axis < 3; ++axis) {
        // Turns the speed only when it points outward. A body at 41 moving at +3 gets -3 and keeps
        // it on the next step, even if it is still past 40; without the sign test it would flip on
        // every step out there.
        if ((p[axis] > kArena && speeds_[i][axis] > 0) || (p[axis] < -kArena && speeds_[i][axis] < 0)) {
          speeds_[i][axis] = -speeds_[i][axis];
        }
      }
      if (body.isKinematic()) {
        body.setPosition(p + speeds_[i] * dt);
      } else if (randomNew_.Range(0, 4) == 0) {
        // Pushes by the gap between a scaled wanted speed and the present velocity: 4 wanted,
        // scaled by 1.5, against a velocity of 2 gives 4. A body that is already too fast is
        // slowed.
        body.AddForce(speeds_[i] * randomNew_.Range(0.5f, 2.0f) - body.velocity());
        body.AddTorque({0, battle_.Range(-1.0f, 1.0f), 0});
      }
    }
    // A frame may run several fixed steps, so steps can follow the last one asked for before
    // done() is checked. They move the bodies but record nothing, which keeps one entry per
    // requested step.
    if (step_ > options_.steps) return;

    plat::sim::StateHash hash;
    hash.Add("clock", clock_.time());
    std::string sample = "-";
    for (int q = 0; q < 4; ++q) {
      // The ray starts at z = -50, 10 in front of the arena, and looks along +z through it.
      Vector3 origin{battle_.Range(-kArena, kArena), battle_.Range(-kArena, kArena), -kArena - 10.0f};
      phys::RaycastHit hit;
      if (phys::Physics::Raycast(origin, Vector3::forward, hit)) {
        hash.Add("ray", int(hit.collider->registration()));
        hash.Add("ray.distance", hit.distance);
        if (q == 0) sample = fmt::format("{}@{:.4f}", hit.collider->gameObject().name(), hit.distance);
      }
      Vector3 centre{battle_.Range(-kArena, kArena), battle_.Range(-kArena, kArena), battle_.Range(-kArena, kArena)};
      // Colliders enter the hash in the order the query returns them, so that order counts as part
      // of the result.
      for (phys::Collider* c : phys::Physics::OverlapSphere(centre, 6.0f)) hash.Add("overlap", int(c->registration()));
    }
    for (const plat::Ref<phys::Rigidbody>& body : bodies_) {
      hash.Add("position", body->position());
      hash.Add("rotation", body->rotation());
      hash.Add("velocity", body->velocity());
    }
    // The weights tell apart mixes with equal sums: 2 enters and 1 stay give 5, 1 enter and 2
    // stays give 7. The counts run on from step to step and are also kept separately below.
    hash.Add("events", std::int64_t(report_->enters + report_->stays * 3 + report_->exits * 7 + report_->collisions * 11));
    report_->log.Record(step_, hash);
    report_->samples.push_back(sample);
    report_->eventsSoFar.push_back({report_->enters, report_->stays, report_->exits, report_->collisions});
  }

  bool done() const { return step_ >= options_.steps; }

 private:
  StageSceneOptions options_;
  std::shared_ptr<StageSceneReport> report_;
  plat::sim::BattleClock clock_;
  plat::sim::BattleRandom battle_;
  plat::Random randomNew_;
  std::vector<plat::Ref<phys::Rigidbody>> bodies_;
  std::vector<Vector3> speeds_;
  std::int64_t step_ = 0;
};

StageScene::StageScene(plat::Engine& engine, const StageSceneOptions& options)
    : report_(std::make_shared<StageSceneReport>()) {
  // Building draws from the battle generator outside a step: the battle starts after it.
  auto& driver = engine.CreateObject("StageDriver").AddComponent<StageDriver>(options, report_);
  driver.Build();
  driver_ = plat::Ref<StageDriver>(&driver);
}

StageScene::~StageScene() = default;

// False when there is no driver, so a loop waiting on this needs the driver to stay alive.
bool StageScene::done() const { return driver_ && driver_->done(); }
const StageSceneReport& StageScene::report() const { return *report_; }

// Each run gets its own harness. upSeconds and warm change only what the engine went through
// before the scene is built, not the scene's options.
StageSceneReport RunStageScene(const StageSceneOptions& options, float frameSeconds, float upSeconds, bool warm) {
  Harness harness(frameSeconds);
  if (upSeconds > 0.0f) harness.advance(upSeconds);
  if (warm) {
    // Another scene rents colliders from a pool and returns them: numbers move on.
    std::vector<plat::GameObject*> pooled;
    for (int i = 0; i < 50; ++i) {
      plat::GameObject& shot = harness.engine().CreateObject(fmt::format("pooled{}", i));
      shot.AddComponent<phys::SphereCollider>();
      pooled.push_back(&shot);
    }
    harness.frames(3);
    for (plat::GameObject* shot : pooled) shot->SetActive(false);
    // Half of the pool comes back, the 25 even ones, so colliders have been switched both off and
    // on before the scene starts.
    for (int i = 0; i < 50; i += 2) pooled[i]->SetActive(true);
    harness.frames(3);
    for (plat::GameObject* shot : pooled) plat::Destroy(*shot);
    harness.frames(1);
  }
  StageScene scene(harness.engine(), options);
  while (!scene.done()) harness.frames(1);
  // Returns a copy, as the scene and its harness end with this function.
  return scene.report();
}

}  // namespace testing_support
