#pragma once
// The push-apart pass of a physics step: bodies that asked for it (`Rigidbody::pushApart`)
// and are free to move are pushed out of each other's solid boxes. Battle bodies never ask,
// so the pass never moves a battle unit. Rules: platform/README.md, "Physics".
#include <span>

namespace plat::phys {

class Rigidbody;

// One pass over the bodies given: for each pair of solid box colliders overlapping as the
// pass starts, in the colliders' registration order, both bodies move half the
// penetration apart along the axis of least penetration, on the boxes as the pairs
// before it left them (a pair pushed apart already is left). Bodies being destroyed, kinematic or frozen on every
// position axis take no part; a frozen axis of one body leaves the whole push to the other.
void PushApart(std::span<Rigidbody* const> bodies);

}  // namespace plat::phys
