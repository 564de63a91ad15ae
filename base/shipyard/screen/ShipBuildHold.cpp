/*
 * Turns a held press into counted units and sends them together as one order. Step gives each
 * frame to the build half and the cancel half, which keep their own timer, count and type but work
 * on the same model. A count goes out when its hold ends, its type changes or Flush is called, and
 * is then cleared so it cannot be sent twice.
 */
#include "base/shipyard/screen/ShipBuildHold.h"

#include "base/shipyard/screen/ShipFactory_Model.h"

void ShipBuildHold::Start(float delay, float interval) {
  delay_ = delay;
  interval_ = interval;
  buildTimer_ = cancelTimer_ = 0.0f;
  buildCount_ = cancelCount_ = 0;
  lastType_ = cancelType_ = -1;
  first_ = true;
  model_.holdPastDelay = false;
}

void ShipBuildHold::Step(const Frame& frame) {
  stepBuild(frame);
  stepCancel(frame);
}

void ShipBuildHold::stepBuild(const Frame& frame) {
  const std::shared_ptr<ShipButton> cell = model_.buttons.selectedItem();
  if (!frame.pressed || !frame.overUi || !cell) {
    endBuild();
    return;
  }
  // Off the cell or under a dialog the hold only pauses: count and timer stay as they are, and no
  // time is added.
  if (frame.under == nullptr || frame.under != cell->itemObject.get() || frame.dialogShowing) return;
  // Units counted for a cell that is no longer the selected one go out under their own type.
  if (buildCount_ > 0 && cell->ShipType != lastType_) {
    model_.buildShip(lastType_, buildCount_);
    buildCount_ = 0;
  }
  if (first_) {
    if (buildTimer_ > delay_) {
      // Keeps the overshoot: with a delay of 0.5 and a timer of 0.52, 0.02 already counts towards
      // the first interval.
      buildTimer_ -= delay_;
      first_ = false;
      model_.holdPastDelay = true;
    }
  } else if (buildTimer_ >= interval_) {
    buildTimer_ -= interval_;
    if (model_.buildShipPre()) {
      ++buildCount_;
      model_.AddUnitLocally(*cell);
      model_.refreshBuildTimeAndCost();
    }
  }
  lastType_ = cell->ShipType;
  buildTimer_ += frame.deltaTime;
}

void ShipBuildHold::endBuild() {
  buildTimer_ = 0.0f;
  if (buildCount_ > 0) model_.buildShip(lastType_, buildCount_);
  buildCount_ = 0;
  lastType_ = -1;
  first_ = true;
  model_.holdPastDelay = false;
}

void ShipBuildHold::stepCancel(const Frame& frame) {
  const std::shared_ptr<ShipBuildButton> slot = model_.Buildbuttons.selectedItem();
  if (!frame.pressed || !frame.overUi || !slot || frame.under == nullptr || frame.under != slot->itemObject.get() ||
      slot->IsEmpty()) {
    endCancel();
    return;
  }
  if (slot->m_shipType == cancelType_) {
    if (cancelTimer_ >= interval_) {
      cancelTimer_ -= interval_;
      if (model_.CancelBuildPre(cancelType_)) ++cancelCount_;
    }
  } else {
    // The first frame on a slot of another type only settles the old count and notes the new type;
    // units follow from later frames.
    if (cancelCount_ > 0) model_.CancelBuild(cancelType_, cancelCount_);
    cancelCount_ = 0;
    if (slot->m_shipType != 0) cancelType_ = slot->m_shipType;
  }
  cancelTimer_ += frame.deltaTime;
}

void ShipBuildHold::endCancel() {
  cancelTimer_ = 0.0f;
  if (cancelCount_ > 0) model_.CancelBuild(cancelType_, cancelCount_);
  cancelCount_ = 0;
  cancelType_ = -1;
}

void ShipBuildHold::Flush() {
  endBuild();
  endCancel();
}
