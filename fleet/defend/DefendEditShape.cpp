/*
 * Lets the colonize ship's shape switch drive the defence editor without knowing its class. Most
 * calls fetch the editor and pass straight on to it, while the rebuilds also need the station
 * model, whose station records say what to place and where. Refineries are built here from those
 * records, and ships and guards are left to the editor's fleetsChange and GuardsChange. With the
 * editor gone, the calls do nothing or return empty lists.
 */
#include "fleet/defend/DefendEditShape.h"

#include "base/refinery/RefineBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/RuntimeCollider.h"
#include "platform/core/GameObject.h"
#include "player/fleets/CombatUnit.h"

void InitEditorBuildings(DefendEditBehaviour& editor, plat::GameObject& model, ColonizeStation& station, bool lowered,
                         bool releaseDredgers) {
  editor.ClearRefines();
  // A zero position marks a record that is not placed. With no loadRefine hook nothing is built,
  // though the old refineries have already been cleared.
  for (const auto& [key, refine] : station.buildings) {
    if (!refine || refine->position() == plat::Vector3::zero || !DefendEditBehaviour::hooks.loadRefine) continue;
    plat::GameObject* object = DefendEditBehaviour::hooks.loadRefine(*refine);
    if (!object) continue;
    // This changes the station's record, not just the object: a z of 5 becomes -5, and a second
    // lowered rebuild would make it -15. It comes after the load, so a record that gets no object
    // keeps its z, and before the object is positioned from it.
    if (lowered) refine->positionZ -= 10.0f;
    object->SetParent(&model, false);
    object->transform().setLocalPosition(refine->position());
    EnsureTriggerBox(*object);
    auto* behaviour = object->GetComponent<RefineBehaviour>();
    // A loaded object may already carry the behaviour; adding one only when it is missing avoids a
    // second on the same object.
    if (!behaviour) behaviour = &object->AddComponent<RefineBehaviour>();
    behaviour->InitBuilding(refine, releaseDredgers);
    editor.BuildUnits.emplace_back(*behaviour);
    // A damaged refinery is hidden but stays in BuildUnits, so Units and Refineries still return
    // it.
    if (refine->isDamage) object->SetActive(false);
  }
}

// Both are kept as refs rather than pointers because either object can go before the shape does;
// the methods below fetch them again on each call and test for null.
DefendEditShape::DefendEditShape(DefendEditBehaviour& editor, ColonizeShipBehaviour& model)
    : editor_(&editor), model_(&model) {}

bool DefendEditShape::IsShown() const {
  // An installed hook decides alone; the editor's object is not looked at then.
  if (editorShown) return editorShown();
  DefendEditBehaviour* editor = editor_.get();
  return editor && editor->gameObject().activeInHierarchy();
}

DefendEditBehaviour* DefendEditShape::Editor() const { return editor_.get(); }

// Lists ships, then refineries, then guards, leaving out units whose object has gone.
std::vector<plat::Ref<plat::GameObject>> DefendEditShape::Units() const {
  std::vector<plat::Ref<plat::GameObject>> units;
  DefendEditBehaviour* editor = editor_.get();
  if (!editor) return units;
  auto add = [&units](const auto& list) {
    for (const auto& unit : list) {
      if (unit) units.emplace_back(&unit->gameObject());
    }
  };
  add(editor->ShipUnits);
  add(editor->BuildUnits);
  add(editor->GuardUnits);
  return units;
}

void DefendEditShape::ClearUnits() {
  DefendEditBehaviour* editor = editor_.get();
  if (!editor) return;
  editor->ClearShips();
  editor->ClearRefines();
  editor->ClearGuards();
}

void DefendEditShape::EditEnd(bool send, std::int32_t colonizeState) {
  if (DefendEditBehaviour* editor = editor_.get()) editor->EditEnd(send, colonizeState);
}

// Dredgers are not released here, since releaseDredgers keeps its default of false, and
// SetRefineState is not called, unlike in the two rebuilds at normal height.
void DefendEditShape::RebuildLowered() {
  DefendEditBehaviour* editor = editor_.get();
  ColonizeShipBehaviour* model = model_.get();
  if (!editor || !model || !model->colonizeStation) return;
  ColonizeStation& station = *model->colonizeStation;
  InitEditorBuildings(*editor, model->gameObject(), station, true);
  editor->GuardsChange(station.guards, true);
  editor->fleetsChange(station.fleets, true);
}

void DefendEditShape::ShowStationUnits(bool releaseDredgers) {
  DefendEditBehaviour* editor = editor_.get();
  ColonizeShipBehaviour* model = model_.get();
  if (!editor || !model || !model->colonizeStation) return;
  ColonizeStation& station = *model->colonizeStation;
  InitEditorBuildings(*editor, model->gameObject(), station, false, releaseDredgers);
  // Runs after the refineries are rebuilt, so the model finds the new objects and not the cleared
  // ones; InitBuildings keeps the same order.
  model->SetRefineState();
  editor->fleetsChange(station.fleets, false);
  editor->GuardsChange(station.guards, false);
}

void DefendEditShape::fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& units, bool lowered) {
  if (DefendEditBehaviour* editor = editor_.get()) editor->fleetsChange(units, lowered);
}

void DefendEditShape::GuardsChange(const std::vector<std::shared_ptr<GuardSatellite>>& guards, bool lowered) {
  if (DefendEditBehaviour* editor = editor_.get()) editor->GuardsChange(guards, lowered);
}

void DefendEditShape::ClearGuards() {
  if (DefendEditBehaviour* editor = editor_.get()) editor->ClearGuards();
}

void DefendEditShape::AddGuard(GuardBehaviour& guard) {
  if (DefendEditBehaviour* editor = editor_.get()) editor->GuardUnits.emplace_back(&guard);
}

// The pointers are plain ones into the placed objects, so use them at once and do not keep them
// past the next clear or rebuild.
std::vector<ColonizeRefinery*> DefendEditShape::Refineries() const {
  std::vector<ColonizeRefinery*> refineries;
  if (DefendEditBehaviour* editor = editor_.get()) {
    for (const auto& refine : editor->BuildUnits) {
      if (RefineBehaviour* behaviour = refine.get()) refineries.push_back(behaviour);
    }
  }
  return refineries;
}

void DefendEditShape::HideRefinesBar() {
  if (DefendEditBehaviour* editor = editor_.get()) editor->HideRefinesBar();
}

void DefendEditShape::SetDredgesEngine(bool enable) {
  if (DefendEditBehaviour* editor = editor_.get()) editor->SetDredgesEngine(enable);
}

// The refinery part of ShowStationUnits alone: placed ships and guards stay as they are.
void DefendEditShape::InitBuildings(bool releaseDredgers) {
  DefendEditBehaviour* editor = editor_.get();
  ColonizeShipBehaviour* model = model_.get();
  if (!editor || !model || !model->colonizeStation) return;
  InitEditorBuildings(*editor, model->gameObject(), *model->colonizeStation, false, releaseDredgers);
  model->SetRefineState();
}

void DefendEditShape::ClearStack() {
  if (DefendEditBehaviour* editor = editor_.get()) editor->ClearStack();
}

// Pairs each object with the position in its record, not with where the object stands now, so the
// two can differ while something moves it. Units without a record are skipped, and guards are not
// included.
std::vector<ColonizeShipEditor::UnitPlace> DefendEditShape::ShipAndRefineryPlaces() const {
  std::vector<UnitPlace> places;
  DefendEditBehaviour* editor = editor_.get();
  if (!editor) return places;
  for (const auto& held : editor->ShipUnits) {
    ShipBehaviour* ship = held.get();
    if (ship && ship->formationUnit) places.push_back({plat::Ref<plat::GameObject>(&ship->gameObject()), ship->formationUnit->Position});
  }
  for (const auto& held : editor->BuildUnits) {
    RefineBehaviour* refine = held.get();
    if (refine && refine->refine()) places.push_back({plat::Ref<plat::GameObject>(&refine->gameObject()), refine->refine()->position()});
  }
  return places;
}

CORVANE_HOOK_SLOT("DefendEditShape", editorShown, DefendEditShape::editorShown);
