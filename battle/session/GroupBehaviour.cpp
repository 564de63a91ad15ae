/*
 * Builds the ships of one formation of a fleet, places the group facing the station and sends the
 * ships into battle one by one or all together. initFleet fills a queue of ships that the jump
 * methods empty, so it has to come before them. A ship that jumps leaves both the queue and the
 * group's object, and clear destroys only those still waiting.
 */
#include "battle/session/GroupBehaviour.h"

#include <algorithm>
#include <vector>

#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSides.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "player/fleets/Formation.h"
#include "ui/services/sound/SoundKit.h"

namespace {

float configuredJumpDistance() { return CommonSetting::Tuning().跃迁距离; }

std::shared_ptr<FormationShipPoint> shipPointRow(std::int32_t count) {
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!tables) return nullptr;
  // The rows cover one to nine ships: a count of 0 takes row 1 and a count of 12 takes row 9.
  return tables->formationShipPointSample.getInstance(static_cast<std::int16_t>(std::clamp(count, 1, 9)));
}

}  // namespace

void GroupBehaviour::initFleet(AtkFleet* fleet, BattleCamp camp, bool showNow) {
  if (!fleet || fleetIndex < 0) return;
  // An empty slot is enough to rebuild the whole array from the dictionary, after which the index
  // counts in the dictionary's order.
  if (!BattleSide::FormationAt(*fleet, fleetIndex)) BattleSide::RebuildFormations(*fleet);
  std::shared_ptr<Formation> formation = BattleSide::FormationAt(*fleet, fleetIndex);
  if (!formation) return;
  formation->inBattle = true;
  inBattle = true;
  m_formation = formation;

  std::int32_t n = formation->getUnitCount();
  std::shared_ptr<FormationShipPoint> points = shipPointRow(n);
  const plat::Ref<plat::GameObject> parent(gameObject());
  const bool reinforcement = camp == BattleCamp::Reinforcement;
  for (int h = 0; h < formation->H; ++h) {
    if (formation->L < 1) continue;
    for (int l = 0; l < formation->L; ++l) {
      for (int w = 0; w < formation->W; ++w) {
        std::shared_ptr<CombatUnit> cell = formation->Cell(h, l, w);
        if (!cell) continue;
        cell->setLocation(std::int8_t(h), std::int8_t(l), std::int8_t(w));
        if (cell->ShipType() == 0) continue;
        // Reinforcements find their ship row by the cell's own ship type, other camps by the
        // building type the formation is bound to.
        const std::int8_t key = reinforcement ? cell->ShipType() : formation->bindBldType;
        std::shared_ptr<Ship> row = fleet->getShip(key);
        if (!row) continue;
        // Counts down, so three ships take places 2, 1 and 0. A cell without a ship row uses no
        // place, but one whose ship fails to be created below does.
        --n;
        // Places wrap around past nine: 11 becomes 2. The added 9 covers a negative count, since
        // the remainder of -1 is -1 and would fall outside the row; it becomes 8.
        const plat::Vector3 p = points ? points->GetPos(((n % 9) + 9) % 9) : plat::Vector3::zero;
        // Layer 0 lies at -0.15 and layer 1 at 0, while layer 2 takes its height from the point
        // row, or 0 without a row.
        const float height = h == 2 ? p.y : float(h - 1) * 0.15f;
        ShipBehaviour* ship = ShipBehaviorFactory::CreateAttackShip(row, parent, camp, fleetIndex, cell,
                                                                     {p.x, height, p.z}, formation->bindBldType,
                                                                     showNow);
        if (!ship) continue;
        ship->fleetUid = fleet->uid;
        ships.emplace_back(*ship);
      }
    }
  }
  // The formation receives its own copy of the list, so emptying the jump queue later does not
  // shorten it.
  formation->ResetShips(std::vector<plat::Ref<ShipBehaviour>>(ships.begin(), ships.end()));
}

void GroupBehaviour::InitGroup(const plat::Vector3& jumpPoint, const plat::GameObject& colonizeshipPoint) {
  plat::Transform& self = transform();
  // The position is set first because the direction to the station depends on it. The group then
  // moves back along that direction, so it ends up behind the jump point and still facing the
  // station.
  self.setPosition(jumpPoint);
  self.LookAt(colonizeshipPoint.transform());
  self.setPosition(self.position() - self.forward() * kJumpBack);
}

ShipBehaviour* GroupBehaviour::JumpOneShip(plat::GameObject& target) {
  jumpTarget = target;
  while (!ships.empty()) {
    plat::Ref<ShipBehaviour> next = ships.front();
    // Removed before the test, so dead entries are discarded on the way. Null means that no ship
    // was left to jump.
    ships.pop_front();
    ShipBehaviour* ship = next.get();
    if (!ship || ship->destroying()) continue;
    shipJump(*ship, configuredJumpDistance());
    return ship;
  }
  return nullptr;
}

void GroupBehaviour::JumpFleet(plat::GameObject& target) {
  jumpTarget = target;
  // The whole routine runs in its first step, so it needs no frame of its own.
  std::vector<plat::Ref<ShipBehaviour>> queued(ships.begin(), ships.end());
  ships.clear();
  float size = 0.0f;
  // The first ship's collider diagonal stands for every ship's size. Without a first ship or a
  // collider it stays 0 and all rows jump the same distance.
  if (!queued.empty()) {
    const ShipBehaviour* first = queued.front().get();
    const plat::phys::Collider* collider = first ? first->m_colider.get() : nullptr;
    if (collider) size = collider->bounds().size().magnitude();
  }
  const float distance = configuredJumpDistance();
  for (const plat::Ref<ShipBehaviour>& entry : queued) {
    ShipBehaviour* ship = entry.get();
    if (!ship || ship->destroying()) continue;
    // The local position has to be read before the jump, which detaches the ship from the group it
    // is measured in.
    shipJump(*ship, RowJumpDistance(ship->transform().localPosition().z, distance, size));
  }
}

float GroupBehaviour::RowJumpDistance(float localZ, float jumpDistance, float shipSize) {
  // With a distance of 100 and a size of 10, a ship at z 0.5 jumps 80, one at 0 jumps 90 and one
  // at -0.5 jumps 100. The band of 0.01 keeps rounding noise around 0 in the middle row.
  if (localZ > 0.01f) return jumpDistance - 2.0f * shipSize;
  if (localZ < -0.01f) return jumpDistance;
  return jumpDistance - shipSize;
}

void GroupBehaviour::clear() {
  for (const plat::Ref<ShipBehaviour>& entry : ships) {
    if (ShipBehaviour* ship = entry.get(); ship && !ship->destroying()) plat::Destroy(ship->gameObject());
  }
  ships.clear();
  inBattle = false;
  m_formation.reset();
}

void GroupBehaviour::shipJump(ShipBehaviour& ship, float distance) {
  const plat::GameObject* target = jumpTarget.get();
  // Without a live target, the ship's own position is passed as the point to look at.
  shipJump(ship, target ? target->transform().position() : ship.transform().position(), distance);
}

void GroupBehaviour::shipJump(ShipBehaviour& ship, const plat::Vector3& jumpTarget, float distance) {
  if (plat::phys::Rigidbody* body = ship.m_rig.get()) {
    // A kinematic body ignores forces, so it is released, and its constraints lifted, before the
    // jump starts.
    body->setIsKinematic(false);
    body->setConstraints(plat::phys::kFreezeNone);
  }
  // True for attackers in every mode but EVP, where it is true for the other side.
  ship.changeCampColor((BattleManager::battleMode == BattleType::EVP) != ship.IsAttacker());
  plat::GameObject& object = ship.gameObject();
  object.SetActive(true);
  // Detached before it is turned, so later moves of the group no longer carry the ship along.
  object.SetParent(nullptr, true);
  ship.transform().LookAt(jumpTarget);
  if (Ship* record = ship.ship(); record && !record->jumpSound.empty()) {
    plat::Ref<plat::GameObject> sound = SoundKit::playSound(ship.transform().position(), record->jumpSound);
    // The sound becomes a child of the ship so that it travels with it.
    if (plat::GameObject* played = sound.get()) played->SetParent(&object, true);
  }
  ship.jump(distance);
}
