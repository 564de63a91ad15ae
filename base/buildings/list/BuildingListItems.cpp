/*
 * Two small bindable contexts that copy their input once, at construction; nothing here updates
 * them afterwards.
 */
#include "base/buildings/list/BuildingListItems.h"

#include <utility>

#include <fmt/format.h>

#include "platform/ui/Localization.h"

// A value of 120 with an offset of 30 gives ValueOffset the text "120 + [F2B61B]30[-]", while
// CurrentValue holds the plain 120.
BuildingProperty::BuildingProperty(const BuildingInfo& info)
    : IconProperty(info.m_icon),
      NameProperty(plat::ui::Localization::Get(info.m_name)),
      ValueProperty(info.m_percent),
      NextValueProperty(info.m_nextPercent),
      ValueOffsetProperty(fmt::format("{0} + [F2B61B]{1}[-]", info.m_value, info.m_offset)),
      CurrentValueProperty(info.m_value) {
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  // ValueProperty holds the share, not the value, and is bound as Percent; the value itself is
  // bound as CurrentValue.
  registerProperty("Percent", ValueProperty);
  registerProperty("NextPercent", NextValueProperty);
  registerProperty("ValueOffset", ValueOffsetProperty);
  registerProperty("CurrentValue", CurrentValueProperty);
}

// The arguments run in pairs of binding name and value, so a new property needs two placeholders
// and two arguments in the same position.
std::string BuildingProperty::ToString() const {
  // Each property object is named by its binding name, then its plain value.
  return fmt::format(
      "[BuildingProperty: IconProperty={0}, Icon={1}, NameProperty={2}, Name={3}, ValueProperty={4}, Percent={5}, "
      "NextValueProperty={6}, NextPercent={7}, ValueOffsetProperty={8}, ValueOffset={9}, CurrentValueProperty={10}, "
      "CurrentValue={11}]",
      "Icon", IconProperty.get(), "Name", NameProperty.get(), "Percent", ValueProperty.get(), "NextPercent",
      NextValueProperty.get(), "ValueOffset", ValueOffsetProperty.get(), "CurrentValue", CurrentValueProperty.get());
}

UnlockButton::UnlockButton(std::string icon) : UnLockIconProperty(std::move(icon)) {
  registerProperty("UnLockIcon", UnLockIconProperty);
}
