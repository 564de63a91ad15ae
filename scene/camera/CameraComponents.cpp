/*
 * Tells the template registry about the camera components: each is registered under a name and,
 * where it has settings to load, with a reader that copies template fields into it.
 * RegisterCameraComponents runs two groups, the orbit cameras with their image effects and then
 * the remaining scripts. The readers capture nothing and work only on the component and field
 * reader they are given. Reads are conditional on the key, so a field missing from a template
 * leaves the component's value alone.
 */
#include "scene/camera/CameraComponents.h"

#include "scene/camera/Bezier.h"
#include "scene/camera/CameraControl.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/CameraPath.h"
#include "scene/camera/PinchZoom.h"
#include "scene/camera/SceneHelpers.h"
#include "scene/camera/ShakeCamera.h"
#include "scene/camera/SpinTarget.h"
#include "scene/camera/TB2DOrbit.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "platform/phys/Collider.h"
#include "platform/render/ImageEffects.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

using plat::ui::FieldReader;
using plat::ui::TemplateRegistry;

// Without the key, out keeps the value it already had. T follows the field, so one call form
// serves an int, a Vector3 or a Ref, provided FieldReader can read that type. A misspelt key
// counts as missing here and is not reported.
template <class T>
void readIf(FieldReader& f, std::string_view key, T& out) {
  if (f.has(key)) f.read(key, out);
}

// The flat tuning fields that the camera and its targets' view settings share.
void readTuning(Corvane::Camera::TBOrbitTuning& t, FieldReader& f) {
  // Both callers pass the component itself as the tuning, so a field added here becomes available
  // to TBOrbit and TBOrbitAdapter templates at once, under the same key.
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

// The image effects CameraEffect finds on the main camera, with their looks.
void registerImageEffects() {
  TemplateRegistry::Register<plat::LensFlare>("LensFlare", [](plat::LensFlare& l, FieldReader& f) {
    readIf(f, "brightness", l.brightness);
    readIf(f, "color", l.color);
  });
  TemplateRegistry::Register<plat::BloomEffect>("BloomEffect", [](plat::BloomEffect& b, FieldReader& f) {
    readIf(f, "intensity", b.intensity);
    readIf(f, "threshold", b.threshold);
  });
  TemplateRegistry::Register<plat::BlurEffect>("BlurEffect", [](plat::BlurEffect& b, FieldReader& f) {
    readIf(f, "iterations", b.iterations);
    readIf(f, "spread", b.spread);
  });
  TemplateRegistry::Register<plat::OutlineEffect>("OutlineEffect",
                                                  [](plat::OutlineEffect& o, FieldReader& f) { readIf(f, "width", o.width); });
}

void registerOrbit() {
  TemplateRegistry::Register<TBOrbit>("TBOrbit", [](TBOrbit& o, FieldReader& f) {
    // The shared keys and the ones below do not overlap, so neither set of reads overwrites the
    // other.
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
    // readIf takes no name table, so the presence test is written out. A template gives the mode
    // as one of these four names; a new ViewMode needs its own entry to be usable there.
    if (f.has("initViewMode")) {
      f.read("initViewMode", a.initViewMode,
             {{"NONE", ViewMode::NONE}, {"NEAR_MODE", ViewMode::NEAR_MODE}, {"FAR_MODE", ViewMode::FAR_MODE},
              {"AUTO_MODE", ViewMode::AUTO_MODE}});
    }
  });
  TemplateRegistry::Register<CameraEffect>("CameraEffect",
                                           [](CameraEffect& e, FieldReader& f) { readIf(f, "m_jumpInPos", e.m_jumpInPos); });
  // Registered along with CameraEffect, which looks for these effects on the main camera.
  registerImageEffects();
}

void registerScripts() {
  // cycleCount and fCycleCount are separate fields with separate keys; reading one does not set
  // the other.
  TemplateRegistry::Register<ShakeCamera>("ShakeCamera", [](ShakeCamera& s, FieldReader& f) {
    readIf(f, "positionShake", s.positionShake);
    readIf(f, "angleShake", s.angleShake);
    readIf(f, "cycleTime", s.cycleTime);
    readIf(f, "cycleCount", s.cycleCount);
    readIf(f, "fixShake", s.fixShake);
    readIf(f, "unscaleTime", s.unscaleTime);
    readIf(f, "bothDir", s.bothDir);
    readIf(f, "fCycleCount", s.fCycleCount);
    readIf(f, "autoDisable", s.autoDisable);
  });
  TemplateRegistry::Register<SpinTarget>("SpinTarget", [](SpinTarget& s, FieldReader& f) { readIf(f, "speed", s.speed); });
  TemplateRegistry::Register<CameraPathData>("CameraPathData", [](CameraPathData& d, FieldReader& f) {
    readIf(f, "followTarget", d.followTarget);
  });
  // Without a reader the name is registered, but no field is read here. The same holds for
  // CameraControl, TBPinchZoom and SoftTouchCheck.
  TemplateRegistry::Register<CameraPath>("CameraPath");
  TemplateRegistry::Register<CameraControl>("CameraControl");
  // The registered name differs from the class here: TBPan stands for plat::PanCamera. Renaming
  // the class must leave the string alone, or templates using it no longer match.
  TemplateRegistry::Register<plat::PanCamera>("TBPan", [](plat::PanCamera& p, FieldReader& f) {
    readIf(f, "target", p.target);
    readIf(f, "moveArea", p.moveArea);
    readIf(f, "sensitivity", p.sensitivity);
  });
  TemplateRegistry::Register<TBPinchZoom>("TBPinchZoom");
  TemplateRegistry::Register<StarShipFollow>("StarShipFollow",
                                             [](StarShipFollow& s, FieldReader& f) { readIf(f, "target", s.target); });
  TemplateRegistry::Register<TB2DOrbit>("TB2DOrbit", [](TB2DOrbit& t, FieldReader& f) {
    readIf(f, "duration", t.duration);
    readIf(f, "moveTolerance", t.moveTolerance);
  });
  // Keys copy the members' spelling exactly, underscores and case included: MAXSCALE but
  // MIN_SCALE.
  TemplateRegistry::Register<PinchZoom>("PinchZoom", [](PinchZoom& p, FieldReader& f) {
    readIf(f, "scale_factor", p.scale_factor);
    readIf(f, "MAXSCALE", p.MAXSCALE);
    readIf(f, "MIN_SCALE", p.MIN_SCALE);
  });
  // lineRenderer has no key; DrawCurve finds it on the component's own object.
  TemplateRegistry::Register<Bezier>("Bezier", [](Bezier& b, FieldReader& f) { readIf(f, "SEGMENT_COUNT", b.SEGMENT_COUNT); });
  // Start draws once with these values, so they must be filled in before it runs; a later change
  // shows only after another DrawCurveLine. Left out, high is 0 and angle 90.
  TemplateRegistry::Register<BezierManager>("BezierManager", [](BezierManager& b, FieldReader& f) {
    readIf(f, "startPoint", b.startPoint);
    readIf(f, "endPoint", b.endPoint);
    readIf(f, "high", b.high);
    readIf(f, "angle", b.angle);
    readIf(f, "lineRender", b.lineRender);
    readIf(f, "lineRender2", b.lineRender2);
  });
  TemplateRegistry::Register<cam>("cam", [](cam& c, FieldReader& f) {
    readIf(f, "xspeed", c.xspeed);
    readIf(f, "zspeed", c.zspeed);
  });
  TemplateRegistry::Register<lookat>("lookat", [](lookat& l, FieldReader& f) { readIf(f, "target", l.target); });
  TemplateRegistry::Register<PicMove>("PicMove", [](PicMove& p, FieldReader& f) {
    readIf(f, "speed", p.speed);
    readIf(f, "alphaSpeed", p.alphaSpeed);
    readIf(f, "alphaRange", p.alphaRange);
    readIf(f, "mainTex", p.mainTex);
    readIf(f, "tintColor", p.tintColor);
  });
  TemplateRegistry::Register<SoftTouchCheck>("SoftTouchCheck");
  // controlPoints has no key, so code must fill it before Start counts the curves; with an empty
  // list curveCount is 0 and nothing is drawn.
  TemplateRegistry::Register<MultiBezier>("MultiBezier", [](MultiBezier& m, FieldReader& f) {
    readIf(f, "layerOrder", m.layerOrder);
    readIf(f, "SEGMENT_COUNT", m.SEGMENT_COUNT);
  });
}

}  // namespace

// Has to run before a template naming one of these components is used.
void RegisterCameraComponents() {
  registerOrbit();
  registerScripts();
}
