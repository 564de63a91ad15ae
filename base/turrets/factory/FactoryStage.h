#pragma once
// What the turret factory screen asks of the turret stage, the 3D stand with the
// shown unit's model. The defaults go to the scene's TurretStageBehaviour (nothing
// without one); tests put recorders in their place; an empty hook does nothing.
#include <functional>
#include <string>

struct TurretFactoryStage {
  std::function<void()> showStage;
  // Hides the stage and drops its cached model.
  std::function<void()> hideStage;
  // Shows the model at the path; play starts its clip.
  std::function<void(const std::string& modelPath, bool play)> changeModel;
  std::function<void(bool visible)> showBG;

  static TurretFactoryStage& hooks();
  static TurretFactoryStage defaults();
};
