#include "battle/effects/AutoDestructShuriken.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
float realNow() { return plat::Engine::current().time().realtimeSinceStartup(); }
}  // namespace

void AutoDestructShuriken::Awake() {
  particles_ = gameObject().GetComponent<plat::ParticleSystem>();
  plat::ParticleSystem* system = particles_.get();
  if (system && (destroyTime == 0.0f || destroyTime > system->duration)) destroyTime = system->duration;
}

void AutoDestructShuriken::OnEnable() {
  startTime_ = realNow();
  if (plat::ParticleSystem* system = particles_.get()) system->Play(true);
}

void AutoDestructShuriken::FixedUpdate() {
  if (realNow() - startTime_ <= destroyTime) return;
  plat::Ref<plat::GameObject> self(gameObject());
  if (m_resName.empty()) {
    ResourcesLoader::returnObjectByID(uniqueId, self);
    return;
  }
  ResourcesLoader::StopParticle(gameObject());
  ResourcesLoader::ReturnBattleObjectByName(m_resName, self);
  setEnabled(false);
}

void AutoDestructShuriken::OnDestroy() {
  if (!m_resName.empty()) ResourcesLoader::ClearBattleSrc(m_resName);
}
