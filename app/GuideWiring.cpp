#include "app/GuideWiring.h"

#include <string>

#include "guide/movie/MovieBehavior.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/SceneWiring.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/road/LoginRoad.h"
#include "platform/core/Engine.h"
#include "ui/services/ResourcesLoader.h"

namespace {
constexpr const char* kTriggerObject = "TriggerManager";
constexpr const char* kMovieTemplate = "Movie";
}  // namespace

void BuildUniverseGuide(plat::Engine& engine) {
  if (!Corvane::Trigger::TriggerManager::Instance()) {
    engine.CreateObject(kTriggerObject).AddComponent<Corvane::Trigger::TriggerManager>();
  }
  // The intro movie waits on the scene's root until a guide step shows it.
  if (!MovieBehavior::Instance()) ResourcesLoader::loadInstance(kMovieTemplate);
}

void InstallUniverseGuide() {
  // The movie's analytics events go to the host as the login road's do.
  MovieBehavior::postEvent = [](const std::string& event) {
    withLoginManager([&event](LoginManager& login) { login.PostQlmEvent(event); });
  };
  SetUniverseContent([](plat::Engine& engine) {
    BuildUniverseScenes(engine);
    BuildUniverseGuide(engine);
  });
}
