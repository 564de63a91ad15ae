#pragma once
// A cell of the deployment screen's turret list: one turret with its upgrade
// countdown and a state button (sell an idle turret, take an installed one out),
// and the drag component that drops an idle turret on a slot marker of the station.
// The cell is a warehouse turret cell, so the upgrade pop-up reads and cancels it
// like one; of that cell's bound values it sets only the selection, InUpdate and
// TurretState. The cell's object is named by its position in the list; a marker by
// its slot index. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/turrets/tabs/StorageCells.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/DragDropItem.h"

class TurretDragButton : public TurretStorageButton, public std::enable_shared_from_this<TurretDragButton> {
 public:
  // The pop-up's kind for a turret (the warehouse tab number).
  static constexpr std::int32_t kTurretKind = 2;
  // Opens the upgrade pop-up with (cell, kind); set where the pop-up is installed.
  static inline std::function<void(const std::shared_ptr<TurretDragButton>&, std::int32_t)> openUpgrade;

  TurretDragButton(const std::shared_ptr<Fort>& turret, bool canDrag);

  std::int32_t m_sid = 0;
  bool canDrag = false;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::int32_t> EnergyProperty{0};
  plat::bind::Property<std::string> TurretIconProperty;
  plat::bind::Property<bool> ShowMaxProperty{false};
  plat::bind::Property<std::string> CanDestroyProperty;
  plat::bind::Property<std::string> RemainTime_TurretProperty;

  // Takes the turret (none empties the uid too), the drag permission and the
  // service's running upgrade of the turret.
  void Refresh(const std::shared_ptr<Fort>& turret, bool canDrag);
  void ItemObjectInit(plat::GameObject& object) override;
  // The job's remaining time, whole seconds, as a remaining-time text.
  void UpdateTime();

  // Commands.
  void StateClick();
  void EnterDetail();
  // Asks "remove_turret" before selling; nothing during an upgrade.
  void Remove();
  void Sell();

 protected:
  // The upgrade animation follows the running upgrade here, not the state value.
  bool UpgradeShown() const override { return InUpdate(); }

 private:
  void applyObject();
};

// The drag of a deployment cell: released over a drop target it reports
// E_OnDragAndReleaseTurret (cell position, slot index) when both names are whole
// numbers, and goes back to its place in the list either way. While it is dragged
// the orbit camera stands still and the cell's root is hidden.
class TurretDragItem : public plat::ui::DragDropItem {
 public:
  TurretDragItem() = default;
  TurretDragItem(const TurretDragItem& other)
      : plat::ui::DragDropItem(other), uiroot(other.uiroot), dragIcon(other.dragIcon) {}

  // The cell's visible root and the icon that follows the touch (set in the layout).
  plat::Ref<plat::GameObject> uiroot;
  plat::Ref<plat::GameObject> dragIcon;
  plat::Vector3 originPos;

  void Start() override;
  void RemapReferences(const plat::CloneMap& map) override;

 protected:
  bool StartDragging() override;
  void OnDragDropStart() override;
  void OnDragDropRelease(plat::GameObject* surface) override;
  void OnDragDropEnd() override;
};
