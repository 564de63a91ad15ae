#include "fleet/defend/DefendStage.h"

#include "base/refinery/RefineBehaviour.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/StationDefence.h"
#include "fleet/defend/RuntimeCollider.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

namespace defend_stage {

ColonizeShipBehaviour& CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station, plat::GameObject& parent,
                                           const Shape& shape) {
  if (ColonizeShipBehaviour* old = ColonizeShipBehaviour::current.get()) plat::Destroy(old->gameObject());
  plat::Engine& engine = parent.engine();
  plat::GameObject& root = engine.CreateObject("ColonizeShip", &parent);
  auto& model = root.AddComponent<ColonizeShipBehaviour>();
  model.colonizeStation = station;
  plat::GameObject& range = engine.CreateObject("defendRange", &root);
  auto& rangeBox = range.AddComponent<plat::phys::BoxCollider>();
  rangeBox.setSize(shape.range);
  rangeBox.setIsTrigger(true);
  auto& editor = range.AddComponent<DefendEditBehaviour>();
  auto& parts = root.AddComponent<ColonizeDefendParts>();
  parts.defendRange = &range;
  plat::GameObject& head = engine.CreateObject("headObj", &root);
  head.AddComponent<plat::phys::BoxCollider>().setSize(shape.head);
  parts.headObj = &head;
  ColonizeShipBehaviour::current = &model;

  if (station) {
    editor.GuardsChange(Defence(*station).guards, false);
    editor.fleetsChange(Defence(*station).fleets, false);
    for (const auto& [key, refine] : station->buildings) {
      if (!refine || refine->position() == plat::Vector3::zero || !DefendEditBehaviour::hooks.loadRefine) continue;
      plat::GameObject* object = DefendEditBehaviour::hooks.loadRefine(*refine);
      if (!object) continue;
      object->SetParent(&root, false);
      object->transform().setLocalPosition(refine->position());
      EnsureTriggerBox(*object);
      auto* behaviour = object->GetComponent<RefineBehaviour>();
      if (!behaviour) behaviour = &object->AddComponent<RefineBehaviour>();
      behaviour->InitBuilding(refine, false);
      editor.BuildUnits.emplace_back(*behaviour);
      if (refine->isDamage) object->SetActive(false);
    }
  }
  range.SetActive(false);
  editor.ClearStack();
  return model;
}

}  // namespace defend_stage
