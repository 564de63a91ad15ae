/*
 * Attaches copies of UI templates to scene objects and moves them along. SUIManager::addUI loads a
 * copy, parents it under the shared root and hands the target to its SUIAdapter, whose Update then
 * follows the target and turns to the camera. SUIManager::Start must have set the root before
 * addUI can parent a copy under it.
 */
#include "ui/services/anchored/SUIManager.h"

#include <string>

#include "core/KestrionDebug.h"
#include "platform/core/Engine.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/SceneCameras.h"

void SUIAdapter::Target(plat::GameObject* target) {
  target_ = target;
  // Stays true when the target is later destroyed, so Update can tell a lost target, which removes
  // the copy, from one never bound, which leaves it idle.
  started_ = target != nullptr;
  if (target) transform().setLocalScale(target->transform().localScale());
}

void SUIAdapter::Start() {
  const SceneCameras& cameras = SceneCameras::current();
  if (cameras.mainCamera) camera_ = cameras.mainCamera();
}

void SUIAdapter::Update() {
  if (!started_) return;
  plat::GameObject* target = target_.get();
  if (!target || !target->activeInHierarchy()) {
    plat::Destroy(gameObject());
    return;
  }
  if (followTarget) transform().setPosition(target->transform().position() + offset);
  if (faceCamera) {
    if (plat::GameObject* camera = camera_.get()) {
      const plat::Vector3 toCamera = camera->transform().position() - transform().position();
      // A zero vector has no direction to look along, so the rotation is kept when both positions
      // coincide.
      if (toCamera.sqrMagnitude() > 0.0f) transform().setRotation(plat::Quaternion::LookRotation(toCamera));
    }
  }
}

void SUIManager::Start() { root_ = gameObject(); }

plat::GameObject* SUIManager::addUI(std::string_view name, plat::GameObject* target) {
  if (!target || name.empty()) return nullptr;
  plat::Ref<plat::GameObject> copy = ResourcesLoader::loadInstance(name);
  if (!copy) {
    KestrionDebug::LogWarning("Not Fund uiperfab by name:" + std::string(name));
    return nullptr;
  }
  copy->SetParent(root_.get());
  if (auto* adapter = copy->GetComponent<SUIAdapter>()) {
    adapter->Target(target);
  } else {
    KestrionDebug::LogWarning("did you miss bind SUIAdapter on perfab:" + std::string(name));
  }
  return copy.get();
}
