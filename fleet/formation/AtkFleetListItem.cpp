/*
 * Backs one row of the preset list. Both refreshes end in the name overload, which updates the
 * bound text and the held preset together.
 */
#include "fleet/formation/AtkFleetListItem.h"

#include <utility>

AtkFleetListItem::AtkFleetListItem(std::int32_t position) {
  IndexProperty.set(position + 1);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("Index", IndexProperty);
  registerProperty("Name", NameProperty);
}

void AtkFleetListItem::Refresh(const std::string& name) {
  // Without a preset only the shown name changes.
  NameProperty.set(name);
  if (m_atkFleetInfo) m_atkFleetInfo->m_name = name;
}

void AtkFleetListItem::Refresh(std::shared_ptr<AtkFleetInfo> preset) {
  m_atkFleetInfo = std::move(preset);
  Refresh(m_atkFleetInfo ? m_atkFleetInfo->m_name : std::string());
}
