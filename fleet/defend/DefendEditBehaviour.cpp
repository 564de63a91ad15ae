/*
 * Turns taps into changes of a station's defence layout and keeps an undo history of them. Tap
 * chooses placing or moving by the edit mode; both build an object at the hit point and let
 * ErgodicList accept or destroy it. Accepted units go into ShipUnits, GuardUnits or BuildUnits,
 * which counting, hide effects and saving read. push records a step and Revocation takes the
 * newest one back. Removed units wait inactive in removeList until EditEnd, because an undo
 * revives the same object. Selection, uid counter and hooks are static, while the lists and stacks
 * belong to one editor.
 */
#include "fleet/defend/DefendEditBehaviour.h"

#include <algorithm>

#include "base/refinery/RefineBehaviour.h"
#include "base/turrets/DefenceNotices.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/guards/GuardBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEventManager.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/DefendUnitButton.h"
#include "fleet/defend/OverLapWarning.h"
#include "fleet/defend/RuntimeCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/math/Bounds.h"
#include "platform/phys/Collider.h"
#include "battle/units/ShipState.h"
#include "fleet/defend/DefendEditShape.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "player/map/Slg.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"
#include "fleet/defend/UnitRow.h"

namespace {

// Null in gives null out, so callers can chain the ship, refinery and guard tests on an object
// that may be gone.
template <class T>
T* unitOf(plat::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Drops the references to one live unit. References whose object is already gone resolve to null
// and stay in the list, which is why the loops over the unit lists test get() before use.
template <class T>
void eraseRef(std::vector<plat::Ref<T>>& list, const T* unit) {
  list.erase(std::remove_if(list.begin(), list.end(), [unit](const plat::Ref<T>& r) { return r.get() == unit; }),
             list.end());
}

void editWarning(const std::string& key) {
  if (DefendEditBehaviour::hooks.warning) DefendEditBehaviour::hooks.warning(key);
}

void sound(const std::string& name) {
  if (DefendEditBehaviour::hooks.playSound) DefendEditBehaviour::hooks.playSound(name);
}

std::shared_ptr<ColonizeStation> currentStation() { return DefendManager::CurrentStation(); }

// Box of an object; the head object may carry its collider on a child.
bool boxOf(const plat::GameObject& object, plat::Bounds& out) { return UnitBounds(object, out); }

// Ships and guards keep their range mark in different fields, so the unit's real type is tested.
// Another kind, such as a refinery, leaves mark null and nothing happens.
void setRangeMarks(FightBehavior& unit, bool shown) {
  plat::GameObject* mark = nullptr;
  if (auto* ship = dynamic_cast<ShipBehaviour*>(&unit)) {
    mark = ship->shipRangeMark.get();
  } else if (auto* guard = dynamic_cast<GuardBehaviour*>(&unit)) {
    mark = guard->guardRangeMark.get();
  }
  if (mark) mark->SetActive(shown);
}

}  // namespace

// The search covers children and, through the true argument, inactive objects. Without a box the
// result is false and out keeps its old value, so callers must test the result before reading it.
bool UnitBounds(const plat::GameObject& object, plat::Bounds& out) {
  auto* box = object.GetComponentInChildren<plat::phys::BoxCollider>(true);
  if (!box) return false;
  out = box->bounds();
  return true;
}

// Replaces the whole hook table, so entries that a panel installed are lost along with the
// selection and the population callback.
void DefendEditBehaviour::ResetStatics() {
  selectUnit.reset();
  popnumChange = nullptr;
  nextUid = 0;
  hooks = DefaultHooks();
}

// isSLG and the three incr entries stay empty here and have to be installed from elsewhere. Code
// that calls a hook therefore tests it first.
DefendEditBehaviour::Hooks DefendEditBehaviour::DefaultHooks() {
  Hooks h;
  h.warning = [](const std::string& key) { Corvane::UI::UITopManager::popWarning(key); };
  h.playSound = [](const std::string& sound) { SoundKit::playSound(sound); };
  h.loadRefine = [](const RefineBuilding& row) -> plat::GameObject* {
    return ResourcesLoader::rentObject(row.path).get();
  };
  h.createDeployShip = [](const std::shared_ptr<Ship>& row, const plat::Ref<plat::GameObject>& parent,
                          const std::shared_ptr<CombatUnit>& unit, const plat::Vector3& at, bool local) {
    return ShipBehaviorFactory::CreateDeployShip(row, parent, unit, at, local);
  };
  h.createDeployGuard = [](const std::shared_ptr<OwnedGuard>& row, const plat::Ref<plat::GameObject>& parent,
                           const plat::Vector3& at, bool local) {
    return GuardBehaviorFactory::CreateDeployGuard(row, parent, at, local);
  };
  h.in3V3 = [] { return Slg::instance().In3V3(); };
  h.colonizeFactoryMax = &ColonizeFactoryAtTop;
  return h;
}

// Goes from the current station model to its defence range object to the editor on it; a missing
// link at any step gives null.
DefendEditBehaviour* DefendEditBehaviour::Current() {
  ColonizeShipBehaviour* model = ColonizeShipBehaviour::current.get();
  plat::GameObject* range = model ? model->defendRange.get() : nullptr;
  return range ? range->GetComponent<DefendEditBehaviour>() : nullptr;
}

void DefendEditBehaviour::Awake() {
  // The model the editor sits on moves its units through it when it switches shape.
  if (auto* model = gameObject().GetComponentInParent<ColonizeShipBehaviour>(true)) {
    model->defendEdit = std::make_shared<DefendEditShape>(*this, *model);
  }
  // The listener captures this, so the handle is kept and OnDestroy has to remove it, or the event
  // would call into a destroyed editor.
  revocation_ = Messenger::AddListener(EGameEvent::E_Revocation,
                                       Listener<>(this, "DefendEditBehaviour.Revocation", [this] { Revocation(); }));
}

void DefendEditBehaviour::OnEnable() { AddHideEffects(); }

void DefendEditBehaviour::OnDestroy() { Messenger::RemoveListener(revocation_); }

bool DefendEditBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<DefendEditBehaviour> table{{"OnTap", &DefendEditBehaviour::OnTap}};
  return table.Invoke(*this, method, gesture);
}

// New units are hung on the editor's own parent, beside the editor and not under it, so hiding the
// editor's object does not hide them. Positions saved as local are relative to this parent.
plat::Ref<plat::GameObject> DefendEditBehaviour::parent() const {
  plat::Transform* p = transform().parent();
  return p ? plat::Ref<plat::GameObject>(p->gameObject()) : plat::Ref<plat::GameObject>();
}

// A refusal also shows its warning, so call this once per action, and only when the player really
// tries to change something.
bool DefendEditBehaviour::CanChange() const {
  if (hooks.isSLG && hooks.isSLG()) {
    editWarning("CanNotEdit");
    return false;
  }
  if (hooks.in3V3 && hooks.in3V3()) {
    editWarning("can_not_update_colonize_in_melee_slg");
    return false;
  }
  return true;
}

// A layout that exactly reaches the limit still fits. With a limit of 100 and 95 in use, a unit
// needing 5 gives 100 < 100 and passes, while one needing 6 gives 100 < 101 and is full. Without a
// row or a station nothing counts as full.
bool DefendEditBehaviour::checkFull(const DefendUnitButton& button) const {
  const Ship* row = button.PopRow();
  auto station = currentStation();
  if (!row || !station) return false;
  return station->popNum() < nowPopnum + row->needPop;
}

void DefendEditBehaviour::warnFull() const {
  editWarning(hooks.colonizeFactoryMax && hooks.colonizeFactoryMax() ? "not_enough_energy_2" : "not_enough_energy");
}

void DefendEditBehaviour::OnTap(const plat::Gesture& gesture) { Tap(gesture.selection.get(), gesture.hitPoint); }

void DefendEditBehaviour::Tap(plat::GameObject* hit, const plat::Vector3& point) {
  // Taps are dropped while the station model is in its transition, before any mode is looked at.
  if (ColonizeShipBehaviour::inLerp) {
    plat::log::info("-------ColonizeShipBehaviour.inLerp------");
    return;
  }
  const std::int32_t mode = DefendEdit_Model::EditModeIndex();
  if (mode == DefendEdit_Model::ADD_MODE) {
    // A copy: a button used up by this tap leaves the selection while it is still in use.
    const std::shared_ptr<DefendUnitButton> button = DefendEdit_Model::lastSelected();
    // CanChange comes first, so a locked layout warns even when the tap hit nothing or no button
    // is selected.
    if (!CanChange() || !hit || !button) return;
    switch (button->buttonClass) {
      case DefendUnitType::ship: placeShip(*button, point); return;
      case DefendUnitType::building: placeRefine(*button, point); return;
      case DefendUnitType::guard: placeGuard(*button, point); return;
      default: AddHideEffects(); return;
    }
  }
  if (mode == DefendEdit_Model::MOVE_MODE) {
    // moveSelected uses the selected object without a null test and relies on this check.
    if (!CanChange() || !selectUnit) return;
    moveSelected(point);
    return;
  }
  AddHideEffects();
}

// The three stacks grow and shrink together, one entry per step. Positions are left to the caller:
// remove and move also push one to posStack, place does not. After place, move, remove the lengths
// are 3, 3, 3 and 2, and undoing them pops two positions and then none.
void DefendEditBehaviour::push(Step step, UnitKind kind, plat::GameObject& object) {
  stepStack.push_back(step);
  typeStack.push_back(kind);
  objStack.emplace_back(object);
}

// The flag is read now and applied one fixed time step later. The unit is held as a reference and
// looked up again then, because it may have been destroyed in between.
void DefendEditBehaviour::showRangeLater(const plat::Ref<FightBehavior>& unit) {
  const bool shown = _showRange;
  TimeEventManager::Instance().DelyAction(engine().time().fixedDeltaTime(), [unit, shown] {
    if (FightBehavior* u = unit.get()) setRangeMarks(*u, shown);
  });
}

void DefendEditBehaviour::placeShip(DefendUnitButton& button, const plat::Vector3& point) {
  if (checkFull(button)) {
    warnFull();
    return;
  }
  if (button.Count() < 1 || !button.m_ship) return;
  sound("SE_place_ship");
  // The record starts at the zero position and gets its real one only after the factory has placed
  // the ship.
  auto unit = std::make_shared<CombatUnit>(NextUid(), button.m_ship->type, plat::Vector3{});
  ShipBehaviour* ship =
      hooks.createDeployShip ? hooks.createDeployShip(button.m_ship, parent(), unit, point, false) : nullptr;
  if (!ship) return;
  // The tap is in world space but the record keeps a position local to the parent, which is how
  // fleetsChange reads it back. With an unrotated, unscaled parent at (10, 0, 0), a ship at (12,
  // 0, 3) is stored as (2, 0, 3).
  if (plat::GameObject* p = parent().get()) unit->Position = p->transform().InverseTransformPoint(ship->transform().position());
  // On a refusal ErgodicList has already destroyed the ship, so there is nothing to clean up. The
  // button, the lists and the history are touched only after this point.
  if (!ErgodicList(ship->gameObject(), false, {})) return;
  ShipUnits.emplace_back(*ship);
  showRangeLater(plat::Ref<FightBehavior>(ship));
  // Sent before Decr, since using up the last unit can take the button out of the selection that
  // this event carries.
  Messenger::Broadcast(EGameEvent::E_defendUnitDeployed, DefendEdit_Model::lastSelected());
  button.Decr();
  refreshNowPopnum();
  push(place, UnitKind::ship, ship->gameObject());
  AddHideEffects();
}

plat::GameObject* DefendEditBehaviour::makeRefineObject(const RefineBuilding& row, const plat::Vector3& point) {
  plat::GameObject* object = hooks.loadRefine ? hooks.loadRefine(row) : nullptr;
  if (!object) {
    plat::log::warning("refinery template missing: " + row.path);
    return nullptr;
  }
  object->setTag("UNIT");
  // ErgodicList lets an object without a box through, so the box has to exist before the overlap
  // test.
  EnsureTriggerBox(*object);
  if (plat::GameObject* p = parent().get()) object->SetParent(p, false);
  // The parent is set first and the world position after it, so the object stands at the tapped
  // point whatever the parent's own placement is.
  object->transform().setPosition(point);
  object->transform().setLocalRotation(plat::Quaternion::identity);
  return object;
}

// Refineries take no part in the population count, so there is neither a checkFull before placing
// nor a refreshNowPopnum after it.
void DefendEditBehaviour::placeRefine(DefendUnitButton& button, const plat::Vector3& point) {
  if (!button.m_refine) return;
  plat::GameObject* object = makeRefineObject(*button.m_refine, point);
  if (!object) return;
  if (auto* warning = object->GetComponent<OverLapWarning>()) warning->setEnabled(false);
  auto* refine = object->GetComponent<RefineBehaviour>();
  if (!refine) refine = &object->AddComponent<RefineBehaviour>();
  refine->InitBuilding(button.m_refine, false);
  // The row takes the position only once the place is accepted.
  if (!ErgodicList(*object, false, {})) return;
  const plat::Vector3 local = object->transform().localPosition();
  button.m_refine->positionX = local.x;
  button.m_refine->positionY = local.y;
  button.m_refine->positionZ = local.z;
  BuildUnits.emplace_back(*refine);
  Messenger::Broadcast(EGameEvent::E_HideHand);
  Messenger::Broadcast(EGameEvent::E_defendUnitDeployed, DefendEdit_Model::lastSelected());
  button.Decr();
  push(place, build, *object);
  auto station = currentStation();
  // The new refinery's animator is set to the shape the station has now; without a station it
  // takes the defend shape.
  const ShipState shape = station ? ShipStateOf(station->colonizeState) : ShipState::Defend;
  if (refine->animator) refine->animator->SetInteger("state", static_cast<int>(shape));
  AddHideEffects();
}

// Follows the same order as placeShip: population check, build, overlap test, and only then list,
// count and history. No CombatUnit is made, as a guard is described by its own row.
void DefendEditBehaviour::placeGuard(DefendUnitButton& button, const plat::Vector3& point) {
  if (checkFull(button)) {
    warnFull();
    return;
  }
  if (!button.m_guard) return;
  sound("SE_place_ship");
  GuardBehaviour* g = hooks.createDeployGuard ? hooks.createDeployGuard(button.m_guard, parent(), point, false) : nullptr;
  if (!g) return;
  if (!ErgodicList(g->gameObject(), false, {})) return;
  GuardUnits.emplace_back(*g);
  showRangeLater(plat::Ref<FightBehavior>(g));
  button.Decr();
  refreshNowPopnum();
  push(place, guard, g->gameObject());
  AddHideEffects();
}

// A throwaway copy is built at the target to run the overlap test there, while the selected unit
// stays where it is until the place is accepted. The copy never enters a unit list; it is
// destroyed by ErgodicList on a refusal and below on success. A ship's copy still uses up a uid.
void DefendEditBehaviour::moveSelected(const plat::Vector3& point) {
  plat::GameObject* selected = selectUnit.get();
  const plat::Vector3 from = selected->transform().position();
  plat::GameObject* copy = nullptr;
  UnitKind kind = UnitKind::ship;
  if (auto* ship = unitOf<ShipBehaviour>(selected)) {
    auto row = rowOf<Ship>(*ship);
    auto unit = std::make_shared<CombatUnit>(NextUid(), row ? row->type : std::int8_t{0}, plat::Vector3{});
    ShipBehaviour* made = hooks.createDeployShip && row ? hooks.createDeployShip(row, parent(), unit, point, false) : nullptr;
    copy = made ? &made->gameObject() : nullptr;
  } else if (auto* refine = unitOf<RefineBehaviour>(selected)) {
    kind = build;
    copy = refine->m_refine ? makeRefineObject(*refine->m_refine, point) : nullptr;
  } else if (auto* g = unitOf<GuardBehaviour>(selected)) {
    kind = guard;
    auto row = rowOf<OwnedGuard>(*g);
    GuardBehaviour* made = hooks.createDeployGuard && row ? hooks.createDeployGuard(row, parent(), point, false) : nullptr;
    copy = made ? &made->gameObject() : nullptr;
  }
  if (!copy) return;
  // Passing the old position makes the test skip the selected unit itself. Otherwise a short move,
  // where the new box still overlaps the old one, would be blocked by the unit being moved.
  if (!ErgodicList(*copy, true, from)) return;
  push(move, kind, *selected);
  // The starting point goes on the stack before the jump begins, so that Revocation can put the
  // unit back there.
  posStack.push_back(from);
  plat::Destroy(*copy);
  if (auto* ship = unitOf<ShipBehaviour>(selected)) {
    ship->playJumpInEffect(from, point);
  } else if (auto* refine = unitOf<RefineBehaviour>(selected)) {
    refine->playJumpInEffect(from, point);
  } else if (auto* g = unitOf<GuardBehaviour>(selected)) {
    g->playJumpInEffect(from, point);
  } else {
    selected->transform().setPosition(point);
  }
  DefendEdit_Model::Cancel();
  AddHideEffects();
}

// Checks the head object first, then ships, refineries and guards, and stops at the first hit, so
// at most one unit blinks. After false the caller must not use the object any more. An object
// without a box is accepted.
bool DefendEditBehaviour::ErgodicList(plat::GameObject& object, bool isMove, const plat::Vector3& oldPosition) {
  plat::Bounds box;
  if (!UnitBounds(object, box)) return true;
  auto refuse = [&object] {
    editWarning("defend_units_erro");
    plat::Destroy(object);
    return false;
  };
  ColonizeDefendParts* parts = ColonizeDefendParts::Current();
  plat::Bounds other;
  if (parts && parts->headObj && boxOf(*parts->headObj, other) && box.Intersects(other)) return refuse();
  auto blocked = [&](FightBehavior& unit) {
    if (&unit.gameObject() == &object) return false;
    // The comparison is exact, so oldPosition has to be the unit's untouched world position.
    if (isMove && unit.transform().position() == oldPosition) return false;
    return boxOf(unit.gameObject(), other) && box.Intersects(other);
  };
  auto blink = [](plat::GameObject& unit, void (OverLapWarning::*start)()) {
    OverLapWarning* w = unit.GetComponent<OverLapWarning>();
    // A unit without the warning component still blocks the place; it just does not blink.
    if (!w) return;
    w->Start_();
    (w->*start)();
  };
  for (const auto& ref : ShipUnits) {
    ShipBehaviour* s = ref.get();
    if (s && blocked(*s)) {
      blink(s->gameObject(), &OverLapWarning::StartWarning_Ship);
      return refuse();
    }
  }
  for (const auto& ref : BuildUnits) {
    RefineBehaviour* r = ref.get();
    if (r && blocked(*r)) {
      blink(r->gameObject(), &OverLapWarning::StartWarning_Refine);
      return refuse();
    }
  }
  for (const auto& ref : GuardUnits) {
    GuardBehaviour* g = ref.get();
    if (g && blocked(*g)) {
      blink(g->gameObject(), &OverLapWarning::StartWarning_Guard);
      return refuse();
    }
  }
  return true;
}

// Handles ships and guards. With another kind selected, no step is recorded and only the mark and
// the selection are cleared.
void DefendEditBehaviour::removeSelected() {
  if (hooks.isSLG && hooks.isSLG()) {
    editWarning("CanNotEdit");
    return;
  }
  plat::GameObject* selected = selectUnit.get();
  if (!selected) return;
  if (auto* ship = unitOf<ShipBehaviour>(selected)) {
    push(remove, UnitKind::ship, *selected);
    posStack.push_back(selected->transform().position());
    sound("SE_remove_ship");
    eraseRef(ShipUnits, ship);
    if (hooks.incrShipCount) hooks.incrShipCount(rowOf<Ship>(*ship));
    // The object is kept for an undo and only deactivated. It has already left ShipUnits, so the
    // recount that follows no longer includes it, and it no longer blocks a place.
    removeList.emplace_back(*selected);
    refreshNowPopnum();
    selected->SetActive(false);
    auto station = currentStation();
    DefendManager::RemoveDefendShip(station ? station->uid : 0, ship->formationUnit ? ship->formationUnit->uid : 0);
  } else if (auto* g = unitOf<GuardBehaviour>(selected)) {
    push(remove, guard, *selected);
    posStack.push_back(selected->transform().position());
    sound("SE_remove_ship");
    eraseRef(GuardUnits, g);
    if (hooks.incrGuardCount) hooks.incrGuardCount(rowOf<OwnedGuard>(*g));
    removeList.emplace_back(*selected);
    refreshNowPopnum();
    selected->SetActive(false);
    AddHideEffects();
  }
  clearUnitMark();
}

// Takes back the newest step. The undo of a place destroys the unit, that of a remove revives it,
// and that of a move sets the old position. The unit's component, not the recorded kind, decides
// which list is touched.
void DefendEditBehaviour::Revocation() {
  if (stepStack.empty()) return;
  const std::uint8_t step = stepStack.back();
  const std::uint8_t kind = typeStack.back();
  plat::Ref<plat::GameObject> ref = objStack.back();
  stepStack.pop_back();
  typeStack.pop_back();
  objStack.pop_back();
  plat::GameObject* object = ref.get();
  // When the object is gone the whole history is dropped, posStack included, so no position is
  // left over to be paired with an older step.
  if (!object) {
    ClearStack();
    return;
  }
  if (step == place) {
    if (auto* ship = unitOf<ShipBehaviour>(object)) {
      // The unit leaves its list before the recount and before it is destroyed, so its population
      // is free again at once. The row is read while the unit still exists.
      eraseRef(ShipUnits, ship);
      if (hooks.incrShipCount) hooks.incrShipCount(rowOf<Ship>(*ship));
    } else if (auto* refine = unitOf<RefineBehaviour>(object)) {
      if (refine->m_refine) {
        // A zero position takes back what placeRefine wrote into the row.
        refine->m_refine->positionX = refine->m_refine->positionY = refine->m_refine->positionZ = 0.0f;
      }
      if (hooks.incrRefineCount) hooks.incrRefineCount(refine->m_refine);
      eraseRef(BuildUnits, refine);
    } else if (auto* g = unitOf<GuardBehaviour>(object)) {
      eraseRef(GuardUnits, g);
      if (hooks.incrGuardCount) hooks.incrGuardCount(rowOf<OwnedGuard>(*g));
    }
    refreshNowPopnum();
    plat::Destroy(*object);
    AddHideEffects();
    return;
  }
  // Only remove and move get this far, the two steps that pushed a position. If the stack is empty
  // the object's present place is used.
  const plat::Vector3 at = posStack.empty() ? object->transform().position() : posStack.back();
  if (!posStack.empty()) posStack.pop_back();
  if (step == remove) {
    if (auto* ship = unitOf<ShipBehaviour>(object)) {
      showRangeLater(plat::Ref<FightBehavior>(ship));
      ShipUnits.emplace_back(*ship);
      Messenger::Broadcast(EGameEvent::E_Remove_Revocation, rowOf<Ship>(*ship));
    } else if (auto* g = unitOf<GuardBehaviour>(object)) {
      showRangeLater(plat::Ref<FightBehavior>(g));
      GuardUnits.emplace_back(*g);
      Messenger::Broadcast(EGameEvent::E_Remove_Revocation_Guard, rowOf<OwnedGuard>(*g));
    }
    // Taken off removeList so that EditEnd does not destroy a unit that is back in the layout.
    removeList.erase(std::remove_if(removeList.begin(), removeList.end(),
                                    [object](const plat::Ref<plat::GameObject>& r) { return r.get() == object; }),
                     removeList.end());
    object->SetActive(true);
    refreshNowPopnum();
    AddHideEffects();
    return;
  }
  (void)kind;
  object->transform().setPosition(at);
  AddHideEffects();
}

// Units go back to the panel through the hooks before they are destroyed, because the row is read
// from the unit. Refineries are not touched. Any other type clears no units but still empties the
// history and recounts.
void DefendEditBehaviour::clearAll(std::int32_t type) {
  if (!CanChange()) return;
  if (type == 0) {
    for (const auto& ref : ShipUnits) {
      if (ShipBehaviour* s = ref.get()) {
        if (hooks.incrShipCount) hooks.incrShipCount(rowOf<Ship>(*s));
        plat::Destroy(s->gameObject());
      }
    }
    ShipUnits.clear();
  } else if (type == 1) {
    for (const auto& ref : GuardUnits) {
      if (GuardBehaviour* g = ref.get()) {
        if (hooks.incrGuardCount) hooks.incrGuardCount(rowOf<OwnedGuard>(*g));
        plat::Destroy(g->gameObject());
      }
    }
    GuardUnits.clear();
  }
  // The history may point at units just destroyed, so none of it can be undone any more.
  ClearStack();
  refreshNowPopnum();
}

void DefendEditBehaviour::ShowRange(bool show) {
  // Remembered for units placed later, which pick it up through showRangeLater.
  _showRange = show;
  DefendEdit_Model::Cancel();
  for (const auto& ref : ShipUnits) {
    if (ShipBehaviour* s = ref.get()) setRangeMarks(*s, show);
  }
  for (const auto& ref : GuardUnits) {
    if (GuardBehaviour* g = ref.get()) setRangeMarks(*g, show);
  }
}

// The history goes first, since its remove steps refer to the objects destroyed next; from here on
// a removal is final. The state is used only when a save is sent.
void DefendEditBehaviour::EditEnd(bool sendMsg, std::int32_t shipState) {
  ClearStack();
  for (const auto& ref : removeList) {
    if (plat::GameObject* o = ref.get()) plat::Destroy(*o);
  }
  removeList.clear();
  DefendEdit_Model::lastSelected(nullptr);
  clearUnitMark();
  if (sendMsg) DefendManager::SendSaveDefendDeployment({ShipUnits, BuildUnits, GuardUnits}, shipState);
}

void DefendEditBehaviour::SendFormation(ColonizeShipBehaviour& stationModel) {
  DefendManager::SendSaveEditorPanel(stationModel, {ShipUnits, BuildUnits, GuardUnits});
}

// Looks at ships, then refineries, and stops at the first one that plays its warning. That unit is
// opened for editing, so the player deals with one problem at a time.
bool DefendEditBehaviour::checkValid() {
  for (const auto& ref : ShipUnits) {
    ShipBehaviour* s = ref.get();
    if (s && s->PlayWarningEffect()) {
      DefendManager::EnterEditMode(s->gameObject(), true);
      return false;
    }
  }
  for (const auto& ref : BuildUnits) {
    RefineBehaviour* r = ref.get();
    if (r && r->PlayWarningEffect()) {
      DefendManager::EnterEditMode(r->gameObject(), false);
      return false;
    }
  }
  return true;
}

void DefendEditBehaviour::clearUnitMark() {
  if (plat::GameObject* selected = selectUnit.get()) {
    if (auto* ship = selected->GetComponent<ShipBehaviour>()) {
      ship->setShipInfoVisible(false);
    } else if (auto* guard = selected->GetComponent<GuardBehaviour>()) {
      guard->setGuardInfoVisible(false);
    }
  }
  selectUnit.reset();
}

namespace {

// All three conditions must hold: no colonize attack state, the scene in battle ready, and a mode
// other than EVP. fleetsChange and GuardsChange then leave the placed units alone.
bool readyingBattle() {
  return BattleManager::colonizeState == ColonizeAttackState::None && BattleManager::sceneState == BattleState::BATTLE_READY &&
         BattleManager::battleMode != BattleType::EVP;
}

}  // namespace

void DefendEditBehaviour::fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& units, bool isLessPos) {
  if (readyingBattle()) return;
  ClearShips();
  nextUid = 0;
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  for (const auto& unit : units) {
    if (!unit) continue;
    // Keeps the counter from falling behind a uid already in use; the comparison itself also
    // raises it by one. For uids 5 and 3 it goes from 0 to 1, is set to 5, then becomes 6, so the
    // next unit placed gets 7.
    if (NextUid() < unit->uid) nextUid = unit->uid;
    // The shift is written into the record itself and not just into the placed ship: a z of 4
    // becomes -6.
    if (isLessPos) unit->Position.z -= 10.0f;
    std::shared_ptr<Ship> row;
    if (yard) {
      auto it = yard->Ships()->find(unit->ShipType());
      if (it != yard->Ships()->end()) row = it->second;
    }
    // A unit whose ship type has no row in the yard is not shown, though its uid has been counted
    // above.
    if (!row || !hooks.createDeployShip) continue;
    if (ShipBehaviour* s = hooks.createDeployShip(row, parent(), unit, unit->Position, true)) ShipUnits.emplace_back(*s);
  }
  refreshNowPopnum();
}

void DefendEditBehaviour::GuardsChange(const std::vector<std::shared_ptr<OwnedGuard>>& guards, bool isLessPos) {
  if (readyingBattle()) return;
  ClearGuards();
  for (const auto& row : guards) {
    if (!row) continue;
    if (isLessPos) row->positionZ -= 10.0f;
    const plat::Vector3 at{row->positionX, row->positionY, row->positionZ};
    GuardBehaviour* g = hooks.createDeployGuard ? hooks.createDeployGuard(row, parent(), at, true) : nullptr;
    if (!g) continue;
    GuardUnits.emplace_back(*g);
    // A damaged guard stays in GuardUnits while hidden, so it is still counted and saved with the
    // others.
    if (row->isDamage) g->gameObject().SetActive(false);
  }
  refreshNowPopnum();
}

void DefendEditBehaviour::ClearStack() {
  stepStack.clear();
  typeStack.clear();
  objStack.clear();
  posStack.clear();
}

// Destroys without handing units back to the panel and without recounting; fleetsChange recounts
// once the new ships stand.
void DefendEditBehaviour::ClearShips() {
  for (const auto& ref : ShipUnits) {
    if (ShipBehaviour* s = ref.get()) plat::Destroy(s->gameObject());
  }
  ShipUnits.clear();
}

void DefendEditBehaviour::ClearGuards() {
  for (const auto& ref : GuardUnits) {
    if (GuardBehaviour* g = ref.get()) plat::Destroy(g->gameObject());
  }
  GuardUnits.clear();
  // Run after the list is emptied, so the remaining ships and refineries lose the effect of the
  // hiding fields that are gone.
  AddHideEffects();
}

void DefendEditBehaviour::ClearRefines() {
  for (const auto& ref : BuildUnits) {
    if (RefineBehaviour* r = ref.get()) plat::Destroy(r->gameObject());
  }
  BuildUnits.clear();
}

// Adds up the needs of ships and guards and then the station's fort population. Ships needing 3
// and 4, a guard needing 5 and a fort value of 10 give 22. Without a station the old number stays
// and popnumChange is not called.
void DefendEditBehaviour::refreshNowPopnum() {
  auto station = currentStation();
  if (!station) return;
  std::int32_t n = 0;
  for (const auto& ref : ShipUnits) {
    if (ShipBehaviour* s = ref.get()) {
      if (auto row = rowOf<Ship>(*s)) n += row->needPop;
    }
  }
  for (const auto& ref : GuardUnits) {
    // A damaged guard is hidden but still counts.
    if (GuardBehaviour* g = ref.get()) {
      if (auto row = rowOf<OwnedGuard>(*g)) n += row->needPop;
    }
  }
  station->RefreshPopNum();
  nowPopnum = n + station->currentFortPopNum();
  if (popnumChange) popnumChange(nowPopnum);
}

void DefendEditBehaviour::AddHideEffects() {
  // Every placed unit, in the order ships, guards, refineries.
  auto eachUnit = [this](const std::function<void(FightBehavior&)>& act) {
    for (const auto& ref : ShipUnits) {
      if (ShipBehaviour* s = ref.get()) act(*s);
    }
    for (const auto& ref : GuardUnits) {
      if (GuardBehaviour* g = ref.get()) act(*g);
    }
    for (const auto& ref : BuildUnits) {
      if (RefineBehaviour* r = ref.get()) act(*r);
    }
  };
  // All units are first set to true, then those within range of a hiding guard are set to false.
  // The order matters: resetting inside the guard loop would let a second guard undo the first
  // one's field.
  eachUnit([](FightBehavior& unit) { unit.AddEditHideEffect(true); });
  for (const auto& ref : GuardUnits) {
    GuardBehaviour* guard = ref.get();
    if (!guard) continue;
    for (const auto& effect : guard->BattleBuffList()) {
      if (!effect) continue;
      if (effect->type == kGuardsHidingBuff) {
        const plat::Vector3 at = guard->transform().position();
        const float range = effect->effectRange;
        eachUnit([&](FightBehavior& unit) {
          // The edge of the range counts as inside, and the guard carrying the field is covered
          // too, being at distance 0.
          if (plat::Vector3::Distance(unit.transform().position(), at) <= range) unit.AddEditHideEffect(false);
        });
      } else if (effect->type == kLargeShield) {
        guard->AddGuardBuff(effect, guard);
      }
    }
  }
}

std::int32_t DefendEditBehaviour::getDeployShipCount(std::int8_t shipType) const {
  std::int32_t n = 0;
  for (const auto& ref : ShipUnits) {
    ShipBehaviour* s = ref.get();
    auto row = s ? rowOf<Ship>(*s) : nullptr;
    // The condition counts as 1 or 0. Its row test comes first, so a gone ship or one without a
    // row adds nothing.
    n += row && row->type == shipType;
  }
  return n;
}

// Counts live references only, so the result can be smaller than the size of BuildUnits.
std::int32_t DefendEditBehaviour::getDeployRefineCount() const {
  return static_cast<std::int32_t>(std::count_if(BuildUnits.begin(), BuildUnits.end(),
                                                 [](const plat::Ref<RefineBehaviour>& r) { return r.get() != nullptr; }));
}

CORVANE_HOOK_TABLE(DefendEditBehaviour::Hooks, "DefendEditBehaviour::hooks", DefendEditBehaviour::hooks, isSLG, in3V3, colonizeFactoryMax, warning, playSound, incrShipCount, incrGuardCount, incrRefineCount, createDeployShip, createDeployGuard, loadRefine);

CORVANE_HOOK_SLOT("DefendEditBehaviour", popnumChange, DefendEditBehaviour::popnumChange);
