#pragma once
// The 3D stage of the corps ship tab: the model of the chosen colony-ship type
// under its anchor, on the stage camera's render layer, turning slowly, spun by a
// one-finger drag. Models are rented from the template pools under their path and
// bear that path as their name, so the name both tells what is shown and names the
// pool that takes the model back. The scene loader makes the stage, which then
// becomes Instance, and parks it inactive until the ship tab shows it. Main thread only.
#include <string>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace plat::ui {
class Viewport;
}

class CorpsShipStageBehavior : public MonoSingleton<CorpsShipStageBehavior> {
 public:
  int layerIndex = 11;
  plat::Ref<plat::GameObject> objectAchor;
  // Degrees per second of game time.
  float speed = 10.0f;
  // The stage camera's fitter, found among the stage's children at start-up.
  plat::Ref<plat::ui::Viewport> m_port;
  // Scales of a model whose path holds "1", else "2", else "3".
  plat::Vector3 scale_1{1.0f, 1.0f, 1.0f};
  plat::Vector3 scale_2{0.65f, 0.65f, 0.65f};
  plat::Vector3 scale_3{0.7f, 0.7f, 0.7f};

  CorpsShipStageBehavior() = default;
  CorpsShipStageBehavior(const CorpsShipStageBehavior& other);

  void Init() override;
  void Release() override {}
  void Update() override;

  void ShowStage();
  // Deactivates the stage, then ClearCache.
  void HideStage();
  // Gives the shown model back and switches the drag spinning off.
  void ClearCache();
  // Shows the model of the template path; the same path again does nothing. A
  // template that cannot be rented leaves the stage empty and logs
  // "loadInstance is null=" with the path.
  void changeModel(const std::string& modelName);

  plat::GameObject* shownModel() const { return _cacheModel.get(); }

 private:
  void giveBack();

  plat::Ref<plat::GameObject> _cacheModel;
};

// Registers the stage component (and the viewport fitter its template carries).
void RegisterCorpsShipStage();
