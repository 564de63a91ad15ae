/*
 * Keeps one process-wide set of hooks, empty at first; setSceneHooks replaces it whole, so a hook
 * left out becomes empty.
 */
#include "core/scene/SceneHooks.h"

#include "core/WiringInventory.h"

#include <utility>

SceneHooks& sceneHooks() {
  static SceneHooks hooks;
  return hooks;
}

void setSceneHooks(SceneHooks hooks) { sceneHooks() = std::move(hooks); }

CORVANE_HOOK_TABLE(SceneHooks, "SceneHooks", sceneHooks(), hideCameraEffects, setSkybox, setOrbitTarget, lockOrbitPitch, startAlphaFade, loadInstance);
