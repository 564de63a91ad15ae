/*
 * Builds a station model for the defence editor, either in code from box sizes or from a scene
 * template. Both ways first destroy the model in view and end in populate, which makes the new
 * model current and fills it from the station's records. A template that lacks the model, its
 * range or the editor on it falls back to the build in code.
 */
#include "fleet/defend/DefendStage.h"

#include "base/refinery/RefineBehaviour.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEditShape.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/RuntimeCollider.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/ResourcesLoader.h"
#include "platform/log/Log.h"
#include <fmt/format.h>

namespace defend_stage {

namespace {

// Makes the model the colonize ship in view, re-creates its placed units from the
// station's records and empties the undo history.
ColonizeShipBehaviour& populate(ColonizeShipBehaviour& model, const std::shared_ptr<ColonizeStation>& station) {
  plat::GameObject& root = model.gameObject();
  model.colonizeStation = station;
  // Set before any unit is placed, so ColonizeDefendParts::Current() already finds this model's
  // parts during placement.
  ColonizeShipBehaviour::current = &model;
  plat::GameObject* range = model.defendRange.get();
  DefendEditBehaviour* editor = range ? range->GetComponent<DefendEditBehaviour>() : nullptr;
  // Without an editor the model still becomes the current one, but no units are placed.
  if (!editor) {
    plat::log::error("colonize stage: the station model has no scene editor on its range");
    return model;
  }
  // A null station gives an empty stage; the range is still hidden and the history cleared.
  if (station) {
    editor->GuardsChange(station->guards, false);
    editor->fleetsChange(station->fleets, false);
    InitEditorBuildings(*editor, root, *station, false);
  }
  range->SetActive(false);
  // Comes after the placing, so nothing the placing put in the history can be undone.
  editor->ClearStack();
  return model;
}

void destroyCurrent() {
  if (ColonizeShipBehaviour* old = ColonizeShipBehaviour::current.get()) plat::Destroy(old->gameObject());
}

}  // namespace

ColonizeShipBehaviour& CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station, plat::GameObject& parent,
                                           const Shape& shape) {
  destroyCurrent();
  plat::Engine& engine = parent.engine();
  plat::GameObject& root = engine.CreateObject("ColonizeShip", &parent);
  auto& model = root.AddComponent<ColonizeShipBehaviour>();
  plat::GameObject& range = engine.CreateObject("defendRange", &root);
  auto& rangeBox = range.AddComponent<plat::phys::BoxCollider>();
  rangeBox.setSize(shape.range);
  rangeBox.setIsTrigger(true);
  range.AddComponent<DefendEditBehaviour>();
  // populate reaches the editor through this reference, so it must be set before that call.
  model.defendRange = &range;
  auto& parts = root.AddComponent<ColonizeDefendParts>();
  plat::GameObject& head = engine.CreateObject("headObj", &root);
  // Unlike the range box, this one is not made a trigger here.
  head.AddComponent<plat::phys::BoxCollider>().setSize(shape.head);
  parts.headObj = &head;
  return populate(model, station);
}

ColonizeShipBehaviour& CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station, plat::GameObject& parent,
                                           std::string_view templatePath) {
  destroyCurrent();
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(templatePath, plat::Ref<plat::GameObject>(parent));
  plat::GameObject* root = made.get();
  auto* model = root ? root->GetComponent<ColonizeShipBehaviour>() : nullptr;
  plat::GameObject* range = model ? model->defendRange.get() : nullptr;
  if (!model || !range || !range->GetComponent<DefendEditBehaviour>()) {
    plat::log::warning(fmt::format("colonize stage: template \"{}\" is no station model for editing; built in code",
                                   templatePath));
    // Removes the rejected instance, which would otherwise stay under the parent beside the model
    // built in code.
    if (root) plat::Destroy(*root);
    // Passing a Shape selects the other overload, here with the default range of 60 by 20 by 60.
    return CreateForDefendEdit(station, parent, Shape{});
  }
  for (auto* collider : range->GetComponents<plat::phys::Collider>()) collider->setIsTrigger(true);
  return populate(*model, station);
}

}  // namespace defend_stage
