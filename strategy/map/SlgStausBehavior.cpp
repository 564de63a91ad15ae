/*
 * Each preview stops the named routine before starting it again, so two countdowns never lower the
 * same curTime.
 */
#include "strategy/map/SlgStausBehavior.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/Player.h"
#include "player/map/Slg.h"

void SlgStausBehavior::StatusPreView() {
  curTime = Slg::instance().LeftTime();
  StopRoutine("CountDown");
  StartRoutine("CountDown", CountDown());
}

plat::Routine SlgStausBehavior::CountDown() {
  // The first pass shows the starting value unlowered: 3 gives 3, 2, 1, and 0 ends the routine
  // unshown.
  for (bool first = true;; first = false) {
    if (!first) --curTime;
    if (curTime < 1) co_return;
    showTime();
    co_await plat::WaitForSeconds{kStepSeconds};
  }
}

void SlgStausBehavior::showTime() {
  const std::string text = Player::getRemainTime(curTime);
  for (plat::ui::Label* label : {readyLab.get(), matchingLab.get()}) {
    if (label && label->gameObject().activeInHierarchy()) label->text = text;
  }
}
