/*
 * Flattens a scene node's placement into plain floats and lists the record's members by name for
 * the field-by-field reader and writer. initTransform leaves name, baseType and chapterSid as they
 * were.
 */
#include "hub/scene/PlacementRecords.h"

void PlanetBase::initTransform(const plat::Transform& node) {
  const plat::Vector3 p = node.position();
  x = p.x;
  y = p.y;
  z = p.z;
  // One number holds the scale, so a node scaled (2, 3, 4) keeps r = 2 and getScale gives back (2,
  // 2, 2).
  r = node.localScale().x;
  const plat::Quaternion q = node.rotation();
  rx = q.x;
  ry = q.y;
  rz = q.z;
  rw = q.w;
}

const plat::refl::Fields<PlanetBase>& PlanetBase::fields() {
  // Built on the first call and then shared. A member left out of this list is not part of the
  // described record.
  static const plat::refl::Fields<PlanetBase> f = plat::refl::Fields<PlanetBase>(std::string(kClassName))
                                                      .field("name", &PlanetBase::name)
                                                      .field("baseType", &PlanetBase::baseType)
                                                      .field("chapterSid", &PlanetBase::chapterSid)
                                                      .field("x", &PlanetBase::x)
                                                      .field("y", &PlanetBase::y)
                                                      .field("z", &PlanetBase::z)
                                                      .field("r", &PlanetBase::r)
                                                      .field("rx", &PlanetBase::rx)
                                                      .field("ry", &PlanetBase::ry)
                                                      .field("rz", &PlanetBase::rz)
                                                      .field("rw", &PlanetBase::rw);
  return f;
}
