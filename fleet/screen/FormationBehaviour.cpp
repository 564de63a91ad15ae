/*
 * Shows a formation as ship models hanging under two anchors that swap roles. While the ship type
 * stays the same, RefreshFleet keeps the models and only repositions, adds or removes them. When
 * the type changes, it hands the old models to m_templist, swaps the anchors and starts Move,
 * which flies the new group in and the old one out and then destroys the old. Awake has to run
 * first, because models are placed only under an existing anchor.
 */
#include "fleet/screen/FormationBehaviour.h"

#include <algorithm>
#include <string_view>

#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "fleet/screen/ScreenReads.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "player/fleets/CombatUnit.h"
#include "ui/services/sound/SoundKit.h"

void FormationBehaviour::ResetForTests() {
  FormationEditTarget::ResetForTests();
}

void FormationBehaviour::Awake() {
  for (std::size_t i = 0; i < m_anchors.size(); ++i) {
    plat::GameObject& anchor = plat::Engine::current().CreateObject("anchor_" + std::to_string(i), &gameObject());
    anchor.transform().setLocalPosition(plat::Vector3::zero);
    anchor.transform().setLocalRotation(plat::Quaternion::identity);
    m_anchors[i] = plat::Ref<plat::GameObject>(&anchor);
  }
  m_currentAnchorIndex = 0;
  m_otherAnchorIndex = 1;
}

std::string FormationBehaviour::PointName(std::int8_t h, std::int8_t l, std::int8_t w) {
  return std::to_string(h) + std::to_string(l) + std::to_string(w);
}

// Points are made on first use and kept, so a location has the same ShipPoint across refreshes.
ShipPoint& FormationBehaviour::pointAt(std::int8_t h, std::int8_t l, std::int8_t w) {
  auto& point = m_allShips[PointKey{h, l, w}];
  if (!point) point = std::make_shared<ShipPoint>(PointName(h, l, w));
  return *point;
}

void FormationBehaviour::RefreshFleet(const Formation& formation) {
  const bool typeChanged = formation.useShipType != m_useShipType;
  if (typeChanged) {
    // Ships still leaving from an earlier change are destroyed now, because the anchor they hang
    // under is about to become the incoming one.
    ClearTempList();
    for (auto& [key, point] : m_allShips) {
      if (point->m_behavior) m_templist.push_back(point->m_behavior);
      // Drops the reference without destroying the model, which m_templist now tracks. The emptied
      // point makes placeShip build a new model under the new anchor.
      point->Clear();
    }
    std::swap(m_currentAnchorIndex, m_otherAnchorIndex);
    if (plat::GameObject* anchor = currentAnchor()) anchor->transform().setLocalPosition({0.0f, 0.0f, kInStartZ});
  }
  for (auto& [key, point] : m_allShips) point->inUse = false;
  m_useShipType = formation.useShipType;

  std::int32_t n = formation.getUnitCount();
  std::shared_ptr<FormationShipPoint> row;
  if (auto tables = SampleFactoryComponent::Tables()) {
    // The table row depends on the ship count, held to 1 to 9: an empty formation reads row 1, and
    // twelve ships read row 9.
    row = tables->formationShipPointSample.getInstance(static_cast<std::int16_t>(std::clamp(n, 1, 9)));
  }
  for (std::int8_t h = 0; h < formation.H; ++h) {
    for (std::int8_t l = 0; l < formation.L; ++l) {
      for (std::int8_t w = 0; w < formation.W; ++w) {
        std::shared_ptr<CombatUnit> cell = formation.Cell(h, l, w);
        if (!cell) continue;
        cell->setLocation(h, l, w);
        ShipPoint& point = pointAt(h, l, w);
        if (cell->ShipType() == 0) {
          ClearPoint(point);
          continue;
        }
        std::shared_ptr<Ship> ship = fleet_screen::RealShip(cell->ShipType());
        if (!ship) continue;
        --n;
        // Slots are handed out from the highest down: three ships take slots 2, 1 and 0. The
        // double modulo keeps the slot within 0 to 8 even when n is out of range: 9 gives 0 and -1
        // gives 8.
        const plat::Vector3 p = row ? row->GetPos(((n % 9) + 9) % 9) : plat::Vector3::zero;
        point.inUse = true;
        // A different ship on the same point needs a new model; with the same sid placeShip just
        // moves the existing one.
        if (point.m_shipSid != ship->sid) ClearPoint(point);
        // Only layer 2 takes its height from the table; layer 0 sits at -0.15 and layer 1 at 0.
        const float height = h == 2 ? p.y : static_cast<float>(h - 1) * 0.15f;
        placeShip(point, cell, ship, {p.x, height, p.z}, formation.bindBldType);
      }
    }
  }
  if (typeChanged) {
    // A flight still running would push the swapped anchors along with the new one, so it is
    // stopped first.
    StopRoutine("Move");
    StartRoutine("Move", Move());
  }
}

void FormationBehaviour::placeShip(ShipPoint& point, const std::shared_ptr<CombatUnit>& cell,
                                   const std::shared_ptr<Ship>& ship, const plat::Vector3& localPosition,
                                   std::int8_t bindBldType) {
  ShipBehaviour* model = point.m_behavior.get();
  if (!model) {
    plat::GameObject* anchor = currentAnchor();
    if (!anchor) return;
    model = ShipBehaviorFactory::CreateFormationShip(ship, plat::Ref<plat::GameObject>(anchor), cell, localPosition,
                                                     bindBldType);
    if (!model) return;
    plat::GameObject& object = model->gameObject();
    if (auto* collider = object.GetComponent<plat::phys::Collider>()) plat::Destroy(*collider);
    object.setName(PointName(cell->m_L, cell->m_H, cell->m_W));
    point.Set(plat::Ref<ShipBehaviour>(model), ship->sid);
  } else {
    model->transform().setLocalPosition(localPosition);
  }
  plat::GameObject& object = model->gameObject();
  // The sound plays for a repositioned model as well as a new one, and is parented to the ship so
  // that it travels with it.
  if (plat::Ref<plat::GameObject> audio = SoundKit::playSound(object.transform().position(), ship->jumpSound)) {
    audio->SetParent(&object);
  }
}

void FormationBehaviour::Clear() {
  m_useShipType = 0;
  for (auto& [key, point] : m_allShips) ClearPoint(*point);
  ClearTempList();
}

void FormationBehaviour::ClearPoint(ShipPoint& point) {
  if (ShipBehaviour* model = point.m_behavior.get()) {
    // The model is destroyed before the reference is dropped, since ShipPoint::Clear only forgets
    // it.
    plat::Destroy(model->gameObject());
    point.Clear();
  }
}

void FormationBehaviour::ClearTempList() {
  for (const auto& leaving : m_templist) {
    if (ShipBehaviour* model = leaving.get()) plat::Destroy(model->gameObject());
  }
  m_templist.clear();
}

namespace {

void pushForward(plat::GameObject* anchor, float distance) {
  if (!anchor) return;
  plat::Transform& t = anchor->transform();
  t.setPosition(t.position() + t.forward() * distance);
}

}  // namespace

// Every pass of a loop below is one physics step; the step that finds the wait over
// goes straight on to the flight.
plat::Routine FormationBehaviour::Move() {
  CreateLeaveEffect();
  co_await plat::WaitForFixedStep{};
  // With no ships leaving, the wait is skipped and the new group flies in at once.
  if (!m_templist.empty()) {
    // The test includes zero: a delay of 1 with steps of 0.5 makes three passes, at 1, 0.5 and 0.
    // The old group drifts slowly meanwhile.
    for (float wait = m_delay; wait >= 0.0f;) {
      const float dt = plat::Engine::current().time().deltaTime();
      pushForward(otherAnchor(), dt * kWaitDrift);
      wait -= dt;
      co_await plat::WaitForFixedStep{};
    }
  }
  for (float flight = m_moveTime; flight >= 0.0f;) {
    const float dt = plat::Engine::current().time().deltaTime();
    // Distance over time gives the speed: 10 units in 2 s with steps of 0.5 s moves the anchor 2.5
    // units per step.
    pushForward(currentAnchor(), dt * (inDistance / m_moveTime));
    pushForward(otherAnchor(), dt * (outDistance / m_moveTime));
    flight -= dt;
    co_await plat::WaitForFixedStep{};
  }
  // The old ships stay alive until the flight ends, so they are seen leaving; this also empties
  // their anchor for the next swap.
  ClearTempList();
}
