/*
 * Start finds the four controllers on this object and keeps them in static references;
 * switchViewMode, also static, then turns on the ones a mode uses and turns the others off. Since
 * the references belong to the class, a later Start replaces them for every caller, and a switch
 * made before Start has no controllers to work on.
 */
#include "scene/camera/CameraControl.h"

#include "scene/camera/SwitchRef.h"
#include "scene/camera/TBOrbit.h"

using Corvane::Camera::setOn;

void CameraControl::Start() {
  mainOrbit = plat::Ref<TBOrbit>(gameObject().GetComponent<TBOrbit>());
  battleTBPan = plat::Ref<plat::PanCamera>(gameObject().GetComponent<plat::PanCamera>());
  battlePitch = plat::Ref<TBPinchZoom>(gameObject().GetComponent<TBPinchZoom>());
  starShipFollow = plat::Ref<StarShipFollow>(gameObject().GetComponent<StarShipFollow>());
}

void CameraControl::switchViewMode(CameraMode mode) {
  switch (mode) {
    case CameraMode::ORBIT_VIEW:
      setOn(battlePitch, false);
      setOn(battleTBPan, false);
      setOn(starShipFollow, false);
      setOn(mainOrbit, true);
      break;
    case CameraMode::BATTLE_PAN_VIEW:
      setOn(mainOrbit, false);
      setOn(starShipFollow, false);
      setOn(battleTBPan, true);
      setOn(battlePitch, true);
      // Entering this view also resets the pan camera's angle; it flies only when it has a target,
      // otherwise just the rotation changes.
      if (plat::PanCamera* pan = battleTBPan.get()) {
        pan->transform().setRotation(plat::Quaternion::Euler(panCameraEuler));
        if (const plat::GameObject* goal = pan->target.get()) pan->FlyTo(goal->transform().position());
      }
      break;
    case CameraMode::BATTLE_STARSHIP_VIEW:
      setOn(mainOrbit, false);
      setOn(battleTBPan, false);
      setOn(battlePitch, false);
      setOn(starShipFollow, true);
      break;
  }
}
