#pragma once
// The input state of the current frame: the touches on the screen. An input backend
// (or a test) sets it at the input point of the frame; code reads it anywhere in the
// frame, fixed steps included.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  Touch() = default;
  Touch(int fingerId_, Vector2 position_, TouchPhase phase_) : fingerId(fingerId_), position(position_), phase(phase_) {}

  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
  // Movement since the last frame, in pixels.
  Vector2 deltaPosition;
  // Taps in a quick run at this spot (1 for a single tap).
  int tapCount = 1;
  // 1 is an average press; read only when Input::touchPressureSupported.
  float pressure = 1.0f;
  float maximumPossiblePressure = 1.0f;
};

class Input {
 public:
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range for an index outside [0, touchCount).
  const Touch& GetTouch(int index) const;
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

  bool touchPressureSupported() const { return touchPressureSupported_; }
  void setTouchPressureSupported(bool supported) { touchPressureSupported_ = supported; }

  // Named axes ("Horizontal", "Vertical") from -1 to 1, as set; an axis never set reads 0.
  float GetAxis(std::string_view name) const;
  // Clamps the value to [-1, 1]; a non-finite value reads 0.
  void SetAxis(std::string_view name, float value);

  // Mouse buttons 0 (left) to 2 held down; other buttons read false.
  bool GetMouseButton(int button) const;
  void SetMouseButton(int button, bool held);

 private:
  std::vector<Touch> touches_;
  bool touchPressureSupported_ = false;
  std::map<std::string, float, std::less<>> axes_;
  bool mouseButtons_[3] = {false, false, false};
};

}  // namespace plat
