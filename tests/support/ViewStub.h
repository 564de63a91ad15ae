#pragma once
// The common part of the tests' stand-ins for a view interface: registered in the
// view's slot while it lives, it hands each call a test left unset to the view
// registered before it (the feature's own screens when installed; the default
// without one), and restores that view when it goes.
#include <utility>

#include "core/ViewSlot.h"

namespace testing_support {

template <class View>
class ViewStub : public View {
 public:
  ViewStub(const ViewStub&) = delete;
  ViewStub& operator=(const ViewStub&) = delete;

 protected:
  explicit ViewStub(ViewSlot<View>& slot) : previous_(slot.get()), slot_(slot) { slot_.Register(*this); }
  ~ViewStub() override {
    slot_.Unregister(*this);
    if (previous_) slot_.Register(*previous_);
  }

  // The test's entry when set, else the earlier view's method, else the default.
  template <class F, class Method, class... Args>
  auto pass(const F& entry, Method method, Args&&... args) {
    using Result = decltype(entry(std::forward<Args>(args)...));
    if (entry) return entry(std::forward<Args>(args)...);
    if (previous_) return (previous_->*method)(std::forward<Args>(args)...);
    return Result();
  }

  View* previous_;

 private:
  ViewSlot<View>& slot_;
};

}  // namespace testing_support
