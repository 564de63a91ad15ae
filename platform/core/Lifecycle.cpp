#include "platform/core/Lifecycle.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/core/TreeChanges.h"
#include "platform/log/Log.h"

namespace plat {
namespace {
// A behaviour whose own callbacks keep flipping its state is stopped after this many.
constexpr int kMaxSyncRounds = 16;

void collectTree(GameObject& object, std::vector<GameObject*>& tree) {
  tree.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) collectTree(*object.GetChild(i), tree);
}

// The objects whose activity a HierarchyChanged call is syncing, shared by nested
// calls (everything here runs on the main thread). Never freed: an engine torn down
// as the statics go still changes activities.
std::vector<GameObject*>& changedObjects() {
  static auto* list = new std::vector<GameObject*>();
  return *list;
}

Behaviour* asBehaviour(Component& component) {
  return component.type().isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
}
}  // namespace

void Lifecycle::reportFailure(const Behaviour& behaviour, std::string_view call, std::exception_ptr error) noexcept {
  try {
    log::exception(fmt::format("{} of {} on \"{}\" failed: {}", call, behaviour.type().name,
                               behaviour.gameObject().name(), errorText(error)));
  } catch (...) {
  }
}

void Lifecycle::Sync(Behaviour& behaviour) {
  if (!behaviour.attached()) return;
  for (int round = 0; round < kMaxSyncRounds; ++round) {
    bool alive = !behaviour.destroying_;
    bool active = behaviour.gameObject().activeInHierarchy_;
    if (!behaviour.awoken_) {
      if (!alive || !active) return;
      behaviour.awoken_ = true;
      Invoke(behaviour, "Awake", [&] { behaviour.Awake(); });
      continue;
    }
    bool wanted = alive && active && behaviour.enabled_;
    if (wanted == behaviour.enabledState_) return;
    behaviour.enabledState_ = wanted;
    TreeChanges::Note();
    if (wanted) {
      if (behaviour.enableSequence_ == 0) behaviour.enableSequence_ = ++enableSequence_;
      if (behaviour.started_) {
        list(behaviour);
      } else if (!behaviour.queuedForStart_) {
        behaviour.queuedForStart_ = true;
        behaviour.startBatched_ = false;
        behaviour.startSlot_ = pendingStarts_.size();
        pendingStarts_.push_back(&behaviour);
      }
      Invoke(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    } else {
      unlist(behaviour);
      Invoke(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    }
  }
  log::assertion(fmt::format("{} on \"{}\" keeps enabling and disabling itself", behaviour.type().name,
                             behaviour.gameObject().name()));
}

void Lifecycle::HierarchyChanged(GameObject& object) {
  bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != nullptr;
  // A move between two parents alike in activity changes nothing below it.
  if ((parentActive && object.activeSelf_) == object.activeInHierarchy_) return;
  // Out of line, so that the return above costs a few loads.
  [&]() __attribute__((noinline)) {
    // The changed objects go on the end of the shared list and leave it when this call
    // ends; a call made from a callback below works on the part after this one's, so
    // switching objects on and off allocates nothing once the list has grown.
    std::vector<GameObject*>& changed = changedObjects();
    const std::size_t first = changed.size();
    struct Trim {
      std::vector<GameObject*>& list;
      std::size_t size;
      ~Trim() { list.resize(size); }
    } trim{changed, first};
    auto recompute = [&](auto& self, GameObject& node, bool parentActive) -> void {
      bool active = parentActive && node.activeSelf_;
      if (active == node.activeInHierarchy_) return;
      node.activeInHierarchy_ = active;
      changed.push_back(&node);
      for (const auto& child : node.children_) self(self, *child, active);
    };
    recompute(recompute, object, parentActive);
    TreeChanges::Note();
    const std::size_t end = changed.size();
    for (std::size_t k = first; k < end; ++k) {
      // By position: a callback below may grow the list and move it.
      GameObject* node = changed[k];
      for (std::size_t i = 0; i < node->components_.size(); ++i) {
        Behaviour* behaviour = asBehaviour(*node->components_[i]);
        if (!behaviour) continue;
        if (!node->activeInHierarchy_) engine_.routines().StopAll(*behaviour);
        Sync(*behaviour);
      }
    }
  }();
}

void Lifecycle::list(Behaviour& behaviour) {
  if (behaviour.listed_) return;
  const ComponentType& type = behaviour.type();
  int order = type.executionOrder;
  std::uint64_t sequence = behaviour.enableSequence_;
  if (type.phases & kPhaseFixedUpdate) fixedUpdates_.Add(behaviour, order, sequence);
  if (type.phases & kPhaseUpdate) updates_.Add(behaviour, order, sequence);
  if (type.phases & kPhaseLateUpdate) lateUpdates_.Add(behaviour, order, sequence);
  if (type.phases & kPhaseApplication) applicationListeners_.Add(behaviour, order, sequence);
  if (type.phases & kPhaseVisibility) visibilityListeners_.Add(behaviour, order, sequence);
  behaviour.listed_ = true;
}

void Lifecycle::unlist(Behaviour& behaviour) {
  if (behaviour.listed_) {
    const ComponentType& type = behaviour.type();
    int order = type.executionOrder;
    std::uint64_t sequence = behaviour.enableSequence_;
    if (type.phases & kPhaseFixedUpdate) fixedUpdates_.Remove(order, sequence);
    if (type.phases & kPhaseUpdate) updates_.Remove(order, sequence);
    if (type.phases & kPhaseLateUpdate) lateUpdates_.Remove(order, sequence);
    if (type.phases & kPhaseApplication) applicationListeners_.Remove(order, sequence);
    if (type.phases & kPhaseVisibility) visibilityListeners_.Remove(order, sequence);
    behaviour.listed_ = false;
  }
  if (!behaviour.queuedForStart_) return;
  if (!behaviour.startBatched_) {
    pendingStarts_[behaviour.startSlot_] = nullptr;
    behaviour.queuedForStart_ = false;
    // Empty entries at the end are never reached: dropped, so objects switched on and
    // off between start points do not grow the queue.
    while (!pendingStarts_.empty() && !pendingStarts_.back()) pendingStarts_.pop_back();
  } else if (behaviour.destroying_) {
    // Dropped by an earlier Start of the batch being run: its entry goes, so that the
    // batch never reaches it again.
    startBatch_[behaviour.startSlot_] = nullptr;
    behaviour.queuedForStart_ = false;
  }
  // A behaviour of the running batch only disabled keeps its place: it starts there if
  // it is enabled again before the batch reaches it.
}

void Lifecycle::RunStarts() {
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    for (Behaviour* behaviour : startBatch_) {
      if (behaviour) behaviour->startBatched_ = true;
    }
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Behaviour* behaviour = startBatch_[i];
      if (!behaviour) continue;
      startBatch_[i] = nullptr;
      behaviour->queuedForStart_ = false;
      behaviour->startBatched_ = false;
      if (behaviour->started_ || !behaviour->enabledState_ || behaviour->destroying_) continue;
      behaviour->started_ = true;
      Invoke(*behaviour, "Start", [&] { behaviour->Start(); });
      if (behaviour->enabledState_ && !behaviour->destroying_) list(*behaviour);
    }
    startBatch_.clear();
  }
}

void Lifecycle::Destroy(Object& object, float delaySeconds) {
  if (object.destroying_) return;
  if (delaySeconds > 0.0f && std::isfinite(delaySeconds)) {
    delayed_.push_back({object.weak_from_this(), engine_.time().timeMicros() + secondsToMicros(delaySeconds)});
    return;
  }
  mark(object);
}

void Lifecycle::DestroyImmediate(Object& object) {
  if (object.destroyed_) return;
  std::shared_ptr<Object> keep = object.shared_from_this();
  mark(object);
  finish(object);
}

void Lifecycle::MarkDueDelayed(std::int64_t nowMicros) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < delayed_.size(); ++i) {
    if (delayed_[i].dueMicros > nowMicros) {
      if (kept != i) delayed_[kept] = std::move(delayed_[i]);
      ++kept;
      continue;
    }
    if (std::shared_ptr<Object> object = delayed_[i].object.lock()) {
      if (!object->destroying_) mark(*object);
    }
  }
  delayed_.resize(kept);
}

void Lifecycle::mark(Object& object) {
  if (object.destroying_) return;
  TreeChanges::Note();
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    std::vector<GameObject*> tree;
    collectTree(*gameObject, tree);
    for (GameObject* node : tree) {
      node->destroying_ = true;
      for (const auto& component : node->components_) {
        component->destroying_ = true;
        if (Behaviour* behaviour = asBehaviour(*component)) unlist(*behaviour);
      }
    }
  } else {
    auto& component = static_cast<Component&>(object);
    component.destroying_ = true;
    if (Behaviour* behaviour = asBehaviour(component)) unlist(*behaviour);
  }
  marked_.push_back(object.shared_from_this());
}

void Lifecycle::FinishDestroys() {
  while (!marked_.empty()) {
    finishBatch_.swap(marked_);
    for (const auto& object : finishBatch_) finish(*object);
    finishBatch_.clear();
  }
}

void Lifecycle::finish(Object& object) {
  if (object.destroyed_ || object.finishing_) return;
  object.finishing_ = true;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    finishObject(*gameObject);
  } else {
    finishComponent(static_cast<Component&>(object));
  }
}

void Lifecycle::finishObject(GameObject& object) {
  std::shared_ptr<Object> keep = object.shared_from_this();
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  for (GameObject* node : tree) {
    node->finishing_ = true;
    for (std::size_t i = 0; i < node->components_.size(); ++i) {
      Component& component = *node->components_[i];
      component.destroying_ = true;
      component.finishing_ = true;
      if (Behaviour* behaviour = asBehaviour(component)) {
        engine_.routines().StopAll(*behaviour);
        Sync(*behaviour);
      }
    }
  }
  for (GameObject* node : tree) {
    for (std::size_t i = 0; i < node->components_.size(); ++i) {
      Behaviour* behaviour = asBehaviour(*node->components_[i]);
      if (behaviour && behaviour->awoken_ && !behaviour->destroyed_) {
        Invoke(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
      }
    }
  }
  if (object.destroyed_) return;
  TreeChanges::Note();
  Retire(object.takeFromContainer());
  // Objects and components added to the tree by the callbacks above go with it.
  tree.clear();
  collectTree(object, tree);
  for (GameObject* node : tree) {
    node->destroying_ = true;
    node->destroyed_ = true;
    node->activeInHierarchy_ = false;
    node->scene_ = nullptr;
    for (const auto& component : node->components_) {
      component->destroying_ = true;
      component->destroyed_ = true;
      if (Behaviour* behaviour = asBehaviour(*component)) {
        engine_.routines().StopAll(*behaviour);
        unlist(*behaviour);
      }
    }
  }
}

void Lifecycle::finishComponent(Component& component) {
  std::shared_ptr<Object> keep = component.shared_from_this();
  component.destroying_ = true;
  if (Behaviour* behaviour = asBehaviour(component)) {
    engine_.routines().StopAll(*behaviour);
    Sync(*behaviour);
    if (behaviour->awoken_ && !behaviour->destroyed_) Invoke(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    engine_.routines().StopAll(*behaviour);
    unlist(*behaviour);
  }
  if (component.destroyed_) return;
  component.destroyed_ = true;
  TreeChanges::Note();
  auto& siblings = component.gameObject().components_;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() == &component) {
      Retire(std::move(*it));
      siblings.erase(it);
      break;
    }
  }
}

void Lifecycle::ClearRetired() {
  while (!graveyard_.empty()) {
    std::vector<std::shared_ptr<Object>> retired;
    retired.swap(graveyard_);
  }
}

}  // namespace plat
