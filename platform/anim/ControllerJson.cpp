/*
 * Turns a JSON form into an AnimatorController, checking each value as it is read. The small
 * helpers fetch one field and throw a Fault that names the place, the read functions build one
 * template each from them, and the single public function turns a throw into a null result with a
 * message. Names are collected before anything that refers to them is read: parameters before
 * layers, and a layer's states before its default state and transitions.
 */
#include "platform/anim/ControllerJson.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace plat {

namespace {

// Limits on what one controller may hold, so a damaged file cannot ask for much.
constexpr std::size_t kMaxLayers = 16;
// Applies to each list on its own, not to the controller as a whole; a list of exactly this size
// is accepted.
constexpr std::size_t kMaxEntries = 4096;

// A type of its own lets the public function catch bad input while other failures, such as running
// out of memory, pass through.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Null means the key is absent. A key present with a JSON null is still returned, and then fails
// the caller's type check. The pointer reaches into the form and lives no longer than it.
const nlohmann::json* field(const nlohmann::json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const nlohmann::json& list(const nlohmann::json& object, std::string_view key, std::size_t limit, std::string_view where) {
  // Static because a reference is returned: a missing list then loops zero times, with no copy
  // made.
  static const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json* value = field(object, key);
  if (!value) return empty;
  if (!value->is_array()) throw Fault(std::string(where) + "." + std::string(key) + " is not a list");
  if (value->size() > limit) throw Fault(std::string(where) + "." + std::string(key) + " has too many entries");
  return *value;
}

// Called before any field is read, since a lookup in a value that is not an object finds nothing
// and would look like a missing field.
const nlohmann::json& object(const nlohmann::json& value, std::string_view where) {
  if (!value.is_object()) throw Fault(std::string(where) + " is not an object");
  return value;
}

// `required` concerns presence only; an empty text passes.
std::string text(const nlohmann::json& object, std::string_view key, std::string_view where, bool required) {
  const nlohmann::json* value = field(object, key);
  if (!value) {
    if (required) throw Fault(std::string(where) + " has no " + std::string(key));
    return {};
  }
  if (!value->is_string()) throw Fault(std::string(where) + "." + std::string(key) + " is not a text");
  return value->get<std::string>();
}

std::optional<float> number(const nlohmann::json& object, std::string_view key, std::string_view where, bool notNegative) {
  const nlohmann::json* value = field(object, key);
  if (!value) return std::nullopt;
  if (!value->is_number()) throw Fault(std::string(where) + "." + std::string(key) + " is not a number");
  const float result = value->get<float>();
  // Tested after narrowing to float: 1e39 is finite as a double but not as a float. Finite values
  // matter later, as clip times and exit times are compared and divided.
  if (!std::isfinite(result) || (notNegative && result < 0.0f)) {
    throw Fault(std::string(where) + "." + std::string(key) + " is out of range");
  }
  return result;
}

bool flag(const nlohmann::json& object, std::string_view key, std::string_view where) {
  const nlohmann::json* value = field(object, key);
  if (!value) return false;
  // Strict: 0 and 1 are refused here.
  if (!value->is_boolean()) throw Fault(std::string(where) + "." + std::string(key) + " is not true or false");
  return value->get<bool>();
}

// Matches the exact spelling, so "float" is not accepted for "Float".
template <class E>
E named(const std::string& name, std::initializer_list<std::pair<std::string_view, E>> names, std::string_view where) {
  for (const auto& [candidate, value] : names) {
    if (candidate == name) return value;
  }
  throw Fault(std::string(where) + " has the unknown kind " + name);
}

AnimatorParameter readParameter(const nlohmann::json& form, std::string_view where) {
  object(form, where);
  AnimatorParameter parameter;
  parameter.name = text(form, "name", where, true);
  using T = AnimatorParameterType;
  parameter.type = named<T>(text(form, "type", where, true),
                            {{"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}}, where);
  // A number for every type: a Bool that starts true is written as 1, and a JSON true is refused.
  parameter.defaultValue = number(form, "default", where, false).value_or(0.0f);
  return parameter;
}

AnimatorStateTemplate readState(const nlohmann::json& form, std::string_view where) {
  object(form, where);
  AnimatorStateTemplate state;
  state.name = text(form, "name", where, true);
  // A missing length gives 0, a state without a clip. Speed below may be negative, but length may
  // not.
  state.length = number(form, "length", where, true).value_or(0.0f);
  state.loop = flag(form, "loop", where);
  state.speed = number(form, "speed", where, false).value_or(1.0f);
  // Prefix for messages about events, giving for example "state event.time is out of range".
  const std::string at = std::string(where) + " event";
  for (const nlohmann::json& e : list(form, "events", kMaxEntries, where)) {
    object(e, at);
    AnimationEvent event;
    event.time = number(e, "time", at, true).value_or(0.0f);
    event.functionName = text(e, "function", at, true);
    event.stringParameter = text(e, "parameter", at, false);
    state.events.push_back(std::move(event));
  }
  return state;
}

// Both name sets must be complete before the call, as an unknown name is an error here. An
// Animator would otherwise pass over such a transition silently.
AnimatorTransition readTransition(const nlohmann::json& form, std::string_view where,
                                  const std::set<std::string, std::less<>>& states,
                                  const std::set<std::string, std::less<>>& parameters) {
  object(form, where);
  AnimatorTransition transition;
  transition.from = text(form, "from", where, false);
  transition.to = text(form, "to", where, true);
  if ((!transition.from.empty() && !states.contains(transition.from)) || !states.contains(transition.to)) {
    throw Fault(std::string(where) + " names a state its layer lacks");
  }
  // The key's presence alone turns the exit time on; without it the transition depends on its
  // conditions only.
  if (std::optional<float> exit = number(form, "exitTime", where, true)) {
    transition.hasExitTime = true;
    transition.exitTime = *exit;
  }
  const std::string at = std::string(where) + " condition";
  using M = AnimatorCondition::Mode;
  for (const nlohmann::json& c : list(form, "conditions", kMaxEntries, where)) {
    object(c, at);
    AnimatorCondition condition;
    condition.parameter = text(c, "parameter", at, true);
    if (!parameters.contains(condition.parameter)) throw Fault(at + " names an unknown parameter");
    condition.mode = named<M>(text(c, "mode", at, true),
                              {{"If", M::If}, {"IfNot", M::IfNot}, {"Greater", M::Greater}, {"Less", M::Less},
                               {"Equals", M::Equals}, {"NotEqual", M::NotEqual}},
                              at);
    // Read in every mode, though If and IfNot do not use it.
    condition.threshold = number(c, "threshold", at, false).value_or(0.0f);
    transition.conditions.push_back(std::move(condition));
  }
  return transition;
}

AnimatorController readController(const nlohmann::json& form) {
  object(form, "controller");
  AnimatorController controller;
  controller.name = text(form, "name", "controller", false);
  std::set<std::string, std::less<>> parameterNames;
  for (const nlohmann::json& p : list(form, "parameters", kMaxEntries, "controller")) {
    controller.parameters.push_back(readParameter(p, "parameter"));
    // Names must be unique even across types, because conditions refer to a parameter by name
    // alone.
    if (!parameterNames.insert(controller.parameters.back().name).second) throw Fault("parameter names repeat");
  }
  for (const nlohmann::json& l : list(form, "layers", kMaxLayers, "controller")) {
    object(l, "layer");
    AnimatorLayerTemplate layer;
    layer.name = text(l, "name", "layer", false);
    std::set<std::string, std::less<>> stateNames;
    for (const nlohmann::json& s : list(l, "states", kMaxEntries, "layer")) {
      layer.states.push_back(readState(s, "state"));
      // Unique within one layer only; two layers may each have a state of the same name, and Play
      // without a layer then takes the first.
      if (!stateNames.insert(layer.states.back().name).second) throw Fault("state names repeat in layer " + layer.name);
    }
    layer.defaultState = text(l, "defaultState", "layer", false);
    // An empty default is allowed and means the first state, so a layer without states passes too.
    if (!layer.defaultState.empty() && !stateNames.contains(layer.defaultState)) {
      throw Fault("layer " + layer.name + " starts in a state it lacks");
    }
    // Read after all the states, so a transition may lead to one listed anywhere in the layer.
    for (const nlohmann::json& t : list(l, "transitions", kMaxEntries, "layer")) {
      layer.transitions.push_back(readTransition(t, "transition", stateNames, parameterNames));
    }
    controller.layers.push_back(std::move(layer));
  }
  return controller;
}

}  // namespace

// Returns a complete controller or null, never a partly read one. `error` is written only on
// failure, so callers should test the pointer, not the text.
std::shared_ptr<const AnimatorController> ReadAnimatorController(const nlohmann::json& form, std::string& error) {
  try {
    return std::make_shared<const AnimatorController>(readController(form));
  } catch (const Fault& fault) {
    error = fault.what();
  } catch (const nlohmann::json::exception& fault) {
    error = fault.what();
  }
  return nullptr;
}

}  // namespace plat
