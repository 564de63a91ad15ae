#pragma once
// Base of everything the engine owns and destroys: objects and their components.
// The engine holds them by shared_ptr; everyone else holds a Ref (Ref.h).
#include <cstdint>
#include <memory>

namespace plat {

class Engine;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object& operator=(const Object&) = delete;

  // Destruction has taken effect: Refs read null from now on.
  bool destroyed() const { return destroyed_; }
  // Destroy was requested (or has taken effect): lookups and callbacks skip it.
  bool destroying() const { return destroying_; }
  std::uint64_t instanceId() const { return id_; }
  Engine& engine() const { return *engine_; }

 protected:
  Object();
  // A copy is a new object: it shares no id and no engine bookkeeping.
  Object(const Object&);

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class GameObject;
  Engine* engine_ = nullptr;
  std::uint64_t id_;
  bool destroying_ = false;
  bool finishing_ = false;
  bool destroyed_ = false;
};

}  // namespace plat
