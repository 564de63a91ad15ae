#pragma once
// UiRuntime: fills the engine's input, UI-events and audio points.
//   input point  - injected touches (TouchInjector) become the frame's input;
//   UI events    - touches are routed to widgets (UiCamera.h), then the global touch
//                  filter runs and gesture listeners get the touches it lets through;
//   audio point  - playing audio sources advance by the frame's time.
// It lives as long as the engine's hooks: installing again, or a new engine, replaces it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/bind/Signal.h"
#include "platform/core/Input.h"
#include "platform/input/TouchFilter.h"
#include "platform/input/TouchInjector.h"

namespace plat {
class Engine;
}

namespace plat::ui {

class TouchRouter;

class UiRuntime {
 public:
  ~UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  // Replaces the engine's input, UI-events and audio hooks.
  static UiRuntime& Install(Engine& engine);
  // The runtime installed on the current engine, or null.
  static UiRuntime* current();

  input::TouchInjector& touches() { return injector_; }
  input::TouchFilter& touchFilter() { return filter_; }
  // The global touch filter of the game: touches that begin over a UI widget are
  // withheld from gesture recognition.
  void FilterTouchesOverUi();

  // Gesture recognition: called at the UI events point, after the UI had the touches,
  // with the touches the filter lets through (possibly none).
  [[nodiscard]] bind::Subscription onGestureTouches(std::function<void(const std::vector<Touch>&)> listener) {
    return gestures_.connect(std::move(listener));
  }

 private:
  UiRuntime();
  void input(Engine& engine);
  void uiEvents(Engine& engine);
  void audio(Engine& engine);

  input::TouchInjector injector_;
  input::TouchFilter filter_;
  std::unique_ptr<TouchRouter> router_;
  bind::Signal<const std::vector<Touch>&> gestures_;
};

}  // namespace plat::ui
