#pragma once
// Property<T>: an observable value of a context, what a widget binds to by name.
// A model exposes each bound value as a member `XProperty` with a plain getter
// and setter `X`, and registers it in its constructor under "X" (Context.h).
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/bind/Lifeline.h"
#include "platform/bind/Signal.h"
#include "platform/bind/Value.h"

namespace plat::bind {

// The untyped face of a property, used by bindings that know it only by name.
class PropertyBase {
 public:
  virtual ~PropertyBase() = default;
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;

  // The current value in untyped form (toValue of Value.h).
  virtual Value value() const = 0;
  // Converts (convertTo of Value.h) and sets as set() does; false, changing
  // nothing, when the value has no form of this property's type.
  virtual bool setValue(const Value& value) = 0;
  // Called after every change, with the new value already in place.
  [[nodiscard]] virtual Subscription onChanged(std::function<void()> callback) = 0;

  // Still delivering a change to its subscribers.
  bool notifying() const { return notifying_; }
  Handle<PropertyBase> handle() const { return lifeline_.handle(); }

 protected:
  PropertyBase() : lifeline_(this) {}
  // Called first by the destructor of the final class, so no handle reaches a half-destroyed property.
  void retire() { lifeline_.end(); }

  // Runs deliver() with notifying() set; survives the property being destroyed by
  // one of its own subscribers.
  template <class Deliver>
  void notify(Deliver&& deliver) {
    struct Done {
      Handle<PropertyBase> self;
      ~Done() {
        if (PropertyBase* property = self.get()) property->notifying_ = false;
      }
    } done{handle()};
    notifying_ = true;
    deliver();
  }

 private:
  Lifeline<PropertyBase> lifeline_;
  bool notifying_ = false;
};

template <class T>
class Property final : public PropertyBase {
 public:
  Property() : value_() {}
  explicit Property(T initial) : value_(std::move(initial)) {}
  ~Property() override { retire(); }

  const T& get() const { return value_; }

  // Notifies the subscribers only when the value differs. A set made while this
  // property is still notifying (by one of its subscribers) is ignored.
  void set(T value) {
    if (notifying() || same(value_, value)) return;
    value_ = std::move(value);
    // With nobody subscribed (a row no widget shows) there is nothing to deliver: no
    // copy, no handle taken.
    if (changed_.size() == 0) return;
    // Subscribers get a copy: the property may not outlive the pass.
    const T delivered = value_;
    notify([&] { changed_.emit(delivered); });
  }

  // Called after every change with the new value.
  [[nodiscard]] Subscription subscribe(std::function<void(const T&)> callback) {
    return changed_.connect(std::move(callback));
  }

  Value value() const override { return toValue(value_); }
  bool setValue(const Value& value) override {
    std::optional<T> typed = convertTo<T>(value);
    if (!typed) return false;
    set(std::move(*typed));
    return true;
  }
  [[nodiscard]] Subscription onChanged(std::function<void()> callback) override {
    return changed_.connect([callback = std::move(callback)](const T&) { callback(); });
  }

 private:
  static bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }

  T value_;
  Signal<const T&> changed_;
};

}  // namespace plat::bind
