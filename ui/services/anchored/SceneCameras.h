#pragma once
// The 3D scene's cameras as the scene-anchored UI sees them. The home scene installs
// them; until then the anchored widgets stay where they are.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

struct SceneCameras {
  // The main camera's object; null when there is none.
  std::function<plat::GameObject*()> mainCamera;
  // The main camera's screen point of a world point (pixels, z the depth).
  std::function<plat::Vector3(const plat::Vector3& world)> worldToScreen;
  // The name of the first scene object a ray from the main camera through the screen
  // point hits; none when it hits nothing.
  std::function<std::optional<std::string>(const plat::Vector3& screen)> raycast;
  // The orbit camera's object and its largest distance; null / none without one.
  std::function<plat::GameObject*()> orbitCamera;
  std::function<std::optional<float>()> orbitMaxDistance;

  static SceneCameras& current();
};
