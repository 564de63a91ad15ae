#pragma once
// The shipyard screen's held presses, one step per frame while the screen is shown.
// Resting on the selected ship cell builds: after the first delay has been exceeded,
// one unit each time the interval is reached, queued locally at once and sent as one
// buy when the press ends. Resting on a filled queue slot cancels, with no first
// delay: one unit each interval, sent as one cancel when the press ends or moves to
// a slot of another type. Taps are the lists' own (the model's selection handlers).
#include <cstdint>

namespace plat {
class GameObject;
}

class ShipFactory_Model;

class ShipBuildHold {
 public:
  // What the frame's input says.
  struct Frame {
    // The mouse button or a touch is down.
    bool pressed = false;
    // The first touch is over a widget that takes touches.
    bool overUi = false;
    // The object the first touch's ray hits; null for none.
    const plat::GameObject* under = nullptr;
    // A dialog of the overlay is showing.
    bool dialogShowing = false;
    float deltaTime = 0.0f;
  };

  explicit ShipBuildHold(ShipFactory_Model& model) : model_(model) {}

  // Back to the start: nothing counted, timers at 0.
  void Start(float delay, float interval);
  void Step(const Frame& frame);
  // Sends what the press counted so far (the screen hides during a hold).
  void Flush();

  std::int32_t buildCount() const { return buildCount_; }
  std::int32_t cancelCount() const { return cancelCount_; }

 private:
  void stepBuild(const Frame& frame);
  void stepCancel(const Frame& frame);
  void endBuild();
  void endCancel();

  ShipFactory_Model& model_;
  float delay_ = 0.5f, interval_ = 0.5f;
  float buildTimer_ = 0.0f, cancelTimer_ = 0.0f;
  std::int32_t buildCount_ = 0, cancelCount_ = 0;
  std::int8_t lastType_ = -1, cancelType_ = -1;
  bool first_ = true;
};
