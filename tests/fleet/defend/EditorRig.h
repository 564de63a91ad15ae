/*
 * Puts an editor on top of the layout rig, so a test can drive edits by taps and read the results
 * from plain lists. The constructor builds the range and head objects, then fills the editor's
 * hooks with lambdas that create units on the stage or log what happened. A test makes a button,
 * passes it to select and taps, or shifts a placed unit with moveTo. Warnings land in shown and
 * returned units in handedBack. The hooks capture the rig, so they must not be called after it is
 * gone.
 */
#pragma once
// The defence rig with the scene editor on the station model's defence range, a head
// object (a 2x2x2 box at the model's origin), the editor model's statics reset, and
// least stand-ins for the editor's unit factories: a unit is an object with its box
// collider of size 1 and an overlap warning.
#include <memory>
#include <string>

#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendUnitButton.h"
#include "fleet/defend/OverLapWarning.h"
#include "platform/phys/Collider.h"
#include "tests/fleet/defend/DefendRig.h"

namespace fleet_tests {

class EditorRig : public DefendRig {
 public:
  EditorRig() {
    // Both sets of statics are cleared before the editor component is added, so it does not start
    // from an earlier test's state.
    DefendEdit_Model::ResetStatics();
    DefendEditBehaviour::ResetStatics();
    auto& range = stage.engine().CreateObject("defendRange", editorParent);
    range.AddComponent<plat::phys::BoxCollider>().setSize({100, 100, 100});
    editor = &range.AddComponent<DefendEditBehaviour>();
    colonizeShip->defendRange = &range;
    auto& parts = colonizeShip->gameObject().AddComponent<ColonizeDefendParts>();
    auto& head = stage.engine().CreateObject("head", editorParent);
    head.AddComponent<plat::phys::BoxCollider>().setSize({2, 2, 2});
    parts.headObj = &head;

    DefendEditBehaviour::Hooks& h = DefendEditBehaviour::hooks;
    h.warning = [this](const std::string& key) { shown.push_back("warning:" + key); };
    h.playSound = [this](const std::string& s) { sounds.push_back(s); };
    h.createDeployShip = [this](const std::shared_ptr<Ship>& row, const plat::Ref<plat::GameObject>& parent,
                                const std::shared_ptr<CombatUnit>& unit, const plat::Vector3& at, bool local) {
      // The caller's row and unit pointers are stored as they are, so the placed ship shares its
      // records with the code that asked for it.
      auto& s = unitObject<ShipBehaviour>("ship", parent, at, local);
      s.record = row;
      s.formationUnit = unit;
      return &s;
    };
    h.createDeployGuard = [this](const std::shared_ptr<OwnedGuard>& row, const plat::Ref<plat::GameObject>& parent,
                                 const plat::Vector3& at, bool local) {
      auto& g = unitObject<GuardBehaviour>("guard", parent, at, local);
      g.record = row;
      return &g;
    };
    // This hook receives the refinery and nothing else, so parent and position are left to its
    // caller.
    h.loadRefine = [this](const RefineBuilding&) {
      auto& o = stage.engine().CreateObject("refine");
      o.AddComponent<OverLapWarning>();
      return &o;
    };
    // The log key differs by kind: ships and refineries are named by type, guards by uid, as in
    // "ship:1", "refine:31" and "guard:77".
    h.incrShipCount = [this](const std::shared_ptr<Ship>& s) { handedBack.push_back("ship:" + std::to_string(s->type)); };
    h.incrGuardCount = [this](const std::shared_ptr<OwnedGuard>& g) {
      handedBack.push_back("guard:" + std::to_string(g->uid));
    };
    h.incrRefineCount = [this](const std::shared_ptr<RefineBuilding>& r) {
      handedBack.push_back("refine:" + std::to_string(r->type));
    };
  }
  // Runs before the base destructor and before the stage is destroyed, so the statics are cleared
  // while the editor still exists.
  ~EditorRig() {
    DefendEdit_Model::ResetStatics();
    DefendEditBehaviour::ResetStatics();
  }

  template <class T>
  T& unitObject(const std::string& name, const plat::Ref<plat::GameObject>& parent, const plat::Vector3& at,
                bool local) {
    auto& o = stage.engine().CreateObject(name, parent.get());
    // The parent is already attached, so a local position is relative to it. Under an unrotated,
    // unscaled parent at (10, 0, 0), local (1, 0, 0) ends at world x 11, while the other branch
    // puts it at world x 1.
    if (local) {
      o.transform().setLocalPosition(at);
    } else {
      o.transform().setPosition(at);
    }
    o.AddComponent<plat::phys::BoxCollider>();
    o.AddComponent<OverLapWarning>();
    return o.AddComponent<T>();
  }

  // A button of an owned ship type (count from the stack), selected for placing.
  std::shared_ptr<DefendUnitButton> shipButton(std::int16_t sid, std::int16_t count) {
    auto row = tables->shipSample.getInstance(sid);
    // The count goes on the row before Refresh receives it. The button's callback captures the
    // rig, and the three button makers add to the same usedUp counter.
    row->Count(count);
    auto b = std::make_shared<DefendUnitButton>([this](DefendUnitButton&) { ++usedUp; });
    b->Refresh(row);
    return b;
  }
  std::shared_ptr<DefendUnitButton> guardButton(std::int16_t sid, std::int32_t uid) {
    auto row = MakeOwnedGuard(sid);
    row->uid = uid;
    auto b = std::make_shared<DefendUnitButton>([this](DefendUnitButton&) { ++usedUp; });
    b->Refresh(row);
    return b;
  }
  std::shared_ptr<DefendUnitButton> refineButton(std::int16_t sid) {
    auto row = std::static_pointer_cast<RefineBuilding>(tables->buildingSample.getInstance(sid));
    auto b = std::make_shared<DefendUnitButton>([this](DefendUnitButton&) { ++usedUp; });
    b->Refresh(row);
    return b;
  }
  // The button is chosen before add mode is switched on, so the tap that follows has a unit to
  // place.
  void select(const std::shared_ptr<DefendUnitButton>& b) {
    DefendEdit_Model::lastSelected(b);
    DefendEdit_Model::EditModeIndex(DefendEdit_Model::ADD_MODE);
  }
  // A tap on the defence range at the world point.
  void tap(const plat::Vector3& at) { editor->Tap(&editor->gameObject(), at); }
  void moveTo(plat::GameObject& unit, const plat::Vector3& at) {
    // The unit has to be the one being edited before move mode is set, as the tap itself carries
    // just a point.
    DefendManager::EnterEditMode(unit, true);
    DefendEdit_Model::EditModeIndex(DefendEdit_Model::MOVE_MODE);
    tap(at);
  }

  DefendEditBehaviour* editor = nullptr;
  std::vector<std::string> sounds;
  std::vector<std::string> handedBack;
  int usedUp = 0;
};

}  // namespace fleet_tests
