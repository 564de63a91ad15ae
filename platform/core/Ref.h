#pragma once
// Ref<T>: the handle to keep an engine object across frames. It reads as null once
// the object's destruction has taken effect; going through a dead or unset Ref throws
// MissingReference, which the frame runner catches and logs like any failing callback.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/Diagnostics.h"
#include "platform/core/Object.h"

namespace plat {

class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void throwMissingReference(const std::type_info& type, bool wasSet);
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { assign(object); }
  Ref(T& object) { assign(&object); }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : object_(other.get()), ptr_(other.ptr_) {}

  // The object, or null when it was never set or has been destroyed.
  T* get() const noexcept {
    // Engine objects are released on the main thread only, so one whose owner still
    // counts stays alive through this call: no share of it needs taking (and dropping).
    if (!object_ || ptr_.expired() || static_cast<const Object*>(object_)->destroyed()) return nullptr;
    return object_;
  }
  // Throws MissingReference when the object is gone or was never set.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  explicit operator bool() const noexcept { return get() != nullptr; }

  void reset() noexcept {
    object_ = nullptr;
    ptr_.reset();
  }

  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
    return a.get() == b.get();
  }

 private:
  template <class U>
  friend class Ref;

  void assign(T* object) {
    if (!object) return;
    std::shared_ptr<Object> owner = static_cast<Object*>(object)->weak_from_this().lock();
    if (!owner) return;
    ptr_ = std::shared_ptr<T>(owner, object);
    object_ = object;
  }

  T* checked() const {
    T* object = get();
    if (!object) {
      std::weak_ptr<T> empty;
      bool wasSet = ptr_.owner_before(empty) || empty.owner_before(ptr_);
      detail::throwMissingReference(typeid(T), wasSet);
    }
    return object;
  }

  T* object_ = nullptr;  // valid only while ptr_ has not expired
  std::weak_ptr<T> ptr_;
};

// A Ref of a derived type, or an empty Ref when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace plat
