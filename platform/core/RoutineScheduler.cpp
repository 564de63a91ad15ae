/*
 * Drives each routine from Start to its end. Start ties the coroutine to a shared state, and run
 * resumes it and then files that state in the list matching the wait it chose. Each resume pass
 * takes one list, runs what is ready and puts the rest back. Stopping marks a state finished and
 * leaves it in its list, where the next pass drops it. A frame is never destroyed while its own
 * code is executing.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace plat {

using detail::RoutineState;
using detail::WaitKind;

namespace {
std::string describe(const RoutineState& state) {
  const Behaviour& owner = *state.owner;
  return fmt::format("routine \"{}\" of {} on \"{}\"", state.name, owner.type().name, owner.gameObject().name());
}
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine) {
  Routine::Handle frame = routine.release();
  if (!frame) return {};
  if (owner.destroying() || !owner.gameObject().activeInHierarchy()) {
    log::warning(fmt::format("routine \"{}\" of {} not started: \"{}\" is not active", name, owner.type().name,
                             owner.gameObject().name()));
    // release gave up ownership, so nothing else would free the frame.
    frame.destroy();
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = frame;
  state->owner = &owner;
  state->engine = &engine_;
  state->name = std::move(name);
  frame.promise().state = state.get();
  // Listed before the first segment runs, so that a stop made from within that segment finds it.
  owner.routines_.push_back(state);
  RoutineHandle handle(state);
  run(std::move(state));
  // The routine may already have ended inside run, in which case the handle reports not running.
  return handle;
}

void RoutineScheduler::Stop(RoutineState& state) {
  if (state.finished) return;
  finish(state);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  // Most behaviours that leave the hierarchy run no routine.
  if (owner.routines_.empty()) return;
  std::vector<StatePtr> owned;
  // Freeing a frame runs the destructors of its locals, so the loop walks a private list that they
  // cannot change through the owner.
  owned.swap(owner.routines_);
  for (const StatePtr& state : owned) {
    if (!state->finished) {
      state->finished = true;
      if (!state->running) state->destroyFrame();
    }
  }
}

std::size_t RoutineScheduler::waitingCount() const {
  auto live = [](const std::vector<StatePtr>& list) {
    // Stopped routines stay listed until the next pass, so they are left out of the count.
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const StatePtr& s) { return !s->finished; }));
  };
  return live(afterUpdate_) + live(fixedStep_) + live(endOfFrame_);
}

void RoutineScheduler::finish(RoutineState& state) {
  state.finished = true;
  std::erase_if(state.owner->routines_, [&](const StatePtr& s) { return s.get() == &state; });
  // A routine stopping itself is still executing in its frame; run destroys that frame once
  // control is back there.
  if (!state.running) state.destroyFrame();
}

bool RoutineScheduler::ready(RoutineState& state) {
  const Time& time = engine_.time();
  bool laterFrame = time.frameCount() > state.frameQueued;
  switch (state.kind) {
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame:
      // These need no frame check, since their lists are resumed only at the point they wait for.
      return true;
    case WaitKind::Seconds:
      return laterFrame && time.timeMicros() >= state.untilMicros;
    case WaitKind::Until:
      return laterFrame && (!state.until || state.until());
    case WaitKind::Custom:
      return laterFrame && (!state.custom || state.custom->Ready(engine_));
    case WaitKind::None:
    case WaitKind::NextFrame:
      return laterFrame;
  }
  return laterFrame;
}

void RoutineScheduler::resume(std::vector<StatePtr>& waiting) {
  // The swap empties the waiting list, so a routine that waits again at the same point joins the
  // next pass and cannot run twice in this one.
  batch_.swap(waiting);
  for (StatePtr& state : batch_) {
    if (state->finished) continue;
    bool isReady = false;
    try {
      isReady = ready(*state);
    } catch (...) {
      log::exception(fmt::format("{} failed while waiting: {}", describe(*state), errorText(std::current_exception())));
      // A wait that throws ends its routine, and the rest of the batch still gets its turn.
      finish(*state);
      continue;
    }
    if (isReady) {
      run(std::move(state));
    } else {
      waiting.push_back(std::move(state));
    }
  }
  batch_.clear();
}

void RoutineScheduler::run(StatePtr state) {
  // A routine started inside another's run runs within it: the outer one's wait comes back after.
  const std::optional<std::int64_t> outer = std::exchange(
      secondsWaitRunningOn_, state->kind == WaitKind::Seconds ? std::optional(state->secondsBeganMicros) : std::nullopt);
  // Reset before resuming, so that None afterwards means the routine suspended without naming one
  // of the waits here.
  state->kind = WaitKind::None;
  state->until = nullptr;
  state->custom = nullptr;
  state->running = true;
  state->handle.resume();
  state->running = false;
  secondsWaitRunningOn_ = outer;
  if (state->failure) {
    log::exception(fmt::format("{} failed: {}", describe(*state), errorText(state->failure)));
    finish(*state);
    return;
  }
  if (state->finished) {
    // Stopped during its own run and already off the owner's list; the frame is suspended now and
    // can go.
    state->destroyFrame();
    return;
  }
  // The final suspend keeps the frame of a completed body alive, so finish has to destroy it.
  if (state->handle.done()) {
    finish(*state);
    return;
  }
  switch (state->kind) {
    case WaitKind::FixedStep:
      fixedStep_.push_back(std::move(state));
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(std::move(state));
      break;
    case WaitKind::None:
      // Suspended by an awaitable of another library: treat it as a wait for the next frame.
      state->frameQueued = engine_.time().frameCount();
      afterUpdate_.push_back(std::move(state));
      break;
    default:
      afterUpdate_.push_back(std::move(state));
      break;
  }
}

}  // namespace plat
