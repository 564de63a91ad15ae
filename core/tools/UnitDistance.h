#pragma once
// The distance between two units as the battle measures it: the distance between their
// positions, less a quarter of the summed diagonals of their collider bounds, as an
// absolute value. A unit without a collider adds nothing.
#include "platform/math/Vector3.h"

namespace plat::phys {
class Collider;
}

struct UnitDistance {
  static float Distance(const plat::Vector3& a, const plat::phys::Collider* aCollider, const plat::Vector3& b,
                        const plat::phys::Collider* bCollider);
  // The same measure from the positions and the diagonals of the collider bounds.
  static float FromDiagonals(const plat::Vector3& a, float aDiagonal, const plat::Vector3& b, float bDiagonal);
  // Any unit with a placement and its collider `m_colider`.
  template <class Unit>
  static float Distance(const Unit& a, const Unit& b) {
    return Distance(a.transform().position(), a.m_colider.get(), b.transform().position(), b.m_colider.get());
  }
};
