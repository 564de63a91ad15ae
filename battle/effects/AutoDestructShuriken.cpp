/*
 * Ends a particle effect by real time: Awake settles the play time, OnEnable restarts the clock
 * and the particles, and FixedUpdate gives the object back once that time is exceeded.
 */
#include "battle/effects/AutoDestructShuriken.h"

#include "battle/units/RealTime.h"
#include "platform/core/GameObject.h"

void AutoDestructShuriken::Awake() {
  particles_ = gameObject().GetComponent<plat::ParticleSystem>();
  plat::ParticleSystem* system = particles_.get();
  if (system && (destroyTime == 0.0f || destroyTime > system->duration)) destroyTime = system->duration;
}

void AutoDestructShuriken::OnEnable() {
  startTime_ = RealNow();
  if (plat::ParticleSystem* system = particles_.get()) system->Play(true);
}

void AutoDestructShuriken::FixedUpdate() {
  if (RealNow() - startTime_ <= destroyTime) return;
  plat::Ref<plat::GameObject> self(gameObject());
  if (m_resName.empty()) {
    ResourcesLoader::returnObjectByID(uniqueId, self);
    return;
  }
  ResourcesLoader::StopParticle(gameObject());
  ResourcesLoader::ReturnBattleObjectByName(m_resName, self);
  // Stops FixedUpdate from handing the object back again; EnableLifetime switches it on for the
  // next rental.
  setEnabled(false);
}

void AutoDestructShuriken::OnDestroy() {
  if (!m_resName.empty()) ResourcesLoader::ClearBattleSrc(m_resName);
}
