#pragma once
// The input checks of the scene queries, shared by Physics and the grid index so both
// refuse, warn and clip alike.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::phys {

class World;

// One warning "Physics.<call>: <what>; no hit"; returns false.
bool RefuseQuery(const char* call, const char* what);
// A cast's input checked as PrepareCast checks it (same warnings), the direction made a
// unit one; the distance is left as given.
bool CheckCast(const char* call, const Vector3& origin, const Vector3& direction, float distance, Vector3& unit);
// A cast's input made usable: unit direction, a finite distance within the world's reach
// plus padding. False (after one warning for bad input) when nothing can be hit.
bool PrepareCast(World& world, const char* call, const Vector3& origin, const Vector3& direction, float padding,
                 float& distance, Vector3& unit);
bool CheckRadius(const char* call, float radius);
// A box's size and orientation as the box queries check them.
bool CheckBox(const char* call, const Vector3& halfExtents, const Quaternion& orientation);

}  // namespace plat::phys
