/*
 * Turns guard rows into placed guard objects in layers. A shared bind step names the copy, ties it
 * to its row and sets it at the parent's origin; the editor path and the battle path then add what
 * each needs, and the sided path builds on the battle one to place a guard for attacker or
 * defender. A failure at any layer comes back as null, so callers must test the pointer before
 * use.
 */
#include "battle/guards/GuardBehaviorFactory.h"

#include <fmt/format.h>

#include "battle/units/FleetServices.h"
#include "battle/session/BattleManager.h"
#include "core/KestrionDebug.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// The copy named after the path and bound to the row under the parent at local zero,
// engines off; none (logged) without a guard behaviour.
GuardBehaviour* bindCopy(const plat::Ref<plat::GameObject>& copy, const std::shared_ptr<GuardSatellite>& row,
                     const std::string& path, const plat::Ref<plat::GameObject>& parent) {
  plat::GameObject* object = copy.get();
  if (!object) {
    KestrionDebug::LogError("guard Obj is null=" + path);
    return nullptr;
  }
  object->setName(path);
  auto* guard = object->GetComponent<GuardBehaviour>();
  if (!guard) {
    KestrionDebug::LogError("---->>>> guard no GuardBehaviour guard.path=" + row->path);
    return nullptr;
  }
  guard->SetGuard(row);
  // The uid, together with the side, is how GuardDestoryAction::Find picks this guard out later.
  guard->uid = row->uid;
  guard->setEngineEffect(false);
  object->SetParent(parent.get(), false);
  // Local values are measured from the parent, so they are set after parenting; the guard's world
  // position is then the parent's, which CreateGuard relies on.
  object->transform().setLocalPosition(plat::Vector3::zero);
  object->transform().setLocalRotation(plat::Quaternion::identity);
  return guard;
}

void setTrigger(GuardBehaviour& guard, bool trigger) {
  if (plat::phys::Collider* collider = guard.m_colider.get()) collider->setIsTrigger(trigger);
}

}  // namespace

std::string GuardBehaviorFactory::TemplatePath(const GuardSatellite& row) {
  // The zero is a literal, not padding: path "sat" at model level 3 gives "sat_03", and level 12
  // gives "sat_012".
  if (row.kind == 1) return fmt::format("{0}_0{1}", row.path, int(row.modelLevel()));
  return row.path;
}

GuardBehaviour* GuardBehaviorFactory::Create(const std::shared_ptr<GuardSatellite>& row,
                                             const plat::Ref<plat::GameObject>& parent) {
  if (!row) return nullptr;
  std::string path = TemplatePath(*row);
  return bindCopy(ResourcesLoader::rentObject(path, plat::Vector3::zero, plat::Quaternion::identity), row, path, parent);
}

GuardBehaviour* GuardBehaviorFactory::CreateDeployGuard(const std::shared_ptr<GuardSatellite>& row,
                                                        const plat::Ref<plat::GameObject>& parent,
                                                        const plat::Vector3& position, bool isLocal) {
  GuardBehaviour* guard = Create(row, parent);
  if (!guard) return nullptr;
  guard->gameObject().setTag("UNIT");
  if (isLocal) {
    guard->transform().setLocalPosition(position);
  } else {
    guard->transform().setPosition(position);
  }
  // With position and rotation frozen, physics cannot shift a guard the player has placed;
  // CreateFightGuard sets the opposite.
  if (plat::phys::Rigidbody* body = guard->m_rig.get()) {
    body->setConstraints(plat::phys::kFreezePosition | plat::phys::kFreezeRotation);
  }
  setTrigger(*guard, true);
  guard->setEngineEffect(false);
  guard->InitLinker();
  if (const FleetServices& fleet = fleetServices(); fleet.addOverLapWarning) fleet.addOverLapWarning(guard->gameObject());
  return guard;
}

GuardBehaviour* GuardBehaviorFactory::CreateFightGuard(const std::shared_ptr<GuardSatellite>& row,
                                                       const plat::Ref<plat::GameObject>& parent) {
  if (!row) return nullptr;
  // A fresh copy, never an editor one: its start-up and listeners are the battle's.
  std::string path = TemplatePath(*row);
  GuardBehaviour* guard = bindCopy(ResourcesLoader::loadInstance(path), row, path, parent);
  if (!guard) return nullptr;
  guard->BindUnitInfo(guard->unitInfo);
  // Life is kept on the shared row, not on the object, so every holder of this row sees it reset.
  row->ResetLife();
  guard->InitEngine();
  guard->InitLinker();
  if (plat::phys::Rigidbody* body = guard->m_rig.get()) body->setConstraints(plat::phys::kFreezeNone);
  return guard;
}

GuardBehaviour* GuardBehaviorFactory::CreateGuard(const std::shared_ptr<GuardSatellite>& row,
                                                  const plat::Ref<plat::GameObject>& parent,
                                                  const plat::Vector3& position, bool isAttack,
                                                  float colonizeshipPosZ) {
  GuardBehaviour* guard = CreateFightGuard(row, parent);
  if (!guard) return nullptr;
  setTrigger(*guard, false);
  guard->gameObject().setTag(isAttack ? "0" : "1");
  // The offset counts from where bindCopy left the guard, that is from the parent's world
  // position.
  plat::Vector3 p = BattleManager::GetColonizeShipPos(isAttack, guard->transform().position() + position);
  // Negating x and reflecting z, with the half turn about y, carries the defender's layout over to
  // the other side. With colonizeshipPosZ 100, a point at x 5, z 80 ends at x -5, z 120.
  if (isAttack) {
    guard->transform().Rotate(plat::Vector3(0.0f, 180.0f, 0.0f));
    p.x = -p.x;
    p.z = 2.0f * colonizeshipPosZ - p.z;
  }
  guard->transform().setPosition(p);
  // StartMove and HasEnemy choose direction and enemy list by camp, and log an error for a guard
  // that has neither.
  guard->setBattleCamp(isAttack ? BattleCamp::Attacker : BattleCamp::Defender);
  guard->BattleInit();
  return guard;
}
