/*
 * Keeps the set of finger ids whose touch the predicate claimed at its start, and leaves those
 * fingers out of the list it returns. Update must run on a frame's input before GestureTouches,
 * which only reads that set.
 */
#include "platform/input/TouchFilter.h"

namespace plat::input {

void TouchFilter::AddPredicate(Predicate predicate) {
  if (!predicate) return;
  if (!predicate_) {
    predicate_ = std::move(predicate);
    return;
  }
  predicate_ = [first = std::move(predicate_), added = std::move(predicate)](const Touch& touch) {
    return first(touch) || added(touch);
  };
}

void TouchFilter::Update(const Input& input) {
  std::set<int> down;
  for (const Touch& touch : input.touches()) {
    down.insert(touch.fingerId);
    if (touch.phase != TouchPhase::Began) continue;
    if (predicate_ && predicate_(touch)) {
      withheld_.insert(touch.fingerId);
    } else {
      // The id may still be marked from an earlier touch if no frame showed the finger up in
      // between.
      withheld_.erase(touch.fingerId);
    }
  }
  // A finger no longer down starts afresh next time.
  std::erase_if(withheld_, [&](int finger) { return down.count(finger) == 0; });
}

std::vector<Touch> TouchFilter::GestureTouches(const Input& input) const {
  std::vector<Touch> passed;
  for (const Touch& touch : input.touches()) {
    if (!IsWithheld(touch.fingerId)) passed.push_back(touch);
  }
  return passed;
}

}  // namespace plat::input
