#pragma once
// The tap handler of a 3D view: a tap recogniser on its object sends each tap to the object
// picked under it, through this handler's camera while the handler is enabled (the main
// camera when it has none). A tap that picks nothing reaches the handler, which broadcasts
// E_CLICK_3D_EMPTY.
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/render/Camera.h"

class TapSelectionHandler : public plat::Behaviour {
 public:
  // The camera taps are picked through while this handler is enabled; null: the main camera.
  void SetPickCamera(plat::Camera* camera);
  plat::Camera* pickCamera() const { return pickCamera_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  void OnTap(const plat::Gesture& gesture);

 private:
  void releasePickCamera();

  plat::Ref<plat::Camera> pickCamera_;
};
