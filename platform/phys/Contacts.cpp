/*
 * Looks up the body and transform through the collider at each call, so nothing is stored in the
 * hit or contact; a null collider gives null.
 */
#include "platform/phys/Contacts.h"

#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"

namespace plat::phys {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace plat::phys
