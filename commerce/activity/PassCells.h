#pragma once
// Least forms of the activity screens' side tab, sub-tab and pass level cells,
// as far as the battle pass screen reads them; the activity screens complete
// them in place.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/BattlePassClient.pb.h"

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

// A sub-tab holding one page of the pass (a copy of it).
class BookmarkItem_BattlePass : public BookmarkItem {
 public:
  explicit BookmarkItem_BattlePass(const Proto::BattlePassLeftIndex& page);
  void Refresh(const Proto::BattlePassLeftIndex& page);

  Proto::BattlePassLeftIndex data;
  plat::bind::Property<bool> BookmarkAlertProperty{false};
};

// One pass level with its rewards (a copy of the level record).
class LevelListItem : public plat::ui::ItemContext {
 public:
  explicit LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& level);
  void Refresh(const Proto::BattlePassLevelExchangeTaskIndex& level);

  Proto::BattlePassLevelExchangeTaskIndex data;
  plat::bind::Property<std::int32_t> LevelProperty{0};
};
