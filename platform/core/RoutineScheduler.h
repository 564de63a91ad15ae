#pragma once
// Keeps the suspended routines by the point of the frame where each waits, and resumes
// them there in the order they began waiting.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace plat {

class Behaviour;
class Engine;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
  void Stop(detail::RoutineState& state);
  void StopAll(Behaviour& owner);

  void ResumeFixedStep() { resume(fixedStep_); }
  void ResumeAfterUpdate() { resume(afterUpdate_); }
  void ResumeEndOfFrame() { resume(endOfFrame_); }
  // Routines waiting at any point.
  std::size_t waitingCount() const;
  // While a routine runs on after a wait of seconds: when that wait began (the clock's
  // micros); none while no routine runs or the running one waited on something else.
  std::optional<std::int64_t> secondsWaitRunningOn() const { return secondsWaitRunningOn_; }

 private:
  using StatePtr = std::shared_ptr<detail::RoutineState>;
  void resume(std::vector<StatePtr>& waiting);
  bool ready(detail::RoutineState& state);
  void run(StatePtr state);
  void finish(detail::RoutineState& state);

  Engine& engine_;
  std::vector<StatePtr> afterUpdate_;
  std::vector<StatePtr> fixedStep_;
  std::vector<StatePtr> endOfFrame_;
  std::vector<StatePtr> batch_;
  std::optional<std::int64_t> secondsWaitRunningOn_;
};

}  // namespace plat
