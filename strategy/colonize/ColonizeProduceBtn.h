#pragma once
// One row of the colonize factory's producible list: a station kind's icon, name
// and its hangar and turret capacity as numbers and bars.
#include <cstdint>
#include <memory>
#include <string>

#include "base/buildings/BuildingRules.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ColonizeProduceBtn : public plat::ui::ItemContext {
 public:
  // The full bars: hangar capacity and turret slots.
  static constexpr float kHangarFull = 1000.0f;
  static constexpr float kTurretFull = 25.0f;

  // The row is the table's row as a copy of its own, so that the stage's model of
  // it never writes into the shared table.
  explicit ColonizeProduceBtn(const std::shared_ptr<ColonizeStation>& row);

  std::shared_ptr<ColonizeStation> myShip;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> HNumProperty{0};
  plat::bind::Property<float> HangarPercentProperty{0.0f};
  plat::bind::Property<std::int32_t> ENumProperty{0};
  plat::bind::Property<float> TurretNumPercentProperty{0.0f};
  // Bound and never set.
  plat::bind::Property<std::int32_t> RNumProperty{0};

  // Nothing without a row.
  void refresh(const std::shared_ptr<ColonizeStation>& row);
  // Hangar and turret lines set their value and bar; other lines change nothing.
  void RefreshSlider(const BuildingInfo& line);
};
