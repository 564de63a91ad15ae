/*
 * Applies a numbered preset to the sky and the lights. Init takes the main camera's sky box and
 * hides the light groups; setSkybox then swaps the material, shows one group and records its
 * number for SetLights to toggle.
 */
#include "scene/scripts/SkyBoxBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

void SkyBoxBehaviour::Init() {
  plat::Camera* camera = plat::Camera::main();
  skybox = plat::Ref<plat::Skybox>(camera ? camera->gameObject().GetComponent<plat::Skybox>() : nullptr);
  currentSkyboxType = NONE;
  for (auto& group : lights) {
    if (group) group->SetActive(false);
  }
}

std::shared_ptr<plat::Material> SkyBoxBehaviour::GetMaterial(int type) const {
  if (materials.empty()) return nullptr;
  const int last = static_cast<int>(materials.size()) - 1;
  // With 3 materials, type 6 gives the last and NONE the first. The lights are matched unclamped,
  // so with 3 groups either type hides them all.
  return materials[static_cast<std::size_t>(std::clamp(type, 0, last))];
}

void SkyBoxBehaviour::setSkybox(int type) {
  // A repeated type returns here, so it does not bring back lights that SetLights has hidden.
  if (type == currentSkyboxType) return;
  currentSkyboxType = type;
  if (plat::Skybox* sky = skybox.get()) sky->material = GetMaterial(type);
  if (hasLights) {
    for (std::size_t i = 0; i < lights.size(); ++i) {
      if (lights[i]) lights[i]->SetActive(static_cast<int>(i) == type);
    }
  } else {
    plat::log::error("--LogError _lights is null--");
  }
  curLightType = type;
}

void SkyBoxBehaviour::SetLights(bool shown) {
  if (curLightType == NONE || curLightType >= static_cast<int>(lights.size())) return;
  if (auto& group = lights[static_cast<std::size_t>(curLightType)]) group->SetActive(shown);
}
