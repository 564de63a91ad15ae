#pragma once
// The cells of the turret factory's lists. UnitListButton: one owned unit in
// production (or upgrading) with its job's progress and a state button, finish
// while a job runs and destroy when none does. UnitChoiceButton: one buildable
// row with its crystal cost; its lock, tip and highlight are the screen's to set.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/turrets/factory/FactoryKinds.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

template <class Kind>
class UnitListButton : public plat::ui::ItemContext {
 public:
  using Unit = typename Kind::Unit;
  using ProduceEvent = typename Kind::ProduceEvent;
  using UpgradeEvent = typename Kind::UpgradeEvent;

  UnitListButton(std::shared_ptr<Unit> unit, bool canDrag);

  std::shared_ptr<Unit> m_unit;
  std::int32_t uid = 0;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> InUpdateProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::int32_t> EnergyProperty{0};
  plat::bind::Property<std::string> StateIconProperty;
  plat::bind::Property<std::string> StateTextProperty;
  plat::bind::Property<std::string> StateColorProperty;
  plat::bind::Property<bool> CanDragProperty{false};

  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool on) { ToggleProperty.set(on); }
  float Percent() const { return PercentProperty.get(); }
  bool InUpdate() const { return InUpdateProperty.get(); }

  const std::shared_ptr<ProduceEvent>& BldEvent() const { return bldEvent_; }
  void BldEvent(std::shared_ptr<ProduceEvent> event);
  const std::shared_ptr<UpgradeEvent>& UpEvent() const { return upEvent_; }
  void UpEvent(std::shared_ptr<UpgradeEvent> event);
  bool HasJob() const { return bldEvent_ || upEvent_; }

  // Fills the cell from the unit and takes its timers from the service.
  void Refresh(std::shared_ptr<Unit> unit, bool canDrag);
  void OnEventProcess();
  void SetSignIcon();
  void OnBuild(std::shared_ptr<ProduceEvent> event) { BldEvent(std::move(event)); }
  void OnUpgrade(std::shared_ptr<UpgradeEvent> event) { UpEvent(std::move(event)); }
  // The held timers' progress; an ended job turns the cell idle.
  void UpdateSlider();
  // End the job on the client: the service drops it and frees its worker.
  void BuildCancel();
  void BuildFinish();
  void UpgradeCancel();
  void UpgradeFinish() { UpgradeCancel(); }
  // The state button: the destroy dialog while no job runs.
  void StateClick();
  void Remove();
  void Sell();

 private:
  std::shared_ptr<ProduceEvent> bldEvent_;
  std::shared_ptr<UpgradeEvent> upEvent_;
};

template <class Kind>
class UnitChoiceButton : public plat::ui::ItemContext {
 public:
  using Unit = typename Kind::Unit;

  explicit UnitChoiceButton(std::shared_ptr<Unit> row);

  std::shared_ptr<Unit> m_unit;
  std::int16_t sid = 0;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> CostProperty{0};
  plat::bind::Property<std::string> TurretIconProperty;
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<bool> ToggleProperty{false};

  std::int32_t Cost() const { return CostProperty.get(); }
  bool IsLock() const { return IsLockProperty.get(); }
  void IsLock(bool on) { IsLockProperty.set(on); }
  void Tip(std::string text) { TipProperty.set(std::move(text)); }
  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool on) { ToggleProperty.set(on); }

  void Refresh(std::shared_ptr<Unit> row);
};

using TurretListButton = UnitListButton<FactoryTurrets>;
using GuardListButton = UnitListButton<FactoryGuards>;
using TurretButton = UnitChoiceButton<FactoryTurrets>;
using GuardButton = UnitChoiceButton<FactoryGuards>;

extern template class UnitListButton<FactoryTurrets>;
extern template class UnitListButton<FactoryGuards>;
extern template class UnitChoiceButton<FactoryTurrets>;
extern template class UnitChoiceButton<FactoryGuards>;

// "LV" and the level, as the cells and the screen show it.
std::string UnitLevelText(std::int32_t level);
