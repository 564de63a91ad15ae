/*
 * Keeps a list of animators in the engine's physicsAnimators hook and advances the due ones by the
 * engine's deltaTime whenever the hook runs. Add installs the callable on first use and appends to
 * its list; the callable drops entries that are no longer due before it updates the rest.
 */
#include "platform/anim/PhysicsAnimators.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace plat {

namespace {

struct PhysicsAnimatorStep {
  // Held by shared_ptr so that copies of this callable work on one list and the const call
  // operator can still change it.
  std::shared_ptr<std::vector<Ref<Animator>>> animators = std::make_shared<std::vector<Ref<Animator>>>();

  void operator()(Engine& engine) const {
    auto due = [](const Ref<Animator>& animator) {
      const Animator* a = animator.get();
      return a && !a->destroying() && a->isActiveAndEnabled() && a->updateMode() == Animator::UpdateMode::AnimatePhysics;
    };
    std::erase_if(*animators, [&](const Ref<Animator>& animator) { return !due(animator); });
    // A copy: an event handler may enable another animator.
    const std::vector<Ref<Animator>> running = *animators;
    const float step = engine.time().deltaTime();
    for (const Ref<Animator>& animator : running) {
      // Checked again because an earlier animator's handler may have disabled or destroyed this
      // one.
      if (due(animator)) animator->Update(step);
    }
  }
};

}  // namespace

void PhysicsAnimators::Add(Engine& engine, Animator& animator) {
  auto* step = engine.hooks().physicsAnimators.target<PhysicsAnimatorStep>();
  if (!step) {
    engine.hooks().physicsAnimators = PhysicsAnimatorStep{};
    step = engine.hooks().physicsAnimators.target<PhysicsAnimatorStep>();
  }
  const bool listed = std::any_of(step->animators->begin(), step->animators->end(),
                                  [&](const Ref<Animator>& a) { return a.get() == &animator; });
  if (!listed) step->animators->emplace_back(animator);
}

}  // namespace plat
