#pragma once
// Behaviour: a component with the engine's lifecycle calls and routines.
// The order and timing of every call is pinned in platform/README.md.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace plat {

struct Gesture;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Disabling keeps the routines running; only leaving the active hierarchy stops them.
  void setEnabled(bool enabled);
  // OnEnable has run and OnDisable has not since.
  bool isActiveAndEnabled() const { return enabledState_; }
  // Awake has run.
  bool awoken() const { return awoken_; }

  // Lifecycle calls; override the ones the class needs (public so the engine can tell
  // at AddComponent which per-frame lists a class belongs to).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The first renderer on the object came into the view of an enabled camera, or left
  // the view of all of them (render/Visibility.h); a renderer starts invisible.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // SendMessage target: runs the named method when the class lists it (MessageTable.h)
  // and returns whether it did. The base lists none.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text);
  // SendGesture target: the same for methods taking a gesture. The base lists none.
  virtual bool ReceiveGesture(std::string_view method, const Gesture& gesture);

  // Starts a routine and runs its first segment now. On an object that is not active in
  // the hierarchy nothing runs: a warning is logged and the handle is not running.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  // Stops every running routine started under that name; an unknown name does nothing.
  void StopRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class Lifecycle;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool queuedForStart_ = false;
  // While queued: the behaviour's place in the start queue, or in the batch being
  // started when startBatched_ (Lifecycle::RunStarts), so that dropping it is O(1).
  bool startBatched_ = false;
  std::size_t startSlot_ = 0;
  std::uint64_t enableSequence_ = 0;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace plat
