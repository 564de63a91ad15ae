#pragma once
// Switches the background sky and the scene lighting between presets: each
// preset is a sky box material and a group of lights, both lists set with the
// scene and indexed by the preset's value. Main thread only.
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Lighting.h"
#include "platform/render/Material.h"

class SkyBoxBehaviour : public MonoSingleton<SkyBoxBehaviour> {
 public:
  enum LightType : int { NONE = -1, MAIN_STATION = 0, PVP = 1, PVE = 2, STAGE = 3, BlACK = 4, Drill = 5, PVE2 = 6 };

  SkyBoxBehaviour() = default;
  SkyBoxBehaviour(const SkyBoxBehaviour& other)
      : MonoSingleton<SkyBoxBehaviour>(other), lights(other.lights), materials(other.materials), hasLights(other.hasLights) {}

  // Scene data. Without a light list (hasLights false) light switching logs an error.
  std::vector<plat::Ref<plat::GameObject>> lights;
  std::vector<std::shared_ptr<plat::Material>> materials;
  bool hasLights = true;

  // The main camera's sky box, taken at Init; a preset applied without one changes no sky.
  plat::Ref<plat::Skybox> skybox;
  int currentSkyboxType = NONE;
  int curLightType = MAIN_STATION;

  void Init() override;
  void Release() override {}

  void setSkybox(int type);
  // The material of a preset, the index clamped to the list; none without a list.
  std::shared_ptr<plat::Material> GetMaterial(int type) const;
  // Shows or hides the current light group; the applied preset stays.
  void SetLights(bool shown);
};
