#pragma once
// The projectile class a weapon's shots carry, added to a pooled shot object that has
// none yet; the object keeps it for all later launches.
#include "core/tables/rows/Weapon.h"
#include "platform/core/GameObject.h"

class AmmoAble;

// None for blueprint skills, a laser penetrate outside 0-4, and unknown attack types
// (those logged as an error).
AmmoAble* AddBehaviour(const Weapon& weapon, plat::GameObject& object);
