/*
 * Registers the single engine for the time between its constructor and destructor, places new
 * objects in the scene tree and searches that tree. The searches share visitObjects, whose
 * callback ends the walk by returning true.
 */
#include "platform/core/Engine.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/phys/World.h"

namespace plat {
namespace {
Engine* currentEngine = nullptr;

std::shared_ptr<Clock> orSystemClock(std::shared_ptr<Clock> clock) {
  return clock ? std::move(clock) : std::make_shared<SystemClock>();
}
}  // namespace

Engine::Engine(std::shared_ptr<Clock> clock, EngineSettings settings)
    : clock_(orSystemClock(std::move(clock))),
      time_(*clock_, settings.time),
      lifecycle_(*this),
      routines_(*this),
      scenes_(*this),
      physicsWorld_(std::make_unique<phys::World>(*this)) {
  // Throwing from the constructor means ~Engine never runs for this object, so currentEngine still
  // points at the engine that was there first.
  if (currentEngine) throw std::logic_error("an engine already exists; only one may run at a time");
  currentEngine = this;
  hooks_.physics = [](Engine& engine) { engine.physicsWorld().Step(); };
  log::setMainThread();
}

Engine::~Engine() {
  // Objects are torn down while currentEngine is still set, so Engine::current() keeps working for
  // code that runs during the teardown.
  scenes_.destroyAll();
  lifecycle_.FinishDestroys();
  lifecycle_.ClearRetired();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

Engine* Engine::currentOrNull() { return currentEngine; }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  if (parent && parent->destroyed()) {
    throw MissingReference("missing reference: the parent of the new object \"" + name + "\" has been destroyed");
  }
  auto object = std::make_shared<GameObject>(GameObject::Key{}, *this, std::move(name));
  GameObject& created = *object;
  if (parent) {
    created.setParentLink(parent);
    created.scene_ = parent->scene_;
    created.activeInHierarchy_ = parent->activeInHierarchy_;
    // A parent can be marked as being destroyed before destroyed() is true; a child made in that
    // window takes the same mark, and searches pass over it.
    created.destroying_ = parent->destroying();
    // Moving the shared pointer leaves the object where it is, so created stays valid.
    parent->children_.push_back(std::move(object));
  } else {
    created.scene_ = &scenes_.activeScene();
    created.activeInHierarchy_ = true;
    scenes_.activeScene().roots_.push_back(std::move(object));
  }
  return created;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  bool rooted = nameOrPath.front() == '/';
  std::vector<std::string_view> segments = GameObject::splitPath(rooted ? nameOrPath.substr(1) : nameOrPath);
  for (std::string_view segment : segments) {
    if (segment.empty()) return nullptr;
  }
  auto matches = [&](const GameObject& object) {
    const GameObject* node = &object;
    // Compares from the last segment upwards. For "/a/b" the object must be named b and its parent
    // a; the step up is skipped at i == 0, so node ends on a, which must then have no parent.
    // Without the leading slash, a may sit at any depth.
    for (std::size_t i = segments.size(); i-- > 0;) {
      if (!node || node->name() != segments[i]) return false;
      if (i > 0) node = node->parent();
    }
    return !rooted || node->parent() == nullptr;
  };
  GameObject* found = nullptr;
  visitObjects(false, [&](GameObject& object) {
    if (matches(object)) found = &object;
    return found != nullptr;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  visitObjects(false, [&](GameObject& object) {
    if (object.CompareTag(tag)) found = &object;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  visitObjects(false, [&](GameObject& object) {
    if (object.CompareTag(tag)) found.push_back(&object);
    // Returning false keeps the walk going, so every match is gathered.
    return false;
  });
  return found;
}

}  // namespace plat
