#pragma once
// Runs a dialog's stored callback through a copy: the callback may open the
// dialog again and replace itself while it runs.
#include <functional>

inline void RunAction(const std::function<void()>& action) {
  if (!action) return;
  std::function<void()> run = action;
  run();
}
