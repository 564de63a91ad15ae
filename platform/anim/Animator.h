#pragma once
// Animator: plays the states of an AnimatorController as state (no pose is computed).
// Each layer is in one state whose clip time advances with the frame (after Update) or,
// in physics mode, inside each fixed step; transitions are taken as their conditions
// hold, and clip events reach the object's behaviours by SendMessage as the clip time
// passes them. Play and parameter changes apply at the next advance; Update(0) applies
// them at once without moving time.
//
// An unknown state, layer or parameter is a warning and changes nothing.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"

namespace plat {

struct AnimatorStateInfo {
  std::string name;
  // Clip time over clip length: 0 at the start, 1 at the end of the first pass.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Behaviour {
 public:
  // Normal-mode animators advance after every other behaviour's Update.
  static constexpr int executionOrder = 30000;
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

  // Scales the clip time of every layer.
  float speed = 1.0f;

  UpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(UpdateMode mode);

  // Resets the layers to their default states and the parameters to their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // 0 / false for an unknown parameter (with a warning).
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // Switches to the state at the next advance. layer -1: the first layer that has the
  // state. Without a normalised time a state already playing goes on and another starts
  // from 0.
  void Play(std::string_view state, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Adds an event to the clip of that state, for this animator only.
  void AddEvent(std::string_view state, AnimationEvent event);

  // Advances every layer by deltaTime seconds (times speed) now.
  void Update(float deltaTime);
  void Update() override;
  void OnEnable() override;
  // A disabled animator (its object hidden or pooled) starts again from its default
  // states and parameter values when it is enabled; events added at run time stay.
  void OnDisable() override;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // An empty info (with a warning) for an unknown layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    float value;
  };
  struct PendingPlay {
    int state;
    float normalizedTime;
  };
  struct Layer {
    int state = -1;
    float time = 0.0f;
    // Events at the entry time are still due.
    bool entering = true;
    std::optional<PendingPlay> pending;
    // Per state: the clip's events, with those added at run time.
    std::vector<std::vector<AnimationEvent>> events;
  };

  Parameter* parameter(std::string_view name, AnimatorParameterType type);
  const Parameter* parameter(std::string_view name, AnimatorParameterType type) const;
  const AnimatorStateTemplate& stateOf(std::size_t layer) const;
  int stateIndex(std::size_t layer, std::string_view state) const;
  void enter(Layer& layer, int state, float time);
  // Sends the events of the layer's state from the clip time `from` (exclusive, or
  // inclusive when entering) to `to` (inclusive); false when the animator went away.
  bool fireEvents(std::size_t layer, float from, float to);
  bool conditionsHold(const AnimatorTransition& transition);
  void takeTransition(std::size_t layer);
  // The parameters at their defaults and each layer in its default state at time 0.
  void rebind();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
  UpdateMode updateMode_ = UpdateMode::Normal;
};

}  // namespace plat
