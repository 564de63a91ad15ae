/*
 * Moves objects by writing their transform position directly, a step at a time scaled by the frame
 * time. The staged mover is a small state machine: Awake enters stage 0, Update ends a stage by
 * time or distance, and Select starts the next one or marks the end.
 */
#include "battle/session/scripts/SceneMovers.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {
float frameTime() { return plat::Engine::current().time().deltaTime(); }
}  // namespace

void Move::OnEnable() { transform().setPosition(start); }

void Move::FixedUpdate() {
  const float step = frameTime();
  plat::Transform& t = transform();
  if (plat::Vector3::Distance(t.position(), mid) < 1.0f && waited_ < interval) {
    waited_ += step;
  } else {
    // Movement follows the object's own forward, not the line to mid or end, so the object must
    // already face along its path.
    t.setPosition(t.position() + t.forward() * (speed * step));
  }
  if (plat::Vector3::Distance(t.position(), end) < 1.0f) plat::Destroy(gameObject());
}

void MoveDistance::Update() {
  if (arrived_) return;
  const float dt = frameTime();
  if (delayTime > 0.0f) {
    delayTime -= dt;
    return;
  }
  plat::Transform& t = transform();
  // Covers a share of what remains: at speed 5 and 0.02 s frames, 10 units left become 9, then
  // 8.1. The approach keeps slowing, hence the 0.1 threshold below.
  t.setPosition(plat::Vector3::Lerp(t.position(), targetPos, dt * speed));
  arrived_ = plat::Vector3::Distance(t.position(), targetPos) < 0.1f;
}

plat::Transform& MoveShip::moved() {
  if (plat::GameObject* t = target.get()) return t->transform();
  return transform();
}

void MoveShip::Awake() { Select(0); }

void MoveShip::Select(int i) {
  // The length of accelerate sets the number of stages; the other lists read as 0 where they are
  // shorter.
  if (i < 0 || std::size_t(i) >= accelerate.size()) {
    finished_ = true;
    return;
  }
  stage_ = i;
  stageClock_ = 0.0f;
  speed_ = at(initialSpeed, i);
  stageStart_ = moved().position();
}

bool MoveShip::reachedDistance() {
  return plat::Vector3::Distance(moved().position(), stageStart_) >= at(distances, stage_);
}

void MoveShip::Update() {
  if (finished_) return;
  const float dt = frameTime();
  if (delayTime > 0.0f) {
    delayTime -= dt;
    return;
  }
  bool ended = false;
  if (isDistance) {
    ended = reachedDistance();
  } else {
    stageClock_ += dt;
    ended = stageClock_ > at(lastTimes, stage_);
  }
  if (ended) {
    Select(stage_ + 1);
    if (finished_) return;
  }
  const float a = at(accelerate, stage_);
  const float goal = at(finalSpeed, stage_);
  // The last step may overshoot: 9.9 with acceleration 2 and a 0.1 s frame gives 10.1 for a goal
  // of 10, and then stays there.
  if ((a > 0.0f && speed_ < goal) || (a < 0.0f && speed_ > goal)) speed_ += a * dt;
  plat::Transform& t = moved();
  t.setPosition(t.position() + t.forward() * (dt * speed_));
  // Checked again after the move, so the next stage measures from where this one ended.
  if (isDistance && reachedDistance()) Select(stage_ + 1);
}
