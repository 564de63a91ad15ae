#pragma once
// What the shots ask of the piloted flagship: whether an object is the piloted flagship
// (beams against it follow their own aim) and the flagship's sight ray (its untargeted
// missiles fly along it). The flagship installs both; empty hooks answer "not piloted"
// and "no sight".
#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"

struct FlagshipAim {
  // The object carries the piloted flagship of ship kind 2.
  static inline std::function<bool(const plat::GameObject& object)> isPilotedFlagship;
  // The sight ray of the holder's piloted flagship, none when it has none.
  static inline std::function<std::optional<plat::Ray>(const plat::GameObject& holder)> sightRay;

  static bool IsPilotedFlagship(const plat::GameObject& object) {
    return isPilotedFlagship && isPilotedFlagship(object);
  }
  static std::optional<plat::Ray> SightRay(const plat::GameObject& holder) {
    return sightRay ? sightRay(holder) : std::nullopt;
  }
};
