#pragma once
// Transitional: reads of row and session fields that are being added beside this code,
// with their defaults until they are there.
#include <cstdint>

#include "strategy/colonize/ColonizeShipBehaviour.h"

namespace pending {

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

