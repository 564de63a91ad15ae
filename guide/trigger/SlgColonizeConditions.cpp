/*
 * Answers two yes-or-no questions from the marches held by the Slg singleton and compares each
 * answer with a flag in the condition, so a false flag asks for the absence. Both conditions read
 * slgColonMarth afresh at each check and keep no result. The field tables describe the flags to
 * reflection, and RegisterMapGuideConditions ties each class to its tag.
 */
#include "guide/trigger/SlgColonizeConditions.h"

#include "core/tables/rows/ColonizeStation.h"
#include "platform/text/Format.h"
#include "player/map/Slg.h"

namespace {

// A march may be null, or have no colonize data or no station; such an entry is skipped, so an
// empty table gives false.
bool anyStationRefines() {
  for (const auto& [uid, march] : Slg::instance().slgColonMarth) {
    const auto* colon = march ? march->slgColonize.get() : nullptr;
    if (colon && colon->colonieStation && colon->colonieStation->HasDeployedBuilding()) return true;
  }
  return false;
}

}  // namespace

bool SlgHasColonizeShip::checkCondition() { return !Slg::instance().slgColonMarth.empty() == needColonizeShip; }

std::string SlgHasColonizeShip::ToString() const {
  return plat::text::Format("SlgHasColonizeShip needColonizeShip{0}", needColonizeShip);
}

bool SlgColonizeHasRefine::checkCondition() { return anyStationRefines() == needRefine; }

std::string SlgColonizeHasRefine::ToString() const {
  return plat::text::Format("SlgColonizeHasRefine needRefine{0}", needRefine);
}

const plat::refl::Fields<SlgHasColonizeShip>& SlgHasColonizeShip::fields() {
  static const auto f = plat::refl::Fields<SlgHasColonizeShip>("SlgHasColonizeShip")
                            .base<Corvane::Trigger::Condition>()
                            .field("needColonizeShip", &SlgHasColonizeShip::needColonizeShip);
  return f;
}

const plat::refl::Fields<SlgColonizeHasRefine>& SlgColonizeHasRefine::fields() {
  static const auto f = plat::refl::Fields<SlgColonizeHasRefine>("SlgColonizeHasRefine")
                            .base<Corvane::Trigger::Condition>()
                            .field("needRefine", &SlgColonizeHasRefine::needRefine);
  return f;
}

void RegisterMapGuideConditions() {
  using Corvane::Trigger::ConditionFactory;
  ConditionFactory::Register<SlgHasColonizeShip>(SlgHasColonizeShip::kTag);
  ConditionFactory::Register<SlgColonizeHasRefine>(SlgColonizeHasRefine::kTag);
}
