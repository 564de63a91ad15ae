/*
 * Captures a placed star object as a record and names the record's fields for reflection. The
 * capture mixes spaces: position is the world one, r is the local scale's x, and y and z scale are
 * ignored.
 */
#include "strategy/campaign/Star.h"

#include "platform/core/Transform.h"

void Star::initTransform(const plat::Transform& transform) {
  const plat::Vector3 position = transform.position();
  x = position.x;
  y = position.y;
  z = position.z;
  r = transform.localScale().x;
}

const plat::refl::Fields<Star>& Star::fields() {
  static const auto f = plat::refl::Fields<Star>(std::string(kClassName))
                            .field("name", &Star::name)
                            .field("sid", &Star::sid)
                            .field("x", &Star::x)
                            .field("y", &Star::y)
                            .field("z", &Star::z)
                            .field("r", &Star::r);
  return f;
}
