#pragma once
// TouchFilter: the global touch filter. Gesture recognition sees only the touches that
// did not begin over the UI: the predicate is asked once, when a touch begins, and the
// answer holds for the touch's whole life.
#include <functional>
#include <set>
#include <vector>

#include "platform/core/Input.h"

namespace plat::input {

class TouchFilter {
 public:
  // True when the touch belongs to the UI.
  using Predicate = std::function<bool(const Touch& touch)>;

  // Without a predicate every touch passes. Replaces the previous one.
  void setPredicate(Predicate predicate) { predicate_ = std::move(predicate); }
  // Adds a predicate: a touch belongs to the UI when any installed one says so.
  void AddPredicate(Predicate predicate);
  bool hasPredicate() const { return static_cast<bool>(predicate_); }

  // Reads the frame's touches: decides for those that began, forgets those that ended.
  void Update(const Input& input);
  bool IsWithheld(int fingerId) const { return withheld_.count(fingerId) != 0; }
  // The frame's touches that gesture recognition may see, in input order.
  std::vector<Touch> GestureTouches(const Input& input) const;

 private:
  Predicate predicate_;
  std::set<int> withheld_;
};

}  // namespace plat::input
