#pragma once
// Transitional: reads of row and session fields that are being added beside this code,
// with their defaults until they are there.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tables/rows/Weapon.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

#define CORVANE_PENDING_FIELD(field, fallback)                  \
  template <class T>                                            \
  auto field##Of(const T& row) {                                \
    if constexpr (requires { row.field; }) return row.field;    \
    else return fallback;                                       \
  }

namespace pending {
CORVANE_PENDING_FIELD(shutCount, std::int32_t(1))
CORVANE_PENDING_FIELD(shutCD, 0.0f)
CORVANE_PENDING_FIELD(attackcd, 0.0f)
CORVANE_PENDING_FIELD(hitCD, 0.0f)
CORVANE_PENDING_FIELD(lifeTime, 0.0f)
CORVANE_PENDING_FIELD(AIType, std::int32_t(1))
CORVANE_PENDING_FIELD(lockTarget, false)
CORVANE_PENDING_FIELD(alert, 10.0f)
CORVANE_PENDING_FIELD(range, 10.0f)
CORVANE_PENDING_FIELD(rangeMin, 0.0f)
CORVANE_PENDING_FIELD(kind, std::int32_t(0))
CORVANE_PENDING_FIELD(weapons, std::vector<std::shared_ptr<Weapon>>{})

template <class U, class S>
bool canBeSelected(const U& unit, S* ship) {
  if constexpr (requires { unit.CanBeSelected(ship); }) return unit.CanBeSelected(ship);
  else return true;
}

template <class M>
bool inBattle() {
  if constexpr (requires { M::InBattle(); }) return M::InBattle();
  else return M::sceneState == decltype(M::sceneState)(3);
}

template <class M>
std::int32_t colonizeState() {
  if constexpr (requires { M::colonizeState; }) return std::int32_t(M::colonizeState);
  else return 0;
}
// The battle scene's colonize ship of a side, or none.
template <class Scene>
auto* colonizeShipOf(bool attackingSide) {
  using Colonize = ColonizeShipBehaviour;
  if constexpr (requires { Scene::attackColonizeShip.get(); }) {
    return static_cast<Colonize*>(attackingSide ? Scene::attackColonizeShip.get() : Scene::defenderColonizeShip.get());
  } else {
    return static_cast<Colonize*>(nullptr);
  }
}

template <class U>
bool isStopMove(const U& ship) {
  if constexpr (requires { ship.isStopMove; }) return bool(ship.isStopMove);
  else return false;
}
}  // namespace pending

#undef CORVANE_PENDING_FIELD
