#pragma once
// Prepares the "universe" scene when it wakes: fades the screen in from black,
// activates the scene's prepared objects and instantiates the stage objects of
// the feature showcases, which it then deactivates and parks out of view.
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class SceneLoader : public plat::Behaviour {
 public:
  // The stage templates, by package path, in instantiation order.
  static constexpr std::array<std::string_view, 13> kStageTemplates{
      "SceneObj/SpinReconginizer", "SceneObj/ShipFactoryStage", "SceneObj/ColonizeFactoryStage",
      "SceneObj/CorpsShipStage",   "SceneObj/TurrentStage",     "SceneObj/ChestStage",
      "SceneObj/MovieStage",       "SceneObj/UIEffectStage",    "SceneObj/AmmoWeaponFactory",
      "SceneObj/Hangar",           "SceneObj/ScvStage",         "SceneObj/blueprint",
      "SceneObj/BossMapBehaviour"};
  static constexpr float kFadeSeconds = 2.0f;
  static constexpr float kFadeDelaySeconds = 1.0f;
  static const plat::Vector3 kParkedPosition;

  // Set with the scene: objects that stay inactive until the loader wakes.
  std::vector<plat::Ref<plat::GameObject>> gameComponents;

  void Awake() override;
  // Instantiates the stage templates, then deactivates and parks each. A
  // template the package lacks is skipped with a warning.
  void LoadMonoSingleton();

  // The stage objects made by the last LoadMonoSingleton, in template order.
  const std::vector<plat::Ref<plat::GameObject>>& stages() const { return stages_; }

 private:
  std::vector<plat::Ref<plat::GameObject>> stages_;
};
