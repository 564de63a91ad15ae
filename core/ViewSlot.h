#pragma once
// The one registered implementation of a view interface: the way a model of a lower
// library makes its screens act without naming them. The feature that owns the
// screens registers its implementation when it installs and takes it off when it
// goes. A call made while none is registered is logged once per method, naming the
// interface and the method, and the caller answers its default. Every slot is in the
// process's wiring inventory while it exists: the accessor's source file makes its
// slot as the program starts, so the inventory never misses one. Main thread only.
#include <set>
#include <string>
#include <string_view>

class ViewSlotLog {
 public:
  explicit ViewSlotLog(std::string_view interfaceName);
  virtual ~ViewSlotLog();
  ViewSlotLog(const ViewSlotLog&) = delete;
  ViewSlotLog& operator=(const ViewSlotLog&) = delete;

  const std::string& interfaceName() const { return interface_; }
  // A view is registered now.
  virtual bool HasView() const = 0;

 protected:
  // Logs "<interface>::<method> called with no view registered" the first time for the method.
  void missing(std::string_view method);
  // A new registration: a later lapse is logged again.
  void forget() { logged_.clear(); }

 private:
  std::string interface_;
  std::set<std::string, std::less<>> logged_;
};

template <class View>
class ViewSlot : public ViewSlotLog {
 public:
  using ViewSlotLog::ViewSlotLog;

  // The view replaces any registered before.
  void Register(View& view) {
    view_ = &view;
    forget();
  }
  // Only the registered view takes itself off.
  void Unregister(const View& view) {
    if (view_ == &view) view_ = nullptr;
  }
  // The registered view, or null.
  View* get() const { return view_; }
  bool HasView() const override { return view_ != nullptr; }
  // The registered view for a call of the method, or null once that is logged.
  View* For(std::string_view method) {
    if (!view_) missing(method);
    return view_;
  }

 private:
  View* view_ = nullptr;
};

// Defines the accessor of a view interface's one slot, named after the interface, and
// makes the slot as the program starts. Written once, in the accessor's source file.
#define CORVANE_VIEW_SLOT(View, accessor)                         \
  ViewSlot<View>& accessor() {                                    \
    static ViewSlot<View> slot(#View);                            \
    return slot;                                                  \
  }                                                               \
  namespace {                                                     \
  [[maybe_unused]] const bool k##View##Made = (accessor(), true); \
  }
