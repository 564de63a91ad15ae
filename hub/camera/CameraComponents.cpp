/*
 * Teaches the template registry how to fill the orbit camera, its per-target adapter and the
 * camera effect from a template's fields. Each registration pairs a type name with a reader that
 * runs on a component and a FieldReader. The camera and the adapter both pass through readTuning
 * first, then read the fields of their own.
 */
#include "hub/camera/CameraComponents.h"

#include "hub/camera/CameraEffect.h"
#include "hub/camera/TBOrbit.h"
#include "hub/camera/TBOrbitAdapter.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

using plat::ui::FieldReader;
using plat::ui::TemplateRegistry;

// A key the template leaves out keeps the value the component already has, so defaults live in the
// component classes and not here.
template <class T>
void readIf(FieldReader& f, std::string_view key, T& out) {
  if (f.has(key)) f.read(key, out);
}

// The flat tuning fields that the camera and its targets' view settings share.
void readTuning(Corvane::Camera::TBOrbitTuning& t, FieldReader& f) {
  // Keys are matched as text against the template, so renaming a member is harmless but renaming a
  // key silently leaves that setting at its default.
  readIf(f, "minDistance", t.minDistance);
  readIf(f, "maxDistance", t.maxDistance);
  readIf(f, "yawSensitivity", t.yawSensitivity);
  readIf(f, "pitchSensitivity", t.pitchSensitivity);
  readIf(f, "clampYawAngle", t.clampYawAngle);
  readIf(f, "minYaw", t.minYaw);
  readIf(f, "maxYaw", t.maxYaw);
  readIf(f, "clampPitchAngle", t.clampPitchAngle);
  readIf(f, "minPitch", t.minPitch);
  readIf(f, "maxPitch", t.maxPitch);
  readIf(f, "allowPinchZoom", t.allowPinchZoom);
  readIf(f, "allowMotion", t.allowMotion);
  readIf(f, "pinchZoomSensitivity", t.pinchZoomSensitivity);
  readIf(f, "smoothMotion", t.smoothMotion);
  readIf(f, "smoothZoomSpeed", t.smoothZoomSpeed);
  readIf(f, "smoothOrbitSpeed", t.smoothOrbitSpeed);
  readIf(f, "allowPanning", t.allowPanning);
  readIf(f, "pan_lockX", t.pan_lockX);
  readIf(f, "pan_lockY", t.pan_lockY);
  readIf(f, "invertPanningDirections", t.invertPanningDirections);
  readIf(f, "panningSensitivity", t.panningSensitivity);
  readIf(f, "panningPlane", t.panningPlane);
  readIf(f, "smoothPanning", t.smoothPanning);
  readIf(f, "smoothPanningSpeed", t.smoothPanningSpeed);
  readIf(f, "smoothFollowSpeed", t.smoothFollowSpeed);
  readIf(f, "positionOffset", t.positionOffset);
}

void registerOrbit() {
  TemplateRegistry::Register<TBOrbit>("TBOrbit", [](TBOrbit& o, FieldReader& f) {
    readTuning(o, f);
    readIf(f, "target", o.target);
    readIf(f, "initialDistance", o.initialDistance);
    readIf(f, "followTargetUp", o.followTargetUp);
    readIf(f, "useRecoverView", o.useRecoverView);
    readIf(f, "planetModel", o.planetModel);
    readIf(f, "planetAngle", o.planetAngle);
  });
  using Corvane::Camera::TBOrbitAdapter;
  using Corvane::Camera::ViewMode;
  TemplateRegistry::Register<TBOrbitAdapter>("TBOrbitAdapter", [](TBOrbitAdapter& a, FieldReader& f) {
    readTuning(a, f);
    readIf(f, "useLastView", a.useLastView);
    readIf(f, "usePersetView", a.usePersetView);
    // An enum needs the table of names to values, so it can't go through readIf and repeats its
    // check for a missing key. A new ViewMode must be added to this table before templates can
    // name it.
    if (f.has("initViewMode")) {
      f.read("initViewMode", a.initViewMode,
             {{"NONE", ViewMode::NONE}, {"NEAR_MODE", ViewMode::NEAR_MODE}, {"FAR_MODE", ViewMode::FAR_MODE},
              {"AUTO_MODE", ViewMode::AUTO_MODE}});
    }
  });
  TemplateRegistry::Register<CameraEffect>("CameraEffect",
                                           [](CameraEffect& e, FieldReader& f) { readIf(f, "m_jumpInPos", e.m_jumpInPos); });
}

}  // namespace

void RegisterCameraComponents() { registerOrbit(); }
