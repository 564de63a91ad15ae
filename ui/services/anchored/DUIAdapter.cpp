/*
 * Keeps a UI copy of a template placed over an anchor in the 3D scene. init makes the copy and
 * hands it to DUIManager, and Update then moves, fades and scales it each frame through the hooks
 * of SceneCameras. The copy is held by reference and may vanish at any time, so the methods test
 * it before use.
 */
#include "ui/services/anchored/DUIAdapter.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Collider.h"
#include "ui/services/anchored/SceneCameras.h"

// The UI copy, its widget and camera, the current alpha and the last test time are left out on
// purpose of the list: a cloned adapter must make its own UI copy, not share the source's. A new
// template field has to be added here or clones lose it.
DUIAdapter::DUIAdapter(const DUIAdapter& other)
    : plat::Behaviour(other),
      bindMethod(other.bindMethod),
      uiPerfab(other.uiPerfab),
      root(other.root),
      hideEffect(other.hideEffect),
      defaultActive(other.defaultActive),
      offset(other.offset),
      useScaleEffect(other.useScaleEffect),
      scaleOffset(other.scaleOffset),
      ignoreZ(other.ignoreZ),
      AnchorTransfrom(other.AnchorTransfrom),
      isVisiable(other.isVisiable),
      minAlpha(other.minAlpha),
      minScale(other.minScale),
      updateCD(other.updateCD),
      idealAlpha(other.idealAlpha) {}

// The constructor copied the source's anchor; without this step a clone would go on following that
// one.
void DUIAdapter::RemapReferences(const plat::CloneMap& map) { map.Remap(AnchorTransfrom); }

void DUIAdapter::Awake() {
  if (!AnchorTransfrom) AnchorTransfrom = gameObject();
}

void DUIAdapter::Start() {
  // init is true only when it has just made the copy. If IsVisiable(true) already made it before
  // Start, nothing is applied twice; an earlier IsVisiable(false) is kept in defaultActive and
  // takes effect here.
  if (init()) IsVisiable(defaultActive);
}

void DUIAdapter::OnDestroy() {
  if (plat::GameObject* copy = uiObj.get()) plat::Destroy(*copy);
}

bool DUIAdapter::init() {
  if (!gameObject().activeInHierarchy() || uiObj) return false;
  if (!uiPerfab || root == DUIManager::UiTag::None) return false;
  plat::GameObject& copy = uiPerfab->Instantiate(engine());
  copy.setName(gameObject().name());
  uiObj = copy;
  rootWidget_ = copy.GetComponentIfAny<plat::ui::Widget>();
  if (!bindMethod.empty()) {
    // Targets are called after uiObj and the root widget are set, so they can reach the copy
    // through the adapter, but before its camera is looked up and the manager receives it.
    for (DUIBindTarget* target : gameObject().GetComponents<DUIBindTarget>()) target->OnDUIBind(bindMethod, *this);
  }
  uiCamera_ = plat::ui::UiCamera::FindCameraForLayer(copy.layer());
  if (DUIManager* manager = DUIManager::Instance()) manager->addNode(root, copy);
  return true;
}

void DUIAdapter::IsVisiable(bool visible) {
  defaultActive = visible;
  isVisiable = visible;
  if (visible && !uiObj) init();
  if (plat::GameObject* copy = uiObj.get(); copy && copy->activeSelf() != visible) copy->SetActive(visible);
}

void DUIAdapter::setAlpha(float alpha) {
  alpha_ = alpha;
  if (plat::ui::Widget* widget = rootWidget_.get()) widget->setAlpha(alpha);
}

void DUIAdapter::Update() {
  const SceneCameras& cameras = SceneCameras::current();
  plat::GameObject* copy = uiObj.get();
  plat::GameObject* mainCamera = cameras.mainCamera ? cameras.mainCamera() : nullptr;
  plat::ui::UiCamera* uiCamera = uiCamera_.get();
  plat::GameObject* anchor = AnchorTransfrom.get();
  if (!isVisiable || !copy || !mainCamera || !uiCamera || !anchor || !cameras.worldToScreen) return;

  const plat::Vector3 anchorWorld = anchor->transform().position();
  const float depth = mainCamera->transform().InverseTransformPoint(anchorWorld).z;
  if (depth < kHideDepth && !ignoreZ && hideEffect) setAlpha(0.0f);
  // Parking applies even with ignoreZ, and skips fading, placing and scaling for this frame. The
  // copy stays active.
  if (depth < kParkDepth) {
    copy->transform().setPosition(kParkPosition);
    return;
  }
  const plat::Vector3 screen = cameras.worldToScreen(anchorWorld);
  if (hideEffect) {
    testOcclusion(screen);
    // Covers a share of the remaining gap each frame: from 1 towards 0.2 with a share of 0.5,
    // alpha goes to 0.6 and then 0.4.
    setAlpha(plat::Mathf::Lerp(alpha_, idealAlpha, engine().time().deltaTime() * kFadeSpeed));
  }
  plat::Vector3 placed = uiCamera->ScreenToWorldPoint(screen) + offset;
  // Cleared after the offset is added, so the offset's z has no effect.
  placed.z = 0.0f;
  copy->transform().setPosition(placed);

  if (useScaleEffect && cameras.orbitCamera && cameras.orbitMaxDistance) {
    plat::GameObject* orbit = cameras.orbitCamera();
    const std::optional<float> maxDistance = cameras.orbitMaxDistance();
    if (orbit && maxDistance && *maxDistance > 0.0f) {
      const float distance = plat::Vector3::Distance(orbit->transform().position(), anchorWorld);
      // Gives 1 at the anchor and 0 at the maximum distance or beyond. With a maximum of 100,
      // minScale 0.3 and scaleOffset 2, a distance of 40 gives 0.6 and a scale of 1.2, while 90
      // gives 0.1, raised to 0.3, and a scale of 0.6.
      const float near = std::clamp(*maxDistance - distance, 0.0f, *maxDistance) / *maxDistance;
      const float s = std::clamp(near, minScale, 1.0f) * scaleOffset;
      copy->transform().setLocalScale(plat::Vector3{s, s, s});
    }
  }
}

// Expects a live uiObj, which Update has checked. The time is noted before the ray is cast, so a
// test that hits nothing also waits out updateCD and keeps the previous result.
void DUIAdapter::testOcclusion(const plat::Vector3& screen) {
  const float now = engine().time().time();
  if (now - lastTest_ <= updateCD) return;
  lastTest_ = now;
  const SceneCameras& cameras = SceneCameras::current();
  if (!cameras.raycast) return;
  const std::optional<std::string> hit = cameras.raycast(screen);
  if (!hit) return;
  // Objects are compared by name, so a hit on another object of the same name also counts as
  // visible.
  const bool visible = *hit == gameObject().name();
  idealAlpha = visible ? 1.0f : minAlpha;
  if (auto* collider = uiObj->GetComponentIfAny<plat::ui::Collider>()) collider->setEnabled(visible);
}
