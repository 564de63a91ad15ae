#pragma once
// Component: a part attached to one GameObject, found by type (GetComponentIfAny<T>).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace plat {

class Behaviour;
class CloneMap;
class Component;
class GameObject;
class Transform;

// Which per-frame calls a behaviour class overrides: only those lists carry it.
enum PhaseBits : std::uint8_t {
  kPhaseFixedUpdate = 1,
  kPhaseUpdate = 2,
  kPhaseLateUpdate = 4,
  kPhaseApplication = 8,  // OnApplicationPause, OnApplicationFocus, OnApplicationQuit
  kPhaseVisibility = 16,  // OnBecameVisible, OnBecameInvisible
};

// What the engine knows of a component class, filled once per class by AddComponent<T>.
struct ComponentType {
  std::string name;
  // Copies a component for Instantiate; null when the class cannot be copied.
  std::shared_ptr<Component> (*clone)(const Component&) = nullptr;
  std::uint8_t phases = 0;
  int executionOrder = 0;
  bool isBehaviour = false;
  // Set once an object of this process has carried one (the made-types check of the
  // client's walks reads it); one relaxed store per attach.
  mutable std::atomic<bool> made{false};
};

class Component : public Object {
 public:
  // Valid once attached (not yet inside the constructor).
  GameObject& gameObject() const { return *gameObject_; }
  bool attached() const { return gameObject_ != nullptr; }
  Transform& transform() const;
  const std::string& name() const;
  const ComponentType& type() const { return *type_; }

  // Called on a copy made by Instantiate once the whole copied tree exists, before any
  // Awake: point references into the original tree at their copies (CloneMap::Remap).
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
};

}  // namespace plat
