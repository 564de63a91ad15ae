/*
 * Copies one equipment row into the cell's bound properties; the lock is worked out once, when the
 * row is set.
 */
#include "base/items/popups/EquipMakeCell.h"

#include <fmt/format.h>

#include "base/items/popups/EquipNeedsModel.h"
#include "core/ResourceDefine.h"
#include "platform/ui/Localization.h"

EquipMakeCell::EquipMakeCell() {
  registerProperty("Name", NameProperty);
  registerProperty("IsLock", IsLockProperty);
}

void EquipMakeCell::SetEquipment(std::shared_ptr<Equipment> item) {
  m_equipment = std::move(item);
  HasItem(m_equipment != nullptr);
  if (!m_equipment) return;
  Icon(m_equipment->ShowIcon());
  NameProperty.set(m_equipment->ShowName());
  TurretLevel(fmt::format("{}{}", plat::ui::Localization::Get("LV"), m_equipment->level));
  Quality(std::string(ResourceDefine::GetEquipQulityCololr(m_equipment->quality).value_or("")));
  // A level equal to the requirement unlocks: best station 4 against needShipLevel 4 gives false,
  // 3 gives true.
  IsLockProperty.set(PlayerBestStationLevel() < m_equipment->needShipLevel);
}
