/*
 * Fills one attack-fleet entry from a march and adds up the population it shows. An entry can be
 * reused: Refresh swaps in another march and kind, clears the selection and then reloads the
 * texts. The remaining time comes separately, by message.
 */
#include "strategy/map/SlgView_AtkItem.h"

#include <utility>

#include "core/tables/rows/Buildings.h"
#include "fleet/formation/FormationRules.h"
#include "fleet/screen/ScreenReads.h"
#include "platform/text/Format.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"

FleetPopulation AttackFleetPopulation(const AtkFleet& fleet) {
  FleetPopulation population;
  for (const auto& [type, formation] : fleet.formationsDic) {
    if (!formation) continue;
    const std::shared_ptr<Building> building = fleet_screen::RealBuilding(formation->bindBldType);
    if (!building) continue;
    population.total += getTotalUnitsPop(*formation);
    // A building that is not a PortalBuilding still counts in total but adds nothing to sum. Ships
    // of 30 and 20 with one portal of popNum 40 give 50/40.
    if (const auto track = std::dynamic_pointer_cast<PortalBuilding>(building)) population.sum += track->popNum;
  }
  return population;
}

SlgView_AtkItem::SlgView_AtkItem(std::shared_ptr<FleetMarch> march, std::int32_t index) {
  registerProperty("fleetName", fleetNameProperty);
  registerProperty("stauslab", stauslabProperty);
  registerProperty("memberCount", memberCountProperty);
  registerProperty("ifselect", ifselectProperty);
  registerProperty("selectColor", selectColorProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("ShowIndex", ShowIndexProperty);
  atkTime_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_SLG_REFRESH_ATK_TIME,
      Listener<std::int32_t>(this, "refreshTime", [this](std::int32_t value) { refreshTime(value); })));
  Refresh(std::move(march), index);
}

void SlgView_AtkItem::Refresh(std::shared_ptr<FleetMarch> march, std::int32_t index) {
  fleetData = std::move(march);
  ifselect(false);
  // Set before ShowFleetUI, which reads the kind and leaves name and count untouched unless it is
  // 2.
  ShowIndexProperty.set(index);
  ShowFleetUI();
}

void SlgView_AtkItem::ShowFleetUI() {
  if (ShowIndex() != 2 || !fleetData) return;
  fleetNameProperty.set(fleetData->fname);
  // The formations are read from the record Slg holds for this uid, not from the entry's own
  // march; if there is none, the name is updated and the count stays.
  const std::shared_ptr<FleetMarch> held = Slg::instance().GetAtkFleetMarch(fleetData->UseUid());
  if (!held || !held->slgATK) return;
  const FleetPopulation population = AttackFleetPopulation(*held->slgATK);
  memberCountProperty.set(plat::text::Format("{0}/{1}", population.total, population.sum));
}

void SlgView_AtkItem::refreshTime(std::int32_t value) {
  if (value > 0) TimeProperty.set(value);
}

void SlgView_AtkItem::ifselect(bool value) {
  ifselectProperty.set(value);
  selectColorProperty.set(value ? "#000000" : "#dcdcdc");
}
