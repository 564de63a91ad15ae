/*
 * Binds the corps tech's members to their configuration names and keeps one buff timer per tech,
 * made on first use and restarted in place.
 */
#include <utility>

#include "core/tables/rows/CorpsServices.h"
#include "core/tables/rows/Techs.h"
#include "core/timer/TimeEvent.h"
#include "core/timer/TimeEventManager.h"

// Built once, on the first call, and shared from then on. Two members carry a differing xml name:
// levelUpStone is levelUpNeedMineral there, and buffTime is BuffTime.
const plat::refl::Fields<CorpsTech>& CorpsTech::fields() {
  static const plat::refl::Fields<CorpsTech> f = plat::refl::Fields<CorpsTech>(std::string(kClassName))
                                                     .base<Tech>()
                                                     .field("levelUpStone", &CorpsTech::levelUpStone, {.xml = "levelUpNeedMineral"})
                                                     .field("levelUpNeedCoin", &CorpsTech::levelUpNeedCoin)
                                                     .field("increaseVal", &CorpsTech::increaseVal)
                                                     .field("targetSid", &CorpsTech::targetSid)
                                                     .field("buffTime", &CorpsTech::buffTime, {.xml = "BuffTime"})
                                                     .field("needContribution", &CorpsTech::needContribution)
                                                     .field("lastedTime", &CorpsTech::lastedTime)
                                                     .field("mark", &CorpsTech::mark)
                                                     .field("increasePer", &CorpsTech::increasePer)
                                                     .field("needCorpsLevel", &CorpsTech::needCorpsLevel)
                                                     .field("levelUpNeedExp", &CorpsTech::levelUpNeedExp)
                                                     .field("currentExp", &CorpsTech::currentExp)
                                                     .field("baseLevel", &CorpsTech::baseLevel)
                                                     .field("width", &CorpsTech::width)
                                                     .field("height", &CorpsTech::height);
  return f;
}

// Never returns null: if the makeBuffEvent hook is not installed, or gives nothing for this sid, a
// plain TimeEvent takes its place. The choice is kept, so a hook installed after the first call
// does not change this tech's timer.
const std::shared_ptr<TimeEvent>& CorpsTech::TechBuffEvevt() {
  if (!techBuffEvevt.timer) {
    const auto& make = corpsRowServices().makeBuffEvent;
    techBuffEvevt.timer = make ? make(sid) : nullptr;
    if (!techBuffEvevt.timer) techBuffEvevt.timer = std::make_shared<TimeEvent>();
  }
  return techBuffEvevt.timer;
}

// Restarts the same timer object instead of making a new one, so whoever already holds the pointer
// sees the new time. The removal has to come before InitEvent.
void CorpsTech::WriteBuffTime(std::int32_t seconds) {
  const std::shared_ptr<TimeEvent>& timer = TechBuffEvevt();
  // A running buff must not stay listed beside its restart.
  TimeEventManager::Instance().removeTimeEvent(timer);
  timer->InitEvent(seconds, seconds);
}
