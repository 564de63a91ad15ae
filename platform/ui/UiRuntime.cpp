#include "platform/ui/UiRuntime.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui {

namespace {

struct Installed {
  std::weak_ptr<UiRuntime> runtime;
  const Engine* engine = nullptr;
};

Installed& installed() {
  static Installed state;
  return state;
}

}  // namespace

UiRuntime::UiRuntime() : router_(std::make_unique<TouchRouter>()) {}

UiRuntime::~UiRuntime() = default;

UiRuntime& UiRuntime::Install(Engine& engine) {
  std::shared_ptr<UiRuntime> runtime(new UiRuntime());
  FrameHooks& hooks = engine.hooks();
  // The hooks own the runtime: it goes with the engine (or with the next Install).
  hooks.input = [runtime](Engine& e) { runtime->input(e); };
  hooks.uiEvents = [runtime](Engine& e) { runtime->uiEvents(e); };
  hooks.audio = [runtime](Engine& e) { runtime->audio(e); };
  installed() = {runtime, &engine};
  return *runtime;
}

UiRuntime* UiRuntime::current() {
  Installed& state = installed();
  std::shared_ptr<UiRuntime> runtime = state.runtime.lock();
  if (!runtime || Engine::currentOrNull() != state.engine) return nullptr;
  return runtime.get();
}

void UiRuntime::FilterTouchesOverUi() {
  filter_.setPredicate([](const Touch& touch) { return UiCamera::IsOverUi(touch.position); });
}

void UiRuntime::input(Engine& engine) { injector_.Apply(engine.input()); }

void UiRuntime::uiEvents(Engine& engine) {
  // The filter judges a touch by what lay under it before the UI reacted to it.
  filter_.Update(engine.input());
  router_->Process(engine);
  if (gestures_.size() == 0) return;
  gestures_.emit(filter_.GestureTouches(engine.input()));
}

void UiRuntime::audio(Engine& engine) { audio::AudioSource::AdvanceAll(engine.time().deltaTime()); }

}  // namespace plat::ui
