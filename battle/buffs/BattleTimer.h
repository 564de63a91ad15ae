#pragma once
// The skills' one-shot timers on the battle clock: an action due so many seconds of battle
// from now. What decides a battle waits on the battle clock, never on real time, so a
// replay ends a burst or a clone at the same step as the live battle did.
#include <functional>
#include <memory>

class BattleTimer {
 public:
  struct Entry;
  // Names one timer; empty for none.
  using Handle = std::weak_ptr<Entry>;

  // Runs the action once, at the end of the first battle step whose clock has reached
  // now + seconds; the battle's clearing drops it.
  static Handle After(float seconds, std::function<void()> action);
  // Nothing when it already ran, was dropped or is empty.
  static void Cancel(const Handle& timer);
  static bool Pending(const Handle& timer);

  // For the battle driver: the due timers, at the end of its step, in due order (ties in
  // creation order); a failing action is logged and the rest still run.
  static void RunDue();
  // The battle's clearing: every pending timer dropped.
  static void Clear();
};
