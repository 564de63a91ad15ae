#pragma once
// The drag of a list cell of the equipment screen (the cell's object named by
// its list index): released over any object it reports E_E_OnDragAndReleaseEquip
// (int32 index, the object) and goes back to its place; the screen decides what
// the drop means. It moves like a turret cell's drag: the orbit camera stands
// still and the cell's root is hidden while it lasts.
#include "base/turrets/deploy/TurretDragButton.h"

class EquipDragItem : public TurretDragItem {
 public:
  EquipDragItem() = default;
  EquipDragItem(const EquipDragItem& other) : TurretDragItem(other) {}

  static void Register();

 protected:
  void OnDragDropRelease(plat::GameObject* surface) override;
};
