/*
 * Passes enable changes to the engine's lifecycle and routine calls to its scheduler. Until the
 * component is attached there is no engine to pass them to, so setEnabled then only stores the
 * flag and StartRoutine logs a warning and returns an empty handle.
 */
#include "platform/core/Behaviour.h"

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace plat {

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (attached()) engine().lifecycle().Sync(*this);
}

bool Behaviour::ReceiveMessage(std::string_view, const std::string&) { return false; }

bool Behaviour::ReceiveGesture(std::string_view, const Gesture&) { return false; }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  if (!attached()) {
    log::warning(fmt::format("routine \"{}\" of {} not started: the behaviour is not attached yet", name,
                             typeName(typeid(*this))));
    return {};
  }
  return engine().routines().Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
  // Matches are collected first, so the walk over routines_ has ended before any Stop runs, and
  // the shared pointers keep each state alive through its Stop.
  std::vector<std::shared_ptr<detail::RoutineState>> named;
  for (const auto& state : routines_) {
    if (state->name == name) named.push_back(state);
  }
  for (const auto& state : named) engine().routines().Stop(*state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  std::shared_ptr<detail::RoutineState> state = handle.state().lock();
  // A handle whose state has gone, or whose routine belongs to another behaviour, is ignored.
  if (state && state->owner == this) engine().routines().Stop(*state);
}

void Behaviour::StopAllRoutines() {
  if (attached()) engine().routines().StopAll(*this);
}

}  // namespace plat
