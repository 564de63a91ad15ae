/*
 * Registers the refinery component names first, then points the battle factory's two static hooks
 * at RefineBehaviour; a unit of another class fails the dynamic_cast and is left untouched.
 */
#include "base/refinery/RefineryBattle.h"

#include <memory>

#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineryComponents.h"
#include "battle/session/station/ColonizeFight.h"

void InstallRefineryBattle() {
  RegisterRefineryComponents();
  ColonizeFightFactory::initRefinery = [](FightBehavior& unit, const std::shared_ptr<RefineBuilding>& row) {
    if (auto* refinery = dynamic_cast<RefineBehaviour*>(&unit)) refinery->InitBuilding(row, true);
  };
  ColonizeFightFactory::refineryStartMove = [](FightBehavior& unit) {
    if (auto* refinery = dynamic_cast<RefineBehaviour*>(&unit)) refinery->StartMove();
  };
}
