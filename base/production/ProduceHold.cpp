/*
 * Turns per-frame press readings into local unit changes and batched requests. RunProduceHold sets
 * the times, then steps once a frame; Step gives the same press to both holds, which share the
 * interval but keep their own timer, count and type.
 */
#include "base/production/ProduceHold.h"

#include "core/boot/CommonSetting.h"

plat::Routine RunProduceHold(ProduceHold& hold) {
  const CommonSetting& settings = CommonSetting::Tuning();
  hold.Start(settings.连续造船延迟时间, settings.连续造船时间间隔);
  for (;;) {
    hold.Step(ReadHoldPress());
    co_await plat::NextFrame{};
  }
}

void ProduceHold::Start(float delay, float interval) {
  delay_ = delay;
  interval_ = interval;
  buildTimer_ = cancelTimer_ = 0.0f;
  buildCount_ = cancelCount_ = 0;
  buildType_ = cancelType_ = -1;
  first_ = true;
}

void ProduceHold::Step(const HoldPress& press) {
  stepBuild(press);
  stepCancel(press);
}

void ProduceHold::stepBuild(const HoldPress& press) {
  const Target cell = hooks_.cell ? hooks_.cell() : Target{};
  if (!press.pressed || !press.overUi || !cell.selected) {
    endBuild();
    return;
  }
  // The timer is neither advanced nor cleared here, so a press that returns to the cell resumes
  // where it stopped.
  if (press.under == nullptr || press.under != cell.object || press.dialogShowing) return;
  // Units counted for a cell that is no longer the selected one go out under their own type.
  if (buildCount_ > 0 && cell.type != buildType_) {
    hooks_.sendBuild(buildType_, buildCount_);
    buildCount_ = 0;
  }
  if (first_) {
    if (buildTimer_ > delay_) {
      // The excess carries over: with delay 0.5 and interval 0.2, a timer of 0.52 leaves 0.02
      // towards the first unit.
      buildTimer_ -= delay_;
      first_ = false;
    }
  } else if (buildTimer_ >= interval_) {
    buildTimer_ -= interval_;
    // A refused unit uses up its interval but is not counted for the request.
    if (hooks_.addUnit()) ++buildCount_;
  }
  buildType_ = cell.type;
  buildTimer_ += press.deltaTime;
}

void ProduceHold::endBuild() {
  buildTimer_ = 0.0f;
  if (buildCount_ > 0) hooks_.sendBuild(buildType_, buildCount_);
  buildCount_ = 0;
  buildType_ = -1;
  first_ = true;
}

void ProduceHold::stepCancel(const HoldPress& press) {
  const Target slot = hooks_.slot ? hooks_.slot() : Target{};
  if (!press.pressed || !press.overUi || !slot.selected) {
    endCancel();
    return;
  }
  if (press.under == nullptr || press.under != slot.object) return;
  // After a reset cancelType_ is −1, so the first step on a slot records its type and removes
  // nothing.
  if (!slot.empty && slot.type == cancelType_) {
    if (cancelTimer_ >= interval_) {
      cancelTimer_ -= interval_;
      if (hooks_.removeUnit(cancelType_)) ++cancelCount_;
    }
  } else {
    // The slot shows another type (its entry ran out) or none: what was counted goes.
    if (cancelCount_ > 0) hooks_.sendCancel(cancelType_, cancelCount_);
    cancelCount_ = 0;
    if (!slot.empty) cancelType_ = slot.type;
  }
  cancelTimer_ += press.deltaTime;
}

void ProduceHold::endCancel() {
  cancelTimer_ = 0.0f;
  // Sent before the reset below, which wipes the type the request needs.
  if (cancelCount_ > 0) hooks_.sendCancel(cancelType_, cancelCount_);
  cancelCount_ = 0;
  cancelType_ = -1;
}

void ProduceHold::Flush() {
  endBuild();
  endCancel();
}
