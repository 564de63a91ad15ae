/*
 * Keeps list cells in step with a unit and its jobs, or with a row that can be built. In a list
 * cell, BldEvent and UpEvent store a timer and go through OnEventProcess to SetSignIcon, which
 * picks the icon, text, colour and progress. UpdateSlider has to be called repeatedly for the
 * progress to move; the cancel methods also take the job out of the timer manager and the service.
 */
#include "base/turrets/factory/FactoryCells.h"

#include <fmt/format.h>

#include "core/timer/TimeEventManager.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UITopManager.h"

namespace {

std::string Localized(const std::string& key) { return plat::ui::Localization::Get(key); }

}  // namespace

std::string UnitLevelText(std::int32_t level) { return fmt::format("{0}{1}", Localized("LV"), level); }

template <class Kind>
UnitListButton<Kind>::UnitListButton(std::shared_ptr<Unit> unit, bool canDrag) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("InUpdate", InUpdateProperty);
  // The icon is bound under the kind's own name, TurretIcon or GuardIcon, so each layout finds its
  // own.
  registerProperty(std::string(Kind::kIconName), IconProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("StateIcon", StateIconProperty);
  registerProperty("StateText", StateTextProperty);
  registerProperty("StateColor", StateColorProperty);
  registerProperty("CanDrag", CanDragProperty);
  registerCommand("StateClick", [this] { StateClick(); });
  Refresh(std::move(unit), canDrag);
}

// uid must be set before the timer lookups. A null unit gives uid 0 and leaves the name, level,
// energy and icon as they were.
template <class Kind>
void UnitListButton<Kind>::Refresh(std::shared_ptr<Unit> unit, bool canDrag) {
  CanDragProperty.set(canDrag);
  m_unit = std::move(unit);
  uid = m_unit ? m_unit->uid : 0;
  if (m_unit) {
    NameProperty.set(Localized(m_unit->name));
    LevelProperty.set(UnitLevelText(m_unit->level));
    EnergyProperty.set(m_unit->needPop);
    IconProperty.set(m_unit->buildIconPath());
  }
  InUpdateProperty.set(false);
  BldEvent(Kind::Produce(uid));
  UpEvent(Kind::Upgrade(uid));
}

template <class Kind>
void UnitListButton<Kind>::BldEvent(std::shared_ptr<ProduceEvent> event) {
  bldEvent_ = std::move(event);
  InUpdateProperty.set(bldEvent_ != nullptr);
  OnEventProcess();
}

template <class Kind>
void UnitListButton<Kind>::UpEvent(std::shared_ptr<UpgradeEvent> event) {
  upEvent_ = std::move(event);
  InUpdateProperty.set(upEvent_ != nullptr);
  OnEventProcess();
}

template <class Kind>
void UnitListButton<Kind>::OnEventProcess() {
  PercentProperty.set(0.0f);
  SetSignIcon();
}

template <class Kind>
void UnitListButton<Kind>::SetSignIcon() {
  if (HasJob()) {
    StateIconProperty.set("IC_Umoney_01");
    StateTextProperty.set(Localized("Finish_Label"));
    StateColorProperty.set("b06fe0");
    // HasJob ensures that upEvent_ is set when bldEvent_ is not; with both held, the production's
    // progress is taken.
    PercentProperty.set(bldEvent_ ? bldEvent_->Progress() : upEvent_->Progress());
  } else {
    StateIconProperty.set("IC_JPdestroy");
    StateTextProperty.set(Localized("Destroy"));
    StateColorProperty.set("dcdcdc");
    PercentProperty.set(0.0f);
  }
}

template <class Kind>
void UnitListButton<Kind>::UpdateSlider() {
  if (bldEvent_) PercentProperty.set(bldEvent_->Progress());
  if (upEvent_) PercentProperty.set(upEvent_->Progress());
  // Exactly 1.0 ends a job; 0.999 keeps it. Clearing both timers returns the cell to the destroy
  // state with progress 0, but doesn't tell the service.
  if (PercentProperty.get() == 1.0f) {
    BldEvent(nullptr);
    UpEvent(nullptr);
  }
}

// The timer leaves the manager while bldEvent_ still names it; clearing the field first would lose
// it. The service is told by uid even when the cell held no timer.
template <class Kind>
void UnitListButton<Kind>::BuildCancel() {
  if (bldEvent_) TimeEventManager::Instance().removeTimeEvent(bldEvent_);
  BldEvent(nullptr);
  Kind::RemoveProduce(uid);
}

template <class Kind>
void UnitListButton<Kind>::BuildFinish() {
  BuildCancel();
  SetSignIcon();
}

template <class Kind>
void UnitListButton<Kind>::UpgradeCancel() {
  if (upEvent_) TimeEventManager::Instance().removeTimeEvent(upEvent_);
  UpEvent(nullptr);
  Kind::RemoveUpgrade(uid);
  SetSignIcon();
}

template <class Kind>
void UnitListButton<Kind>::StateClick() {
  if (!HasJob()) Remove();
}

template <class Kind>
void UnitListButton<Kind>::Remove() {
  if (InUpdate()) return;
  // The dialog may outlive the cell: it sells by uid alone.
  const std::int32_t id = uid;
  Corvane::UI::UITopManager::popDialog("remove_turret", {}, [id] { Kind::Sell(id); });
}

template <class Kind>
void UnitListButton<Kind>::Sell() {
  Kind::Sell(uid);
}

template <class Kind>
UnitChoiceButton<Kind>::UnitChoiceButton(std::shared_ptr<Unit> row) {
  registerProperty("Name", NameProperty);
  registerProperty("Cost", CostProperty);
  registerProperty("TurretIcon", TurretIconProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("Toggle", ToggleProperty);
  Refresh(std::move(row));
}

// The lock and tip are not reset here, so the caller sets the lock after each refresh. A null row
// gives sid 0 and keeps the old texts.
template <class Kind>
void UnitChoiceButton<Kind>::Refresh(std::shared_ptr<Unit> row) {
  m_unit = std::move(row);
  sid = m_unit ? m_unit->sid : std::int16_t{0};
  if (!m_unit) return;
  NameProperty.set(Localized(m_unit->name));
  CostProperty.set(m_unit->needCrystal);
  TurretIconProperty.set(m_unit->buildIconPath());
}

// The member bodies are in this file, so a further kind needs its own instantiation here and an
// extern line in the header.
template class UnitListButton<FactoryTurrets>;
template class UnitListButton<FactoryGuards>;
template class UnitChoiceButton<FactoryTurrets>;
template class UnitChoiceButton<FactoryGuards>;
