#pragma once
// Bounded turns: at most a given angle per call, arriving exactly.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat {

// Turns current towards target by at most maxRadiansDelta and moves its length towards
// target's by at most maxMagnitudeDelta. With either vector (near) zero it moves like
// Vector3::MoveTowards.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta);
// Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

}  // namespace plat
