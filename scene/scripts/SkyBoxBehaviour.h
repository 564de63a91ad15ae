#pragma once
// Switches the background sky and the scene lighting between presets: each
// preset is a sky box material and a group of lights, both lists set with the
// scene and indexed by the preset's value. Main thread only.
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

class SkyBoxBehaviour : public MonoSingleton<SkyBoxBehaviour> {
 public:
  enum LightType : int { NONE = -1, MAIN_STATION = 0, PVP = 1, PVE = 2, STAGE = 3, BlACK = 4, Drill = 5, PVE2 = 6 };

  // The main camera's sky box: the material it shows.
  struct Skybox {
    plat::Material material;
  };

  SkyBoxBehaviour() = default;
  SkyBoxBehaviour(const SkyBoxBehaviour& other)
      : MonoSingleton<SkyBoxBehaviour>(other), lights(other.lights), materials(other.materials), hasLights(other.hasLights) {}

  // Scene data. Without a light list (hasLights false) light switching logs an error.
  std::vector<plat::Ref<plat::GameObject>> lights;
  std::vector<plat::Material> materials;
  bool hasLights = true;

  Skybox skybox;
  int currentSkyboxType = NONE;
  int curLightType = MAIN_STATION;

  void Init() override;
  void Release() override {}

  void setSkybox(int type);
  // The material of a preset, the index clamped to the list; an empty material without a list.
  plat::Material GetMaterial(int type) const;
  // Shows or hides the current light group; the applied preset stays.
  void SetLights(bool shown);
};
