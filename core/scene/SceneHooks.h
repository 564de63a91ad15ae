#pragma once
// What the scene reference map and the scene loader use of the subsystems
// built on top of core (the home scene's camera effects, sky box and orbit
// camera; the UI layer's screen fade and template loader). Those subsystems
// install their hooks; an empty hook does nothing (a template loader without
// a hook loads nothing).
#include <functional>
#include <string_view>

#include "platform/math/Color.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

struct SceneHooks {
  // Switches the highlight and the blur effect off.
  std::function<void()> hideCameraEffects;
  // Shows the sky box of a light type (-1 none, 4 black).
  std::function<void(int lightType)> setSkybox;
  // Makes the transform the orbit camera's target.
  std::function<void(plat::Transform& target)> setOrbitTarget;
  // Locks the orbit camera's pitch to that many degrees.
  std::function<void(float degrees)> lockOrbitPitch;
  // A full-screen fade from or to the colour.
  std::function<void(const plat::Color& color, bool fadeIn, float duration, float delay)> startAlphaFade;
  // Instantiates the template at the package path at the origin; null when there is none.
  std::function<plat::GameObject*(std::string_view path)> loadInstance;
};

SceneHooks& sceneHooks();
void setSceneHooks(SceneHooks hooks);
