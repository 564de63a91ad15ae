#pragma once
// Value tweening of scene objects on the game clock, by named parameters:
//
//   plat::tween::ValueTween::Value(object, {.from = 0, .to = 1, .time = 2,
//       .ease = plat::tween::Ease::EaseInOutCubic,
//       .onUpdate = [](float v) { ... }, .onComplete = [] { ... }});
//   plat::tween::ValueTween::ShakePosition(object, {0, 100, 0}, 10.0f);
//   plat::tween::ValueTween::Stop(object);
//
// Each tween is a component on the object: it runs while the object is active and ends
// with it. The callbacks run inside the frame's Update; a callback that throws ends its
// tween with a logged exception.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"

namespace plat::tween {

struct ValueParams {
  float from = 0.0f;
  float to = 1.0f;
  float time = 1.0f;   // seconds; 0 or less jumps to the end in the first frame
  float delay = 0.0f;  // seconds before it starts
  Ease ease = Ease::EaseOutQuad;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
};

struct MoveParams {
  Vector3 to;
  float time = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::EaseOutQuad;
  bool local = false;  // in the parent's space rather than the world
  std::function<void()> onComplete;
};

class ValueTween : public Behaviour {
 public:
  ValueTween() = default;
  // A copy (Instantiate of a moving object) does not run: it removes itself.
  ValueTween(const ValueTween& other);

  // Starts a tween of a plain value.
  static ValueTween& Value(GameObject& object, ValueParams params);
  // Moves the object from where it is to params.to.
  static ValueTween& MoveTo(GameObject& object, MoveParams params);
  // Shakes the object's local position by up to `amount` on each axis, the shake dying
  // away over `time`, then puts it back where it was.
  static ValueTween& ShakePosition(GameObject& object, Vector3 amount, float time);
  // Ends every tween on the object without completing it.
  static void Stop(GameObject& object);
  static int Count(const GameObject& object);

  bool finished() const { return finished_; }

  void Update() override;

 private:
  enum class Kind { Value, Move, Shake };
  void step(float elapsed);

  Kind kind_ = Kind::Value;
  ValueParams value_;
  Vector3 moveFrom_;
  Vector3 moveTo_;
  bool local_ = false;
  Vector3 shake_;
  Vector3 rest_;
  float elapsed_ = 0.0f;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace plat::tween
