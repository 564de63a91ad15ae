#pragma once
// The engine: owns the clocks, the scenes and their objects, and runs the frame (Step).
// One engine exists at a time; game code that has no object at hand reaches it through
// Engine::current(). Rules of the frame: platform/README.md.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace plat {

namespace phys {
class World;
}

struct EngineSettings {
  TimeSettings time;
};

class Engine {
 public:
  // Without a clock the engine reads the system clock.
  explicit Engine(std::shared_ptr<Clock> clock = nullptr, EngineSettings settings = {});
  // Destroys every object (OnDisable, OnDestroy) and stops every routine.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws std::logic_error when no engine exists.
  static Engine& current();
  static Engine* currentOrNull();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Application& application() { return application_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  FrameHooks& hooks() { return hooks_; }
  const Clock& clock() const { return *clock_; }
  // The one physics world, run from the physics point of each fixed step.
  phys::World& physicsWorld() { return *physicsWorld_; }

  // A new active root of the active scene, or a child of parent (in parent's scene).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of the original's tree, components copied; the root is named "<name>(Clone)".
  // Without a parent the copy is a root of the active scene at the original's world pose;
  // with one it keeps the original's local pose under that parent. The copies wake
  // (Awake, OnEnable) once the whole tree exists. A component class that cannot be copied
  // is left out with a warning. A destroyed original throws MissingReference.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // The same, filling map with the copy of every object and component.
  GameObject& Instantiate(const GameObject& original, GameObject* parent, CloneMap& map);
  void Destroy(Object& object, float delaySeconds = 0.0f) { lifecycle_.Destroy(object, delaySeconds); }
  void DestroyImmediate(Object& object) { lifecycle_.DestroyImmediate(object); }
  void DontDestroyOnLoad(GameObject& object) { scenes_.DontDestroyOnLoad(object); }

  // The first object active in the hierarchy with that name, or at that path: "a/b" is a b
  // whose parent is an a; "/a/b" also needs a to be a root. The active scene is searched
  // before the surviving objects, each depth first in child order.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  // Every object active in the hierarchy with that tag, in the order Find searches.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    visitObjects(includeInactive, [&](GameObject& object) {
      found = object.GetComponentIfAny<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    visitObjects(includeInactive, [&](GameObject& object) {
      for (T* component : object.GetComponents<T>()) found.push_back(component);
      return false;
    });
    return found;
  }

  // Runs one frame. Calling it from inside a frame throws std::logic_error.
  void Step();
  bool inFrame() const { return inFrame_; }
  // False once OnApplicationQuit has been delivered.
  bool running() const { return !application_.quitDelivered_; }

  Lifecycle& lifecycle() { return lifecycle_; }
  RoutineScheduler& routines() { return routines_; }

 private:
  friend class SceneManager;
  // Calls visit(object) for objects not being destroyed (only those active in the
  // hierarchy unless includeInactive) until it returns true.
  template <class F>
  void visitObjects(bool includeInactive, F&& visit) const;
  template <class F>
  static bool visitTree(GameObject& object, bool includeInactive, F& visit);
  void deliverApplicationEvents();
  void runFixedSteps();
  void runHook(const std::function<void(Engine&)>& hook, std::string_view name);

  std::shared_ptr<Clock> clock_;
  Time time_;
  Input input_;
  Application application_;
  FrameHooks hooks_;
  Lifecycle lifecycle_;
  RoutineScheduler routines_;
  SceneManager scenes_;
  std::unique_ptr<phys::World> physicsWorld_;
  bool inFrame_ = false;
};

template <class F>
bool Engine::visitTree(GameObject& object, bool includeInactive, F& visit) {
  if (object.destroying() || (!includeInactive && !object.activeInHierarchy())) return false;
  if (visit(object)) return true;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (visitTree(*object.GetChild(i), includeInactive, visit)) return true;
  }
  return false;
}

template <class F>
void Engine::visitObjects(bool includeInactive, F&& visit) const {
  for (const Scene* scene : {&scenes_.activeScene(), &scenes_.persistentScene()}) {
    for (const auto& root : scene->roots_) {
      if (visitTree(*root, includeInactive, visit)) return;
    }
  }
}

// The engine of the object's own; for code written against the engine's free calls.
inline void Destroy(Object& object, float delaySeconds = 0.0f) { object.engine().Destroy(object, delaySeconds); }
inline void DestroyImmediate(Object& object) { object.engine().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject& object) { object.engine().DontDestroyOnLoad(object); }
inline GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return original.engine().Instantiate(original, parent);
}
// Copies the component's object and returns the copy of the component. Throws
// std::logic_error when the component's class cannot be copied.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& component, GameObject* parent = nullptr) {
  CloneMap map;
  component.engine().Instantiate(component.gameObject(), parent, map);
  if (T* copy = map.Find(component)) return *copy;
  throw std::logic_error(typeName(typeid(T)) + " cannot be copied");
}

}  // namespace plat
