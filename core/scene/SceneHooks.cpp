#include "core/scene/SceneHooks.h"

#include <utility>

SceneHooks& sceneHooks() {
  static SceneHooks hooks;
  return hooks;
}

void setSceneHooks(SceneHooks hooks) { sceneHooks() = std::move(hooks); }
