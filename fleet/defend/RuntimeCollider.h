#pragma once
// Colliders of objects made at run time for the defence editor: every collider of
// the object becomes a trigger, and an object without a box collider gets one,
// sized to its renderers' bounds, or a unit cube without renderers.
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"

// The box collider of the object (added when it had none).
plat::phys::BoxCollider& EnsureTriggerBox(plat::GameObject& object);
