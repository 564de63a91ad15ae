/*
 * Pushes and turns a body with forces that change at random intervals. Start draws the first
 * values; Update draws new ones when their time is up, then applies the current ones.
 */
#include "scene/scripts/DebrisBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/phys/Rigidbody.h"

namespace {
plat::Random& generator() { return DebrisBehaviour::random ? *DebrisBehaviour::random : plat::Random::global(); }
float now() { return plat::Engine::current().time().realtimeSinceStartup(); }
}  // namespace

void DebrisBehaviour::Start() {
  beLock = false;
  renewDrift();
  // Must follow renewDrift, which draws the refreshCD used here.
  nextRefreshTime = now() + refreshCD;
}

void DebrisBehaviour::renewDrift() {
  plat::Random& r = generator();
  refreshCD = r.Range(0.25f, 5.0f);
  rotationalAxis.x = r.Range(-0.5f, 0.5f);
  rotationalAxis.y = r.Range(-0.5f, 0.5f);
  rotationalAxis.z = r.Range(-0.5f, 0.5f);
  driftAxis.x = r.Range(-1.0f, 1.0f);
  driftAxis.y = r.Range(-1.0f, 1.0f);
  driftAxis.z = r.Range(-1.0f, 1.0f);
}

void DebrisBehaviour::Update() {
  const float t = now();
  if (t > nextRefreshTime) {
    renewDrift();
    // The wait counts from this frame: due at 10.0, noticed at 10.1 with a draw of 2.0, the next
    // is 12.1.
    nextRefreshTime = t + refreshCD;
  }
  auto* body = gameObject().GetComponent<plat::phys::Rigidbody>();
  if (!body) return;
  const float dt = plat::Engine::current().time().deltaTime();
  body->AddTorque(rotationalAxis * rotationSpeed * dt);
  if (isMove) body->AddForce(driftAxis * driftSpeed * dt);
}
