#include "fleet/defend/DefendUnitButton.h"

#include <fmt/format.h>

#include "ui/shell/ShellServices.h"

DefendUnitButton::DefendUnitButton(RemoveCallback remove) : removeCallback(std::move(remove)) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("InUpdate", InUpdateProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("Restricted", RestrictedProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Count", CountProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("EnergyCost", EnergyCostProperty);
  registerProperty("IsGuardMaxLevel", IsGuardMaxLevelProperty);
}

void DefendUnitButton::Refresh(const std::shared_ptr<Ship>& ship) {
  buttonClass = DefendUnitType::ship;
  m_ship = ship;
  m_refine.reset();
  m_guard.reset();
  if (!ship) return;
  RestrictedProperty.set(ship->kind == Ship::KIND_RESTRICETED);
  IconProperty.set(ship->buildIconPath());
  NameProperty.set(Corvane::UI::Localize(ship->name));
  Count(ship->Count());
  EnergyCostProperty.set(std::to_string(ship->needPop));
  IsGuardMaxLevelProperty.set(false);
}

void DefendUnitButton::Refresh(const std::shared_ptr<RefineBuilding>& refine) {
  buttonClass = DefendUnitType::building;
  m_refine = refine;
  m_ship.reset();
  m_guard.reset();
  if (!refine) return;
  RestrictedProperty.set(false);
  IconProperty.set(refine->buildIcon);
  NameProperty.set(Corvane::UI::Localize(refine->name));
  Count(1);
  EnergyCostProperty.set({});
  IsGuardMaxLevelProperty.set(false);
}

void DefendUnitButton::Refresh(const std::shared_ptr<OwnedGuard>& guard) {
  buttonClass = DefendUnitType::guard;
  m_guard = guard;
  m_ship.reset();
  m_refine.reset();
  if (!guard) return;
  RestrictedProperty.set(false);
  IconProperty.set(guard->buildIconPath());
  NameProperty.set(Corvane::UI::Localize(guard->name));
  Count(1);
  LevelProperty.set(fmt::format("{}{}", Corvane::UI::Localize("LV"), guard->level));
  EnergyCostProperty.set(std::to_string(guard->needPop));
  IsGuardMaxLevelProperty.set(guard->nextSid == 0);
}

void DefendUnitButton::Decr() {
  if (buttonClass == DefendUnitType::ship) {
    Count(Count() - 1);
    if (Count() > 0) return;
  }
  if (removeCallback) removeCallback(*this);
}

const Ship* DefendUnitButton::PopRow() const {
  if (buttonClass == DefendUnitType::ship) return m_ship.get();
  if (buttonClass == DefendUnitType::guard) return m_guard.get();
  return nullptr;
}
