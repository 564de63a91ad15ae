/*
 * Makes an object's colliders triggers and returns its box collider, fitting a new one to the
 * renderers' bounds in the object's local space; a box that was already there keeps its size.
 */
#include "fleet/defend/RuntimeCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Bounds.h"
#include "platform/render/Renderer.h"

plat::phys::BoxCollider& EnsureTriggerBox(plat::GameObject& object) {
  for (plat::phys::Collider* c : object.GetComponentsInChildren<plat::phys::Collider>(true)) c->setIsTrigger(true);
  if (auto* box = object.GetComponent<plat::phys::BoxCollider>()) return *box;
  auto& box = object.AddComponent<plat::phys::BoxCollider>();
  box.setIsTrigger(true);
  bool any = false;
  plat::Vector3 lo, hi;
  for (plat::Renderer* r : object.GetComponentsInChildren<plat::Renderer>(true)) {
    const plat::Bounds world = r->bounds();
    for (const plat::Vector3& corner : {world.min(), world.max()}) {
      const plat::Vector3 p = object.transform().InverseTransformPoint(corner);
      // The first corner seeds both ends, so the object's origin is not pulled into the box. Local
      // x from -1 to 3 gives centre 1 and size 4.
      lo = any ? plat::Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)) : p;
      hi = any ? plat::Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)) : p;
      any = true;
    }
  }
  if (any) {
    box.setCenter((lo + hi) * 0.5f);
    const plat::Vector3 size = hi - lo;
    box.setSize(plat::Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)));
  }
  return box;
}
