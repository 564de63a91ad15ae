#pragma once
// TouchInjector: touches made by code (tests, the UI test driver, a host bridge) for the
// coming frames. Each finger's changes land in successive frames (Press then Release of
// one finger take two frames; another finger's Press goes into the first of them), and
// nothing queued after a Hold lands before the held frame. At each input point the held
// touches advance (Began and Moved become Stationary, Ended and Canceled are gone) and
// the next frame's changes apply. A move sets the touch's delta; a resting touch has none.
#include <deque>
#include <vector>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

namespace plat::input {

class TouchInjector {
 public:
  // tapCount: the press is that tap of a quick run; pressure: 1 is an average press.
  void Press(int fingerId, Vector2 position, int tapCount = 1, float pressure = 1.0f);
  void Move(int fingerId, Vector2 position, float pressure = 1.0f);
  void Release(int fingerId);
  void Cancel(int fingerId);
  // A frame in which nothing changes (held touches stay, Stationary); later changes come after it.
  void Hold();

  // Writes this frame's touches into the input, in finger order.
  void Apply(Input& input);
  // Nothing is queued and no finger is down.
  bool idle() const { return pending_.empty() && held_.empty(); }
  std::size_t pendingFrames() const { return pending_.size(); }

 private:
  void queue(Touch change);

  std::deque<std::vector<Touch>> pending_;
  std::vector<Touch> held_;
  std::size_t holdBarrier_ = 0;
};

}  // namespace plat::input
