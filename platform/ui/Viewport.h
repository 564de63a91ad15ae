#pragma once
// Viewport: lets a 3D camera draw into a part of the UI. Each frame the rect of the
// camera on the same object spans the screen points of two UI anchors, as the UI
// camera sees them: topLeft and bottomRight. A missing camera or anchor leaves the
// rect as it is.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat {
class Camera;
}

namespace plat::ui {

class UiCamera;

class Viewport : public Behaviour {
 public:
  Ref<UiCamera> sourceCamera;
  Ref<GameObject> topLeft;
  Ref<GameObject> bottomRight;

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  // Sets the camera rect now.
  void Apply();
};

}  // namespace plat::ui
