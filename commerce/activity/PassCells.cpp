/*
 * Binds the fields of the two tab cells to the names their templates use.
 */
#include "commerce/activity/PassCells.h"

#include <utility>

#include "platform/ui/Localization.h"

TabListItem::TabListItem(std::int32_t index, const std::string& nameKey, std::string icon) : tabIndex(index) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("BattlepassPageAlert", BattlepassPageAlertProperty);
  // The text is looked up once, here; the key is not kept for a later lookup.
  NameProperty.set(plat::ui::Localization::Get(nameKey));
  IconProperty.set(std::move(icon));
}

BookmarkItem::BookmarkItem() {
  registerProperty("Title", TitleProperty);
  registerProperty("Toggle", ToggleProperty);
}
