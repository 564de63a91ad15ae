/*
 * Maps names to scene objects and switches parts of the scene through that map. Init fills it from
 * the references list and Register adds single objects; both go through add, where the first
 * holder of a name keeps it. The visibility methods look objects up by fixed names and reach the
 * camera and sky box through sceneHooks.
 */
#include "core/scene/SceneReference.h"

#include <fmt/format.h>

#include "core/scene/SceneHooks.h"
#include "platform/log/Log.h"

void SceneReference::Init() {
  for (const plat::Ref<plat::GameObject>& entry : references) {
    plat::GameObject* object = entry.get();
    if (object && !add(object->name(), *object)) {
      plat::log::error(fmt::format("SceneReference: the name \"{}\" is registered twice; the objects after it are not registered",
                                   object->name()));
      return;
    }
  }
}

bool SceneReference::Register(plat::GameObject& object) { return Register(object.name(), object); }

bool SceneReference::Register(std::string_view name, plat::GameObject& object) {
  if (add(name, object)) return true;
  plat::log::error(fmt::format("SceneReference: the name \"{}\" is taken; the later object is not registered", name));
  return false;
}

bool SceneReference::add(std::string_view name, plat::GameObject& object) {
  // try_emplace leaves an existing entry untouched and reports false. An entry whose object is
  // gone still holds its name until Release.
  return refDic.try_emplace(std::string(name), plat::Ref<plat::GameObject>(object)).second;
}

void SceneReference::Release() {
  refDic.clear();
  references.clear();
}

// Null means either an unknown name or an object that no longer lives; callers can't tell the two
// apart.
plat::GameObject* SceneReference::FindReference(std::string_view name) const {
  auto it = refDic.find(name);
  return it == refDic.end() ? nullptr : it->second.get();
}

void SceneReference::SetReferenceActive(std::string_view name, bool isVisible) {
  if (plat::GameObject* object = FindReference(name)) object->SetActive(isVisible);
}

void SceneReference::SetMainSceneVisible(bool isVisible) {
  SetReferenceActive("HomeScene", isVisible);
  SetReferenceActive("AsteroidFields", isVisible);
  // Runs on showing as well as on hiding, so the effects are off after either switch.
  if (auto hide = sceneHooks().hideCameraEffects) hide();
}

void SceneReference::SetSelectStarMapSceneVisible(bool isVisible) {
  plat::GameObject* view = FindReference("SelectStarMap");
  if (!view) return;
  view->SetActive(isVisible);
  // Works on a copy, so a hook that installs other hooks while it runs doesn't change the set used
  // here.
  const SceneHooks hooks = sceneHooks();
  if (!isVisible) {
    if (hooks.setSkybox) hooks.setSkybox(kSkyboxNone);
    return;
  }
  if (hooks.setSkybox) hooks.setSkybox(kSkyboxBlack);
  if (hooks.setOrbitTarget) hooks.setOrbitTarget(view->transform());
  if (hooks.lockOrbitPitch) hooks.lockOrbitPitch(kStarMapPitch);
}
