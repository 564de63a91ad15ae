#pragma once
// The held presses of a production screen (the shipyard, the weapon factory), one
// step per frame while the screen is shown. Two holds run side by side:
// - building: a press resting on the selected unit cell, with no overlay dialog,
//   waits until the first delay is exceeded, then adds one unit each time the
//   interval is reached (checked, paid and queued locally at once); the units go to
//   the server in one request when the press ends, when the selected cell changes
//   type, and on Flush;
// - cancelling: a press resting on the selected queue slot removes one unit each
//   time the interval is reached, with no first delay; the count goes out when the
//   press ends, when the slot comes to show another type, and on Flush.
// A press that moves off its cell or slot stops counting and keeps its count.
// What a unit does and which request goes out are the screen's hooks. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>

#include "base/production/HoldPress.h"
#include "platform/core/Routine.h"

class ProduceHold {
 public:
  // The selected cell or slot the press may rest on.
  struct Target {
    // False: nothing is selected.
    bool selected = false;
    const plat::GameObject* object = nullptr;
    std::int8_t type = 0;
    // A slot that shows no unit.
    bool empty = false;
  };

  struct Hooks {
    // The selected unit cell.
    std::function<Target()> cell;
    // The selected queue slot.
    std::function<Target()> slot;
    // Checks, pays and queues one unit of the selected cell locally; false when refused.
    std::function<bool()> addUnit;
    // Sends a build of count units of the type.
    std::function<void(std::int8_t type, std::int32_t count)> sendBuild;
    // Removes one queued unit of the type locally and gives back its costs; false when none.
    std::function<bool(std::int8_t type)> removeUnit;
    // Sends a cancel of count units of the type.
    std::function<void(std::int8_t type, std::int32_t count)> sendCancel;
  };

  explicit ProduceHold(Hooks hooks) : hooks_(std::move(hooks)) {}
  // The hooks name their owner: a copy would act on the original's screen.
  ProduceHold(const ProduceHold&) = delete;
  ProduceHold& operator=(const ProduceHold&) = delete;

  // Idle, with the first delay and the repeat interval in seconds.
  void Start(float delay, float interval);
  void Step(const HoldPress& press);
  // Sends what both holds counted and returns them to idle (the screen hides).
  void Flush();

  std::int32_t buildCount() const { return buildCount_; }
  std::int32_t cancelCount() const { return cancelCount_; }
  // The press on the cell has passed the first delay: its release is no tap.
  bool buildPastDelay() const { return !first_; }

 private:
  void stepBuild(const HoldPress& press);
  void stepCancel(const HoldPress& press);
  void endBuild();
  void endCancel();

  Hooks hooks_;
  float delay_ = 0.5f, interval_ = 0.5f;
  float buildTimer_ = 0.0f, cancelTimer_ = 0.0f;
  std::int32_t buildCount_ = 0, cancelCount_ = 0;
  std::int8_t buildType_ = -1, cancelType_ = -1;
  bool first_ = true;
};

// The hold of a shown screen: idle with the settings' first delay and repeat interval,
// then one step a frame from the start on. The hold outlives the routine (both belong
// to the screen).
plat::Routine RunProduceHold(ProduceHold& hold);
