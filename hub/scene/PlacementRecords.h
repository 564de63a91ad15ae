#pragma once
// Placement records of the campaign map: a planet base (the star entry is the star
// list file's Star), written and read field by field in the platform's binary object format.
#include <cstdint>
#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/refl/Fields.h"
#include "strategy/campaign/Star.h"

class PlanetBase {
 public:
  static constexpr std::string_view kClassName = "PlanetBase";
  std::string name;
  std::string baseType;
  std::int32_t chapterSid = 0;
  float x = 0, y = 0, z = 0, r = 0;
  float rx = 0, ry = 0, rz = 0, rw = 0;

  const std::string& BaseType() const { return baseType; }
  void BaseType(std::string type) { baseType = std::move(type); }
  // Keeps the node's world position and rotation and its local scale along x.
  void initTransform(const plat::Transform& node);
  plat::Vector3 getPosition() const { return {x, y, z}; }
  plat::Vector3 getScale() const { return {r, r, r}; }
  plat::Quaternion getRotation() const { return {rx, ry, rz, rw}; }
  static const plat::refl::Fields<PlanetBase>& fields();
};
