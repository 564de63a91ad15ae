// The login loading queue: the panel templates, then the "universe" scene
// loaded in the background and held until the queue has run out.
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "ui/services/preload/UIResourcesPreLoader.h"

namespace {
constexpr const char* kGameScene = "universe";
// A held scene load stops at this progress.
constexpr float kHeldLoadGap = 0.1f;
}  // namespace

// Queues the preload before the scene, and loadNext takes them from the front in that order. The
// steps hold weak pointers, so one left over after the manager is gone does nothing.
void LoginManager::queueLoadingSteps() {
  // Steps left from an earlier entry into "login" must not run twice.
  loadItems.clear();
  currentLoadItem.reset();
  std::weak_ptr<LoginManager*> weak = self_;
  LoadingItem resources;
  resources.m_info = "login_cacheResource";
  resources.m_action = [weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    LoginServices& services = (*self)->services_;
    if (services.initPreloader) {
      services.initPreloader();
    } else if (GameComponent* boot = GameComponent::Instance()) {
      boot->StartRoutine(UIResourcesPreLoader::initResources());
    }
  };
  resources.m_percent = [weak] {
    auto self = weak.lock();
    if (!self || !*self) return 1.0f;
    const LoginServices& services = (*self)->services_;
    return services.preloaderPercent ? services.preloaderPercent() : UIResourcesPreLoader::GetPercent();
  };
  resources.m_eventName = "InitRes";
  loadItems.push_back(std::move(resources));

  LoadingItem scene;
  scene.m_info = "login_loadScene";
  scene.m_action = [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->loadScene();
  };
  scene.m_percent = [weak] {
    auto self = weak.lock();
    return self && *self ? (*self)->getSceneLoadPercent() : 0.0f;
  };
  scene.m_eventName = "LoadScene";
  loadItems.push_back(std::move(scene));
}

// Moves to the next step and posts its events; it does not run m_action itself. Three calls on a
// fresh queue post StartInitRes, then InitResOver and StartLoadScene, then LoadSceneOver.
void LoginManager::loadNext() {
  if (!loadItems.empty()) {
    if (currentLoadItem) PostQlmEvent(currentLoadItem->m_eventName + "Over");
    currentLoadItem = std::move(loadItems.front());
    loadItems.pop_front();
    PostQlmEvent("Start" + currentLoadItem->m_eventName);
    return;
  }
  isLoadOver = true;
  if (currentLoadItem) PostQlmEvent(currentLoadItem->m_eventName + "Over");
  currentLoadItem.reset();
  // The scene held by loadScene may only take over now, after the last step is done. Without a
  // loader async is null and there is nothing to release.
  if (async) async->setAllowSceneActivation(true);
  if (services_.clearLocalNotifications) services_.clearLocalNotifications();
}

void LoginManager::loadScene() {
  if (services_.loadSceneAsync) {
    async = services_.loadSceneAsync(kGameScene);
  } else if (plat::Engine* engine = plat::Engine::currentOrNull()) {
    async = engine->scenes().LoadSceneAsync(kGameScene);
  }
  if (!async) {
    plat::log::error("loadScene: no scene loader");
    return;
  }
  // Keeps the loaded scene from replacing the login scene until loadNext finds the queue empty.
  async->setAllowSceneActivation(false);
}

float LoginManager::getSceneLoadPercent() const {
  if (!async) return 0.0f;
  // While activation is held, the gap is added so that a load waiting at 0.9 reports 1.0 and the
  // step can count as complete. After release the raw progress is returned.
  return async->allowSceneActivation() ? async->progress() : async->progress() + kHeldLoadGap;
}

void LoginManager::PostQlmEvent(const std::string& eventName) {
  // On channels other than Qlm the loading events are dropped here, so callers need no check.
  if (accountChannel() == AccountPlatform::Qlm) callHost("zanduPost", eventName);
}
