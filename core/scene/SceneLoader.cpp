/*
 * Runs the scene's wake-up in order: fade, prepared objects, then stages. The fade and the
 * template loading go through sceneHooks, so hooks must be installed before Awake.
 */
#include "core/scene/SceneLoader.h"

#include <fmt/format.h>

#include "core/scene/SceneHooks.h"
#include "platform/log/Log.h"

const plat::Vector3 SceneLoader::kParkedPosition{0.0f, 1000.0f, 0.0f};

void SceneLoader::Awake() {
  if (auto fade = sceneHooks().startAlphaFade) fade(plat::Color::black, true, kFadeSeconds, kFadeDelaySeconds);
  for (const plat::Ref<plat::GameObject>& object : gameComponents) {
    if (plat::GameObject* live = object.get()) live->SetActive(true);
  }
  LoadMonoSingleton();
}

void SceneLoader::LoadMonoSingleton() {
  stages_.clear();
  auto load = sceneHooks().loadInstance;
  for (std::string_view path : kStageTemplates) {
    plat::GameObject* stage = load ? load(path) : nullptr;
    if (!stage) {
      plat::log::warning(fmt::format("SceneLoader: no stage template \"{}\"", path));
      continue;
    }
    // A skipped template leaves no gap: if the second is missing, stages_[1] holds the third, so
    // an index here need not match kStageTemplates.
    stages_.emplace_back(stage);
  }
  // The stages' own components woke on instantiation; only then are they parked.
  for (const plat::Ref<plat::GameObject>& stage : stages_) {
    if (plat::GameObject* live = stage.get()) {
      live->SetActive(false);
      live->transform().setPosition(kParkedPosition);
    }
  }
}
