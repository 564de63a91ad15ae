/*
 * Replaces the active scene, either at once or through a queue worked off in request order by
 * processRequests. Both paths end in activate, which destroys the old roots, installs an empty
 * scene and runs the registered builder. The persistent scene is untouched by this, so moving a
 * tree's root there is what lets the tree survive. destroyAll empties both scenes.
 */
#include "platform/core/Scene.h"

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/core/TreeChanges.h"
#include "platform/log/Log.h"

namespace plat {

std::vector<GameObject*> Scene::GetRootObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) {
    if (!root->destroying()) roots.push_back(root.get());
  }
  return roots;
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { builders_.insert_or_assign(std::move(name), std::move(builder)); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!IsRegistered(name)) {
    log::error(fmt::format("scene \"{}\" cannot be loaded: no scene is registered under that name", name));
    return;
  }
  // With loads already queued, even a call between frames has to queue, or it would overtake them.
  if (!engine_.inFrame() && requests_.empty()) {
    activate(std::string(name));
    return;
  }
  requests_.push_back({std::string(name), nullptr});
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(std::string(name));
  if (!IsRegistered(name)) {
    log::error(fmt::format("scene \"{}\" cannot be loaded: no scene is registered under that name", name));
    load->failed_ = true;
    // A failed load counts as done at once, so code waiting on isDone does not wait forever; its
    // progress stays 0.
    load->done_ = true;
    return load;
  }
  requests_.push_back({std::string(name), load});
  return load;
}

void SceneManager::processRequests() {
  while (!requests_.empty()) {
    Request& next = requests_.front();
    if (next.load) {
      if (!next.load->prepared_) {
        next.load->prepared_ = true;
        next.load->progress_ = 0.9f;
        // Preparing ends the pass, so activation takes at least one more call. With an async A
        // queued before a plain B, the first call prepares A and the second activates A, then B.
        return;
      }
      if (!next.load->allowSceneActivation_) return;
    }
    Request request = std::move(next);
    // Taken off the queue before activating, as the builder may queue further loads, which this
    // loop then picks up.
    requests_.pop_front();
    activate(request.name);
    if (request.load) {
      request.load->progress_ = 1.0f;
      request.load->done_ = true;
    }
  }
}

void SceneManager::activate(const std::string& name) {
  auto found = builders_.find(name);
  if (found == builders_.end()) {
    log::error(fmt::format("scene \"{}\" cannot be loaded: no scene is registered under that name", name));
    return;
  }
  // A copy, because code run from here may register the same name again and replace the stored
  // builder.
  Builder builder = found->second;
  // The old scene stays active while its objects go, so that their OnDestroy sees it.
  destroyRoots(*active_);
  active_ = std::make_unique<Scene>(name);
  TreeChanges::Note();
  try {
    builder(engine_);
  } catch (...) {
    // The new scene stays active with whatever was built before the failure, and an async load is
    // still marked done.
    log::exception(fmt::format("building scene \"{}\" failed: {}", name, errorText(std::current_exception())));
  }
}

void SceneManager::destroyRoots(Scene& scene) {
  while (!scene.roots_.empty()) {
    // The front is read afresh each time because destroying a root can change the list, and this
    // share keeps the root alive meanwhile.
    std::shared_ptr<GameObject> root = scene.roots_.front();
    engine_.lifecycle().DestroyImmediate(*root);
    // A root already being destroyed further up the stack is finished there.
    if (!scene.roots_.empty() && scene.roots_.front() == root) {
      scene.roots_.erase(scene.roots_.begin());
      engine_.lifecycle().Retire(root);
    }
  }
}

void SceneManager::destroyAll() {
  destroyRoots(*active_);
  destroyRoots(*persistent_);
  // Cleared last, so loads queued while the objects were being destroyed are dropped too.
  requests_.clear();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->destroying() || !root->scene_ || root->scene_ == persistent_.get()) return;
  // Carries the root's ownership from its old container to the persistent list.
  std::shared_ptr<GameObject> owned = root->takeFromContainer();
  persistent_->roots_.push_back(std::move(owned));
  root->setSceneOfTree(persistent_.get());
  TreeChanges::Note();
}

}  // namespace plat
