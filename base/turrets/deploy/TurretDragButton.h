#pragma once
// A cell of the deployment screen's turret list: one turret with its upgrade
// countdown and a state button (sell an idle turret, take an installed one out),
// and the drag component that drops an idle turret on a slot marker of the station.
// The cell's object is named by its position in the list; a marker by its slot
// index. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/turrets/UnitJobs.h"
#include "core/tables/rows/Units.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/binding/ItemContext.h"

class StorageButton;

class TurretDragButton : public plat::ui::ItemContext, public std::enable_shared_from_this<TurretDragButton> {
 public:
  // The pop-up's kind for a turret (the warehouse tab number).
  static constexpr std::int32_t kTurretKind = 2;
  // Opens the upgrade pop-up with (cell, kind); set where the pop-up is installed.
  static inline std::function<void(const std::shared_ptr<TurretDragButton>&, std::int32_t)> openUpgrade;

  TurretDragButton(const std::shared_ptr<Fort>& turret, bool canDrag);

  std::shared_ptr<Fort> m_turret;
  std::int32_t uid = 0;
  std::int32_t m_sid = 0;
  bool canDrag = false;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> InUpdateProperty{false};
  plat::bind::Property<std::int32_t> TurretStateProperty{0};
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::int32_t> EnergyProperty{0};
  plat::bind::Property<std::string> TurretIconProperty;
  plat::bind::Property<bool> ShowMaxProperty{false};
  plat::bind::Property<std::string> CanDestroyProperty;
  plat::bind::Property<std::string> RemainTime_TurretProperty;

  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool on) { ToggleProperty.set(on); }
  bool InUpdate() const { return InUpdateProperty.get(); }

  // The running upgrade, or none; setting it sets InUpdate and TurretState 1.
  const std::shared_ptr<TurretUpgradeEvent>& UpEvent() const { return upEvent_; }
  void UpEvent(std::shared_ptr<TurretUpgradeEvent> event);
  // Drops the upgrade job here and in the turret service.
  void UpgradeCancel();

  void Refresh(const std::shared_ptr<Fort>& turret, bool canDrag);
  // The cell the upgrade pop-up shows for this turret (it reads the running upgrade
  // from the turret service).
  std::shared_ptr<StorageButton> PopupCell() const;
  void ItemObjectInit(plat::GameObject& object) override;
  // The job's remaining time, whole seconds, as a remaining-time text.
  void UpdateTime();

  // Commands.
  void StateClick();
  void EnterDetail();
  // Asks "remove_turret" before selling; nothing during an upgrade.
  void Remove();
  void Sell();

 private:
  void applyObject();

  std::shared_ptr<TurretUpgradeEvent> upEvent_;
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
