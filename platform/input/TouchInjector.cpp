/*
 * Plays scripted finger changes back as input, one queued frame per Apply. Changes wait in a deque
 * whose front is the next frame, and the touches now down are carried from one Apply to the next,
 * so a finger without a change is still reported.
 */
#include "platform/input/TouchInjector.h"

#include <algorithm>

namespace plat::input {

// Searches back from the newest frame. Press 1, Release 1, Press 2 puts the release in frame 1 and
// both presses in frame 0.
void TouchInjector::queue(Touch change) {
  // The frame after this finger's last queued change, and not before the last Hold.
  std::size_t frame = holdBarrier_;
  for (std::size_t i = pending_.size(); i > holdBarrier_; --i) {
    const std::vector<Touch>& changes = pending_[i - 1];
    if (std::any_of(changes.begin(), changes.end(), [&](const Touch& t) { return t.fingerId == change.fingerId; })) {
      frame = i;
      break;
    }
  }
  while (pending_.size() <= frame) pending_.emplace_back();
  pending_[frame].push_back(change);
}

void TouchInjector::Press(int fingerId, Vector2 position, int tapCount, float pressure) {
  Touch touch{fingerId, position, TouchPhase::Began};
  touch.tapCount = tapCount;
  touch.pressure = pressure;
  queue(touch);
}

void TouchInjector::Move(int fingerId, Vector2 position, float pressure) {
  Touch touch{fingerId, position, TouchPhase::Moved};
  touch.pressure = pressure;
  queue(touch);
}

void TouchInjector::Release(int fingerId) { queue({fingerId, {}, TouchPhase::Ended}); }

void TouchInjector::Cancel(int fingerId) { queue({fingerId, {}, TouchPhase::Canceled}); }

void TouchInjector::Hold() {
  pending_.emplace_back();
  // The barrier is an index into the queue just past the empty frame, so Apply lowers it with each
  // frame it takes off the front.
  holdBarrier_ = pending_.size();
}

void TouchInjector::Apply(Input& input) {
  // Last frame's ends are gone; the rest rest until told otherwise.
  std::erase_if(held_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : held_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2{};
  }

  if (!pending_.empty()) {
    for (const Touch& change : pending_.front()) {
      auto held = std::find_if(held_.begin(), held_.end(), [&](const Touch& t) { return t.fingerId == change.fingerId; });
      if (change.phase == TouchPhase::Began) {
        if (held != held_.end()) {
          *held = change;
        } else {
          held_.push_back(change);
        }
        continue;
      }
      // A move or an end of a finger that is not down changes nothing.
      if (held == held_.end()) continue;
      if (change.phase == TouchPhase::Moved) {
        held->deltaPosition = change.position - held->position;
        held->position = change.position;
        held->pressure = change.pressure;
      }
      // An ended touch keeps its last position and stays in the list for this frame, so that the
      // input reports the end once before the next Apply drops it.
      held->phase = change.phase;
    }
    pending_.pop_front();
    if (holdBarrier_ > 0) --holdBarrier_;
  }
  std::sort(held_.begin(), held_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  input.SetTouches(held_);
}

}  // namespace plat::input
