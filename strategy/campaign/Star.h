#pragma once
// One entry of the campaign's star list file "scene": the star object's name, its
// star id (template "star_{sid}"), its world position and its uniform scale.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/refl/Fields.h"

namespace plat {
class Transform;
}

class Star {
 public:
  static constexpr std::string_view kClassName = "Star";
  std::string name;
  std::int16_t sid = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float r = 1.0f;

  // The world position and the x of the local scale of a star object.
  void initTransform(const plat::Transform& transform);
  plat::Vector3 getPosition() const { return {x, y, z}; }
  plat::Vector3 getScale() const { return {r, r, r}; }

  static const plat::refl::Fields<Star>& fields();
};
