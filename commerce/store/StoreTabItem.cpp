/*
 * Publishes one tab's state through bound properties: the constructor registers them before it
 * fills them, and later calls only write new values into the same properties.
 */
#include "commerce/store/StoreTabItem.h"

#include <utility>

#include "platform/ui/Localization.h"

StoreTabItem::StoreTabItem(std::string name, std::string icon, StoreType tabType)
    : type(tabType), m_name(std::move(name)) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("Color", ColorProperty);
  registerProperty("HasNew", HasNewProperty);
  RefreshName();
  IconProperty.set(std::move(icon));
  BeSelected(false);
}

// m_name holds the localisation key, not the shown text, so each call looks the text up afresh.
void StoreTabItem::RefreshName() { NameProperty.set(plat::ui::Localization::Get(m_name)); }

void StoreTabItem::BeSelected(bool selected) {
  BeSelectedProperty.set(selected);
  // The two selected colours carry no "#", the others do: the widget takes both.
  const bool resourceTab = static_cast<std::int32_t>(type) < 3;
  if (resourceTab) ColorProperty.set(selected ? "ffffff" : "#545454");
  else ColorProperty.set(selected ? "f2b61b" : "#563e00");
}
