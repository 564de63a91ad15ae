#include "commerce/activity/PassCells.h"

#include <utility>

#include "platform/ui/Localization.h"

TabListItem::TabListItem(std::int32_t index, const std::string& nameKey, std::string icon) : tabIndex(index) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("BattlepassPageAlert", BattlepassPageAlertProperty);
  NameProperty.set(plat::ui::Localization::Get(nameKey));
  IconProperty.set(std::move(icon));
}

BookmarkItem::BookmarkItem() {
  registerProperty("Title", TitleProperty);
  registerProperty("Toggle", ToggleProperty);
}

BookmarkItem_BattlePass::BookmarkItem_BattlePass(const Proto::BattlePassLeftIndex& page) {
  registerProperty("BookmarkAlert", BookmarkAlertProperty);
  Refresh(page);
}

void BookmarkItem_BattlePass::Refresh(const Proto::BattlePassLeftIndex& page) {
  data = page;
  TitleProperty.set(page.indexname());
  m_index = page.index();
}

LevelListItem::LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& level) {
  registerProperty("Level", LevelProperty);
  Refresh(level);
}

void LevelListItem::Refresh(const Proto::BattlePassLevelExchangeTaskIndex& level) {
  data = level;
  LevelProperty.set(level.level());
}
