/*
 * Turns a held touch into repeated build or cancel units, driven by Step. Units are counted here
 * while the touch lasts and sent as one BuildAmmo or CancelBuild when it ends; a slot that changes
 * its weapon sends its cancels earlier. Start sets the interval and delay and clears both counts.
 */
#include "base/weaponfactory/AmmoHold.h"

#include "base/weaponfactory/AmmoProducePanel_Model.h"

void AmmoHold::Start(float interval, float delayTime) {
  interval_ = interval;
  delayTime_ = delayTime;
  time_ = 0.0f;
  count_ = 0;
  lastType_ = -1;
  first_ = true;
  decTime_ = 0.0f;
  decCount_ = 0;
  decLastType_ = -1;
  touchObj_.reset();
}

void AmmoHold::Step(AmmoProducePanel_Model& model, const AmmoHoldInput& input) {
  if (input.held) touchObj_ = plat::Ref<plat::GameObject>(input.touched);
  stepBuild(model, input);
  stepCancel(model, input);
}

void AmmoHold::stepBuild(AmmoProducePanel_Model& model, const AmmoHoldInput& input) {
  const auto& cell = model.lastSelected();
  if (!(input.overUi && cell && input.held)) {
    endBuild(model);
    return;
  }
  // Leaves the count and time as they are: sliding off the cell or an open dialog pauses the hold,
  // and the release sends the units.
  if (!touchObj_ || touchObj_.get() != cell->itemObject.get() || input.dialogOpen) return;
  if (first_) {
    if (time_ > delayTime_) {
      time_ -= delayTime_;
      first_ = false;
    }
  } else if (time_ >= interval_) {
    // Carries the rest over, at most one unit a step: with time 0.25 and interval 0.1, one unit is
    // counted and 0.15 stays.
    time_ -= interval_;
    if (model.BuildAmmoPre()) {
      ++count_;
      model.QueueSelectedUnit();
    }
  }
  lastType_ = cell->AmmoType;
  time_ += input.deltaTime;
}

void AmmoHold::stepCancel(AmmoProducePanel_Model& model, const AmmoHoldInput& input) {
  const auto slot = model.Buildbuttons.selectedItem();
  if (!(input.overUi && slot && input.held)) {
    endCancel(model);
    return;
  }
  if (!touchObj_ || touchObj_.get() != slot->itemObject.get()) return;
  if (decLastType_ == slot->m_AmmoType) {
    if (decTime_ >= interval_) {
      decTime_ -= interval_;
      if (model.CancelBuildPre()) ++decCount_;
    }
  } else {
    // The slot's type has changed, so the cancels counted so far go out under the former type
    // before it is replaced.
    if (decCount_ >= 1) {
      model.CancelBuild(decLastType_, decCount_);
      decCount_ = 0;
    }
    if (!slot->IsEmpty()) decLastType_ = slot->m_AmmoType;
  }
  decTime_ += input.deltaTime;
}

void AmmoHold::endBuild(AmmoProducePanel_Model& model) {
  time_ = 0.0f;
  if (count_ > 0) model.BuildAmmo(lastType_, count_);
  count_ = 0;
  lastType_ = -1;
  first_ = true;
}

void AmmoHold::endCancel(AmmoProducePanel_Model& model) {
  decTime_ = 0.0f;
  if (decCount_ > 0) model.CancelBuild(decLastType_, decCount_);
  decCount_ = 0;
  decLastType_ = -1;
}

// Sends what is counted without waiting for the release; the counts are zeroed, so a repeated call
// sends nothing.
void AmmoHold::Flush(AmmoProducePanel_Model& model) {
  endBuild(model);
  endCancel(model);
}
