#pragma once
// The colonize stage's scene pieces, on the stage object: when it wakes it hands them to
// the stage (ColonizeStageBehaviour) with its own camera set-up hidden and its spotlight
// ("Camera1/Spotlight") found; the stage then shows and hides this object with itself.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Camera;
}

class ColonizeStageScene : public plat::Behaviour {
 public:
  // Set with the scene: [0] the stage background, [1] the production background.
  std::vector<plat::Ref<plat::GameObject>> colonizeShipAnchors;
  // The parent of the models shown, the own camera set-up and the stage camera.
  plat::Ref<plat::GameObject> stageRoot;
  plat::Ref<plat::GameObject> selfAnchor;
  plat::Ref<plat::Camera> camera1;

  // Registers the component with the templates (its fields as paths below its object).
  static void Register();

  void Awake() override;
  void OnDestroy() override;
};
