/*
 * Keeps the play state and clock of a particle system without simulating particles. Play, Stop and
 * Clear go through forSystems to reach descendants, while Update advances only its own system.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace plat {

template <class F>
void ParticleSystem::forSystems(bool withChildren, F&& act) {
  if (!withChildren || !attached()) {
    act(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) act(*system);
  // An inactive object still answers for itself.
  if (!gameObject().activeInHierarchy()) act(*this);
}

// time_ counts from Play, so the delay is part of it.
bool ParticleSystem::isEmitting() const { return playing_ && emission.enabled && (loop || time_ < startDelay + duration); }

void ParticleSystem::Play(bool withChildren) {
  forSystems(withChildren, [](ParticleSystem& system) {
    if (system.playing_) return;
    system.playing_ = true;
    system.time_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  forSystems(withChildren, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  forSystems(withChildren, [](ParticleSystem& system) { ++system.clears_; });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += engine().time().deltaTime() * simulationSpeed;
  // Waits for the last particles: with no delay, a duration of 5 and a lifetime of 5, emission
  // ends at 5 and playing at 10.
  if (!loop && time_ >= startDelay + duration + startLifetime) playing_ = false;
}

}  // namespace plat
