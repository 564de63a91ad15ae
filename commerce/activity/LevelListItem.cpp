#include "commerce/activity/LevelListItem.h"

LevelListItem::LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& level) {
  registerProperty("Level", LevelProperty);
  Refresh(level);
}

void LevelListItem::Refresh(const Proto::BattlePassLevelExchangeTaskIndex& level) {
  data = level;
  LevelProperty.set(level.level());
}
