/*
 * Fills the colony ship model with what its station record describes and empties it again. init
 * binds the record, and the turret, guard, hulk and refinery steps then read it through
 * colonizeStation, so it has to be set before them. Turrets are matched to mounts by slot index,
 * while editor objects are reached through defendEdit, which may be absent. Battle setup works on
 * copies of the turret records and lists the resulting units separately. ClearAll undoes the
 * content and lets go of the record, after which Refresh does nothing until init binds another.
 */
#include "battle/units/ColonizeShipBehaviour.h"

#include <utility>

#include "battle/guards/GuardBehaviorFactory.h"
#include "battle/units/ColonizeRefinery.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "core/WiringInventory.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/phys/Collider.h"
#include "player/Player.h"
#include "scene/scripts/DebrisBehaviour.h"

namespace {

// Entries whose object is already gone are skipped. The list is const here, so its entries remain
// and callers must expect refs that yield null.
template <class Unit>
void destroyAll(const std::vector<plat::Ref<Unit>>& units) {
  for (const auto& unit : units) {
    if (Unit* alive = unit.get()) plat::Destroy(alive->gameObject());
  }
}

}  // namespace

// A null station returns before anything changes, so the earlier record and its content stay;
// ClearAll is the way to unbind.
void ColonizeShipBehaviour::init(std::shared_ptr<ColonizeStation> station, bool releaseDredgers) {
  if (!station) return;
  colonizeStation = std::move(station);
  releasedDredgers = releaseDredgers;
  startThruster(false);
  if (defendEdit) defendEdit->ShowStationUnits(releaseDredgers);
  initTurrets();
  initSpaceHulk();
  SetRefineState();
}

void ColonizeShipBehaviour::startThruster(bool on) { thrusters_.Switch(gameObject(), on); }

void ColonizeShipBehaviour::setColliderEnable(bool on) {
  // The way-finding hull stays with the way search.
  for (auto* collider : gameObject().GetComponentsInChildren<plat::phys::Collider>(true)) {
    // Without a way-finding hull the comparison excludes nothing and every collider found is
    // switched.
    if (collider != findWayCollider.get()) collider->setEnabled(on);
  }
}

void ColonizeShipBehaviour::initTurrets() {
  for (const auto& held : bases) {
    TurretBaseBehaviour* mount = held.get();
    if (!mount) continue;
    std::shared_ptr<Fort>* fort =
        colonizeStation ? colonizeStation->forts->find(static_cast<std::int8_t>(mount->index)) : nullptr;
    // Both tests are needed: the slot may have no entry, or an entry holding a null turret. Either
    // one empties the mount, as does a missing record.
    if (fort && *fort) {
      mount->NormalResetTurret(*fort);
    } else {
      mount->removeTurret();
    }
  }
}

void ColonizeShipBehaviour::fightInitTurrets(bool isAttack) {
  const auto colliderOff = [](plat::GameObject& object) {
    if (auto* collider = object.GetComponent<plat::phys::Collider>()) collider->setEnabled(false);
  };
  if (plat::GameObject* head = gameObject().FindChild("Head")) colliderOff(*head);
  for (const auto& held : bases) {
    TurretBaseBehaviour* mount = held.get();
    if (!mount) continue;
    // Done before the turret lookup, so a mount that ends up empty has its collider off as well.
    colliderOff(mount->gameObject());
    std::shared_ptr<Fort>* fort =
        colonizeStation ? colonizeStation->forts->find(static_cast<std::int8_t>(mount->index)) : nullptr;
    if (!fort || !*fort) {
      mount->removeTurret();
      continue;
    }
    // The battle's damage stays off the player's own turret record.
    if (TurretBehaviour* turret = mount->FightResetTurret(std::make_shared<Fort>(**fort), isAttack)) {
      fightTurrets.emplace_back(turret);
    }
  }
}

void ColonizeShipBehaviour::ClearTurrets() {
  for (const auto& held : bases) {
    if (TurretBaseBehaviour* mount = held.get()) mount->removeTurret();
  }
}

void ColonizeShipBehaviour::ShowInstallTurretDUI(bool open) {
  for (const auto& held : bases) {
    TurretBaseBehaviour* mount = held.get();
    if (!mount) continue;
    // The record is tested before the unlock check, and passing this line is what allows the code
    // below to use colonizeStation without a further test.
    if (!open || !colonizeStation || !colonizeStation->checkTurretUnlock(mount->index)) {
      mount->SetDuiVisible(false);
      continue;
    }
    mount->SetDuiVisible(true);
    std::shared_ptr<Fort>* fort = colonizeStation->forts->find(static_cast<std::int8_t>(mount->index));
    mount->SetLevel(fort && *fort ? (*fort)->level : 0);
    if (auto* collider = mount->gameObject().GetComponent<plat::phys::Collider>()) collider->setEnabled(true);
  }
}

void ColonizeShipBehaviour::InitGuards(bool local) {
  if (!defendEdit) return;
  // Clearing comes before the record check, so without a station the editor ends with no guards
  // instead of keeping those of the previous one.
  defendEdit->ClearGuards();
  if (!colonizeStation) return;
  plat::GameObject* range = defendRange.get();
  plat::Ref<plat::GameObject> parent(range ? range->parent() : nullptr);
  for (const auto& guard : colonizeStation->guards) {
    if (!guard || guard->position() == plat::Vector3::zero) continue;
    if (GuardBehaviour* made = GuardBehaviorFactory::CreateDeployGuard(guard, parent, guard->position(), local)) {
      defendEdit->AddGuard(*made);
    }
  }
}

void ColonizeShipBehaviour::initSpaceHulk() {
  // Old hulks go first, so a repeated call does not double them and each early return below leaves
  // the list empty.
  clearDebrisList();
  Player* player = Player::player.get();
  if (!player || player->DebrisList.empty() || !colonizeStation) return;
  // Hulks belong to the player, not to the record, so they are shown only when the bound station
  // is the very object the player has in the DEFEND_HOME state.
  if (player->getColonizeStationByState(ColonizeStation::DEFEND_HOME) != colonizeStation) return;
  // The turn only changes what is seen, so it comes from the visual generator.
  plat::Random& random = plat::Random::global();
  for (SpaceHulk& hulk : player->DebrisList) {
    plat::Ref<plat::GameObject> model = hulk.getModel();
    plat::GameObject* object = model.get();
    if (!object) continue;
    // Must precede the copy into drift below, so that the component's copy carries the initialised
    // state.
    hulk.initHP();
    auto* drift = object->GetComponent<DebrisBehaviour>();
    if (drift) drift->hulk = hulk;
    // Parenting comes before the local position and rotation, which are thus set relative to this
    // ship.
    object->SetParent(&gameObject(), false);
    object->transform().setLocalPosition(hulk.Position());
    // Three separate statements fix the order of the draws; as arguments of one call, C++ would
    // leave that order open.
    const float x = static_cast<float>(random.Range(-180, 180));
    const float y = static_cast<float>(random.Range(-180, 180));
    const float z = static_cast<float>(random.Range(-180, 180));
    object->transform().setLocalRotation(plat::Quaternion::Euler(x, y, z));
    if (drift) debrisList.push_back(model);
  }
}

void ColonizeShipBehaviour::clearDebrisList() {
  for (const auto& hulk : debrisList) {
    if (plat::GameObject* object = hulk.get()) plat::Destroy(*object);
  }
  debrisList.clear();
}

void ColonizeShipBehaviour::SetRefine(std::string_view name, int value) {
  if (defendEdit) {
    for (ColonizeRefinery* refinery : defendEdit->Refineries()) refinery->SetAnimator(name, value);
  }
  for (const auto& unit : fightBuildings) {
    // The cast gives null both for an empty ref and for a building that is not a ColonizeRefinery,
    // so one test skips both.
    if (auto* refinery = dynamic_cast<ColonizeRefinery*>(unit.get())) refinery->SetAnimator(name, value);
  }
}

void ColonizeShipBehaviour::SetRefineState() {
  // Any non-zero colonizeState counts as attack; with no record the refineries take the defend
  // shape.
  const bool attack = colonizeStation && colonizeStation->colonizeState != 0;
  SetRefine("state", static_cast<int>(attack ? ShipState::Attack : ShipState::Defend));
}

void ColonizeShipBehaviour::clearAllUnits() {
  destroyAll(fightShips);
  destroyAll(fightTurrets);
  destroyAll(fightBuildings);
}

void ColonizeShipBehaviour::ClearAll() {
  clearDebrisList();
  clearAllUnits();
  ClearTurrets();
  if (defendEdit) defendEdit->ClearUnits();
  // Dropping only this shared pointer leaves the record alive for its other owners.
  colonizeStation.reset();
}

void ColonizeShipBehaviour::Refresh() {
  if (!colonizeStation) return;
  // Stored as true because the editor's units are rebuilt with their dredgers out, whatever init
  // was given.
  releasedDredgers = true;
  startThruster(false);
  if (defendEdit) defendEdit->ShowStationUnits(true);
  initTurrets();
  SetRefineState();
}

void ColonizeShipBehaviour::setUnitsVisiable(bool visible) {
  if (!defendEdit) return;
  for (const auto& unit : defendEdit->ShipAndRefineryPlaces()) {
    if (plat::GameObject* object = unit.object.get()) object->SetActive(visible);
  }
}

void ColonizeShipBehaviour::resetALlShipPosition() {
  if (!defendEdit) return;
  for (const auto& unit : defendEdit->ShipAndRefineryPlaces()) {
    plat::GameObject* object = unit.object.get();
    if (!object) continue;
    // Places are local to each object's parent, so the layout holds wherever the ship itself
    // stands or faces.
    object->transform().setLocalPosition(unit.place);
    object->transform().setLocalRotation(plat::Quaternion::identity);
  }
}

CORVANE_HOOK_SLOT("ColonizeShipBehaviour", sendShipState, ColonizeShipBehaviour::sendShipState);
CORVANE_HOOK_SLOT("ColonizeShipBehaviour", skinOf, ColonizeShipBehaviour::skinOf);
