/*
 * Fills a battle pass tab from its page, at construction and again on Refresh, leaving the red dot
 * alone.
 */
#include "commerce/activity/BookmarkItem_BattlePass.h"

BookmarkItem_BattlePass::BookmarkItem_BattlePass(const Proto::BattlePassLeftIndex& page) {
  registerProperty("BookmarkAlert", BookmarkAlertProperty);
  Refresh(page);
}

void BookmarkItem_BattlePass::Refresh(const Proto::BattlePassLeftIndex& page) {
  data = page;
  TitleProperty.set(page.indexname());
  m_index = page.index();
}
