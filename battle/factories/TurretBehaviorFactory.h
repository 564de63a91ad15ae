#pragma once
// Makes the turret models of a colonize ship's mounts: shown on the mount outside a
// battle (rented from the pool) or fighting in one (a fresh copy). No state; main
// thread only. Every creator returns none when the model cannot be made.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Fort;
class TurretBehaviour;

class TurretBehaviorFactory {
 public:
  TurretBehaviorFactory() = delete;

  // The model of the record's path under parent; a damaged turret is inactive.
  static TurretBehaviour* Create(const std::shared_ptr<Fort>& turret, const plat::Ref<plat::GameObject>& parent);
  // On its mount outside battle: collider off.
  static TurretBehaviour* CreateNormal(const std::shared_ptr<Fort>& turret, const plat::Ref<plat::GameObject>& parent);
  // In battle: life reset, tag and side, weapons and limits, the info labels.
  static TurretBehaviour* CreateFight(const std::shared_ptr<Fort>& turret, const plat::Ref<plat::GameObject>& parent,
                                      bool attacks);
};
