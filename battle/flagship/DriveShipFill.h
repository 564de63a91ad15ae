#pragma once
// The fills of the piloting panel's bars and cooldown rings. Rows may hold 0 for the
// whole (a weapon without cooldown, a ship without energy or life): such a fill is 0,
// never a division by 0.
class Fightable;
class Ship;
class WeaponBehaviour;

namespace drive_ship_fill {

// part / whole, or 0 when the whole is not above 0 (or not a number).
float Share(float part, float whole);
// Current life over full life; 0 without a record.
float Life(const Fightable* unit);
// Current energy over the capacity; 0 without a record.
float Energy(const Ship* ship);
// The remaining cooldown over the weapon row's attackcd; 0 without a row.
float Cooldown(const WeaponBehaviour& weapon);

}  // namespace drive_ship_fill
