#pragma once
// The template of an animator: its parameters, and per layer its states (each with the
// length of its clip and the clip's events) and the transitions between them. Shared,
// never changed once built; an Animator keeps its own copy of what it may change at
// run time (added events).
#include <string>
#include <vector>

namespace plat {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  // The starting value (0 or 1 for bools and triggers).
  float defaultValue = 0.0f;
};

// A clip event: at `time` seconds into the clip, SendMessage(functionName, stringParameter).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
};

struct AnimatorStateTemplate {
  std::string name;
  // Seconds of the clip; 0 for a state without a clip.
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  // Empty: from any state.
  std::string from;
  std::string to;
  // All must hold. A trigger used here is consumed when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorLayerTemplate {
  std::string name;
  std::vector<AnimatorStateTemplate> states;
  // The first state when empty.
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerTemplate> layers;
};

}  // namespace plat
