#pragma once
// The engine's rules for when behaviour callbacks run: waking, enabling, starting,
// the per-frame lists and deferred destruction. Used by the engine and its objects;
// game code goes through GameObject, Behaviour and Engine.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/PhaseList.h"

namespace plat {

class Behaviour;
class Component;
class Engine;
class GameObject;
class Object;

class Lifecycle {
 public:
  explicit Lifecycle(Engine& engine) : engine_(engine) {}

  // Runs Awake, OnEnable or OnDisable until the behaviour's callbacks match its state
  // (destroying, enabled, object active in the hierarchy).
  void Sync(Behaviour& behaviour);
  // Recomputes activeInHierarchy below object after its own or its parent's state
  // changed, then syncs the affected behaviours, parents first.
  void HierarchyChanged(GameObject& object);

  // Destroy: marks now, finishes at the end of the running phase (or at the start of the
  // next frame when called between frames). A delay counts game seconds.
  void Destroy(Object& object, float delaySeconds);
  void DestroyImmediate(Object& object);
  // Finishes every marked object, including those marked meanwhile.
  void FinishDestroys();
  // Marks the objects whose delay has run out.
  void MarkDueDelayed(std::int64_t nowMicros);

  void RunStarts();
  // Entries in the start queue, emptied ones included: it stays as long as what waits.
  std::size_t queuedStarts() const { return pendingStarts_.size(); }
  PhaseList& fixedUpdates() { return fixedUpdates_; }
  PhaseList& updates() { return updates_; }
  PhaseList& lateUpdates() { return lateUpdates_; }
  PhaseList& applicationListeners() { return applicationListeners_; }
  PhaseList& visibilityListeners() { return visibilityListeners_; }

  // Runs one callback; a failure is logged with the behaviour, its object and the call.
  template <class F>
  void Invoke(Behaviour& behaviour, std::string_view call, F&& f) noexcept {
    try {
      f();
    } catch (...) {
      reportFailure(behaviour, call, std::current_exception());
    }
  }
  static void reportFailure(const Behaviour& behaviour, std::string_view call, std::exception_ptr error) noexcept;

  // Keeps destroyed objects' memory until the end of the frame, so that code still on the
  // stack of a callback that destroyed them stays valid.
  void Retire(std::shared_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void ClearRetired();

 private:
  void list(Behaviour& behaviour);
  void unlist(Behaviour& behaviour);
  void mark(Object& object);
  void finish(Object& object);
  void finishObject(GameObject& object);
  void finishComponent(Component& component);
  void detach(GameObject& object);

  Engine& engine_;
  PhaseList fixedUpdates_;
  PhaseList updates_;
  PhaseList lateUpdates_;
  PhaseList applicationListeners_;
  PhaseList visibilityListeners_;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<Behaviour*> startBatch_;
  std::vector<std::shared_ptr<Object>> marked_;
  std::vector<std::shared_ptr<Object>> finishBatch_;
  struct Delayed {
    std::weak_ptr<Object> object;
    std::int64_t dueMicros;
  };
  std::vector<Delayed> delayed_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::uint64_t enableSequence_ = 0;
};

}  // namespace plat
