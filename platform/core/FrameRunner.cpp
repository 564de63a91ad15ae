// Engine::Step: the one order of a frame (platform/README.md, "The frame").
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace plat {
namespace {
// Clears the flag on the way out even when something in the frame throws; otherwise the next Step
// would be refused as nested.
class FrameScope {
 public:
  explicit FrameScope(bool& inFrame) : inFrame_(inFrame) { inFrame_ = true; }
  ~FrameScope() { inFrame_ = false; }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  bool& inFrame_;
};
}  // namespace

void Engine::Step() {
  if (inFrame_) throw std::logic_error("Engine::Step called from inside a frame");
  {
    FrameScope scope(inFrame_);
    log::flushPending();
    time_.beginFrame();
    lifecycle_.MarkDueDelayed(time_.timeMicros());
    lifecycle_.FinishDestroys();

    deliverApplicationEvents();
    runHook(hooks_.input, "input");

    // Starts run here as well as in each fixed step, so a frame in which no fixed step is due
    // still starts its behaviours before Update.
    lifecycle_.RunStarts();
    lifecycle_.FinishDestroys();

    runFixedSteps();

    runHook(hooks_.uiEvents, "UI events");

    lifecycle_.updates().Run([this](Behaviour& b) { lifecycle_.Invoke(b, "Update", [&] { b.Update(); }); });
    lifecycle_.FinishDestroys();
    routines_.ResumeAfterUpdate();
    lifecycle_.FinishDestroys();

    lifecycle_.lateUpdates().Run([this](Behaviour& b) { lifecycle_.Invoke(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    lifecycle_.FinishDestroys();
    runHook(hooks_.visibility, "visibility");
    lifecycle_.FinishDestroys();

    runHook(hooks_.render, "render");
    runHook(hooks_.audio, "audio");

    routines_.ResumeEndOfFrame();
    lifecycle_.FinishDestroys();

    // Requests left by the updates, hooks and routines above are handled after the frame's last
    // callbacks.
    scenes_.processRequests();
    lifecycle_.FinishDestroys();
  }
  lifecycle_.ClearRetired();
}

void Engine::runFixedSteps() {
  while (time_.beginFixedStep()) {
    // Behaviours enabled in an earlier step of this frame start before this one.
    lifecycle_.RunStarts();
    lifecycle_.FinishDestroys();
    lifecycle_.fixedUpdates().Run([this](Behaviour& b) { lifecycle_.Invoke(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    lifecycle_.FinishDestroys();
    runHook(hooks_.physicsAnimators, "physics animators");
    lifecycle_.FinishDestroys();
    runHook(hooks_.physics, "physics");
    lifecycle_.FinishDestroys();
    routines_.ResumeFixedStep();
    lifecycle_.FinishDestroys();
  }
  time_.endFixedSteps();
}

void Engine::deliverApplicationEvents() {
  if (application_.quitDelivered_) return;
  PhaseList& listeners = lifecycle_.applicationListeners();
  // The swap leaves queue_ free for events added while listeners run: the vector being walked does
  // not change, and the additions wait for the next frame.
  application_.delivering_.swap(application_.queue_);
  for (const Application::Event& event : application_.delivering_) {
    bool value = event.value;
    if (event.kind == Application::Event::Pause) {
      // Set before the listeners run, so that one reading the state sees the new value.
      application_.paused_ = value;
      listeners.Run([&](Behaviour& b) { lifecycle_.Invoke(b, "OnApplicationPause", [&] { b.OnApplicationPause(value); }); });
    } else {
      application_.focused_ = value;
      listeners.Run([&](Behaviour& b) { lifecycle_.Invoke(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(value); }); });
    }
    lifecycle_.FinishDestroys();
  }
  application_.delivering_.clear();
  // Tested after the queued events, so pause and focus changes come before quit, and a request set
  // by one of their listeners is still honoured in this frame.
  if (application_.quitRequested_) {
    // From the next frame on the method returns at its top, so quit is delivered once and no pause
    // or focus event follows it.
    application_.quitDelivered_ = true;
    listeners.Run([&](Behaviour& b) { lifecycle_.Invoke(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    lifecycle_.FinishDestroys();
  }
}

void Engine::runHook(const std::function<void(Engine&)>& hook, std::string_view name) {
  if (!hook) return;
  // A hook that throws costs only its own point: the failure is logged under the point's name and
  // the rest of the frame still runs.
  try {
    hook(*this);
  } catch (...) {
    log::exception(fmt::format("{} point of the frame failed: {}", name, errorText(std::current_exception())));
  }
}

}  // namespace plat
