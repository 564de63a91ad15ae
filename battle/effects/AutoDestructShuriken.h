#pragma once
// The self-ending particle effect of pooled battle copies: once its play time has passed in
// real time it hands its object back, by pool id when it came from a pool filled ahead,
// else to the battle pool of its path.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/PooledLifetime.h"
#include "ui/services/ResourcesLoader.h"

class AutoDestructShuriken : public plat::Behaviour, public PooledLifetime {
 public:
  // Real-time seconds of play; 0 or longer than the particles' duration takes the duration.
  float destroyTime = 0.0f;
  // The battle path the copy was rented under, or empty.
  std::string m_resName;
  // The pool the copy was made for.
  ResourcesLoader::TemplateId uniqueId = 0;

  ResourcesLoader::TemplateId UniqueId() const { return uniqueId; }
  void SetUniqueId(ResourcesLoader::TemplateId id) override { uniqueId = id; }
  void SetResName(const std::string& path) override { m_resName = path; }
  void EnableLifetime() override { setEnabled(true); }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  plat::Ref<plat::ParticleSystem> particles_;
  float startTime_ = 0.0f;
};
