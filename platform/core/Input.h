#pragma once
// The input state of the current frame: the touches on the screen. An input backend
// (or a test) sets it at the input point of the frame; code reads it anywhere in the
// frame, fixed steps included.
#include <vector>

#include "platform/math/Vector2.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range for an index outside [0, touchCount).
  const Touch& GetTouch(int index) const;
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

 private:
  std::vector<Touch> touches_;
};

}  // namespace plat
