#pragma once
// Notifications of widgets. Widgets are copied by Instantiate (templates, pools), and
// whatever code connected to the original must not follow into the copy: every type
// here copies as empty.
//
//   Event<bool>   - many listeners, each kept by its Connection (RAII, see bind/Signal.h).
//   Delegate<Sig> - one replaceable callback field (an event listener's onClick).
//   Connection    - a Subscription that a component can hold and still be copied.
#include <functional>
#include <utility>

#include "platform/bind/Signal.h"

namespace plat::ui {

class Connection {
 public:
  Connection() = default;
  Connection(bind::Subscription subscription) : subscription_(std::move(subscription)) {}  // NOLINT: held as is
  Connection(const Connection&) {}
  Connection& operator=(const Connection&) {
    subscription_.reset();
    return *this;
  }
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&&) noexcept = default;

  void reset() { subscription_.reset(); }
  bool connected() const { return subscription_.connected(); }

 private:
  bind::Subscription subscription_;
};

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Listeners are called in connection order; one that throws is logged and the rest run.
  [[nodiscard]] bind::Subscription connect(std::function<void(Args...)> listener) {
    return signal_.connect(std::move(listener));
  }
  void emit(const Args&... args) const { signal_.emit(args...); }
  std::size_t size() const { return signal_.size(); }

 private:
  bind::Signal<Args...> signal_;
};

template <class Signature>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::function<Signature> callback) : callback_(std::move(callback)) {}  // NOLINT: assigned like a function
  Delegate(const Delegate&) {}
  Delegate& operator=(const Delegate&) {
    callback_ = nullptr;
    return *this;
  }
  Delegate& operator=(std::function<Signature> callback) {
    callback_ = std::move(callback);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(callback_); }
  // Calls the callback when one is set; a copy is called so that it may replace itself.
  template <class... Args>
  void operator()(Args&&... args) const {
    if (!callback_) return;
    std::function<Signature> call = callback_;
    call(std::forward<Args>(args)...);
  }

 private:
  std::function<Signature> callback_;
};

// A member that a copy of its component starts without (pending one-shot callbacks).
template <class T>
struct CopiesEmpty {
  T value{};
  CopiesEmpty() = default;
  CopiesEmpty(const CopiesEmpty&) {}
  CopiesEmpty& operator=(const CopiesEmpty&) {
    value = T{};
    return *this;
  }
};

}  // namespace plat::ui
