#pragma once
// Least forms of the activity screens' side tab and sub-tab,
// as far as the battle pass screen reads them; the activity screens complete
// them in place.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

// A side tab: its number, localised name, icon, selection and red dot.
class TabListItem : public plat::ui::ItemContext {
 public:
  TabListItem(std::int32_t index, const std::string& nameKey, std::string icon);

  std::int32_t tabIndex = 0;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<bool> BattlepassPageAlertProperty{false};
};

// A sub-tab: its title, key and selection mark.
class BookmarkItem : public plat::ui::ItemContext {
 public:
  BookmarkItem();

  std::int32_t m_index = 0;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> ToggleProperty{false};
};
