#pragma once
// Guard-satellite objects from guard rows: rented from the template pool for the defence
// editor and the colonize ship's display; battle guards are fresh copies of the
// template, so their start-up, listeners and collider numbers are the battle's.
#include <memory>
#include <string>

#include "battle/units/GuardBehaviour.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class GuardBehaviorFactory {
 public:
  GuardBehaviorFactory() = delete;

  // The row's path, or for kind 1 the path with "_0" and the model level.
  static std::string TemplatePath(const GuardSatellite& row);
  // A rented guard bound to the row under the parent at local zero, engines off; none
  // (logged) when the row, its template or its guard behaviour is missing.
  static GuardBehaviour* Create(const std::shared_ptr<GuardSatellite>& row, const plat::Ref<plat::GameObject>& parent);
  // The editor's guard: tagged "UNIT", placed, frozen, a trigger, with its rings and
  // the overlap warning.
  static GuardBehaviour* CreateDeployGuard(const std::shared_ptr<GuardSatellite>& row,
                                           const plat::Ref<plat::GameObject>& parent, const plat::Vector3& position,
                                           bool isLocal);
  // A fresh battle guard: info label, full life, engines, rings, the body released.
  static GuardBehaviour* CreateFightGuard(const std::shared_ptr<GuardSatellite>& row,
                                          const plat::Ref<plat::GameObject>& parent);
  // A battle guard of a side beside its colonize ship (at colonizeshipPosZ); the
  // attacking side's is mirrored through that z and turned about.
  static GuardBehaviour* CreateGuard(const std::shared_ptr<GuardSatellite>& row,
                                     const plat::Ref<plat::GameObject>& parent, const plat::Vector3& position,
                                     bool isAttack, float colonizeshipPosZ);
};
