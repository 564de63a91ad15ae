#pragma once
// GameObject: a named node of a scene with ordered children, components and a pose.
// Objects are created and destroyed through the engine (Engine.h); keep a Ref<GameObject>
// across frames, never a raw pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/LookupMisses.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SourcePlace.h"
#include "platform/core/Transform.h"

namespace plat {

class Scene;
struct Gesture;

namespace detail {
// Whether T overrides a lifecycle call: its member pointer then names T (or a base
// between T and Behaviour). An inaccessible or overloaded name counts as overridden.
#define PLAT_OVERRIDES(T, method, signature)                                                  \
  [] {                                                                                        \
    if constexpr (requires { &T::method; }) {                                                 \
      return !std::is_same_v<decltype(&T::method), signature>;                                \
    } else {                                                                                  \
      return true;                                                                            \
    }                                                                                         \
  }()

template <class T>
std::uint8_t phasesOf() {
  std::uint8_t phases = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    using Plain = void (Behaviour::*)();
    using WithFlag = void (Behaviour::*)(bool);
    if (PLAT_OVERRIDES(T, FixedUpdate, Plain)) phases |= kPhaseFixedUpdate;
    if (PLAT_OVERRIDES(T, Update, Plain)) phases |= kPhaseUpdate;
    if (PLAT_OVERRIDES(T, LateUpdate, Plain)) phases |= kPhaseLateUpdate;
    if (PLAT_OVERRIDES(T, OnApplicationPause, WithFlag) || PLAT_OVERRIDES(T, OnApplicationFocus, WithFlag) ||
        PLAT_OVERRIDES(T, OnApplicationQuit, Plain)) {
      phases |= kPhaseApplication;
    }
    if (PLAT_OVERRIDES(T, OnBecameVisible, Plain) || PLAT_OVERRIDES(T, OnBecameInvisible, Plain)) {
      phases |= kPhaseVisibility;
    }
  }
  return phases;
}
#undef PLAT_OVERRIDES

template <class T>
std::shared_ptr<Component> cloneComponent(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_shared<T>(static_cast<const T&>(original));
  } else {
    return nullptr;
  }
}

// A class runs before others with a lower `static constexpr int executionOrder`.
template <class T>
const ComponentType& componentTypeOf() {
  // Filled in place: the type's made flag cannot be copied.
  static ComponentType type;
  static const bool described = [] {
    type.name = typeName(typeid(T));
    if constexpr (std::is_copy_constructible_v<T>) type.clone = &cloneComponent<T>;
    type.phases = phasesOf<T>();
    type.isBehaviour = std::is_base_of_v<Behaviour, T>;
    if constexpr (requires { T::executionOrder; }) type.executionOrder = static_cast<int>(T::executionOrder);
    return true;
  }();
  (void)described;
  return type;
}
}  // namespace detail

class GameObject final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  GameObject(Key, Engine& engine, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  // A new root object of the active scene (or a child of parent) of the current engine.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // See Engine::Find.
  static GameObject* Find(std::string_view nameOrPath);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable on the affected behaviours now, parents first; leaving
  // the active hierarchy stops their routines.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  GameObject* parent() const { return parent_; }
  // Null makes it a root of its scene. Keeping the world pose is the default.
  // A parent inside this object's own subtree is refused with a warning.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  // Null past the end.
  GameObject* GetChild(std::size_t index) const;
  // Puts the object at the place among its parent's children (a root: among its scene's
  // roots) without leaving them: parent, scene, activity and pose stay; a place past the
  // end puts it last.
  void SetSiblingIndex(std::size_t index);
  // Follows "a/b/c" down from this object by child names, inactive children included.
  // A path that finds nothing is counted, as asked by the caller (core/LookupMisses.h).
  GameObject* FindChild(std::string_view path,
                        const plat::SourcePlace& where = plat::SourcePlace::here()) const;

  // Attaches a new T. On an active object it wakes now (Awake, then OnEnable); its Start
  // comes at the start point of the next frame.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component), detail::componentTypeOf<T>());
    return added;
  }

  // Components being destroyed are not found. On an object built from a package template
  // (or a copy of one) a lookup that finds nothing is counted as the caller's miss
  // (core/LookupMisses.h). The IfAny forms ask only whether there is one and are not
  // counted (the engine's own code uses them, and so does a caller for which none is a
  // usual answer); neither are the lists nor the engine's searches.
  template <class T>
  T* GetComponentIfAny() const {
    for (const auto& component : components_) {
      if (component->destroying()) continue;
      if (T* found = componentCast<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponent(const plat::SourcePlace& where = plat::SourcePlace::here()) const {
    T* found = GetComponentIfAny<T>();
    found ? noteFound(typeid(T), where) : noteMissing(typeid(T), where);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (component->destroying()) continue;
      if (T* typed = componentCast<T>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildrenIfAny(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponentIfAny<T>()) return own;
    for (const auto& child : children_) {
      if (child->destroying()) continue;
      if (T* found = child->template GetComponentInChildrenIfAny<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false,
                            const plat::SourcePlace& where = plat::SourcePlace::here()) const {
    T* found = GetComponentInChildrenIfAny<T>(includeInactive);
    found ? noteFound(typeid(T), where) : noteMissing(typeid(T), where);
    return found;
  }
  // This object and its descendants in pre-order (an object's own components, then each
  // child's subtree in child order); inactive objects only with includeInactive.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(includeInactive, found);
    return found;
  }
  // This object first, then up the parents; objects not active in the hierarchy only
  // with includeInactive.
  template <class T>
  T* GetComponentInParentIfAny(bool includeInactive = false) const {
    for (const GameObject* node = this; node; node = node->parent_) {
      if (node->destroying() || (!includeInactive && !node->activeInHierarchy_)) continue;
      if (T* found = node->GetComponentIfAny<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false,
                          const plat::SourcePlace& where = plat::SourcePlace::here()) const {
    T* found = GetComponentInParentIfAny<T>(includeInactive);
    found ? noteFound(typeid(T), where) : noteMissing(typeid(T), where);
    return found;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(std::size_t index) const;
  // Each attach stamps the object with the next value of one process-wide counter, so a
  // reader that keeps what it learned of an object's components knows when to look again.
  std::uint64_t componentsStamp() const { return componentsStamp_; }
  static std::uint64_t lastComponentsStamp() { return componentsCounter_; }
  // Counts the objects taken from their parent or scene (each change of parent is one).
  static std::uint64_t parentChanges() { return parentChanges_; }

  // The package path of the template this object was built from, kept by its copies; null
  // for an object made otherwise. A template's builder marks each object it makes, the
  // copy's root as the root; the origin outlives every object (InternOrigin).
  const std::string* templateOrigin() const { return templateOrigin_; }
  void markTemplateMade(const std::string* origin, bool root) {
    templateOrigin_ = origin;
    templateRoot_ = root;
  }

  // Calls the named method on each behaviour of this object that lists it (MessageTable.h),
  // disabled ones included; nothing happens on an object that is not active in the
  // hierarchy. An unknown name is ignored. A method that throws is logged and the others
  // still run. Returns whether any behaviour had the method.
  bool SendMessage(std::string_view method, const std::string& text = {});
  // The same for the methods that take a gesture (MessageTable.h), by the same rules.
  bool SendGesture(std::string_view method, const Gesture& gesture);

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class SceneManager;
  void attach(std::shared_ptr<Component> component, const ComponentType& type);
  void stampComponents() { componentsStamp_ = ++componentsCounter_; }
  // Removes this object from its parent's children or its scene's roots.
  std::shared_ptr<GameObject> takeFromContainer();
  void setSceneOfTree(Scene* scene);
  // The one way the parent changes, so that the transform's link follows.
  void setParentLink(GameObject* parent) {
    parent_ = parent;
    transform_.parent_ = parent ? &parent->transform_ : nullptr;
  }
  static std::vector<std::string_view> splitPath(std::string_view path);
  // Counts a component lookup that found nothing, on an object built from a template,
  // while the tally is on: a pointer test and a relaxed load otherwise.
  void noteMissing(const std::type_info& type, const plat::SourcePlace& where) const {
    if (templateOrigin_ && lookups::Enabled()) recordMissing(type, where);
  }
  void recordMissing(const std::type_info& type, const plat::SourcePlace& where) const;
  // Counts a component lookup that found its component, on the same objects.
  void noteFound(const std::type_info& type, const plat::SourcePlace& where) const {
    if (templateOrigin_ && lookups::Enabled()) lookups::RecordFound(lookups::Kind::Component, type.name(), where);
  }
  template <class T>
  void collectInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (destroying() || (!includeInactive && !activeInHierarchy_)) return;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children_) child->collectInChildren(includeInactive, found);
  }
  // Calls receive(behaviour) on each behaviour of an active object, logging what throws.
  template <class F>
  bool deliver(std::string_view method, F&& receive);

  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::uint64_t componentsStamp_ = ++componentsCounter_;
  const std::string* templateOrigin_ = nullptr;
  bool templateRoot_ = false;
  static inline std::uint64_t componentsCounter_ = 0;
  static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace plat
