#pragma once
// An entry of the map panel's attack-fleet list: a march and the kind it was
// built for (2 a fleet on the map, 0 a free slot, 1 a slot to buy). Each entry
// follows E_SLG_REFRESH_ATK_TIME while it lives; its subscription goes with it,
// so a discarded entry hears nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class AtkFleet;
class FleetMarch;

// The population of an attack fleet as its entries show it: each formation whose
// bound building the player has adds its placed ships' population to total and
// that building's capacity (popNum) to sum; formations without one are skipped.
struct FleetPopulation {
  std::int64_t total = 0;
  std::int64_t sum = 0;
};
FleetPopulation AttackFleetPopulation(const AtkFleet& fleet);

class SlgView_AtkItem : public plat::ui::ItemContext {
 public:
  SlgView_AtkItem(std::shared_ptr<FleetMarch> march, std::int32_t index);

  // Takes the march and the kind, un-selects, refreshes the shown fleet.
  void Refresh(std::shared_ptr<FleetMarch> march, std::int32_t index);
  // Name and "total/sum" population, for kind 2 only.
  void ShowFleetUI();
  // Values above 0 go to Time; others are ignored.
  void refreshTime(std::int32_t value);

  bool ifselect() const { return ifselectProperty.get(); }
  // Also colours the entry: "#000000" selected, "#dcdcdc" not.
  void ifselect(bool value);
  std::int32_t ShowIndex() const { return ShowIndexProperty.get(); }

  std::shared_ptr<FleetMarch> fleetData;

  plat::bind::Property<std::string> fleetNameProperty;
  plat::bind::Property<std::string> stauslabProperty;
  plat::bind::Property<std::string> memberCountProperty;
  plat::bind::Property<bool> ifselectProperty{false};
  plat::bind::Property<std::string> selectColorProperty;
  plat::bind::Property<std::int32_t> TimeProperty{0};
  plat::bind::Property<std::int32_t> ShowIndexProperty{0};

 private:
  Messenger::Subscription atkTime_;
};
