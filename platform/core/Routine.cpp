/*
 * Holds the ownership side of routines, where a coroutine frame is destroyed by whichever object
 * still has its handle, and the helpers that record when a wait began.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"

namespace plat {

namespace detail {

RoutineState::~RoutineState() { destroyFrame(); }

void RoutineState::destroyFrame() {
  custom = nullptr;
  until = nullptr;
  if (handle) {
    // The handle is emptied first, so a second call, such as the destructor's, finds nothing to
    // destroy.
    std::coroutine_handle<> frame = std::exchange(handle, nullptr);
    frame.destroy();
  }
}

void beginWait(RoutineState& state, WaitKind kind) {
  state.kind = kind;
  // The scheduler compares against this frame, so a wait begun in frame 10 ends in frame 11 at the
  // earliest.
  state.frameQueued = state.engine->time().frameCount();
}

void beginSeconds(RoutineState& state, float seconds) {
  beginWait(state, WaitKind::Seconds);
  state.secondsBeganMicros = state.engine->time().timeMicros();
  state.untilMicros = state.secondsBeganMicros + secondsToMicros(seconds);
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::running() const {
  std::shared_ptr<detail::RoutineState> state = state_.lock();
  return state && !state->finished;
}

}  // namespace plat
