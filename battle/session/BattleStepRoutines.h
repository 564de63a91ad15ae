#pragma once
// Work that follows the battle step instead of the displayed frame: actions run at the end
// of each executed battle step (after the tick list), in the order they were started, never
// while the battle is paused, and dropped with the battle. A repeating one has its first
// pass at its start and then one pass per executed step; a one-shot runs once at the end of
// the first step whose battle clock has reached its start plus its delay.
//
//   BattleStepRoutine handOut_ = BattleStepRoutines::StartRepeating([this] { HandOut(); }, holder);
//   // ... the routine ends with handOut_ (its destruction or Stop), with the holder, or with the battle.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace battle_step_detail {
struct Entry;
}

// The handle of one routine. Its destruction stops the routine; a handle moved from, never
// started, or whose routine ended or was dropped with the battle does nothing.
class BattleStepRoutine {
 public:
  BattleStepRoutine() = default;
  ~BattleStepRoutine() { Stop(); }
  BattleStepRoutine(BattleStepRoutine&& other) noexcept = default;
  BattleStepRoutine& operator=(BattleStepRoutine&& other) noexcept;
  BattleStepRoutine(const BattleStepRoutine&) = delete;
  BattleStepRoutine& operator=(const BattleStepRoutine&) = delete;

  // Ends the routine: it gets no later pass and its action (with what it captured) is
  // released, after the pass under way when it stops itself. Safe from inside any action.
  void Stop();
  // The routine is started and has not ended.
  bool running() const;

 private:
  friend class BattleStepRoutines;
  explicit BattleStepRoutine(std::weak_ptr<battle_step_detail::Entry> entry) : entry_(std::move(entry)) {}
  std::weak_ptr<battle_step_detail::Entry> entry_;
};

class BattleStepRoutines {
 public:
  using Action = std::function<void()>;

  // The first pass runs inside this call (at the next executed step's end instead when the
  // battle is paused), then one pass at the end of every later executed step. With an owner,
  // the routine ends once the owner is destroyed or being destroyed.
  [[nodiscard]] static BattleStepRoutine StartRepeating(Action action, plat::Ref<plat::Behaviour> owner = {});
  // Runs once at the end of the first executed step whose battle clock minus the clock at
  // this call is at least the delay, in float as buff lifetimes are (the step under way included; never in a step's pass
  // that was already running when it was made). One-shots due in one step run in the order
  // they were made, among the repeating ones in start order.
  [[nodiscard]] static BattleStepRoutine StartOnce(float delaySeconds, Action action,
                                                   plat::Ref<plat::Behaviour> owner = {});

  // One pass: the battle step calls it at its end. Routines started during the pass wait
  // for the next one; one that throws is logged and the pass goes on.
  static void RunStep();
  // Every routine ends (the battle is cleared); their actions are released.
  static void Clear();
  // Routines started and not ended.
  static std::size_t Count();
};
