/*
 * Builds turret models from a Fort record. All three creators go through one local function that
 * takes a model, finds its TurretBehaviour, ties the record to it and puts it under the parent at
 * a zero local pose. CreateNormal then switches the collider off, while CreateFight asks for a
 * fresh copy and prepares it for battle. When the shared step gives none, the creators stop and
 * return none too.
 */
#include "battle/factories/TurretBehaviorFactory.h"

#include "battle/units/TurretBehaviour.h"
#include "core/tables/rows/Units.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Collider.h"
#include "ui/services/ResourcesLoader.h"

namespace {

enum class Source { Pool, Fresh };

TurretBehaviour* create(const std::shared_ptr<Fort>& turret, const plat::Ref<plat::GameObject>& parent,
                        Source source) {
  if (!turret) return nullptr;
  plat::Ref<plat::GameObject> object =
      source == Source::Pool
          ? ResourcesLoader::rentObject(turret->path, plat::Vector3::zero, plat::Quaternion::identity)
          : ResourcesLoader::loadInstance(turret->path);
  if (!object) return nullptr;
  object->setName(turret->path);
  // Activation comes before the damage check below, so whether the turret ends up active follows
  // the record and not the state the model arrived in.
  object->SetActive(true);
  auto* behaviour = object->GetComponent<TurretBehaviour>();
  if (!behaviour) {
    plat::log::error("gameObject name " + object->name());
    return nullptr;
  }
  behaviour->record = turret;
  object->SetParent(parent.get(), false);
  object->transform().setLocalPosition(plat::Vector3::zero);
  object->transform().setLocalRotation(plat::Quaternion::identity);
  if (turret->isDamage) object->SetActive(false);
  return behaviour;
}

}  // namespace

TurretBehaviour* TurretBehaviorFactory::Create(const std::shared_ptr<Fort>& turret,
                                               const plat::Ref<plat::GameObject>& parent) {
  return create(turret, parent, Source::Pool);
}

TurretBehaviour* TurretBehaviorFactory::CreateNormal(const std::shared_ptr<Fort>& turret,
                                                     const plat::Ref<plat::GameObject>& parent) {
  TurretBehaviour* behaviour = Create(turret, parent);
  if (!behaviour) return nullptr;
  if (plat::phys::Collider* collider = behaviour->m_colider.get()) collider->setEnabled(false);
  return behaviour;
}

TurretBehaviour* TurretBehaviorFactory::CreateFight(const std::shared_ptr<Fort>& turret,
                                                    const plat::Ref<plat::GameObject>& parent, bool attacks) {
  TurretBehaviour* behaviour = create(turret, parent, Source::Fresh);
  if (!behaviour) return nullptr;
  // The record is not null here, because create returns none for a null one. Whether a damaged
  // turret is inactive was decided in create, before this reset.
  turret->ResetLife();
  behaviour->BattleInit();
  behaviour->BindUnitInfo(behaviour->unitInfo);
  behaviour->setBattleCamp(attacks ? BattleCamp::Attacker : BattleCamp::Defender);
  return behaviour;
}
