/*
 * Advances each layer of a controller as its own small state machine, holding the current state as
 * an index into the shared template. One advance, layer by layer, applies a waiting Play, moves
 * the clip time, sends the events that time passed, and then takes at most one transition. The
 * layers share one parameter list, so a trigger consumed by one layer is gone for those after it.
 * Event handlers run in the middle of an advance and may change or destroy the animator, so layer
 * data is looked up again after they return.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/PhysicsAnimators.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace plat {

namespace {

// Stands in for a layer without a state, so that stateOf can return a reference: empty name,
// length 0, no events.
const AnimatorStateTemplate kNoState{};
constexpr double kMaxPassesPerAdvance = 64.0;

const char* typeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// A disabled animator is not registered here; OnEnable does it later from the stored mode.
void Animator::setUpdateMode(UpdateMode mode) {
  updateMode_ = mode;
  if (mode == UpdateMode::AnimatePhysics && isActiveAndEnabled()) PhysicsAnimators::Add(engine(), *this);
}

void Animator::OnEnable() {
  if (updateMode_ == UpdateMode::AnimatePhysics) PhysicsAnimators::Add(engine(), *this);
}

// The reset happens on disabling, not on enabling, so parameters set while the animator is
// disabled are kept when it starts again.
void Animator::OnDisable() { rebind(); }

// The clip events are copied per state because the template is shared and const, while AddEvent
// must change this animator alone. A new controller drops events added earlier; a null one leaves
// no layers and no parameters.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  if (controller_) {
    for (const AnimatorLayerTemplate& t : controller_->layers) {
      Layer layer;
      for (const AnimatorStateTemplate& state : t.states) layer.events.push_back(state.events);
      layers_.push_back(std::move(layer));
    }
  }
  rebind();
}

// Leaves each layer's event lists alone, which is how added events outlive a disable. A default
// state that is not found falls back to the first, and a layer without states stays at -1, which
// Update skips.
void Animator::rebind() {
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) parameters_.push_back({p.name, p.type, p.defaultValue});
  for (std::size_t index = 0; index < layers_.size() && index < controller_->layers.size(); ++index) {
    const AnimatorLayerTemplate& t = controller_->layers[index];
    Layer& layer = layers_[index];
    layer.pending.reset();
    layer.state = -1;
    int start = t.defaultState.empty() ? 0 : stateIndex(index, t.defaultState);
    if (start < 0) start = 0;
    if (!t.states.empty()) enter(layer, start, 0.0f);
  }
}

Animator::Parameter* Animator::parameter(std::string_view name, AnimatorParameterType type) {
  // The cast is sound because this overload is called on a non-const animator; the search and its
  // warning stay in one place.
  return const_cast<Parameter*>(static_cast<const Animator*>(this)->parameter(name, type));
}

// Name and type must both match: SetFloat on an Int parameter warns and changes nothing.
const Animator::Parameter* Animator::parameter(std::string_view name, AnimatorParameterType type) const {
  for (const Parameter& p : parameters_) {
    if (p.name == name && p.type == type) return &p;
  }
  const std::string owner = attached() ? gameObject().name() : std::string("(unattached)");
  log::warning("Animator on " + owner + " has no " + typeName(type) + " parameter " + std::string(name));
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Float)) p->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  // All types share one float slot, which holds whole numbers exactly up to 16777216.
  if (Parameter* p = parameter(name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = parameter(name, AnimatorParameterType::Float);
  return p ? p->value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = parameter(name, AnimatorParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = parameter(name, AnimatorParameterType::Bool);
  return p && p->value != 0.0f;
}

const AnimatorStateTemplate& Animator::stateOf(std::size_t layer) const {
  const int state = layers_[layer].state;
  if (!controller_ || state < 0) return kNoState;
  return controller_->layers[layer].states[static_cast<std::size_t>(state)];
}

// Needs a controller and a valid layer index. Callers get both by looping over layers_, which is
// empty without a controller.
int Animator::stateIndex(std::size_t layer, std::string_view state) const {
  const std::vector<AnimatorStateTemplate>& states = controller_->layers[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

// Only notes the request, so a second Play on the same layer before the next advance replaces the
// first. A layer number past the end matches nothing and reaches the warning.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
    const int index = stateIndex(i, state);
    if (index < 0) continue;
    layers_[i].pending = PendingPlay{index, normalizedTime};
    return;
  }
  const std::string owner = attached() ? gameObject().name() : std::string("(unattached)");
  log::warning("Animator on " + owner + " has no state " + std::string(state) +
               (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
}

void Animator::AddEvent(std::string_view state, AnimationEvent event) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const int index = stateIndex(i, state);
    if (index < 0) continue;
    // Events are sent in list order within a pass, so an added event follows the clip's own when
    // both fall due in one advance, even if its time is earlier.
    layers_[i].events[static_cast<std::size_t>(index)].push_back(std::move(event));
    return;
  }
  const std::string owner = attached() ? gameObject().name() : std::string("(unattached)");
  log::warning("Animator on " + owner + " has no state " + std::string(state) + " for an event");
}

void Animator::enter(Layer& layer, int state, float time) {
  layer.state = state;
  layer.time = time;
  layer.entering = true;
}

bool Animator::fireEvents(std::size_t index, float from, float to) {
  const AnimatorStateTemplate& state = stateOf(index);
  const bool entering = layers_[index].entering;
  // Cleared before any message goes out: a handler that makes the layer enter a state sets the
  // flag again, and clearing it later would lose that.
  layers_[index].entering = false;
  // Time running backwards sends no events.
  if (to < from || !attached()) return true;
  // Copied: a handler may add events or switch the state.
  const std::vector<AnimationEvent> events = layers_[index].events[static_cast<std::size_t>(layers_[index].state)];
  // Tells after each message whether the handler destroyed this animator. The loop below works on
  // locals only, so a handler may also replace the controller.
  const Ref<Animator> self(*this);
  const double length = state.length;
  const bool repeats = state.loop && length > 0.0;
  // Clip time is never wrapped, so the pass number comes from division. With a looping clip of 1
  // s, going from 0.75 to 1.25 covers passes 0 and 1, and an event at 0.125 is due at 1.125. A
  // clip that does not loop has pass 0 only.
  const double lastPass = repeats ? std::floor(to / length) : 0.0;
  // A clip far shorter than the frame loops many times per advance: its events go out
  // for the last passes only.
  const double firstPass = repeats ? std::max(std::floor(from / length), lastPass - kMaxPassesPerAdvance) : 0.0;
  const int passes = static_cast<int>(lastPass - firstPass);
  for (int i = 0; i <= passes; ++i) {
    const double pass = firstPass + i;
    for (const AnimationEvent& event : events) {
      const double at = event.time + pass * length;
      // The start is excluded because an event exactly there was sent by the advance that ended
      // there; only a state just entered still owes it.
      const bool due = entering ? (at >= from && at <= to) : (at > from && at <= to);
      if (!due) continue;
      gameObject().SendMessage(event.functionName, event.stringParameter);
      if (!self || destroying()) return false;
    }
  }
  return true;
}

// An empty condition list holds, so a transition may depend on its exit time alone. A condition on
// an unknown parameter never holds.
bool Animator::conditionsHold(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const Parameter* found = nullptr;
    for (const Parameter& p : parameters_) {
      if (p.name == condition.parameter) found = &p;
    }
    if (!found) return false;
    const float value = found->value;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorCondition::Mode::If:
        holds = value != 0.0f;
        break;
      case AnimatorCondition::Mode::IfNot:
        holds = value == 0.0f;
        break;
      case AnimatorCondition::Mode::Greater:
        holds = value > condition.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        holds = value < condition.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        holds = value == condition.threshold;
        break;
      case AnimatorCondition::Mode::NotEqual:
        holds = value != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// The first transition in list order that qualifies wins, and the rest wait for a later advance.
void Animator::takeTransition(std::size_t index) {
  Layer& layer = layers_[index];
  const AnimatorLayerTemplate& t = controller_->layers[index];
  const AnimatorStateTemplate& current = stateOf(index);
  // Not wrapped for loops, so an exit time of 2.5 waits for two and a half passes. A state of
  // length 0 counts as finished.
  const float normalized = current.length > 0.0f ? layer.time / current.length : 1.0f;
  for (const AnimatorTransition& transition : t.transitions) {
    const bool fromAny = transition.from.empty();
    if (!fromAny && transition.from != current.name) continue;
    const int target = stateIndex(index, transition.to);
    // An any-state transition into the current state is skipped, or it would restart the state on
    // each advance while its conditions hold. One that names the state in `from` may restart it.
    if (target < 0 || (fromAny && target == layer.state)) continue;
    if (transition.hasExitTime && normalized < transition.exitTime) continue;
    if (!conditionsHold(transition)) continue;
    // Triggers are consumed only here, once the transition is certain; a failed attempt leaves
    // them set.
    for (const AnimatorCondition& condition : transition.conditions) {
      for (Parameter& p : parameters_) {
        if (p.name == condition.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
      }
    }
    enter(layer, target, 0.0f);
    return;
  }
}

void Animator::Update(float deltaTime) {
  if (!controller_) return;
  const float step = std::isfinite(deltaTime) ? deltaTime * speed : 0.0f;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    if (layer.state < 0) continue;
    if (layer.pending) {
      const PendingPlay play = *layer.pending;
      layer.pending.reset();
      const float length = controller_->layers[i].states[static_cast<std::size_t>(play.state)].length;
      // The default time of Play is minus infinity, so it fails this test, and a state already
      // playing keeps its time. A finite 0.5 on a 2 s clip starts at 1 s.
      if (std::isfinite(play.normalizedTime)) {
        enter(layer, play.state, play.normalizedTime * length);
      } else if (play.state != layer.state) {
        enter(layer, play.state, 0.0f);
      }
    }
    const float from = layer.time;
    layer.time += step * stateOf(i).speed;
    // A handler may have installed a controller with fewer layers, so the index is checked again
    // and `layer` is not used past this point.
    if (!fireEvents(i, from, layer.time) || i >= layers_.size()) return;
    const int before = layers_[i].state;
    takeTransition(i);
    // Sends the new state's events at time 0 within the same advance. A state that re-enters
    // itself has the same index, so its events at 0 go out on the next advance.
    if (layers_[i].state != before && !fireEvents(i, 0.0f, 0.0f)) return;
  }
}

void Animator::Update() {
  switch (updateMode_) {
    case UpdateMode::Normal:
      Update(engine().time().deltaTime());
      break;
    case UpdateMode::UnscaledTime:
      Update(engine().time().unscaledDeltaTime());
      break;
    case UpdateMode::AnimatePhysics:
      break;
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    log::warning("Animator has no layer " + std::to_string(layer));
    return {};
  }
  const AnimatorStateTemplate& state = stateOf(static_cast<std::size_t>(layer));
  const float time = layers_[static_cast<std::size_t>(layer)].time;
  // Length 0 reports 0 here, while takeTransition treats it as 1.
  return {state.name, state.length > 0.0f ? time / state.length : 0.0f, state.length, state.loop};
}

}  // namespace plat
