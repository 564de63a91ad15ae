#pragma once
// Transitional: the ship flags the hit pipeline reads (a temporary unit, a split sphere
// ship), read as false until the ship behaviour has them.
namespace pending_ship {

template <class S>
bool isFlivver(const S& ship) {
  if constexpr (requires { ship.isFlivver; }) return bool(ship.isFlivver);
  else return false;
}

template <class S>
bool divided(const S& ship) {
  if constexpr (requires { ship.divided; }) return bool(ship.divided);
  else return false;
}

template <class S>
void setDivided(S& ship) {
  if constexpr (requires { ship.divided = true; }) ship.divided = true;
}

}  // namespace pending_ship
