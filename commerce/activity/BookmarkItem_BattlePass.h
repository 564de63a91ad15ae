#pragma once
// A sub-tab of the battle pass screen holding one page of the pass (a copy of
// it) and the page's red dot, which the screen sets. Main thread only.
#include "platform/bind/Property.h"
#include "proto/BattlePassClient.pb.h"
#include "ui/cells/PassCells.h"

class BookmarkItem_BattlePass : public BookmarkItem {
 public:
  explicit BookmarkItem_BattlePass(const Proto::BattlePassLeftIndex& page);
  void Refresh(const Proto::BattlePassLeftIndex& page);

  Proto::BattlePassLeftIndex data;
  plat::bind::Property<bool> BookmarkAlertProperty{false};
};
