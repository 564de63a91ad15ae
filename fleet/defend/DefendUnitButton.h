#pragma once
// One kind of unit the defence editor can place: a ship type with the ships of it
// still available, one refinery, or one guard satellite. Lists of these fill the
// editor's unit lists; the scene editor places a unit of the selected one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/Refinery.h"
#include "base/guards/OwnedUnits.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "fleet/defend/DefendEditServices.h"

enum class DefendUnitType : std::int32_t { any = 0, ship = 1, building = 2, guard = 3 };

class DefendUnitButton : public plat::bind::Context {
 public:
  using RemoveCallback = std::function<void(DefendUnitButton&)>;
  explicit DefendUnitButton(RemoveCallback removeCallback);

  DefendUnitType buttonClass = DefendUnitType::any;
  std::shared_ptr<Ship> m_ship;
  std::shared_ptr<RefineBuilding> m_refine;
  std::shared_ptr<OwnedGuard> m_guard;
  RemoveCallback removeCallback;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> InUpdateProperty{false};
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<bool> RestrictedProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> CountProperty{0};
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> EnergyCostProperty;
  plat::bind::Property<bool> IsGuardMaxLevelProperty{false};
  plat::bind::Property<std::string> WeaponIconProperty;
  plat::bind::Property<std::string> DefendIconProperty;
  // The item widget's "State/Upgrading" animation, shown while the guard upgrades.
  plat::Ref<plat::GameObject> m_upgradeAnim;

  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool v) { ToggleProperty.set(v); }
  std::int32_t Count() const { return CountProperty.get(); }
  void Count(std::int32_t v) { CountProperty.set(v); }

  // Fill the button as one kind; each sets every bound value.
  void Refresh(const std::shared_ptr<Ship>& ship);
  void Refresh(const std::shared_ptr<RefineBuilding>& refine);
  void Refresh(const std::shared_ptr<OwnedGuard>& guard);

  // A ship button counts one down and is used up at 0; a refinery or guard
  // button stands for one unit and is used up at once.
  void Decr();

  // The row whose population a placement needs (ship or guard), or none.
  const Ship* PopRow() const;

  // The defence and weapon icons of the row (the weapon icon stays as it was for
  // a row without a weapon type to show).
  void SetFunc(const Ship& row);
  // The guard's running upgrade, or none; the upgrade animation follows it.
  const DefendEditServices::UpEventPtr& UpEvent() const { return upEvent_; }
  void UpEvent(DefendEditServices::UpEventPtr event);
  bool InUpdate() const { return InUpdateProperty.get(); }
  // The item's list widget was bound: finds its upgrade animation (keeping the
  // earlier one when the widget has none) and applies the upgrade state.
  void OnBind(plat::GameObject& itemWidget);
  // The guard item's upgrade button: the editor's guard upgrade for this guard.
  void OnBtnGuardUpgrade();
  // The debug text form.
  std::string ToString() const;

 private:
  void applyUpgradeAnim();
  DefendEditServices::UpEventPtr upEvent_;
};
