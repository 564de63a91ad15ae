#include "battle/factories/TurretBehaviorFactory.h"

#include "battle/factories/UnitModel.h"
#include "battle/units/TurretBehaviour.h"
#include "core/tables/rows/Units.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"

namespace {

TurretBehaviour* create(const std::shared_ptr<Fort>& turret, const plat::Ref<plat::GameObject>& parent,
                        ModelSource source) {
  if (!turret) return nullptr;
  plat::Ref<plat::GameObject> object = TakeUnitModel(turret->path, source);
  if (!object) return nullptr;
  object->SetActive(true);
  auto* behaviour = object->GetComponent<TurretBehaviour>();
  if (!behaviour) {
    plat::log::error("gameObject name " + object->name());
    return nullptr;
  }
  behaviour->record = turret;
  PlaceUnitModel(*object, parent);
  if (turret->isDamage) object->SetActive(false);
  return behaviour;
}

}  // namespace

TurretBehaviour* TurretBehaviorFactory::Create(const std::shared_ptr<Fort>& turret,
                                               const plat::Ref<plat::GameObject>& parent) {
  return create(turret, parent, ModelSource::Pool);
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
  TurretBehaviour* behaviour = create(turret, parent, ModelSource::Fresh);
  if (!behaviour) return nullptr;
  turret->ResetLife();
  behaviour->BattleInit();
  behaviour->BindUnitInfo(behaviour->unitInfo);
  behaviour->setBattleCamp(attacks ? BattleCamp::Attacker : BattleCamp::Defender);
  return behaviour;
}
