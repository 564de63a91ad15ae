/*
 * Fills one list row from a station: the constructor binds the properties by name, then refresh
 * sets icon and name and passes each info line to RefreshSlider for the numbers and bars.
 */
#include "strategy/colonize/ColonizeProduceBtn.h"

#include "core/ResourceDefine.h"
#include "strategy/colonize/StationInfo.h"

ColonizeProduceBtn::ColonizeProduceBtn(const std::shared_ptr<ColonizeStation>& row) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("HNum", HNumProperty);
  registerProperty("HangarPercent", HangarPercentProperty);
  registerProperty("ENum", ENumProperty);
  registerProperty("TurretNumPercent", TurretNumPercentProperty);
  registerProperty("RNum", RNumProperty);
  refresh(row);
}

void ColonizeProduceBtn::refresh(const std::shared_ptr<ColonizeStation>& row) {
  if (!row) return;
  // Shares the caller's object rather than copying it.
  myShip = row;
  IconProperty.set(ResourceDefine::GetColonizeShipIcon(row->type));
  NameProperty.set(row->GetTypeName());
  // A hangar or turret line absent from the list leaves the earlier number and bar standing, as
  // nothing resets them first.
  for (const BuildingInfo& line : getInfo(*row)) RefreshSlider(line);
}

void ColonizeProduceBtn::RefreshSlider(const BuildingInfo& line) {
  if (line.m_index == ColonizeStation::AttributeEnum::HANGAR) {
    HNumProperty.set(line.m_value);
    // A fraction without a clamp: 250 gives 0.25, 1200 gives 1.2.
    HangarPercentProperty.set(static_cast<float>(line.m_value) / kHangarFull);
  } else if (line.m_index == ColonizeStation::AttributeEnum::TURRET) {
    ENumProperty.set(line.m_value);
    TurretNumPercentProperty.set(static_cast<float>(line.m_value) / kTurretFull);
  }
}
