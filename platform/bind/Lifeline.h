#pragma once
// Weak handles to binding objects (contexts, properties, lists) that are owned
// as plain members, not by shared_ptr. The owner keeps a Lifeline; a Handle
// reads null once the owner is gone, so a binding never calls into a dead object.
// Everything in plat::bind runs on the main thread.
#include <memory>

namespace plat::bind {

template <class T>
class Handle;

template <class T>
class Lifeline {
 public:
  explicit Lifeline(T* owner) : self_(std::make_shared<T*>(owner)) {}
  // One lifeline names one owner.
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;

  Handle<T> handle() const { return Handle<T>(self_); }
  // Handles read null from now on; an owner calls it first thing in its destructor.
  void end() { *self_ = nullptr; }

 private:
  std::shared_ptr<T*> self_;
};

template <class T>
class Handle {
 public:
  Handle() = default;

  // The owner, or null once it has been destroyed (or when never set).
  T* get() const {
    std::shared_ptr<T*> held = self_.lock();
    return held ? *held : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { self_.reset(); }

 private:
  friend class Lifeline<T>;
  explicit Handle(const std::shared_ptr<T*>& self) : self_(self) {}

  std::weak_ptr<T*> self_;
};

}  // namespace plat::bind
