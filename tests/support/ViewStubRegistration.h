#pragma once
// What every test stand-in of a view does with its slot: registers itself while it
// lives, keeps the view registered before it (to hand calls on to), and restores that
// view when it goes.
#include "core/ViewSlot.h"

namespace testing_support {

template <class View>
class ViewStubRegistration {
 public:
  ViewStubRegistration(ViewSlot<View>& slot, View& stub) : slot_(slot), stub_(stub), previous_(slot.get()) {
    slot_.Register(stub_);
  }
  ~ViewStubRegistration() {
    slot_.Unregister(stub_);
    if (previous_) slot_.Register(*previous_);
  }
  ViewStubRegistration(const ViewStubRegistration&) = delete;
  ViewStubRegistration& operator=(const ViewStubRegistration&) = delete;

  // The view registered before the stub, or null.
  View* previous() const { return previous_; }

 private:
  ViewSlot<View>& slot_;
  View& stub_;
  View* previous_;
};

}  // namespace testing_support
