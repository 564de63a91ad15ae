/*
 * Turns one placeable ship, refinery or guard into the values a list item shows, and uses the
 * button up as units are placed. A Refresh overload picks the kind, holds that row and drops the
 * other two, so buttonClass decides how Decr and PopRow behave afterwards. For a guard it also
 * looks up the running upgrade, which flows through UpEvent into InUpdateProperty and from there
 * to the item's animation.
 */
#include "fleet/defend/DefendUnitButton.h"

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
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
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("DefendIcon", DefendIconProperty);
  registerCommand("OnBtnGuardUpgrade", [this] { OnBtnGuardUpgrade(); });
}

void DefendUnitButton::OnBtnGuardUpgrade() {
  DefendEdit_View* view = DefendEdit_View::current.get();
  if (view && view->model) view->model->OnBtnGuardUpgrade(*this);
}

// The kind and the held rows change before the null check: with a null ship PopRow gives null,
// while the bound values keep what they showed before.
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
  SetFunc(*ship);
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
  WeaponIconProperty.set({});
  DefendIconProperty.set({});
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
  IsGuardMaxLevelProperty.set(guard->IsMax());
  SetFunc(*guard);
  // The earlier guard's event goes first, so the button does not count as upgrading while the
  // lookup runs.
  UpEvent(nullptr);
  const auto& lookup = DefendEdit_Model::services.guardUpgradeEvent;
  UpEvent(lookup ? lookup(guard->uid) : nullptr);
}

void DefendUnitButton::SetFunc(const Ship& row) {
  DefendIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(row.armorType)));
  const ShipWeaponType shown = row.GetWeaponShowType();
  if (shown != ShipWeaponType::END) {
    WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(shown))));
  }
}

void DefendUnitButton::UpEvent(DefendEditServices::UpEventPtr event) {
  upEvent_ = std::move(event);
  // applyUpgradeAnim reads InUpdateProperty, so the property has to be set before it.
  InUpdateProperty.set(upEvent_ != nullptr);
  applyUpgradeAnim();
}

void DefendUnitButton::applyUpgradeAnim() {
  if (plat::GameObject* anim = m_upgradeAnim.get()) anim->SetActive(InUpdate());
}

void DefendUnitButton::OnBind(plat::GameObject& itemWidget) {
  if (plat::GameObject* anim = itemWidget.FindChild("State/Upgrading")) m_upgradeAnim = plat::Ref<plat::GameObject>(*anim);
  // Refresh may have run before there was a widget to show its state, so the state is applied
  // again here.
  applyUpgradeAnim();
}

std::string DefendUnitButton::ToString() const {
  return fmt::format(
      "[DefendUnitButton: ToggleProperty={0}, Toggle={1}, IconProperty={2}, Icon={3}, NameProperty={4}, Name={5}, "
      "CountProperty={6}, Count={7}]",
      "Toggle", ToggleProperty.get(), "Icon", IconProperty.get(), "Name", NameProperty.get(), "Count",
      CountProperty.get());
}

// A ship button at 3 goes to 2 and stays; at 1 it goes to 0 and falls through to removeCallback,
// as the other kinds do without touching the count. The callback comes last, so nothing here uses
// the button after it.
void DefendUnitButton::Decr() {
  if (buttonClass == DefendUnitType::ship) {
    Count(Count() - 1);
    if (Count() > 0) return;
  }
  if (removeCallback) removeCallback(*this);
}

// The pointer is borrowed from the row the button holds, so it must not be kept past the next
// Refresh.
const Ship* DefendUnitButton::PopRow() const {
  if (buttonClass == DefendUnitType::ship) return m_ship.get();
  if (buttonClass == DefendUnitType::guard) return m_guard.get();
  return nullptr;
}
